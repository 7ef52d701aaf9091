// Door designs come in left and right pairs; hood and bumper designs once each. The sizes
// match the truck generator's projector boxes: 2:1 doors and hoods, 8:1 bumpers.
#include "Catalogue.h"

#include "StreetNames.h"

namespace decals {

const std::vector<DecalImage>& Catalogue() {
    static const std::vector<DecalImage> images = [] {
        std::vector<DecalImage> list;
        const std::pair<const char*, Design> doors[] = {
            {"Flames", DrawFlames},
            {"Stripes", DrawStripes},
            {"Bolt", DrawBolt},
            {"Longhaul", DrawLonghaulDoor},
        };
        for (const auto& [name, draw] : doors) {
            list.push_back({std::string(name) + "Left", 512, 256, draw, false});
            list.push_back({std::string(name) + "Right", 512, 256, draw, true});
        }
        list.push_back({"HoodWingedStar", 512, 256, DrawWingedStar, false});
        list.push_back({"HoodChevrons", 512, 256, DrawChevrons, false});
        list.push_back({"HoodChecker", 512, 256, DrawCheckerFlag, false});
        list.push_back({"BumperChecker", 1024, 128, DrawCheckerBand, false});
        list.push_back({"BumperLonghaul", 1024, 128, DrawLonghaulBumper, false});
        list.push_back({"BumperHazard", 1024, 128, DrawHazard, false});
        return list;
    }();
    return images;
}

// Speed discs square, for the round face of the sign mesh; the price board 1:2 upright; the pad
// tile 2:3, repeated along the lane; street-name blades 4:1 and the dealer's board 4:1, on the
// long faces of their boxes; the bus stop's plate square.
const std::vector<DecalImage>& SignCatalogue() {
    static const std::vector<DecalImage> images = [] {
        std::vector<DecalImage> list = {
            {"Speed40", 256, 256, DrawSpeed40, false},
            {"Speed60", 256, 256, DrawSpeed60, false},
            {"Speed80", 256, 256, DrawSpeed80, false},
            {"FuelPrice", 256, 512, DrawFuelPrice, false},
            {"RefuelPad", 256, 384, DrawRefuelPad, false},
            {"TruckDealer", 512, 128, DrawTruckDealer, false},
            {"BusStop", 256, 256, DrawBusStop, false},
        };
        using game::citygen::StreetNames;
        for (int line = 0; line < StreetNames::kLines; ++line) {
            for (const std::string& name :
                 {StreetNames::Avenue(line), StreetNames::CrossStreet(line)}) {
                list.push_back({StreetNames::SignImage(name), 512, 128,
                                [name](Canvas& canvas, const Lettering& lettering) {
                                    DrawStreetName(canvas, lettering, name);
                                },
                                false});
            }
        }
        return list;
    }();
    return images;
}

}  // namespace decals
