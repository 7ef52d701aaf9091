// The loads of each body: liquids for the tanker, goods that want a roof for the box trucks,
// long and heavy pieces for the flatbeds.
#include "CargoCatalogue.h"

#include <vector>

namespace game::jobgen {
namespace {

// Picks the list of loads that suits a truck body, and For turns any job number into an entry of
// that list. The three lists are built together on the first call and live until the program ends,
// so the references handed out stay valid and callers need not copy them. Nothing changes the
// lists afterwards.
const std::vector<Cargo>& Loads(TruckBody body) {
    // Entries are filled by position in Cargo's field order: load, origin and destination in
    // English, then the same three in Portuguese. Two swapped strings would still compile but send
    // the load the wrong way. The flag after each Portuguese noun is true for a feminine one.
    static const std::vector<Cargo> kBox = {
        {"a load of groceries",
         "the wholesale market",
         "the supermarket",
         {"carga de mantimentos", true},
         {"mercado atacadista", false},
         {"supermercado", false}},
        {"a load of furniture",
         "the furniture factory",
         "the department store",
         {"carga de móveis", true},
         {"fábrica de móveis", true},
         {"loja de departamentos", true}},
        {"a load of parcels",
         "the sorting centre",
         "the post office",
         {"carga de encomendas", true},
         {"centro de triagem", false},
         {"agência dos correios", true}},
        {"a load of soft drinks",
         "the bottling plant",
         "the convention centre",
         {"carga de refrigerantes", true},
         {"engarrafadora", true},
         {"centro de convenções", false}},
        {"a load of medical supplies",
         "the pharmacy warehouse",
         "the hospital",
         {"carga de material hospitalar", true},
         {"distribuidora de medicamentos", true},
         {"hospital", false}},
    };
    // With two loads here, every second tanker job number repeats a load: 0 and 2 both give the
    // fuel.
    static const std::vector<Cargo> kTanker = {
        {"a tank of fuel",
         "the fuel depot",
         "the filling station",
         {"tanque de combustível", false},
         {"depósito de combustível", false},
         {"posto de gasolina", false}},
        {"a tank of milk",
         "the dairy",
         "the cheese factory",
         {"tanque de leite", false},
         {"cooperativa de laticínios", true},
         {"fábrica de queijos", true}},
    };
    static const std::vector<Cargo> kFlatbed = {
        {"a load of timber",
         "the sawmill",
         "the building site",
         {"carga de madeira", true},
         {"serraria", true},
         {"obra", true}},
        {"a load of steel beams",
         "the steelworks",
         "the shipyard",
         {"carga de vigas de aço", true},
         {"siderúrgica", true},
         {"estaleiro", false}},
        {"a load of bricks",
         "the brickworks",
         "the new housing estate",
         {"carga de tijolos", true},
         {"olaria", true},
         {"novo conjunto habitacional", false}},
    };
    // There is no default case, so compilers that check switches over enums can point out a body
    // added later; until it has a case it gets the box loads.
    switch (body) {
        case TruckBody::Tanker: return kTanker;
        case TruckBody::Flatbed: return kFlatbed;
        case TruckBody::Box: break;
    }
    return kBox;
}

}  // namespace

const Cargo& CargoCatalogue::For(TruckBody body, int nth) {
    const std::vector<Cargo>& loads = Loads(body);
    const int count = static_cast<int>(loads.size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: with three loads, -1 becomes 2, the last, and 5 becomes 2 as well. The list
    // must not be empty, since count is the divisor.
    return loads[static_cast<std::size_t>(((nth % count) + count) % count)];
}

}  // namespace game::jobgen
