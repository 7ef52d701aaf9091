// One truck's paint slots in slot order, and their record in the settings store: compact JSON
// under "KEY_CUSTOMIZATION_TRUCK_" + the truck's index.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "TruckCustomization.h"

namespace game {

struct TruckCustomizationList {
    // Three photos of the largest size with room to spare; a longer text is no record of ours.
    static constexpr std::size_t kMaxRecordLength = 8 << 20;

    std::vector<TruckCustomization> listOfTruckCustomization;

    std::string ToText() const;
    // The slots of a stored record, at least `slotCount` of them (the scene's slots; missing
    // ones are empty, and more stored ones are kept so a save writes them back). A record that
    // is not ours gives empty slots, with one line logged for it or for each damaged slot;
    // `where` names the record in those lines.
    static TruckCustomizationList Parse(std::string_view text, std::size_t slotCount,
                                        const std::string& where);

    // The stored record of that truck, read as Parse does; empty slots when there is none.
    static TruckCustomizationList Load(int truckIndex, std::size_t slotCount);
    // Writes the whole list under the truck's key.
    void Save(int truckIndex) const;
};

}  // namespace game
