// The quality level's announcement, which the mirror cameras join while they are active.
#pragma once

#include "game/core/ListenerList.h"

namespace game {

using QualityEvent = ListenerList<>;

}  // namespace game
