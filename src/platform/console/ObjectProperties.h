// The properties every scene object has for the console: `.active`, `.name`, `.position`, ...
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class SceneObject;

// `known` is false for a name that is no object property.
Json ReadObjectProperty(const SceneObject& object, std::string_view name, bool& known);
bool WriteObjectProperty(SceneObject& object, std::string_view name, const Json& value,
                         std::string& error);

}  // namespace platform
