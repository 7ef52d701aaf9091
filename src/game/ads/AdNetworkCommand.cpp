// Parsing and answering the `adnet` command.
#include "AdNetworkCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "SimulatedAdNetwork.h"
#include "platform/console/Console.h"

namespace game {

// Registers a handler that works in two passes: it parses every argument into an assignment, then
// applies them and prints the settings of both networks. Without arguments nothing is set and the
// command only prints.
void AddAdNetworkCommand(platform::Console& console) {
    console.AddCommand(
        "adnet",
        "adnet [NETWORK=FILL ...]   NETWORK: primary, zone; FILL: ready, empty, fail, slow:S",
        [](const platform::CommandLine& line, std::ostream& out) {
            // All or nothing: a fault in the last word leaves the networks as they were.
            std::vector<SimulatedAdNetwork::Assignment> assignments;
            // Starts at 1, as word 0 is the command's own name.
            for (std::size_t i = 1; i < line.Count(); ++i) {
                std::string fault;
                auto parsed = SimulatedAdNetwork::ParseAssignment(line.Word(i), fault);
                if (!parsed) return platform::CommandResult::Error("adnet: " + fault);
                assignments.push_back(std::move(*parsed));
            }
            // Applied in the order typed: with "zone=empty zone=ready" the ready is set last.
            for (const auto& assignment : assignments) SimulatedAdNetwork::Set(assignment);
            for (std::string_view network :
                 {SimulatedAdNetwork::kPrimary, SimulatedAdNetwork::kZone}) {
                // Read back from the settings, so a network the command did not name is printed
                // too.
                out << "adnet " << network << "="
                    << SimulatedAdNetwork::Describe(SimulatedAdNetwork::Setting(network)) << "\n";
            }
            return platform::CommandResult::Ok();
        });
}

}  // namespace game
