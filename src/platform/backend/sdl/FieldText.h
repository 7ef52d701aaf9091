// A reflected field as one line of editable text for the developer overlay: compact JSON
// out, and JSON (or a bare word, taken as a string) back in through the field's setter.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Reflection.h"

namespace platform {

class FieldText {
public:
    static std::string Show(const FieldInfo& field, const void* self);
    // References name their target by object path ("/Truck/Cabin", or "/Truck#Rigidbody").
    // False with `error` set when the text does not fit the field; the field is unchanged.
    static bool Apply(const FieldInfo& field, void* self, std::string_view text,
                      std::string& error);
};

}  // namespace platform
