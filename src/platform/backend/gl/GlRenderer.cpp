// Frame orchestration and the per-camera passes.
#include "GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "GlShaderSources.h"
#include "UiPainter.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Frustum.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTargetLibrary.h"
#include "platform/render/Terrain.h"

namespace platform {
namespace {

// Draws a frame from the live scenes: Render gathers the lists once, draws cameras with a target
// texture, then the screen cameras and the UI. DrawCamera fills a View with matrices, lights and
// the shadow map and hands it to passes that run opaque, sky, decals, lines, transparent, text,
// flares. Surface passes go through UseSurface, which picks a shader variant and tracks the bound
// program in currentSurface_; a pass using another program must set that to null afterwards. Draw
// lists point into frame_, so they hold only until the next gather.
constexpr int kMaxDirectional = 4;
constexpr int kMaxPoint = 8;
// Serves both as the age limit and as the interval between purges, so an unused mesh goes after
// somewhere between 601 and 1200 frames.
constexpr uint64_t kMeshKeepFrames = 600;
// The rasteriser threads get the near batches to draw while the far ones are recorded.
constexpr int kBatchesPerFlush = 32;
// Heights of the view direction (sine of the elevation) up to where the sky is fog colour, and
// from where it is all sky: about 2 and 9 degrees, the skyline of what lies past the fog.
const Vec2 kSkyFogBand{0.03f, 0.15f};

int LitMode(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Standard: return 2;
        case ShaderKind::LegacyDiffuse:
        case ShaderKind::AlphaDiffuse: return 1;
        default: return 0;
    }
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The object itself counts as its own descendant, so a decal aimed at one object hits its own mesh
// as well as its children's.
bool IsDescendantOf(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

}  // namespace

// What the passes of one camera share. DrawCamera fills it in order: matrices and fog, then the
// lights, then the shadow matrix, which needs shadowLight. The arrays start zeroed, so slots past
// the counts upload as zero.
struct GlRenderer::View {
    Camera* camera = nullptr;
    int x = 0, y = 0, width = 1, height = 1;
    Mat4 viewMatrix{1.0f}, projection{1.0f}, viewProj{1.0f};
    Vec3 position{0}, forward{0, 0, 1};
    Frustum frustum{Mat4(1.0f)};
    bool shadows = false;
    Mat4 shadowMatrix{1.0f};
    // Lights in force: the sun with the shadow map first.
    int directionalCount = 0;
    Vec3 directionalDirection[kMaxDirectional]{};
    Vec3 directionalColor[kMaxDirectional]{};
    int pointCount = 0;
    Vec3 pointPosition[kMaxPoint]{};
    Vec4 pointColorRange[kMaxPoint]{};
    Light* shadowLight = nullptr;
    const RenderSettings* settings = nullptr;
    int fog = 0;  // the fog mode in force, 0 for none
    // Past it everything is fog colour, whichever way it lies: a linear fog's end.
    float sightDistance = std::numeric_limits<float>::infinity();
    // Differs for each camera drawn; UseSurface compares it to see whether a program already holds
    // this view's uniforms.
    uint64_t id = 0;
};

namespace {

float ShadowStrength(const GlRenderer::View& view) {
    return view.shadowLight ? std::clamp(view.shadowLight->shadowStrength, 0.0f, 1.0f) : 0.0f;
}

// A ground's trees while it has them switched off.
bool SwitchedOff(const RendererEntry& e) { return e.terrain && !e.terrain->drawTreesAndFoliage; }

// Off the view's layers, a tree switched off or beyond its ground's tree distance, or out of
// `frustum`.
bool Culled(const RendererEntry& e, const GlRenderer::View& view, const Frustum& frustum) {
    if (!view.camera->DrawsLayer(e.layer) || SwitchedOff(e)) return true;
    // Tree distance is measured from the viewer to the box's centre, also when `frustum` is the
    // light's.
    if (e.terrain && glm::length(e.worldBounds.Center() - view.position) > e.terrain->treeDistance)
        return true;
    return !frustum.Intersects(e.worldBounds);
}

// Wholly past the view's sight distance. A wide ground's box reaches into the frustum's corners
// long after all of it lies in the fog.
bool BeyondSight(const Bounds& bounds, const GlRenderer::View& view) {
    return bounds.DistanceTo(view.position) > view.sightDistance;
}

bool CulledInView(const RendererEntry& e, const GlRenderer::View& view) {
    return Culled(e, view, view.frustum) || BeyondSight(e.worldBounds, view);
}

}  // namespace

// One submesh to draw. It copies nothing: mesh, material and matrix must outlive the list, and the
// matrix lies inside an entry of frame_.
struct GlRenderer::DrawRef {
    const Mesh* mesh;
    std::size_t subMesh;
    const Material* material;
    const Mat4* model;
    bool receiveShadows;
    float distance;
    std::size_t materialHash = 0;  // filled only where draws are grouped
};

GlRenderer::GlRenderer() {
    decal_ = std::make_unique<GlProgram>("decal", GlShaderSources::SurfaceVertex(),
                                         GlShaderSources::DecalFragment());
    depth_ = std::make_unique<GlProgram>("depth", GlShaderSources::SurfaceVertex(),
                                         GlShaderSources::DepthFragment());
    sky_ = std::make_unique<GlProgram>("sky", GlShaderSources::SkyVertex(),
                                       GlShaderSources::SkyFragment());
    quads_ = std::make_unique<GlScreenQuads>();
    // The richest variant and the default one are built now: a fault shows in valid_ at start, and
    // UseSurface can count on the default later.
    SurfaceFeatures everything{2, true, true, true, true, 1, kMaxDirectional, kMaxPoint};
    valid_ = surfaces_.Get(everything) && surfaces_.Get({}) && decal_->Valid() && depth_->Valid() &&
             sky_->Valid() && quads_->Valid();
    textures_ = std::make_unique<GlTextureCache>();
    lineGeometry_ = std::make_unique<GlGeometry>();
    font_ = std::make_unique<FontAtlas>();
    worldText_ = std::make_unique<GlWorldText>(*font_);
    ui_ = std::make_unique<UiPainter>(*this, *quads_, *font_);
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    Graphics::SetBackend(this);
}

GlRenderer::~GlRenderer() {
    if (Graphics::Backend() == this) Graphics::SetBackend(nullptr);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &instanceBuffer_);
}

GLuint GlRenderer::TextureFor(std::string_view name) {
    // Camera targets win over ordinary textures of the same name, so materials can show what a
    // camera drew.
    if (auto it = targets_.find(name); it != targets_.end()) return it->second->ColorTexture();
    return textures_->Get(name);
}

// Uploads on the first use of a mesh id and marks the frame, which keeps the copy from
// PurgeUnusedMeshes. The copy is not compared with the mesh again: changed geometry needs a new
// id.
GlGeometry& GlRenderer::GeometryFor(const Mesh& mesh) {
    CachedMesh& cached = meshes_[mesh.Id()];
    if (!cached.geometry) {
        cached.geometry = std::make_unique<GlGeometry>();
        cached.geometry->Upload(mesh);
    }
    cached.lastUsedFrame = frameNumber_;
    return *cached.geometry;
}

void GlRenderer::PurgeUnusedMeshes() {
    // Mesh ids are never reused, so a mesh not drawn for a while is most likely gone.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        it = frameNumber_ - it->second.lastUsedFrame > kMeshKeepFrames ? meshes_.erase(it)
                                                                       : std::next(it);
    }
}

// Makes or resizes the target to match its definition, looked up anew on each call, so a
// definition changed at run time takes effect at the next draw.
GlRenderTarget& GlRenderer::TargetFor(const std::string& name) {
    auto desc = RenderTargetLibrary::Find(name);
    if (!desc) {
        Log::Warning("camera target '", name, "' is not defined; made 256 x 256");
        RenderTargetLibrary::Define(name, 256, 256);
        desc = RenderTargetLibrary::Find(name);
    }
    auto& target = targets_[name];
    if (!target) {
        target = std::make_unique<GlRenderTarget>(desc->width, desc->height);
    } else if (target->Width() != desc->width || target->Height() != desc->height) {
        target->Resize(desc->width, desc->height);
    }
    return *target;
}

// apart_ holds pointers into frame_.dynamics, so it is rebuilt after each Gather, which may have
// refilled that list. The batcher gets it as well, since the passes draw its batches and apart_
// between them.
void GlRenderer::GatherFrame() {
    frame_.Gather(options.staticBatching, options.keepDrawList);
    apart_.clear();
    for (const RendererEntry& e : frame_.dynamics) apart_.push_back(&e);
    batcher_.Update(frame_.statics, frame_.StaticsChanged(), apart_);
}

void GlRenderer::Render(int width, int height, GLuint framebuffer) {
    stats_ = {};
    ++frameNumber_;
    if (!valid_ || width <= 0 || height <= 0) return;
    GatherFrame();
    stats_.staticBatches = static_cast<int>(batcher_.Batches().size());
    stats_.batchesRebuilt = batcher_.RebuiltLastUpdate();

    const std::vector<Camera*>& cameras = frame_.cameras;
    // Targets are drawn before the screen, so the screen cameras and the UI can sample this
    // frame's pictures.
    for (Camera* c : cameras) {
        if (c->targetTexture.empty()) continue;
        // The first frame draws every camera, so no target starts empty.
        if (c->renderInterval > 1 &&
            (frameNumber_ - 1) % static_cast<uint64_t>(c->renderInterval) != 0) {
            // The target keeps its earlier picture. An interval of 3 draws on frames 1, 4, 7.
            continue;
        }
        GlRenderTarget& target = TargetFor(c->targetTexture);
        DrawCamera(*c, target.Framebuffer(), target.Width(), target.Height());
    }

    const float scale = QualitySettings::RenderScale();
    GLuint viewFramebuffer = framebuffer;
    int viewWidth = width, viewHeight = height;
    // Below full scale the cameras draw into a smaller target that is stretched over the window
    // afterwards: 1920 x 1080 at 0.75 gives 1440 x 810. The UI is drawn later at full size and
    // stays sharp.
    if (scale < 1.0f) {
        viewWidth =
            std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(width) * scale)));
        viewHeight =
            std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(height) * scale)));
        if (!scaledView_) {
            scaledView_ = std::make_unique<GlRenderTarget>(viewWidth, viewHeight);
        } else if (scaledView_->Width() != viewWidth || scaledView_->Height() != viewHeight) {
            scaledView_->Resize(viewWidth, viewHeight);
        }
        viewFramebuffer = scaledView_->Framebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* c : cameras) {
        if (c->targetTexture.empty()) DrawCamera(*c, viewFramebuffer, viewWidth, viewHeight);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // scaledView_ may be left from an earlier frame at a lower scale; the framebuffer comparison
    // tells whether it was used now.
    if (scaledView_ && viewFramebuffer != framebuffer) {
        glDisable(GL_BLEND);
        Vec2 w(static_cast<float>(width), static_cast<float>(height));
        quads_->Add({Vec2(0, 0), Vec2(0, w.y), w, Vec2(w.x, 0)},
                    {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}, Color{});
        stats_.drawCalls += quads_->Flush(scaledView_->ColorTexture(), ScreenMode::Texture, w);
    }
    stats_.drawCalls += ui_->Draw(width, height);
    lastFramebuffer_ = framebuffer;
    lastWidth_ = width;
    lastHeight_ = height;
    if (frameNumber_ % kMeshKeepFrames == 0) {
        PurgeUnusedMeshes();
        worldText_->Purge(frameNumber_, kMeshKeepFrames);
    }
}

void GlRenderer::DrawCamera(Camera& camera, GLuint framebuffer, int width, int height) {
    // Runs before the matrices are read, so the callback can still move the camera for this
    // picture.
    if (camera.onPreRender) camera.onPreRender(camera);
    ++stats_.cameras;
    const RenderSettings& settings = RenderSettings::Current();
    View view;
    view.camera = &camera;
    // The rect is in fractions of the target: x 0.5 and width 0.5 on 1280 pixels give an origin of
    // 640 and a width of 640.
    view.x = static_cast<int>(std::lround(camera.rect.x * static_cast<float>(width)));
    view.y = static_cast<int>(std::lround(camera.rect.y * static_cast<float>(height)));
    view.width =
        std::max(1, static_cast<int>(std::lround(camera.rect.z * static_cast<float>(width))));
    view.height =
        std::max(1, static_cast<int>(std::lround(camera.rect.w * static_cast<float>(height))));
    view.viewMatrix = camera.ViewMatrix();
    // Distance fog belongs to a view from within the scene; a map seen from straight above
    // (orthographic) would only be washed out by it.
    view.fog = settings.fog && !camera.orthographic ? static_cast<int>(settings.fogMode) : 0;
    // Past a linear fog's end everything is fog colour: nothing there needs drawing.
    const bool fogEnds = options.fogCulling && view.fog == static_cast<int>(FogMode::Linear);
    // The far plane moves to the fog's end when fog culling applies, so the frustum built below
    // already rejects what lies deeper.
    view.projection =
        camera.ProjectionMatrix(static_cast<float>(view.width) / static_cast<float>(view.height),
                                fogEnds ? settings.fogEndDistance : camera.farClipPlane);
    view.viewProj = view.projection * view.viewMatrix;
    if (fogEnds) view.sightDistance = settings.fogEndDistance;
    view.position = camera.GetTransform().Position();
    view.forward = camera.GetTransform().Forward();
    view.frustum = Frustum(view.viewProj);
    view.settings = &settings;
    view.id = ++viewCount_;
    SetupLights(view);
    // Drawn before the camera's framebuffer is bound, as the pass has its own target, and after
    // SetupLights, which picks the light.
    view.shadows = DrawShadowMap(view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view.x, view.y, view.width, view.height);
    // glClear ignores the viewport but obeys the scissor and the write masks; both are set first
    // so that a camera clears its own rect only, and completely.
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClearColor(settings.skyHorizonColor.r, settings.skyHorizonColor.g,
                         settings.skyHorizonColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g,
                         camera.backgroundColor.b, camera.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);

    // The shadow pass may have bound the depth program, so the next UseSurface must bind afresh.
    currentSurface_ = nullptr;
    // The shadow map stays on unit 1 for the whole camera; unit 0 is made active again because the
    // passes bind their textures without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.shadows ? shadowMap_.Texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    DrawOpaque(view);
    if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(view, settings);
    DrawDecals(view);
    DrawLines(view);
    DrawTransparent(view);
    if (!frame_.texts.empty()) {
        SurfaceFeatures text;
        text.textured = true;
        text.fog = view.fog;
        stats_.drawCalls += worldText_->Draw(frame_.texts, camera, view.frustum,
                                             UseSurface(view, text), frameNumber_);
    }
    DrawFlares(view);
    glDisable(GL_SCISSOR_TEST);
    // A software rasteriser starts on the recorded draws only at a flush: the camera's
    // picture is drawn by its threads while this one records the next camera.
    glFlush();
    if (camera.onPostRender) camera.onPostRender(camera);
}

// Picks the lights that fit the shader's fixed arrays. Directional lights ignore the camera's
// layers; point lights on undrawn layers are left out. The first directional light with shadows
// takes slot 0, and of the point lights the nearest to the camera win, up to the preset's limit or
// 8.
void GlRenderer::SetupLights(View& view) {
    const QualityPreset& preset = QualitySettings::Active();
    std::vector<Light*> directional, points;
    for (Light* l : frame_.lights) {
        if (!view.camera->DrawsLayer(l->Owner().layer) && l->type == LightType::Point) continue;
        (l->type == LightType::Directional ? directional : points).push_back(l);
    }
    auto shadowCaster = std::find_if(directional.begin(), directional.end(),
                                     [](Light* l) { return l->shadows != LightShadows::None; });
    if (shadowCaster != directional.end()) {
        view.shadowLight = *shadowCaster;
        // Moves the caster to the front and keeps the order of the rest: A, B, C with B casting
        // becomes B, A, C.
        std::rotate(directional.begin(), shadowCaster, shadowCaster + 1);
    }
    for (Light* l : directional) {
        if (view.directionalCount == kMaxDirectional) break;
        view.directionalDirection[view.directionalCount] = glm::normalize(l->Direction());
        view.directionalColor[view.directionalCount] = Rgb(l->color) * l->intensity;
        ++view.directionalCount;
    }
    std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
        return glm::length(a->GetTransform().Position() - view.position) <
               glm::length(b->GetTransform().Position() - view.position);
    });
    for (Light* l : points) {
        if (view.pointCount == std::min(kMaxPoint, preset.pixelLights)) break;
        view.pointPosition[view.pointCount] = l->GetTransform().Position();
        view.pointColorRange[view.pointCount] =
            Vec4(Rgb(l->color) * l->intensity, std::max(l->range, 0.01f));
        ++view.pointCount;
    }
}

// False makes view.shadows false, and surfaces then take no shadow from this view. The casters are
// collected before any GL call, so that an empty pass can be given up early.
bool GlRenderer::DrawShadowMap(View& view) {
    const QualityPreset& preset = QualitySettings::Active();
    const float distance = QualitySettings::ShadowDistance();
    if (!preset.shadows || distance <= 0 || !view.shadowLight) return false;
    const float radius = distance * 0.5f;
    // The covered sphere touches the camera and reaches the shadow distance ahead: at 100 units
    // its centre is 50 ahead with radius 50.
    view.shadowMatrix = GlShadowMap::LightViewProj(view.position + view.forward * radius, radius,
                                                   view.shadowLight->Direction());
    // Casters on layers the camera leaves out cast no shadow in its view.
    const bool byLayer = options.skipEmptyShadowPasses;
    const Camera& camera = *view.camera;
    Frustum lightFrustum(view.shadowMatrix);
    std::vector<const StaticBatch*> batches;
    for (const StaticBatch* b : batcher_.Batches()) {
        if (!b->castShadows || (byLayer && !camera.DrawsLayer(b->layer))) continue;
        if (lightFrustum.Intersects(b->bounds)) batches.push_back(b);
    }
    std::vector<DrawRef> refs;
    for (const RendererEntry* entry : apart_) {
        const RendererEntry& e = *entry;
        if (!e.renderer->castShadows) continue;
        // With the option off, the test leaves out layers and tree distance but still skips trees
        // switched off.
        if (byLayer ? Culled(e, view, lightFrustum)
                    : SwitchedOff(e) || !lightFrustum.Intersects(e.worldBounds))
            continue;
        for (std::size_t s = 0; s < e.mesh->SubMeshCount(); ++s) {
            const Material* m = e.renderer->MaterialFor(s);
            if (m && !m->IsTransparent()) refs.push_back({e.mesh, s, m, &e.model, false, 0});
        }
    }
    if (options.skipEmptyShadowPasses && batches.empty() && refs.empty()) return false;
    shadowMap_.Begin(preset.shadowResolution);
    ++stats_.shadowMaps;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the light, so lit surfaces do not shade
    // themselves through rounding.
    glPolygonOffset(2.0f, 4.0f);
    depth_->Use();
    depth_->Set("uViewProj", view.shadowMatrix);
    depth_->Set("uTexTransform", Vec4(1, 1, 0, 0));
    for (const StaticBatch* b : batches) DrawBatch(*b);
    DrawRefs(view, refs, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Uploads what stays the same for one camera; p must be in use. Uniform values live in each
// program, so every variant used needs its own upload, once per view.
void GlRenderer::BindFrameUniforms(View& view, GlProgram& p) {
    const RenderSettings& settings = *view.settings;
    p.Set("uViewProj", view.viewProj);
    p.Set("uAmbient", Rgb(settings.ambientLight));
    glUniform3fv(p.Location("uDirDirection"), kMaxDirectional, &view.directionalDirection[0].x);
    glUniform3fv(p.Location("uDirColor"), kMaxDirectional, &view.directionalColor[0].x);
    glUniform3fv(p.Location("uPointPosition"), kMaxPoint, &view.pointPosition[0].x);
    glUniform4fv(p.Location("uPointColorRange"), kMaxPoint, &view.pointColorRange[0].x);
    p.Set("uCameraPosition", view.position);
    p.Set("uFogParams",
          Vec4(settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance, 0));
    p.Set("uFogColor", Rgb(settings.fogColor));
    p.Set("uTexture", 0);
    p.Set("uShadowMap", 1);
    p.Set("uShadowMatrix", view.shadowMatrix);
    p.Set("uShadowStrength", ShadowStrength(view));
    p.Set("uShadowTexel",
          shadowMap_.Resolution() > 0 ? 1.0f / static_cast<float>(shadowMap_.Resolution()) : 0.0f);
}

// Turns material, quality preset and view into the key of a shader variant. With shaderVariants
// off, shadows and textures stay in the key even for draws that do without them, which leaves
// fewer programs to switch between.
SurfaceFeatures GlRenderer::FeaturesFor(const View& view, const Material& material,
                                        bool receiveShadows, const Mesh* mesh) const {
    SurfaceFeatures f;
    f.lit = LitMode(material.Kind());
    if (f.lit == 2 && !QualitySettings::Active().specular) f.lit = 1;
    f.shadows = view.shadows && f.lit > 0 && (receiveShadows || !options.shaderVariants);
    f.softShadows = QualitySettings::Active().softShadows ||
                    (view.shadowLight && view.shadowLight->shadows == LightShadows::Soft);
    f.textured = !material.mainTexture.empty() || !options.shaderVariants;
    // Box mapping needs one mesh's bounds, so merged batches and lines, which pass null, go
    // without.
    f.boxUv = mesh && material.uvMode == UvMode::Box;
    f.fog = view.fog;
    if (f.lit > 0) {
        f.dirLights = view.directionalCount;
        f.pointLights = view.pointCount;
    }
    return f;
}

GlProgram& GlRenderer::UseSurface(View& view, const SurfaceFeatures& features) {
    GlProgram* p = surfaces_.Get(features);
    if (!p) p = surfaces_.Get({});  // built at start, or the renderer is not valid
    if (p != currentSurface_) {
        p->Use();
        currentSurface_ = p;
    }
    // A program keeps its uniforms while others are bound, so returning to it within one view
    // costs just the switch.
    uint64_t& seen = viewOfUniforms_[p];
    if (seen != view.id) {
        seen = view.id;
        BindFrameUniforms(view, *p);
    }
    return *p;
}

// Prepares one draw: the variant, then the material's uniforms, then its texture. UseSurface must
// come first because uniforms go to the program in use.
void GlRenderer::BindSurface(View& view, const Material& material, bool receiveShadows,
                             const Mesh* mesh, bool unlit) {
    SurfaceFeatures features = FeaturesFor(view, material, receiveShadows, mesh);
    if (unlit) features.lit = 0;
    GlProgram& p = UseSurface(view, features);
    p.Set("uColor", material.color);
    p.Set("uTexTransform", Vec4(material.textureScale, material.textureOffset));
    // Set on each bind, as draws with and without shadows can share a program when variants are
    // off.
    if (features.shadows) p.Set("uShadowStrength", receiveShadows ? ShadowStrength(view) : 0.0f);
    if (features.boxUv) {
        p.Set("uBoxMin", mesh->LocalBounds().min);
        p.Set("uBoxSize", mesh->LocalBounds().max - mesh->LocalBounds().min);
    }
    if (features.textured) glBindTexture(GL_TEXTURE_2D, TextureFor(material.mainTexture));
}

// With instancing the list is sorted in place and equal neighbours become one call. That is why
// transparent draws, which need far-to-near order, do not come through here. depthOnly leaves the
// bound program and its uniforms alone, so the caller must have set them.
void GlRenderer::DrawRefs(View& view, std::vector<DrawRef>& refs, bool depthOnly) {
    if (refs.empty()) return;
    if (!options.instancing) {
        for (const DrawRef& r : refs) {
            if (!depthOnly) BindSurface(view, *r.material, r.receiveShadows, r.mesh);
            SubMesh range = r.mesh->SubMeshAt(r.subMesh);
            GeometryFor(*r.mesh).Draw(*r.model, range.firstIndex, range.indexCount);
            CountDraw(range.indexCount);
        }
        return;
    }
    // The hash just brings equal materials together for sorting; the grouping below compares the
    // materials themselves, so a clash of hashes cannot merge two different ones.
    for (DrawRef& r : refs) r.materialHash = r.material->Hash();
    std::stable_sort(refs.begin(), refs.end(), [](const DrawRef& a, const DrawRef& b) {
        if (a.mesh->Id() != b.mesh->Id()) return a.mesh->Id() < b.mesh->Id();
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.materialHash < b.materialHash;
    });
    // Built after the sort, so matrix i belongs to refs[i] and a group is one run in the buffer.
    std::vector<Mat4> matrices;
    matrices.reserve(refs.size());
    for (const DrawRef& r : refs) matrices.push_back(*r.model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(Mat4)),
                 matrices.data(), GL_STREAM_DRAW);
    std::size_t start = 0;
    while (start < refs.size()) {
        const DrawRef& first = refs[start];
        std::size_t end = start + 1;
        // receiveShadows is not a sort key, so mixed flags split a run into more groups. In a
        // depth pass materials do not matter and whole runs of a submesh join.
        while (end < refs.size() && refs[end].mesh == first.mesh &&
               refs[end].subMesh == first.subMesh &&
               (depthOnly || (*refs[end].material == *first.material &&
                              refs[end].receiveShadows == first.receiveShadows))) {
            ++end;
        }
        if (!depthOnly) BindSurface(view, *first.material, first.receiveShadows, first.mesh);
        SubMesh range = first.mesh->SubMeshAt(first.subMesh);
        // For meshes A, A, B the first call draws 2 matrices from byte 0, the second 1 matrix from
        // byte 128.
        GeometryFor(*first.mesh)
            .DrawInstanced(instanceBuffer_, start * sizeof(Mat4), static_cast<GLsizei>(end - start),
                           range.firstIndex, range.indexCount);
        CountDraw(range.indexCount, static_cast<int>(end - start));
        start = end;
    }
}

void GlRenderer::CountDraw(uint32_t indexCount, int instances) {
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(indexCount / 3) * instances;
}

// Batch vertices are in world space already, hence the identity matrix. The surface or depth
// program must be bound by the caller.
void GlRenderer::DrawBatch(const StaticBatch& batch) {
    for (const StaticBatch::IndexRange& r : batch.drawRanges) {
        batch.geometry->Draw(Mat4(1.0f), r.first, r.count);
        CountDraw(r.count);
    }
}

void GlRenderer::DrawOpaque(View& view) {
    const Camera& camera = *view.camera;
    std::vector<std::pair<float, const StaticBatch*>> visible;
    for (const StaticBatch* b : batcher_.Batches()) {
        if (!camera.DrawsLayer(b->layer) || !view.frustum.Intersects(b->bounds) ||
            BeyondSight(b->bounds, view)) {
            continue;
        }
        visible.emplace_back(glm::length(b->bounds.Center() - view.position), b);
    }
    // Near first: hidden surfaces behind then fail the depth test before any shading.
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int drawn = 0;
    for (const auto& [distance, b] : visible) {
        // No mesh is passed: a batch is merged geometry, so box mapping has no single box to use.
        BindSurface(view, b->material, b->receiveShadows, nullptr);
        DrawBatch(*b);
        if (++drawn % kBatchesPerFlush == 0) glFlush();
    }
    std::vector<DrawRef> refs;
    for (const RendererEntry* entry : apart_) {
        const RendererEntry& e = *entry;
        if (CulledInView(e, view)) continue;
        for (std::size_t s = 0; s < e.mesh->SubMeshCount(); ++s) {
            const Material* m = e.renderer->MaterialFor(s);
            if (m && !m->IsTransparent() && !Shaders::IsSky(m->Kind())) {
                refs.push_back({e.mesh, s, m, &e.model, e.renderer->receiveShadows, 0});
            }
        }
    }
    DrawRefs(view, refs, false);
}

// Fills the background with one triangle that reads no vertex data. Colours come from the settings
// unless a skybox material replaces them; depth writes are off, so later passes still draw over
// it.
void GlRenderer::DrawSky(View& view, const RenderSettings& settings) {
    GlProgram& p = *sky_;
    p.Use();
    // Only the direction matters: the sky is drawn as if the camera stood at the origin.
    Mat4 rotationOnly = view.viewMatrix;
    rotationOnly[3] = Vec4(0, 0, 0, 1);
    p.Set("uInverseViewProj", glm::inverse(view.projection * rotationOnly));
    Vec3 top = Rgb(settings.skyTopColor), horizon = Rgb(settings.skyHorizonColor),
         ground = Rgb(settings.skyGroundColor);
    bool panoramic = false;
    if (settings.skybox) {
        const Material& m = *settings.skybox;
        panoramic = m.Kind() == ShaderKind::SkyPanoramic;
        top = Rgb(m.color);
        horizon = Rgb(m.horizonColor);
        ground = Rgb(m.groundColor);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m.mainTexture));
    }
    p.Set("uTop", top);
    p.Set("uHorizon", horizon);
    p.Set("uGround", ground);
    p.Set("uTint", panoramic ? Rgb(settings.skybox->color) : Vec3(1));
    p.Set("uPanoramic", panoramic ? 1 : 0);
    p.Set("uTexture", 0);
    p.Set("uFogBand", view.fog ? kSkyFogBand : Vec2(0));
    p.Set("uFogColor", Rgb(settings.fogColor));
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The core profile wants a vertex array bound even when the draw reads no attributes.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The sky program is bound now, so the next surface must bind its own again.
    currentSurface_ = nullptr;
}

// Projects each decal by drawing the meshes it touches a second time with the decal program.
// Merged statics are drawn from their own meshes, not from the batches, so a decal can be held to
// single objects.
void GlRenderer::DrawDecals(View& view) {
    if (frame_.decals.empty()) return;
    GlProgram& p = *decal_;
    p.Use();
    p.Set("uViewProj", view.viewProj);
    p.Set("uTexTransform", Vec4(1, 1, 0, 0));
    p.Set("uTexture", 0);
    p.Set("uAmbient", Rgb(RenderSettings::Current().ambientLight));
    p.Set("uLightDirection",
          view.directionalCount > 0 ? view.directionalDirection[0] : Vec3(0, -1, 0));
    p.Set("uLightColor", view.directionalCount > 0 ? view.directionalColor[0] : Vec3(0));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls the repeated surface towards the camera, so it wins against its
    // own depth from the opaque pass.
    glPolygonOffset(-1.0f, -4.0f);
    for (DecalProjector* d : frame_.decals) {
        if (!view.camera->DrawsLayer(d->Owner().layer) || d->texture.empty()) continue;
        Mat4 worldToDecal = d->WorldToDecal();
        Mat4 decalToWorld = glm::inverse(worldToDecal);
        // The decal is a unit cube about its origin in its own space; here it becomes a
        // world-aligned box for the cheap tests below.
        Bounds box = Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(decalToWorld);
        if (!view.frustum.Intersects(box)) continue;
        p.Set("uWorldToDecal", worldToDecal);
        p.Set("uDecalForward", glm::normalize(Vec3(decalToWorld[2])));
        p.Set("uColor", d->color);
        glBindTexture(GL_TEXTURE_2D, TextureFor(d->texture));
        const SceneObject* target = d->target.Get();
        for (const auto* list : {&frame_.statics, &frame_.dynamics}) {
            for (const RendererEntry& e : *list) {
                if (!view.camera->DrawsLayer(e.layer) || SwitchedOff(e)) continue;
                if (target ? !IsDescendantOf(e.object, target) : false) continue;
                const Bounds& b = e.worldBounds;
                // Boxes overlap when their ranges meet on x, y and z; touching counts. A hit may
                // still show nothing, as the boxes are looser than the meshes.
                bool overlaps = b.min.x <= box.max.x && b.max.x >= box.min.x &&
                                b.min.y <= box.max.y && b.max.y >= box.min.y &&
                                b.min.z <= box.max.z && b.max.z >= box.min.z;
                if (!overlaps) continue;
                GeometryFor(*e.mesh).Draw(e.model, 0,
                                          static_cast<uint32_t>(e.mesh->indices.size()));
                ++stats_.drawCalls;
            }
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    currentSurface_ = nullptr;
}

// Turns each line into a ribbon facing the camera, two vertices per point, rebuilt for every view
// because the sideways direction depends on where the camera stands. The one geometry object is
// refilled and drawn line by line.
void GlRenderer::DrawLines(View& view) {
    std::vector<GlVertex> vertices;
    std::vector<uint32_t> indices;
    glDisable(GL_CULL_FACE);
    for (LineRenderer* line : frame_.lines) {
        if (!view.camera->DrawsLayer(line->Owner().layer)) continue;
        std::vector<Vec3> points = line->WorldPositions();
        if (points.size() < 2) continue;
        float total = 0;
        std::vector<float> along(points.size(), 0.0f);
        // Length run so far, later turned into a share of the whole: points at 0, 3 and 10 units
        // get 0, 0.3 and 1.
        for (std::size_t i = 1; i < points.size(); ++i) {
            total += glm::length(points[i] - points[i - 1]);
            along[i] = total;
        }
        vertices.clear();
        indices.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The neighbours on both sides give the direction, so a corner is shared between its
            // segments; an end point uses itself as the missing one.
            Vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
            Vec3 dir = next - prev;
            // Coinciding neighbours, as in a line that doubles back, would make normalize divide
            // by zero.
            if (glm::length(dir) < 1e-6f) dir = Vec3(0, 0, 1);
            dir = glm::normalize(dir);
            Vec3 toCamera = view.camera->orthographic ? -view.forward
                                                      : glm::normalize(view.position - points[i]);
            Vec3 side = glm::cross(dir, toCamera);
            // A segment pointing straight at the camera has no sideways direction; world up is
            // tried next, then the x axis.
            if (glm::length(side) < 1e-6f) side = glm::cross(dir, Vec3(0, 1, 0));
            if (glm::length(side) < 1e-6f) side = Vec3(1, 0, 0);
            float share = total > 0 ? along[i] / total : 0.0f;
            side = glm::normalize(side) * (line->WidthAt(share) * 0.5f);
            vertices.push_back({points[i] - side, toCamera, {share, 0}});
            vertices.push_back({points[i] + side, toCamera, {share, 1}});
            if (i > 0) {
                // The last four vertices are the previous pair and this one: at the second point b
                // is 0 and the triangles are 0 1 2 and 1 3 2.
                auto b = static_cast<uint32_t>(vertices.size() - 4);
                for (uint32_t k : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(b + k);
            }
        }
        lineGeometry_->Upload(vertices, indices, GL_STREAM_DRAW);
        const bool transparent = line->material.IsTransparent() || line->material.color.a < 1;
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        BindSurface(view, line->material, false, nullptr, true);
        lineGeometry_->Draw(Mat4(1.0f), 0, static_cast<uint32_t>(indices.size()));
        ++stats_.drawCalls;
        if (transparent) glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
}

// Draws submesh by submesh from far to near, so blending lays nearer surfaces over farther ones.
// Order goes by the centre of the whole renderer's box; submeshes of one renderer share it and the
// stable sort keeps their sequence.
void GlRenderer::DrawTransparent(View& view) {
    std::vector<DrawRef> refs;
    for (const RendererEntry* entry : apart_) {
        const RendererEntry& e = *entry;
        if (CulledInView(e, view)) continue;
        float distance = glm::length(e.worldBounds.Center() - view.position);
        for (std::size_t s = 0; s < e.mesh->SubMeshCount(); ++s) {
            const Material* m = e.renderer->MaterialFor(s);
            if (m && m->IsTransparent())
                refs.push_back({e.mesh, s, m, &e.model, e.renderer->receiveShadows, distance});
        }
    }
    if (refs.empty()) return;
    std::stable_sort(refs.begin(), refs.end(),
                     [](const DrawRef& a, const DrawRef& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested against the opaque scene but not written, so one pane does not hide
    // another.
    glDepthMask(GL_FALSE);
    for (const DrawRef& r : refs) {
        BindSurface(view, *r.material, r.receiveShadows, r.mesh);
        SubMesh range = r.mesh->SubMeshAt(r.subMesh);
        GeometryFor(*r.mesh).Draw(*r.model, range.firstIndex, range.indexCount);
        CountDraw(range.indexCount);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws flares over the finished view in pixels, without a depth test, so geometry in front does
// not hide them. Their light is added to the picture and does not darken it.
void GlRenderer::DrawFlares(View& view) {
    if (frame_.flares.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    const Vec2 size(static_cast<float>(view.width), static_cast<float>(view.height));
    for (LensFlare* f : frame_.flares) {
        if (!view.camera->DrawsLayer(f->Owner().layer) || f->brightness <= 0) continue;
        Vec4 clip = view.viewProj * Vec4(f->GetTransform().Position(), 1.0f);
        // Points behind the camera plane would come out mirrored after the division, and a w of
        // zero cannot be divided by.
        if (clip.w <= 0) continue;
        Vec3 ndc = Vec3(clip) / clip.w;
        // The margin of 0.2 keeps a flare whose centre has just left the view but whose rim may
        // still show; depth past 1 is beyond the far plane.
        if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f || ndc.z > 1.0f) continue;
        Vec2 centre = (Vec2(ndc) * 0.5f + 0.5f) * size;
        // Size is a share of the view's height: 0.2 at brightness 1 on 720 pixels gives a radius
        // of 72.
        float r = f->size * size.y * f->brightness * 0.5f;
        Color c = f->color;
        c.a *= std::clamp(f->brightness, 0.0f, 1.0f);
        quads_->Add({centre + Vec2(-r, -r), centre + Vec2(-r, r), centre + Vec2(r, r),
                     centre + Vec2(r, -r)},
                    {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}, c);
        bool textured = !f->texture.empty();
        stats_.drawCalls += quads_->Flush(textured ? TextureFor(f->texture) : textures_->White(),
                                          textured ? ScreenMode::Texture : ScreenMode::Glow, size);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    currentSurface_ = nullptr;
}

std::optional<Bitmap> GlRenderer::ReadTarget(std::string_view name) {
    auto it = targets_.find(name);
    if (it == targets_.end()) return std::nullopt;
    return it->second->Read();
}

// Draws one camera outside the frame loop, gathering afresh. It leaves frameNumber_ and the last
// framebuffer's record alone, so CaptureScreen still refers to the last Render. The pixels are
// copied out before the temporary target dies.
std::optional<Bitmap> GlRenderer::RenderCamera(Camera& camera, int width, int height) {
    if (!valid_) return std::nullopt;
    GatherFrame();
    GlRenderTarget target(width, height);
    DrawCamera(camera, target.Framebuffer(), width, height);
    return target.Read();
}

std::optional<Bitmap> GlRenderer::CaptureScreen() {
    // No size is stored until a Render gets to its end; the framebuffer it was given must still
    // exist when this reads it.
    if (lastWidth_ <= 0 || lastHeight_ <= 0) return std::nullopt;
    return GlRenderTarget::Read(lastFramebuffer_, lastWidth_, lastHeight_);
}

}  // namespace platform
