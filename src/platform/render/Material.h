// How a surface looks: a shader by name, a colour and a main texture. A plain value: copies
// are independent, and scenes share looks through the material library instead.
#pragma once

#include <string>

#include "Shaders.h"
#include "platform/core/Reflection.h"

namespace platform {

// Where texture coordinates come from: the mesh's own, or metres along the faces of the
// renderer's box, so a scaled unit cube keeps the texture's size in the world.
enum class UvMode { Mesh, Box };

struct Material {
    std::string name;
    std::string shader{Shaders::kStandard};
    Color color;
    std::string mainTexture;  // a texture resource path; empty for none
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    UvMode uvMode = UvMode::Mesh;
    // Sky gradients only: `color` is the zenith.
    Color horizonColor{0.75f, 0.82f, 0.9f, 1};
    Color groundColor{0.35f, 0.33f, 0.3f, 1};

    ShaderKind Kind() const { return Shaders::Resolve(shader); }
    bool IsTransparent() const { return Shaders::IsTransparent(Kind()); }
    // Equal materials hash alike: renderers group draws by it.
    std::size_t Hash() const;
    friend bool operator==(const Material&, const Material&) = default;
};

// In scene files "Mesh" or "Box".
template <>
struct FieldCodec<UvMode> {
    static Json ToJson(UvMode m);
    static bool FromJson(UvMode& out, const Json& j, FieldContext& ctx);
};

// In scene files a material is either the name of a library material or an object of
// fields, optionally starting from a library material: {"base": "Paint", "color": [...]}.
template <>
struct FieldCodec<Material> {
    static Json ToJson(const Material& m);
    static bool FromJson(Material& out, const Json& j, FieldContext& ctx);
};

}  // namespace platform
