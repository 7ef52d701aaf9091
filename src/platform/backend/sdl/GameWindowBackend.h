// The window backend as a program starts it: the SDL loop with the GL renderer living as long
// as the window's GL context. Names neither SDL nor GL, so its users compile without them.
#pragma once

#include <memory>

#include "WindowOptions.h"
#include "platform/backend/Backend.h"

namespace platform {

class Runtime;

// The options' window hooks are taken by the renderer's wiring; the rest is passed on.
std::unique_ptr<Backend> MakeWindowBackend(Runtime& runtime, WindowOptions options);

}  // namespace platform
