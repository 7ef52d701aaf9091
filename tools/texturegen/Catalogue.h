// Every texture the generator draws: its file name, size, channels, how it tiles, its drawing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace texturegen {

enum class Tiling { None, AlongU, Both };

struct Design {
    std::string name;
    int width, height;
    bool alpha;
    Tiling tiling;
    std::function<void(Canvas&)> draw;
};

void AddGroundDesigns(std::vector<Design>& out);
void AddFacadeDesigns(std::vector<Design>& out);
void AddRoofDesigns(std::vector<Design>& out);
void AddPlantDesigns(std::vector<Design>& out);
void AddTruckDesigns(std::vector<Design>& out);
void AddInteriorDesigns(std::vector<Design>& out);
void AddCarDesigns(std::vector<Design>& out);

std::vector<Design> Catalogue();

}  // namespace texturegen
