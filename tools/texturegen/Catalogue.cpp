// The list of all textures, gathered from each family's file.
#include "Catalogue.h"

namespace texturegen {

std::vector<Design> Catalogue() {
    std::vector<Design> all;
    AddGroundDesigns(all);
    AddFacadeDesigns(all);
    AddRoofDesigns(all);
    AddPlantDesigns(all);
    AddTruckDesigns(all);
    AddInteriorDesigns(all);
    AddCarDesigns(all);
    return all;
}

}  // namespace texturegen
