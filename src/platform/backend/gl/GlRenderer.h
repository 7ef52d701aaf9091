// The OpenGL 3.3 renderer: draws the live scenes' cameras in depth order (off-screen
// targets first), then the user interface, into whatever GL context is current.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "FontAtlas.h"
#include "FrameScene.h"
#include "GlGeometry.h"
#include "GlProgram.h"
#include "GlRenderTarget.h"
#include "GlScreenQuads.h"
#include "GlShadowMap.h"
#include "GlSurfacePrograms.h"
#include "GlTextureCache.h"
#include "GlWorldText.h"
#include "StaticBatcher.h"
#include "platform/render/Graphics.h"

namespace platform {

class Camera;
class RenderSettings;
class UiPainter;

struct RendererOptions {
    bool staticBatching = true;  // merge static renderers sharing a material
    bool instancing = true;      // one draw per mesh and material for moving renderers
    // Each surface with a shader of only the features it uses; off: every surface textured
    // and, in views with shadows, sampling the shadow map.
    bool shaderVariants = true;
    // No shadow map for a camera that draws no shadow casters.
    bool skipEmptyShadowPasses = true;
    // With linear fog, nothing beyond the fog's end is drawn.
    bool fogCulling = true;
    // The scenes walked only after they changed, not every frame.
    bool keepDrawList = true;

    // The renderer before its frame-time work, for benchmarks to compare against.
    static RendererOptions Reference() {
        RendererOptions o;
        o.shaderVariants = false;
        o.skipEmptyShadowPasses = false;
        o.fogCulling = false;
        o.keepDrawList = false;
        return o;
    }
};

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int cameras = 0;
    int shadowMaps = 0;  // shadow passes drawn
    int staticBatches = 0;
    int batchesRebuilt = 0;
};

class GlRenderer : public GraphicsBackend {
public:
    // Needs a current GL 3.3 core context; Valid() is false when the shaders did not build.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Valid() const { return valid_; }
    RendererOptions options;

    // One frame into `framebuffer` (0: the window) of width x height pixels.
    void Render(int width, int height, GLuint framebuffer = 0);
    const RenderStats& Stats() const { return stats_; }

    // The named off-screen target's last picture; none when no camera drew into it.
    std::optional<Bitmap> ReadTarget(std::string_view name);
    std::optional<Bitmap> RenderCamera(Camera& camera, int width, int height) override;
    // The last frame drawn by Render (read it before the window swaps buffers).
    std::optional<Bitmap> CaptureScreen() override;
    // Texture of a render target or a texture resource, for materials and UI images.
    GLuint TextureFor(std::string_view name);
    const GlWorldText& WorldText() const { return *worldText_; }

    struct View;  // one camera's pass: its matrices, lights, shadows and fog

private:
    struct DrawRef;

    // The frame's lists, the merged groups brought up to date, and what is drawn apart.
    void GatherFrame();
    void DrawCamera(Camera& camera, GLuint framebuffer, int width, int height);
    void SetupLights(View& view);
    bool DrawShadowMap(View& view);
    void DrawOpaque(View& view);
    // The batch without its members drawn apart.
    void DrawBatch(const StaticBatch& batch);
    void DrawRefs(View& view, std::vector<DrawRef>& refs, bool depthOnly);
    void DrawSky(View& view, const RenderSettings& settings);
    void DrawDecals(View& view);
    void DrawLines(View& view);
    void DrawTransparent(View& view);
    void DrawFlares(View& view);
    // `mesh` is the mesh drawn, for box-mapped uvs; null where they are baked or not used.
    void BindSurface(View& view, const Material& material, bool receiveShadows, const Mesh* mesh,
                     bool unlit = false);
    SurfaceFeatures FeaturesFor(const View& view, const Material& material, bool receiveShadows,
                                const Mesh* mesh) const;
    // The variant in use, with this view's uniforms set the first time it is used in the view.
    GlProgram& UseSurface(View& view, const SurfaceFeatures& features);
    void BindFrameUniforms(View& view, GlProgram& p);
    GlGeometry& GeometryFor(const Mesh& mesh);
    GlRenderTarget& TargetFor(const std::string& name);
    void PurgeUnusedMeshes();
    void CountDraw(uint32_t indexCount, int instances = 1);

    bool valid_ = false;
    RenderStats stats_;
    std::unique_ptr<GlProgram> decal_, depth_, sky_;
    GlSurfacePrograms surfaces_;
    GlProgram* currentSurface_ = nullptr;  // null after another program was used
    std::unordered_map<const GlProgram*, uint64_t> viewOfUniforms_;
    uint64_t viewCount_ = 0;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlScreenQuads> quads_;
    std::unique_ptr<GlGeometry> lineGeometry_;
    std::unique_ptr<FontAtlas> font_;  // one atlas for the interface and the world's text
    std::unique_ptr<GlWorldText> worldText_;
    std::unique_ptr<UiPainter> ui_;
    GlShadowMap shadowMap_;
    GLuint instanceBuffer_ = 0, emptyVao_ = 0;
    FrameScene frame_;
    StaticBatcher batcher_;
    // Renderers drawn one by one (or instanced): the dynamic ones and statics out of their group.
    std::vector<const RendererEntry*> apart_;
    struct CachedMesh {
        std::unique_ptr<GlGeometry> geometry;
        uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<uint64_t, CachedMesh> meshes_;
    std::map<std::string, std::unique_ptr<GlRenderTarget>, std::less<>> targets_;
    std::unique_ptr<GlRenderTarget> scaledView_;
    uint64_t frameNumber_ = 0;
    GLuint lastFramebuffer_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace platform
