// Reflection of materials and their scene-file form.
#include "Material.h"

#include <functional>

#include "MaterialLibrary.h"

namespace platform {

// Registers a material's fields by name, hashes its values and converts it to and from scene JSON.
// The registered record serves both directions: ToJson writes through it, and FromJson reads an
// object's fields through it, over a library material when a base is named.
LONGHAUL_REGISTER_RECORD(Material) {
    type.Field("name", &Material::name)
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("uvMode", &Material::uvMode)
        .Field("horizonColor", &Material::horizonColor)
        .Field("groundColor", &Material::groundColor);
}

std::size_t Material::Hash() const {
    auto mix = [](std::size_t& h, std::size_t v) {
        // The running hash is shifted into each step, so the order of values counts and two equal
        // values do not cancel out as they would under a plain xor.
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    std::size_t h = std::hash<std::string>()(shader);
    mix(h, static_cast<std::size_t>(uvMode));
    mix(h, std::hash<std::string>()(mainTexture));
    mix(h, std::hash<std::string>()(name));
    // The alphas of the horizon and ground colours are left out, so materials differing only there
    // share a hash yet compare unequal; a matching hash alone does not prove equality.
    for (float f : {color.r, color.g, color.b, color.a, textureScale.x, textureScale.y,
                    textureOffset.x, textureOffset.y, horizonColor.r, horizonColor.g,
                    horizonColor.b, groundColor.r, groundColor.g, groundColor.b}) {
        mix(h, std::hash<float>()(f));
    }
    return h;
}

Json FieldCodec<UvMode>::ToJson(UvMode m) { return m == UvMode::Box ? "Box" : "Mesh"; }

bool FieldCodec<UvMode>::FromJson(UvMode& out, const Json& j, FieldContext& ctx) {
    // The output is written only on a match, so a bad value leaves it as it was and sets the
    // error.
    if (j == "Mesh" || j == "Box") {
        out = j == "Box" ? UvMode::Box : UvMode::Mesh;
        return true;
    }
    ctx.error = "uvMode is \"Mesh\" or \"Box\"";
    return false;
}

Json FieldCodec<Material>::ToJson(const Material& m) {
    return RecordToJson(RequireRecordType(typeid(Material)), &m);
}

bool FieldCodec<Material>::FromJson(Material& out, const Json& j, FieldContext& ctx) {
    auto fromLibrary = [&](const Json& name, Material& into) {
        if (!name.is_string()) {
            ctx.error = "a material base must be a material name";
            return false;
        }
        auto found = MaterialLibrary::Find(name.get<std::string>());
        if (!found) {
            ctx.error = "no material named '" + name.get<std::string>() + "'";
            return false;
        }
        // Copies the library's material, so fields read over it later do not change the library's
        // own.
        into = *found;
        return true;
    };
    if (j.is_string()) return fromLibrary(j, out);
    if (!j.is_object()) {
        ctx.error = "expected a material name or an object of material fields";
        return false;
    }
    // Fields are read into a local material and moved out at the end, so a failure part way leaves
    // the caller's material untouched.
    Material m;
    Json fields = j;
    if (fields.contains("base")) {
        if (!fromLibrary(fields["base"], m)) return false;
        // The base is not a registered field, so it is taken out of this copy before the record is
        // read.
        fields.erase("base");
    }
    if (!RecordFromJson(RequireRecordType(typeid(Material)), &m, fields, ctx)) return false;
    out = std::move(m);
    return true;
}

}  // namespace platform
