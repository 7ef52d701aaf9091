// What every fuzz target shares: a quiet log, the source tree's content folder, and the input
// as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace longhaul::fuzz {

// Drops everything below errors from standard error, once per process.
void QuietLog();
// The committed content/ folder, so that scenes find their prefabs, includes and types.
std::filesystem::path ContentDir();
std::string AsText(const std::uint8_t* data, std::size_t size);
// Stops the run as a crash when a property of the parser does not hold.
void Require(bool holds, const char* what);

}  // namespace longhaul::fuzz
