// The figures that make each truck model what it is: proportions, axles, mass, engine and paint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/TruckModelTable.h"

namespace game {

using Colour = std::array<float, 3>;

enum class CabShape { CabOver, Bonnet };

struct TruckModel {
    // The name and body come from the game's truck model table; the rest is the body work.
    explicit TruckModel(const TruckModelRow& row)
        : type(row.type), name(row.name), body(row.body) {}

    VehicleType type;
    std::string name;
    TruckBody body;
    CabShape cab = CabShape::CabOver;
    float width = 2.4f;        // across the cab, m
    float cabLength = 2.0f;    // m, the bonnet not included
    float cabHeight = 2.4f;    // from the chassis top to the roof, m
    float bonnetLength = 0;    // m, only for bonnet cabs
    float roofRise = 0;        // sleeper roof above the cab, m
    float bodyLength = 5.0f;   // cargo body behind the cab, m
    float bodyHeight = 2.4f;   // m
    float wheelRadius = 0.5f;  // m
    std::vector<float> axles;  // axle positions along the truck, m from the front bumper
    int steeredAxles = 1;      // the first ones steer, the rest are driven
    float massKg = 8000;
    float topSpeedKmh = 110;  // where the engine limiter is reached in top gear
    float peakTorque = 850;   // N m
    Colour paint{0.8f, 0.1f, 0.1f};
    Colour trim{0.15f, 0.15f, 0.16f};
    Colour bodyPaint{0.9f, 0.9f, 0.9f};  // the cargo body and the accents
    bool twoToneRoof = false;            // the sleeper roof takes the accent colour
};

// The models of the truck model table, in its order.
const std::vector<TruckModel>& TruckModels();

}  // namespace game
