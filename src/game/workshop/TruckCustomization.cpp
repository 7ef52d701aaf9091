// A slot's JSON: written member by member in the stored order, read without trusting it.
#include "TruckCustomization.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace game {
namespace {

using platform::Json;

// Why the slot cannot be read; empty when it can.
using Fault = std::string;

// Turns a slot into JSON and back. The readers return a fault text, empty on success, and ReadSlot
// passes on the first one it meets. FromJson fills a local slot and hands it out only if no fault
// came up, so a half-read look never reaches the caller. A missing member is no fault and leaves
// the field as it was.
Fault ReadString(const Json& slot, const char* name, std::string& field) {
    const auto member = slot.find(name);
    if (member == slot.end()) return {};
    if (!member->is_string()) return std::string("'") + name + "' is not a string";
    field = member->get<std::string>();
    return {};
}

// A stored name is looked up inside the decal folder: one that would leave it is refused here,
// whichever path reads it later.
Fault ReadDecalName(const Json& slot, const char* name, std::string& field) {
    if (Fault fault = ReadString(slot, name, field); !fault.empty()) return fault;
    // An empty name means no decal and passes. The slash test is stricter than confinement: "a/b"
    // stays inside the folder and is still refused.
    if (!field.empty() &&
        (!platform::Resources::IsConfinedPath(field) || field.find('/') != std::string::npos)) {
        return std::string("'") + name + "' names no decal: '" + field + "'";
    }
    return {};
}

// Channels are clamped, so 1.7 is read as 1 and -0.2 as 0; a missing channel keeps the value the
// colour was constructed with.
Fault ReadColor(const Json& value, platform::Color& color) {
    if (!value.is_object()) return "a colour is not an object";
    std::array<float*, 4> channels{&color.r, &color.g, &color.b, &color.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto member = value.find(names[i]);
        if (member == value.end()) continue;
        if (!member->is_number())
            return std::string("colour channel '") + names[i] + "' is not a number";
        *channels[i] = static_cast<float>(std::clamp(member->get<double>(), 0.0, 1.0));
    }
    return {};
}

// The colours come from the record alone: a record without them has none.
Fault ReadColors(const Json& slot, std::vector<platform::Color>& colors) {
    // Drops the two default colours of a new slot. Without this, a look stored without colours
    // would pass the two-colour check in ReadSlot.
    colors.clear();
    const auto member = slot.find("listOfColors");
    if (member == slot.end()) return {};
    if (!member->is_array()) return "'listOfColors' is not an array";
    // Filled apart from `colors`, so a fault in a later entry leaves that list empty rather than
    // partly read.
    std::vector<platform::Color> read(member->size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (Fault fault = ReadColor((*member)[i], read[i]); !fault.empty()) return fault;
    }
    colors = std::move(read);
    return {};
}

Fault ReadSlot(const Json& slot, TruckCustomization& out) {
    if (!slot.is_object()) return "the slot is not an object";
    if (const auto member = slot.find("hasData"); member != slot.end()) {
        if (!member->is_boolean()) return "'hasData' is not true or false";
        out.hasData = member->get<bool>();
    }
    // The braced list runs all five reads, in this order, before the loop starts, so later members
    // are read even after a fault; the first fault in the list is the one reported.
    for (Fault fault : {ReadString(slot, "previewImageB64", out.previewImageB64),
                        ReadColors(slot, out.listOfColors),
                        ReadDecalName(slot, "decalTextuteDoor", out.decalTextuteDoor),
                        ReadDecalName(slot, "decalTextuteHood", out.decalTextuteHood),
                        ReadDecalName(slot, "decalTextuteBumper", out.decalTextuteBumper)}) {
        if (!fault.empty()) return fault;
    }
    // Both paints are put on the truck from entries 0 and 1.
    if (out.hasData && out.listOfColors.size() < 2)
        return "the look has " + std::to_string(out.listOfColors.size()) + " colours, not two";
    return {};
}

}  // namespace

// The member names must match those the readers look for: a renamed one would count as missing on
// load and fall back to its default without a warning.
Json TruckCustomization::ToJson() const {
    Json colors = Json::array();
    for (const platform::Color& c : listOfColors)
        colors.push_back(Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    return Json{{"hasData", hasData},
                {"previewImageB64", previewImageB64},
                {"listOfColors", std::move(colors)},
                {"decalTextuteDoor", decalTextuteDoor},
                {"decalTextuteHood", decalTextuteHood},
                {"decalTextuteBumper", decalTextuteBumper}};
}

TruckCustomization TruckCustomization::FromJson(const Json& slot, const std::string& where) {
    TruckCustomization read;
    if (Fault fault = ReadSlot(slot, read); !fault.empty()) {
        platform::Log::Warning(where, ": ", fault, "; the slot loads empty");
        // A fresh slot, since `read` may already hold members from before the fault, hasData among
        // them.
        return {};
    }
    return read;
}

std::optional<std::vector<std::uint8_t>> TruckCustomization::PreviewPhoto() const {
    if (!hasData || previewImageB64.empty()) return std::nullopt;
    // The byte limit is passed along because the stored text can be of any length.
    return platform::Base64::Decode(previewImageB64, kMaxPreviewBytes);
}

}  // namespace game
