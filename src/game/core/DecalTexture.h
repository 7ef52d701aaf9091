// A decal image loaded from the packaged resources: its name, file and RGBA pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct DecalTexture {
    std::string name;      // as asked for; paint slots keep decal choices by this name
    std::string resource;  // the resource path a decal projector shows it by
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
};

}  // namespace game
