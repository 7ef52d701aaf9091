// The body is lofted through cross-sections at stations along its length: floor, rocker, door,
// shoulder, side glass, roof rail and roof, each segment painted or trimmed per interval. Wheel
// arches are stations whose floor rises round the tyre; bumpers, mirrors, lamps and plates are
// panels and boxes on top.
#include "BodyMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace cars {
namespace {

using glm::vec2;
using glm::vec3;

// Segments of the half cross-section, bottom centre to top centre.
enum Segment { kFloor, kRocker, kDoor, kShoulder, kSideGlass, kRail, kTop, kSegments };
constexpr int kPoints = kSegments + 1;

struct Station {
    float s;
    float floor, belt, top, halfWidth;
    bool bed = false;
    bool archEdge = false;  // the wall of a wheel well lies between this and the next
    Surface onTop = Surface::Paint, aboveBelt = Surface::Paint;
};

AtlasCell CellOf(int cell) {
    switch (cell) {
        case kHeadLamp: return TrimAtlas::kHeadLamp;
        case kTailLamp: return TrimAtlas::kTailLamp;
        case kGrille: return TrimAtlas::kGrille;
        case kPlate: return TrimAtlas::kPlate;
        case kGlassCell: return TrimAtlas::kGlass;
        case kIndicator: return TrimAtlas::kIndicator;
        case kDestination: return TrimAtlas::kDestination;
        case kChromeCell: return TrimAtlas::kChrome;
        default: return TrimAtlas::kBlack;
    }
}

// The profile at s, between the keys round it; the interval's surfaces are the earlier key's.
Station Interpolated(const CarModel& m, float s) {
    const auto& keys = m.profile;
    std::size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].s <= s) ++i;
    const ProfileKey& a = keys[i];
    const ProfileKey& b = keys[i + 1];
    const float t = b.s > a.s ? std::clamp((s - a.s) / (b.s - a.s), 0.0f, 1.0f) : 0.0f;
    Station st;
    st.s = s;
    st.floor = m.floor;
    st.belt = glm::mix(a.belt, b.belt, t);
    st.top = glm::mix(a.top, b.top, t);
    st.halfWidth = m.width * 0.5f * glm::mix(a.width, b.width, t);
    st.onTop = a.onTop;
    st.aboveBelt = a.aboveBelt;
    st.bed = a.onTop == Surface::Bed;
    return st;
}

std::vector<Station> Stations(const CarModel& m, float frontAxleS, float rearAxleS) {
    std::vector<Station> out;
    for (const ProfileKey& k : m.profile) {
        Station st = Interpolated(m, k.s);
        st.belt = k.belt;
        st.top = k.top;
        st.halfWidth = m.width * 0.5f * k.width;
        st.onTop = k.onTop;
        st.aboveBelt = k.aboveBelt;
        st.bed = k.onTop == Surface::Bed;
        out.push_back(st);
    }
    // Each arch: a wall at its front edge, the floor round the tyre, a wall at its rear edge.
    const float radius = m.wheelRadius + 0.05f;
    const float samples[] = {-1.0f, -0.75f, -0.4f, 0.0f, 0.4f, 0.75f, 1.0f};
    for (float axle : {frontAxleS, rearAxleS}) {
        for (float f : samples) {
            const float s = axle + f * radius;
            Station st = Interpolated(m, s);
            const float rise = m.wheelRadius + radius * std::sqrt(std::max(0.0f, 1 - f * f));
            st.floor = std::max(m.floor, f == -1.0f || f == 1.0f ? m.wheelRadius + 0.02f : rise);
            if (f == -1.0f) {
                Station low = st;
                low.floor = m.floor;
                low.archEdge = true;
                out.push_back(low);
            }
            out.push_back(st);
            if (f == 1.0f) {
                st.archEdge = true;
                out.back().archEdge = true;
                Station low = st;
                low.floor = m.floor;
                low.archEdge = false;
                out.push_back(low);
            }
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Station& a, const Station& b) { return a.s < b.s; });
    return out;
}

// The half cross-section at a station, x >= 0.
std::array<vec2, kPoints> Ring(const CarModel& m, const Station& st) {
    const float hw = st.halfWidth;
    const float rocker = st.floor + (st.floor > m.floor + 0.01f ? 0.02f : 0.1f);
    const float shoulder = std::max(st.belt - 0.12f, rocker + 0.02f);
    std::array<vec2, kPoints> p;
    p[0] = {0, st.floor};
    p[1] = {hw - 0.06f, st.floor};
    p[2] = {hw, rocker};
    p[3] = {hw, shoulder};
    p[4] = {hw - 0.03f, st.belt};
    if (st.bed) {
        p[5] = {hw - 0.1f, st.belt};
        p[6] = {hw - 0.1f, m.bedFloor};
        p[7] = {0, m.bedFloor};
        return p;
    }
    const float house = std::max(0.0f, st.top - st.belt);
    const float t = std::clamp((house - 0.05f) / 0.35f, 0.0f, 1.0f);
    const float roofHalf = glm::mix(hw - 0.06f, hw * m.roofWidth, t);
    p[5] = {roofHalf, st.top - std::min(0.07f, house * 0.25f)};
    p[6] = {roofHalf - 0.02f - 0.1f * t, st.top};
    p[7] = {0, st.top + m.crown * t};
    return p;
}

vec3 At(vec2 p, float z, float side) { return {p.x * side, p.y, z}; }

}  // namespace

MeshBuilder BodyMesh::Build() const {
    const CarModel& m = model_;
    MeshBuilder mesh(2);
    const float noseZ = NoseZ();
    const auto zOf = [&](float s) { return noseZ - s; };
    const float frontAxleS = m.frontOverhang, rearAxleS = m.frontOverhang + m.wheelbase;
    const std::vector<Station> stations = Stations(m, frontAxleS, rearAxleS);
    const vec2 black = CellUv(TrimAtlas::kBlack, 0.5f, 0.5f);
    float glassLow = 10, glassHigh = 0;
    for (const ProfileKey& k : m.profile) {
        glassLow = std::min(glassLow, k.belt);
        glassHigh = std::max(glassHigh, k.top);
    }

    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Station& a = stations[i];
        const Station& b = stations[i + 1];
        const auto ra = Ring(m, a), rb = Ring(m, b);
        const float za = zOf(a.s), zb = zOf(b.s);
        const bool wall = std::abs(za - zb) < 1e-4f;
        for (int seg = 0; seg < kSegments; ++seg) {
            // What the segment is, its smoothing group and where it faces.
            int material = kPaintMaterial;
            bool glass = false;
            if (seg == kFloor) material = kTrimMaterial;
            if (seg == kSideGlass && a.aboveBelt == Surface::Glass && !a.bed) glass = true;
            if (seg == kTop && a.onTop == Surface::Glass) glass = true;
            if (a.bed && (seg == kRail || seg == kTop)) material = kTrimMaterial;
            if (wall && a.archEdge) material = kTrimMaterial;
            if (glass) material = kTrimMaterial;
            int group =
                seg <= kShoulder && seg != kFloor ? 1 : 2 + seg * 4 + static_cast<int>(a.onTop);
            if (wall) group = MeshBuilder::kFlat;
            const vec2 d = ra[seg + 1] - ra[seg];
            const vec2 n2{d.y, -d.x};
            for (float side : {1.0f, -1.0f}) {
                vec3 outward{n2.x * side, n2.y, 0};
                if (wall) {
                    const vec2 moved = (rb[seg] + rb[seg + 1]) - (ra[seg] + ra[seg + 1]);
                    outward = {0, 0, glm::dot(moved, n2) < 0 ? -1.0f : 1.0f};
                }
                const vec3 p0 = At(ra[seg], za, side), p1 = At(ra[seg + 1], za, side);
                const vec3 p2 = At(rb[seg + 1], zb, side), p3 = At(rb[seg], zb, side);
                // Glass takes its shade from the height, so windows cut by many stations
                // read as one pane.
                auto uv = [&](vec3 p) {
                    if (!glass) return material == kTrimMaterial ? black : vec2(0);
                    return CellUv(
                        TrimAtlas::kGlass, std::clamp((noseZ - p.z) / m.length, 0.0f, 1.0f),
                        std::clamp((p.y - glassLow) / (glassHigh - glassLow), 0.0f, 1.0f));
                };
                mesh.Quad(material, group, {p0, uv(p0)}, {p1, uv(p1)}, {p2, uv(p2)}, {p3, uv(p3)},
                          outward);
            }
        }
    }
    // Nose and tail: strips between each point and its mirror.
    for (const Station* st : {&stations.front(), &stations.back()}) {
        const auto r = Ring(m, *st);
        const float z = zOf(st->s);
        const vec3 outward{0, 0, st == &stations.front() ? 1.0f : -1.0f};
        for (int seg = 0; seg < kSegments; ++seg) {
            mesh.Quad(kPaintMaterial, MeshBuilder::kFlat, {At(r[seg], z, 1), {}},
                      {At(r[seg + 1], z, 1), {}}, {At(r[seg + 1], z, -1), {}},
                      {At(r[seg], z, -1), {}}, outward);
        }
    }

    // Bumpers stand proud of the nose and tail, a little wider than the rounded ends.
    const int bumper = m.paintedBumpers ? kPaintMaterial : kTrimMaterial;
    const float bumperHigh = m.floor + (m.name == "Bus" ? 0.26f : 0.24f);
    const float bumperWidth = m.width * 0.97f;
    const float bumperLow = m.floor - 0.03f;
    const vec3 bumperSize{bumperWidth, bumperHigh - bumperLow, 0.24f};
    const float noseBumperZ = noseZ + 0.07f - bumperSize.z * 0.5f;
    const float tailBumperZ = TailZ() - 0.07f + bumperSize.z * 0.5f;
    mesh.Box(bumper, {0, (bumperLow + bumperHigh) * 0.5f, noseBumperZ}, bumperSize,
             TrimAtlas::kBlack);
    mesh.Box(bumper, {0, (bumperLow + bumperHigh) * 0.5f, tailBumperZ}, bumperSize,
             TrimAtlas::kBlack);

    // Panels: on the bumper's face when they sit within it, else on the nose or tail.
    auto place = [&](const FacePanel& p, bool nose) {
        const bool onBumper = p.y + p.h <= bumperHigh + 1e-3f;
        const float face = nose ? (onBumper ? noseZ + 0.07f : noseZ) + 0.006f
                                : (onBumper ? TailZ() - 0.07f : TailZ()) - 0.006f;
        for (float side : {1.0f, -1.0f}) {
            if (side < 0 && !p.pair) break;
            const float cx = p.x * side;
            // Seen from the front the viewer's right is -x, from behind +x.
            const float dir = nose ? -1.0f : 1.0f;
            AtlasCell cell = CellOf(p.cell);
            // A pair's right member mirrors its texture, so the lamps' insides face inward.
            if (p.pair && side * dir > 0) std::swap(cell.u0, cell.u1);
            mesh.Panel(kTrimMaterial, {cx - dir * p.w * 0.5f, p.y, face}, {dir * p.w, 0, 0},
                       {0, p.h, 0}, cell);
        }
    };
    for (const FacePanel& p : m.nose) place(p, true);
    for (const FacePanel& p : m.tail) place(p, false);
    // The back of a pickup's cab, over its bed.
    for (const ProfileKey& k : m.profile) {
        if (k.onTop != Surface::Bed) continue;
        for (const FacePanel& p : m.cabBack) {
            mesh.Panel(kTrimMaterial, {p.x - p.w * 0.5f, p.y, zOf(k.s) - 0.006f}, {p.w, 0, 0},
                       {0, p.h, 0}, CellOf(p.cell));
        }
        break;
    }
    for (const FacePanel& p : m.side) {
        const float zc = zOf(p.x);
        const float x = m.width * 0.5f + 0.006f;
        mesh.Panel(kTrimMaterial, {x, p.y, zc - p.w * 0.5f}, {0, 0, p.w}, {0, p.h, 0},
                   CellOf(p.cell));
        mesh.Panel(kTrimMaterial, {-x, p.y, zc + p.w * 0.5f}, {0, 0, -p.w}, {0, p.h, 0},
                   CellOf(p.cell));
    }

    // Door mirrors just behind the base of the windscreen.
    std::size_t cowl = 0;
    while (cowl + 1 < m.profile.size() && m.profile[cowl].onTop != Surface::Glass) ++cowl;
    const ProfileKey& base = m.profile[cowl];
    for (float side : {1.0f, -1.0f}) {
        mesh.Box(kPaintMaterial,
                 {side * (m.width * 0.5f + 0.07f), base.belt + 0.1f, zOf(base.s + 0.2f)},
                 {0.14f, 0.12f, 0.08f}, TrimAtlas::kBlack);
        mesh.Box(kTrimMaterial,
                 {side * (m.width * 0.5f + 0.07f), base.belt + 0.1f, zOf(base.s + 0.2f) - 0.045f},
                 {0.12f, 0.1f, 0.01f}, TrimAtlas::kChrome);
    }
    return mesh;
}

}  // namespace cars
