// The body work of each truck model. Axle positions are measured from the front bumper, so a longer
// chassis or an extra axle shows here first.
#include "TruckModel.h"

namespace game {
namespace {

// Pairs rows of the truck model table with the body work that a prefab needs. Row picks a row by
// the enumerator's value, so the order of VehicleType and of kRows must agree. The TruckModel
// constructor takes type, name and body from that row, and the assignments below replace the
// defaults of the other figures where a model differs. TruckLayout and VehicleTuning later derive
// positions and physics from the result.
const TruckModelRow& Row(VehicleType type) {
    return TruckModelTable::kRows[static_cast<std::size_t>(type)];
}

}  // namespace

// Built on the first call and never changed afterwards, so builders may keep references to the
// elements. main compares the number of entries with the table's rows, so a new row needs an entry
// here, placed in table order.
const std::vector<TruckModel>& TruckModels() {
    static const std::vector<TruckModel> models = [] {
        std::vector<TruckModel> m;
        TruckModel pelkan(Row(VehicleType::pelkan));
        pelkan.cab = CabShape::CabOver;
        pelkan.width = 2.2f;
        pelkan.cabLength = 1.8f;
        pelkan.cabHeight = 2.0f;
        pelkan.bodyLength = 4.2f;
        pelkan.bodyHeight = 2.2f;
        pelkan.wheelRadius = 0.42f;
        pelkan.axles = {1.1f, 4.9f};
        pelkan.massKg = 5500;
        pelkan.topSpeedKmh = 135;
        pelkan.peakTorque = 1000;
        pelkan.paint = {0.82f, 0.12f, 0.1f};
        pelkan.bodyPaint = {0.93f, 0.93f, 0.9f};
        m.push_back(pelkan);

        TruckModel brunex(Row(VehicleType::brunex));
        brunex.cab = CabShape::Bonnet;
        brunex.width = 2.5f;
        brunex.cabLength = 2.3f;
        brunex.cabHeight = 2.3f;
        brunex.bonnetLength = 1.9f;
        brunex.roofRise = 0.6f;
        brunex.bodyLength = 6.0f;
        brunex.bodyHeight = 2.2f;
        brunex.wheelRadius = 0.55f;
        // The wheelbase runs from the first to the last axle, so its middle is 4.7 m behind the
        // bumper and the axles land at z = 3.3, -1.9 and -3.3. With the default of one steered
        // axle, the rear two are driven.
        brunex.axles = {1.4f, 6.6f, 8.0f};
        brunex.massKg = 11000;
        brunex.topSpeedKmh = 105;
        brunex.peakTorque = 1300;
        brunex.paint = {0.95f, 0.72f, 0.08f};
        brunex.bodyPaint = {0.78f, 0.8f, 0.82f};
        m.push_back(brunex);

        TruckModel quillan(Row(VehicleType::quillan));
        quillan.cab = CabShape::Bonnet;
        quillan.width = 2.3f;
        quillan.cabLength = 1.9f;
        quillan.cabHeight = 2.0f;
        quillan.bonnetLength = 1.5f;
        quillan.bodyLength = 4.6f;
        // With so low a body the cab sets the height used for drag: its roof is at 3.09 m, the
        // body's top at 1.94 m.
        quillan.bodyHeight = 0.9f;
        quillan.wheelRadius = 0.46f;
        quillan.axles = {1.2f, 5.9f};
        quillan.massKg = 6500;
        quillan.topSpeedKmh = 128;
        quillan.peakTorque = 1050;
        quillan.paint = {0.12f, 0.32f, 0.72f};
        quillan.bodyPaint = {0.35f, 0.25f, 0.16f};
        m.push_back(quillan);

        TruckModel marvik(Row(VehicleType::marvik));
        marvik.cab = CabShape::Bonnet;
        marvik.width = 2.45f;
        marvik.cabLength = 2.2f;
        marvik.cabHeight = 2.2f;
        marvik.bonnetLength = 1.8f;
        marvik.roofRise = 0.4f;
        marvik.bodyLength = 5.8f;
        marvik.bodyHeight = 2.6f;
        marvik.wheelRadius = 0.52f;
        marvik.axles = {1.3f, 6.3f, 7.7f};
        marvik.massKg = 8500;
        marvik.topSpeedKmh = 115;
        marvik.peakTorque = 1150;
        marvik.paint = {0.92f, 0.42f, 0.08f};
        marvik.bodyPaint = {0.2f, 0.22f, 0.26f};
        marvik.twoToneRoof = true;
        m.push_back(marvik);

        TruckModel senlow(Row(VehicleType::senlow));
        senlow.cab = CabShape::CabOver;
        senlow.width = 2.5f;
        senlow.cabLength = 2.3f;
        senlow.cabHeight = 2.5f;
        // Raises the height used for drag from 3.91 m to 4.41 m, which is above the cargo body's
        // 3.96 m.
        senlow.roofRise = 0.5f;
        senlow.bodyLength = 6.4f;
        senlow.bodyHeight = 2.8f;
        senlow.wheelRadius = 0.52f;
        senlow.axles = {1.3f, 5.6f, 7.0f};
        senlow.massKg = 9500;
        senlow.topSpeedKmh = 110;
        senlow.peakTorque = 1150;
        senlow.paint = {0.88f, 0.9f, 0.92f};
        senlow.trim = {0.1f, 0.2f, 0.45f};
        senlow.bodyPaint = {0.1f, 0.28f, 0.55f};
        senlow.twoToneRoof = true;
        m.push_back(senlow);

        TruckModel helgar(Row(VehicleType::helgar));
        helgar.cab = CabShape::CabOver;
        helgar.width = 2.4f;
        helgar.cabLength = 2.1f;
        helgar.cabHeight = 2.3f;
        helgar.roofRise = 0.7f;
        helgar.bodyLength = 5.2f;
        helgar.bodyHeight = 1.0f;
        helgar.wheelRadius = 0.48f;
        helgar.axles = {1.2f, 5.6f};
        helgar.massKg = 7500;
        helgar.topSpeedKmh = 120;
        helgar.peakTorque = 1050;
        helgar.paint = {0.1f, 0.5f, 0.3f};
        helgar.bodyPaint = {0.3f, 0.3f, 0.32f};
        m.push_back(helgar);

        TruckModel orvito(Row(VehicleType::orvito));
        orvito.cab = CabShape::Bonnet;
        orvito.width = 2.55f;
        orvito.cabLength = 2.5f;
        orvito.cabHeight = 2.4f;
        orvito.bonnetLength = 2.1f;
        orvito.roofRise = 0.8f;
        orvito.bodyLength = 7.2f;
        orvito.bodyHeight = 2.9f;
        orvito.wheelRadius = 0.56f;
        orvito.axles = {1.4f, 3.0f, 8.4f, 9.8f};
        // Axles 0 and 1 steer, on 0.34 m tyres, and axles 2 and 3 are driven, on 0.58 m ones.
        // Having more than one steered axle also lowers maxSteerAngle from 35 to 30.
        orvito.steeredAxles = 2;
        orvito.massKg = 13000;
        orvito.topSpeedKmh = 95;
        orvito.peakTorque = 1150;
        orvito.paint = {0.32f, 0.1f, 0.36f};
        orvito.trim = {0.75f, 0.75f, 0.78f};
        orvito.bodyPaint = {0.85f, 0.85f, 0.86f};
        m.push_back(orvito);
        return m;
    }();
    return models;
}

}  // namespace game
