// The JSON type of scene files, stored records and the console: member order is kept.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::ordered_json;
}
