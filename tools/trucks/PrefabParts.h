// The truck generator's words for prefab objects over the shared prefab writer: groups, mesh
// parts, colliders, materials.
#pragma once

#include <string>

#include "PrefabObject.h"
#include "TruckModel.h"

namespace game {

using Json = prefab::Json;
using Vec = glm::vec3;

// Millimetres, so the files diff cleanly between runs.
inline constexpr prefab::PrefabNumbers kTruckNumbers = prefab::PrefabNumbers::Millimetres();

class PrefabParts {
public:
    static Json Round(float v) { return kTruckNumbers.Of(v); }
    static Json Array(Vec v) { return kTruckNumbers.Of(v); }

    static Json Group(const std::string& name, const std::string& layer, Vec position = {},
                      Vec euler = {});
    // A primitive mesh ("Cube", "Cylinder", "Sphere") scaled to `size`: a cylinder's size
    // is diameter, length, diameter along its own axis (local y).
    static Json Part(const std::string& name, const std::string& layer, const std::string& mesh,
                     Vec position, Vec size, const Json& material, Vec euler = {});
    static Json BoxCollider(const std::string& name, Vec position, Vec size);
    // A part that casts no shadow: glass and glows the sun should not darken the cab with.
    static Json Unshadowed(Json part);
    // Every renderer of `tree` neither casts nor receives shadows: the cabin inside, which the
    // roof would otherwise leave in the dark, lit as through its windows.
    static void WithoutShadows(Json& tree);

    // A fixed colour: trim, frame, interior.
    static Json Paint(Colour c);
    // A lacquered colour: the lit shader's highlight gives the clear-coat sheen.
    static Json Gloss(Colour c);
    // The two colours the paint shop changes, found by their material names: the cab's body
    // colour ("Paint01") and the accent and cargo-body colour ("Paint02").
    static Json CabPaint(const TruckModel& model);
    static Json AccentPaint(const TruckModel& model);
    static Json Glass(float alpha);
    static Json Lamp(Colour c);
    // A material the cabin controls find and recolour by its name.
    static Json Named(const std::string& name, const Json& material);
    // A lamp lens the glass behind it shows through.
    static Json Lens(Colour c, float alpha);
    // A text drawn in the world, readable from behind its object's -z.
    static Json Label(const std::string& name, const std::string& layer, Vec position,
                      const std::string& text, float height, Colour c);

    static void AddChild(Json& parent, Json child) {
        prefab::PrefabObject::AddChild(parent, std::move(child));
    }
    // `count` horizontal bars spread over the face of a grille of `size` at `centre`.
    static void AddSlats(Json& parent, const std::string& layer, Vec centre, Vec size, int count,
                         const Json& material);
    static Json WithId(const std::string& id, const Json& object) {
        return prefab::PrefabObject::WithId(id, object);
    }
};

}  // namespace game
