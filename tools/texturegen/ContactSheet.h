// A review page: every texture at a glance, the tiling ones repeated 2 x 2 so seams show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Catalogue.h"

namespace texturegen {

class ContactSheet {
public:
    ContactSheet();
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    void Add(const Design& design, const Canvas& canvas);
    bool Write(const std::filesystem::path& file) const;

private:
    static constexpr int kCell = 300, kColumns = 6, kRows = 7;
    cairo_surface_t* sheet_;
    cairo_t* cr_;
    int count_ = 0;
};

}  // namespace texturegen
