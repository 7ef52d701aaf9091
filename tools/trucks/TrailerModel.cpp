// The three trailers of the yard.
#include "TrailerModel.h"

namespace game {

// Builds the trailer list in a lambda on the first call and hands out the same const vector from
// then on, so references into it, such as the one TrailerBuilder keeps, stay valid. Figures an
// entry leaves out keep the struct's defaults: all three have a drawbar of 1.9 m.
const std::vector<TrailerModel>& TrailerModels() {
    static const std::vector<TrailerModel> models = [] {
        std::vector<TrailerModel> m;
        TrailerModel box;
        box.name = "BoxTrailer";
        box.body = TrailerBody::Box;
        box.bodyLength = 7.2f;
        box.bodyHeight = 2.6f;
        box.massKg = 5200;
        box.paint = {0.1f, 0.33f, 0.68f};
        box.bodyPaint = {0.94f, 0.94f, 0.92f};
        m.push_back(box);

        TrailerModel tank;
        tank.name = "TankTrailer";
        tank.body = TrailerBody::Tank;
        tank.bodyLength = 6.6f;
        tank.bodyHeight = 1.9f;
        tank.massKg = 7400;
        tank.paint = {0.85f, 0.42f, 0.06f};
        tank.bodyPaint = {0.86f, 0.88f, 0.9f};
        m.push_back(tank);

        TrailerModel flatbed;
        flatbed.name = "FlatbedTrailer";
        flatbed.body = TrailerBody::Flatbed;
        flatbed.bodyLength = 7.6f;
        flatbed.bodyHeight = 1.2f;
        flatbed.massKg = 4600;
        // Overrides a default of true, which the box and the tank keep.
        flatbed.jockeyWheel = false;
        flatbed.paint = {0.78f, 0.12f, 0.1f};
        flatbed.bodyPaint = {0.2f, 0.21f, 0.23f};
        m.push_back(flatbed);
        return m;
    }();
    return models;
}

}  // namespace game
