// What the workshop asks of its paint-slot panel: the truck being customised at start-up,
// and the two calls back when the player saves or loads a look.
#pragma once

#include <functional>

#include "TruckPaint.h"

namespace game {

class PaintSlots {
public:
    using Callback = std::function<void()>;

    virtual ~PaintSlots() = default;
    // Empty callbacks detach them.
    virtual void SetCallbacks(Callback onSaveCustomization, Callback onLoadCustomization) = 0;
    // Takes the truck and its index for the stored key and puts the selected slot's look on
    // the truck when that slot holds one.
    virtual void Init(TruckPaint& truckPaint, int selectedTruck) = 0;
};

}  // namespace game
