// The five traffic cars. Profiles run from the nose (s = 0) to the tail; glass on top is the
// windscreen and the rear screen, glass above the belt the side windows.
#include "CarModel.h"

namespace cars {
namespace {

constexpr Surface P = Surface::Paint, G = Surface::Glass, B = Surface::Bed;

// Head lamps and grille on a car's nose whose face reaches from `low` to `high` above the
// bumper, the plate on the bumper at `plate`.
std::vector<FacePanel> CarNose(float halfWidth, float low, float high, float lampWidth,
                               float plate) {
    const float lampH = (high - low) * 0.42f;
    return {
        {halfWidth - lampWidth * 0.5f - 0.03f, high - lampH - 0.02f, lampWidth, lampH, kHeadLamp,
         true},
        {0, high - lampH - 0.03f, halfWidth * 2 - lampWidth * 2 - 0.22f, lampH * 0.85f, kGrille},
        {0, plate, 0.5f, 0.12f, kPlate},
    };
}

std::vector<FacePanel> CarTail(float halfWidth, float high, float lampWidth, float lampH,
                               float plate) {
    return {
        {halfWidth - lampWidth * 0.5f - 0.02f, high - lampH - 0.03f, lampWidth, lampH, kTailLamp,
         true},
        {0, plate, 0.5f, 0.12f, kPlate},
    };
}

std::vector<CarModel> MakeModels() {
    std::vector<CarModel> models;
    // A four-door saloon: long bonnet, fast windscreen, separate boot.
    CarModel saloon{.name = "Saloon",
                    .width = 1.8f,
                    .wheelbase = 2.7f,
                    .frontOverhang = 0.92f,
                    .length = 4.6f,
                    .floor = 0.2f,
                    .wheelRadius = 0.32f,
                    .wheelWidth = 0.22f};
    saloon.profile = {
        {0.00f, 0.66f, 0.62f, 0.90f},   {0.10f, 0.74f, 0.70f, 0.975f},
        {0.30f, 0.80f, 0.77f, 1},       {1.25f, 0.92f, 0.89f, 1, G, G},
        {2.00f, 1.40f, 0.94f, 1, P, G}, {2.58f, 1.44f, 0.95f, 1, P, P},
        {2.68f, 1.44f, 0.95f, 1, P, G}, {3.25f, 1.41f, 0.96f, 1, G, P},
        {3.85f, 1.02f, 0.98f, 1},       {4.45f, 1.00f, 0.96f, 0.975f},
        {4.60f, 0.93f, 0.90f, 0.90f},
    };
    saloon.nose = CarNose(0.81f, 0.45f, 0.66f, 0.36f, 0.26f);
    saloon.tail = CarTail(0.81f, 0.93f, 0.42f, 0.2f, 0.26f);
    saloon.mass = 1250;
    models.push_back(saloon);

    // A five-door hatchback: short and tall, the roof running back to a steep hatch.
    CarModel hatch{.name = "Hatchback",
                   .width = 1.74f,
                   .wheelbase = 2.5f,
                   .frontOverhang = 0.78f,
                   .length = 3.95f,
                   .floor = 0.19f,
                   .wheelRadius = 0.3f,
                   .wheelWidth = 0.2f};
    hatch.profile = {
        {0.00f, 0.68f, 0.64f, 0.90f},   {0.10f, 0.76f, 0.72f, 0.975f},
        {0.28f, 0.82f, 0.79f, 1},       {1.00f, 0.93f, 0.90f, 1, G, G},
        {1.72f, 1.47f, 0.96f, 1, P, G}, {2.28f, 1.50f, 0.98f, 1, P, P},
        {2.38f, 1.50f, 0.98f, 1, P, G}, {3.30f, 1.46f, 1.01f, 1, G, P},
        {3.85f, 1.04f, 1.02f, 0.96f},   {3.95f, 0.96f, 0.94f, 0.90f},
    };
    hatch.nose = CarNose(0.78f, 0.45f, 0.68f, 0.34f, 0.25f);
    hatch.tail = CarTail(0.78f, 0.96f, 0.2f, 0.36f, 0.25f);
    hatch.mass = 1100;
    models.push_back(hatch);

    // A panel van: a short nose, a steep screen and a tall box behind the cab doors.
    CarModel van{.name = "Van",
                 .width = 1.98f,
                 .wheelbase = 3.1f,
                 .frontOverhang = 0.86f,
                 .length = 5.0f,
                 .floor = 0.24f,
                 .wheelRadius = 0.34f,
                 .wheelWidth = 0.22f,
                 .paintedBumpers = false};
    van.profile = {
        {0.00f, 0.80f, 0.76f, 0.92f},   {0.10f, 0.90f, 0.86f, 0.975f},  {0.30f, 0.98f, 0.95f, 1},
        {0.78f, 1.10f, 1.05f, 1, G, G}, {1.45f, 2.00f, 1.06f, 1, P, G}, {2.05f, 2.06f, 1.06f, 1},
        {4.90f, 2.06f, 1.06f, 1},       {5.00f, 2.00f, 1.02f, 0.96f},
    };
    van.nose = CarNose(0.9f, 0.52f, 0.8f, 0.36f, 0.3f);
    van.tail = {
        {0.5f, 1.2f, 0.78f, 0.7f, kGlassCell, true},
        {0, 0.35f, 0.04f, 1.6f, kBlackCell},
        {0.93f, 0.5f, 0.1f, 0.6f, kTailLamp, true},
        {0, 0.3f, 0.5f, 0.12f, kPlate},
    };
    // The cab door's rear edge and the sliding door's, drawn as seams.
    van.side = {{2.05f, 0.42f, 0.02f, 1.5f, kBlackCell}, {3.25f, 0.42f, 0.02f, 1.5f, kBlackCell}};
    van.roofWidth = 0.93f;
    van.mass = 1900;
    models.push_back(van);

    // A double-cab pickup: a high bonnet, the cab and an open bed with a tailgate.
    CarModel pickup{.name = "Pickup",
                    .width = 1.9f,
                    .wheelbase = 3.2f,
                    .frontOverhang = 0.9f,
                    .length = 5.3f,
                    .floor = 0.32f,
                    .wheelRadius = 0.38f,
                    .wheelWidth = 0.26f,
                    .paintedBumpers = false,
                    .bedFloor = 0.78f};
    pickup.profile = {
        {0.00f, 0.92f, 0.88f, 0.93f},   {0.10f, 1.00f, 0.96f, 0.98f},
        {0.30f, 1.05f, 1.02f, 1},       {1.45f, 1.14f, 1.10f, 1, G, G},
        {2.10f, 1.80f, 1.12f, 1, P, G}, {2.62f, 1.83f, 1.12f, 1, P, P},
        {2.72f, 1.83f, 1.12f, 1, P, G}, {3.12f, 1.80f, 1.12f, 1, P, P},
        {3.22f, 1.78f, 1.12f, 1},       {3.22f, 1.14f, 1.12f, 1, B, P},
        {5.22f, 1.14f, 1.12f, 1, B, P}, {5.30f, 1.12f, 1.10f, 0.97f, B, P},
    };
    pickup.nose = CarNose(0.86f, 0.62f, 0.92f, 0.34f, 0.38f);
    pickup.tail = CarTail(0.86f, 1.1f, 0.16f, 0.34f, 0.38f);
    pickup.cabBack = {{0, 1.3f, 1.3f, 0.4f, kGlassCell}};
    pickup.mass = 1850;
    models.push_back(pickup);

    // A city bus: a flat-fronted box with glass all round, low floor, twin rear tyres.
    CarModel bus{.name = "Bus",
                 .width = 2.5f,
                 .wheelbase = 5.8f,
                 .frontOverhang = 2.6f,
                 .length = 11.5f,
                 .floor = 0.3f,
                 .wheelRadius = 0.5f,
                 .wheelWidth = 0.3f,
                 .dualRear = true,
                 .paintedBumpers = false};
    bus.profile = {
        {0.00f, 3.00f, 1.05f, 0.96f},
        {0.12f, 3.08f, 1.1f, 1},
        {11.38f, 3.08f, 1.1f, 1},
        {11.50f, 3.00f, 1.05f, 0.96f},
    };
    bus.crown = 0.06f;
    bus.roofWidth = 0.98f;
    bus.nose = {
        {0, 1.05f, 2.3f, 1.7f, kGlassCell},
        {0, 2.78f, 1.7f, 0.24f, kDestination},
        {0.95f, 0.62f, 0.34f, 0.24f, kHeadLamp, true},
        {0, 0.62f, 0.9f, 0.3f, kGrille},
        {0, 0.36f, 0.5f, 0.12f, kPlate},
    };
    bus.tail = {
        {0, 1.9f, 2.1f, 0.9f, kGlassCell},
        {1.05f, 0.5f, 0.22f, 0.6f, kTailLamp, true},
        {0, 0.36f, 0.5f, 0.12f, kPlate},
        {0, 1.1f, 1.5f, 0.5f, kGrille},
    };
    // The front door's glass ahead of the axle, then a window every 1.25 m to the back.
    bus.side = {{0.95f, 0.45f, 1.0f, 2.35f, kGlassCell}};
    for (float s = 2.2f; s < 11.0f; s += 1.25f)
        bus.side.push_back({s, 1.25f, 1.15f, 1.55f, kGlassCell});
    bus.mass = 9000;
    models.push_back(bus);
    return models;
}

}  // namespace

const std::vector<CarModel>& CarModels() {
    static const std::vector<CarModel> models = MakeModels();
    return models;
}

const std::vector<BodyColour>& BodyColours() {
    static const std::vector<BodyColour> colours = {
        {"Red", {0.72f, 0.06f, 0.05f}},      {"Blue", {0.07f, 0.22f, 0.6f}},
        {"White", {0.9f, 0.9f, 0.88f}},      {"Silver", {0.62f, 0.64f, 0.67f}},
        {"Graphite", {0.16f, 0.17f, 0.19f}}, {"Yellow", {0.95f, 0.72f, 0.08f}},
        {"Green", {0.1f, 0.4f, 0.22f}},      {"Orange", {0.9f, 0.38f, 0.06f}},
    };
    return colours;
}

}  // namespace cars
