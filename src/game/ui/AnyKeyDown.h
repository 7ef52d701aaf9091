// Whether any of the keys or pad buttons that stand for one action went down this frame.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/Input.h"

namespace game {

inline bool AnyKeyDown(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (platform::Input::GetKeyDown(key)) return true;
    }
    return false;
}

}  // namespace game
