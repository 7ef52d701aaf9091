// The drawbar coupling on the back of every truck: the point a trailer's eye sits on, and the
// jaw and crossmember that carry it.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

// Above the ground with the truck resting on its springs, the same on every truck, so any
// trailer's drawbar stands level behind any of them.
inline constexpr float kTrailerEyeHeight = 0.9f;
// Behind the rear end of the chassis, leaving room for the drawbar's eye to swing.
inline constexpr float kHitchSetBack = 0.35f;

Json TrailerHitch(const TruckModel& model, const TruckLayout& layout);

}  // namespace game
