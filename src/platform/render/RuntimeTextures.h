// Pictures made while the game runs (a photo), shown by UI images and materials under a name in
// place of a texture resource; the renderer uploads a picture again whenever it is replaced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Bitmap.h"

namespace platform {

class RuntimeTextures {
public:
    struct Entry {
        const Bitmap* image = nullptr;  // valid until the name is set or removed again
        std::uint64_t version = 0;      // grows with every Set of any name
    };

    // Replaces any picture of that name; an empty picture removes it.
    static void Set(const std::string& name, Bitmap image);
    static void Remove(std::string_view name);
    // The picture of that name; no image when there is none.
    static Entry Find(std::string_view name);
    static void Clear();
};

}  // namespace platform
