// The instrument cluster on the dashboard before the driver: speedometer and tachometer dials
// with marks and needles that turn about their local z axis, the gear display and the two
// turn-signal lamps, tilted to face the driver's eye.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class InstrumentCluster {
public:
    InstrumentCluster(const TruckLayout& layout, Vec driverEye);

    Json Build() const;
    // The stand that carries the cluster up from the dashboard's top at `dashTop`.
    Json Pod(float dashTop) const;

private:
    struct Dial {
        const char* name;
        const char* needleId;
        float x;
        float firstAngle;  // degrees clockwise from up at the scale's start
        float stepAngle;   // between major marks
        int steps;
        const char* labels[8];  // one per major mark; empty for none
        const char* unit;
        // A narrow scale turns its needle about a point low on the face, with a longer reach.
        float pivotY;  // in dial radii from the centre
        float reach;   // of the marks from the pivot, in dial radii
        float unitY;   // where the unit's label sits, in dial radii
    };
    Json MakeDial(const Dial& dial) const;
    Json SignalLamp(const char* name, const char* material, float side) const;
    Json GearDisplay() const;

    const TruckLayout& layout_;
    Vec eye_;
    Vec centre_;
    float tilt_ = 0;  // degrees about x: the face's normal points at the eye
};

}  // namespace game
