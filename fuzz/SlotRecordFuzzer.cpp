// Fuzzes a truck's stored paint-slot record: the JSON of its slots, each preview's Base64 and
// the JPEG inside. Whatever it holds gives usable slots, and what they write reads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/workshop/TruckCustomizationList.h"
#include "platform/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    using game::TruckCustomization;
    using game::TruckCustomizationList;
    QuietLog();
    const std::string record = AsText(data, size);
    const TruckCustomizationList list = TruckCustomizationList::Parse(record, 3, "fuzz");
    Require(list.listOfTruckCustomization.size() >= 3, "every slot of the panel is there");
    for (const TruckCustomization& slot : list.listOfTruckCustomization) {
        Require(!slot.hasData || slot.listOfColors.size() >= 2, "a look has both colours");
        if (auto photo = slot.PreviewPhoto())
            platform::ImageCodec::Decode(*photo, TruckCustomization::kMaxPreviewSide);
    }
    // Text that is not UTF-8 is replaced on the first write; from then on a write is stable.
    const std::string once = list.ToText();
    Require(TruckCustomizationList::Parse(once, 3, "fuzz").ToText() == once,
            "a written record reads back the same");
    return 0;
}
