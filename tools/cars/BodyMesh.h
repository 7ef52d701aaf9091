// The body of a car as one mesh: paint in sub-mesh 0 (the colour CarColor swaps), every other
// surface (glass, lamps, grille, plates, black plastics) in sub-mesh 1 on the trim texture.
#pragma once

#include "CarModel.h"
#include "MeshBuilder.h"

namespace cars {

inline constexpr int kPaintMaterial = 0;
inline constexpr int kTrimMaterial = 1;

class BodyMesh {
public:
    explicit BodyMesh(const CarModel& model) : model_(model) {}
    MeshBuilder Build() const;

    // Where the axles stand along z (front first) and the nose's z: the root is the middle of
    // the wheelbase on the ground, +z forward.
    float FrontAxleZ() const { return model_.wheelbase * 0.5f; }
    float NoseZ() const { return FrontAxleZ() + model_.frontOverhang; }
    float TailZ() const { return NoseZ() - model_.length; }

private:
    const CarModel& model_;
};

}  // namespace cars
