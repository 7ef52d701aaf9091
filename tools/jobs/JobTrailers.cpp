// The trailer of each truck body and its wording.
#include "JobTrailers.h"

#include <array>

namespace game::jobgen {
namespace {

// One row ties a truck body to its trailer prefab and to the wording of that prefab. For searches
// the rows by body and Words by prefab name, so a prefab For hands out always has words.
struct TrailerRow {
    TruckBody body;
    std::string_view prefab;
    TrailerWords words;
};

constexpr std::array<TrailerRow, 3> kTrailers{{
    {TruckBody::Box, "BoxTrailer", {"a box trailer", "um reboque baú"}},
    {TruckBody::Tanker, "TankTrailer", {"a tank trailer", "um reboque-tanque"}},
    {TruckBody::Flatbed, "FlatbedTrailer", {"a flatbed trailer", "um reboque de plataforma"}},
}};

constexpr int kTrailerJobOfModel = 1;

}  // namespace

std::string_view JobTrailers::For(TruckBody body, int nthOfModel) {
    if (nthOfModel != kTrailerJobOfModel) return {};
    for (const TrailerRow& row : kTrailers) {
        if (row.body == body) return row.prefab;
    }
    // A body without a row hauls nothing, even on the model's second job.
    return {};
}

TrailerWords JobTrailers::Words(std::string_view trailer) {
    for (const TrailerRow& row : kTrailers) {
        if (row.prefab == trailer) return row.words;
    }
    return {};
}

}  // namespace game::jobgen
