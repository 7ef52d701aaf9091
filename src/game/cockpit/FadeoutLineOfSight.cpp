// Casting the five sight rays each physics step and fading what they hit.
#include "FadeoutLineOfSight.h"

#include <algorithm>
#include <array>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shaders.h"

namespace game {

using platform::Vec3;

namespace {

// Counts as fully back: the last step need not land on 1 exactly.
constexpr float kOpaqueEnough = 0.99f;

// The see-through copy of one material. Our city's looks are plain colours, so the copy keeps
// the colour: the shader's white would bleach every faded building.
platform::Material AlphaCopy(const platform::Material& original) {
    // Fields not listed here keep the defaults of a new Material.
    platform::Material copy;
    copy.name = original.name;
    copy.shader = std::string(platform::Shaders::kAlphaDiffuse);
    copy.mainTexture = original.mainTexture;
    copy.textureScale = original.textureScale;
    copy.textureOffset = original.textureOffset;
    copy.color = original.color;
    // Starting fully opaque lets the fade begin without a visible jump, whatever alpha the
    // original had.
    copy.color.a = 1;
    return copy;
}

}  // namespace

// Each step clears all the marks, lets the rays set them again, and then moves every entry towards
// faded or opaque by its mark. Without a target the step is skipped entirely, so entries keep
// their current alpha.
void FadeoutLineOfSight::FixedUpdate() {
    if (!target) return;
    const float distance = glm::length(target->transform.Position() - GetTransform().Position());
    for (FadeoutLOSInfo& entry : fadedOutObjects) entry.needFadeOut = false;
    CollectBlockers(distance);

    const float dt = platform::Time::DeltaTime();
    // The index advances only past an entry that stays, because erasing moves the next one into
    // the current slot.
    for (std::size_t i = 0; i < fadedOutObjects.size();) {
        if (StepEntry(fadedOutObjects[i], dt)) {
            ++i;
        } else {
            fadedOutObjects.erase(fadedOutObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void FadeoutLineOfSight::CollectBlockers(float distance) {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    const platform::Transform& eye = GetTransform();
    const Vec3 from = eye.Position();
    const Vec3 direction = target->transform.Position() - from;
    if (!world || distance <= 0) return;
    const float r = occlusionRadius;
    const std::array<Vec3, 5> offsets = {Vec3(0, 0, 0), Vec3(0, r, 0), Vec3(0, -r, 0),
                                         Vec3(r, 0, 0), Vec3(-r, 0, 0)};
    // All five rays share one direction and differ only in origin, so they form a parallel bundle
    // rather than a cone.
    for (const Vec3& offset : offsets) {
        hits_.clear();
        world->RaycastAll(from + eye.TransformDirection(offset), direction, distance, layerMask,
                          hits_);
        for (const platform::RaycastHit& hit : hits_) {
            platform::Collider* collider = hit.collider.Get();
            auto* renderer =
                collider ? collider->Owner().GetComponent<platform::MeshRenderer>() : nullptr;
            // Only a renderer on the collider's own object counts, and a disabled one is ignored.
            // Several rays may report the same renderer; MarkBlocking copes with repeats.
            if (renderer && renderer->Enabled()) MarkBlocking(*renderer);
        }
    }
}

void FadeoutLineOfSight::MarkBlocking(platform::MeshRenderer& renderer) {
    // The search must come first. A tracked renderer already wears its see-through copies, so a
    // second entry would record those as the originals and the real materials could not be put
    // back.
    for (FadeoutLOSInfo& entry : fadedOutObjects) {
        if (entry.renderer.Get() == &renderer) {
            entry.needFadeOut = true;
            return;
        }
    }
    FadeoutLOSInfo entry;
    entry.renderer = &renderer;
    entry.originalMaterials = renderer.materials;
    for (const platform::Material& original : renderer.materials) {
        entry.alphaMaterials.push_back(AlphaCopy(original));
    }
    renderer.materials = entry.alphaMaterials;
    fadedOutObjects.push_back(std::move(entry));
}

// Moves every copy by fadeSpeed * dt within its limits. At speed 1 and steps of 0.02 s, going from
// 1 to 0.3 takes about 35 steps, or 0.7 s. If the renderer is gone the entry still runs its course
// and is dropped, just without being written to.
bool FadeoutLineOfSight::StepEntry(FadeoutLOSInfo& entry, float dt) const {
    platform::MeshRenderer* renderer = entry.renderer.Get();
    bool changed = false;
    std::size_t opaque = 0;
    for (platform::Material& material : entry.alphaMaterials) {
        const float before = material.color.a;
        if (entry.needFadeOut) {
            material.color.a = std::max(before - fadeSpeed * dt, fadedOutAlpha);
        } else {
            material.color.a = std::min(before + fadeSpeed * dt, 1.0f);
            if (material.color.a >= kOpaqueEnough) ++opaque;
        }
        changed = changed || material.color.a != before;
    }
    // All copies must be back before the originals return together. An entry with no materials
    // meets this at once, as 0 equals 0, and goes at the first step in which it no longer blocks.
    if (!entry.needFadeOut && opaque == entry.alphaMaterials.size()) {
        if (renderer) renderer->materials = entry.originalMaterials;
        return false;
    }
    // A building held at its faded alpha is left alone, so its batch is not touched.
    if (renderer && changed) renderer->materials = entry.alphaMaterials;
    return true;
}

LONGHAUL_REGISTER_TYPE(FadeoutLineOfSight) {
    using F = FadeoutLineOfSight;
    type.Base<platform::Behaviour>()
        .Field("layerMask", &F::layerMask)
        .Field("target", &F::target)
        .Field("fadeSpeed", &F::fadeSpeed)
        .Field("occlusionRadius", &F::occlusionRadius)
        .Field("fadedOutAlpha", &F::fadedOutAlpha)
        .Field("fadedOutObjects", &F::fadedOutObjects);
}

}  // namespace game
