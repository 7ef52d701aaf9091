// Finds the player's truck, the drawn route (waiting for one a checkpoint has yet to ask for) and
// the checkpoint it leads to, runs frames while the bot drives, and turns the checkpoint's report
// or the bot's end state into the command's result.
#include "AutoDriveCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "AutoDriveTarget.h"
#include "AutoDriver.h"
#include "TrailerWatch.h"
#include "game/missions/CheckPointController.h"
#include "game/navigation/RouteCalculator.h"
#include "platform/console/Console.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// Turns one console line into a complete drive, run frame by frame inside the command's handler.
// ParseOptions gives a time budget, which the wait for a route and then the drive itself use up in
// turn. PlayerTruck, CurrentRoute and FindAutoDriveTarget supply what a temporary AutoDriver
// needs. With a checkpoint, success means that its stopsReported count rose, not just that the
// truck stopped; without one, the bot's arrival counts. The over-speed value is a static of
// AutoDriver, so OverSpeedForTheDrive restores it on every way out of the handler.
constexpr const char* kUsage = "usage: autodrive [SECONDS] [--over-speed KMH]";
constexpr std::string_view kOverSpeedOption = "--over-speed";

struct AutoDriveOptions {
    double seconds = kAutoDriveDefaultSeconds;
    std::optional<float> overSpeed;  // km/h over the limit for this drive only
};

template <typename Number>
std::optional<Number> ParseNumber(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "90" passes, "90s" ends at the s, and an empty word is an
    // error. from_chars accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Takes the seconds and the option in either order, starting after the command's own name:
// "autodrive --over-speed 10 60" gives 10 km/h over and 60 seconds. Any word it cannot place makes
// the whole line invalid.
std::optional<AutoDriveOptions> ParseOptions(const platform::CommandLine& line) {
    AutoDriveOptions options;
    bool secondsGiven = false;
    for (std::size_t i = 1; i < line.Count(); ++i) {
        const std::string& word = line.Word(i);
        if (word == kOverSpeedOption) {
            // Refuses a second --over-speed, and one that ends the line without its value.
            if (options.overSpeed || i + 1 >= line.Count()) return std::nullopt;
            options.overSpeed = ParseNumber<float>(line.Word(++i));
            if (!options.overSpeed) return std::nullopt;
            continue;
        }
        const std::optional<double> seconds = ParseNumber<double>(word);
        // A second number is refused rather than replacing the first. The flag is needed because
        // `seconds` starts with a default and cannot itself show whether one was given.
        if (secondsGiven || !seconds || *seconds <= 0) return std::nullopt;
        options.seconds = *seconds;
        secondsGiven = true;
    }
    return options;
}

// Puts a value in place for one drive and the old one back afterwards.
class OverSpeedForTheDrive {
public:
    // The old value is saved even when no new one is given, so the destructor can restore it
    // without a condition.
    explicit OverSpeedForTheDrive(std::optional<float> kmh) : saved_(AutoDriver::overSpeed) {
        if (kmh) AutoDriver::overSpeed = *kmh;
    }
    ~OverSpeedForTheDrive() { AutoDriver::overSpeed = saved_; }
    // A copy would have its own destructor and could put the old value back in the middle of the
    // drive.
    OverSpeedForTheDrive(const OverSpeedForTheDrive&) = delete;
    OverSpeedForTheDrive& operator=(const OverSpeedForTheDrive&) = delete;

private:
    float saved_;
};

// A checkpoint asks for its route a few seconds of game time after it switches on.
bool RouteRequestPending(const platform::Runtime& runtime) {
    for (const CheckPointController* checkPoint :
         runtime.FindObjectsOfType<CheckPointController>()) {
        // The pending call is looked up by its name as text, so renaming CalculateRoute means
        // changing this string too; otherwise the command would not wait for the route.
        if (checkPoint->IsActiveAndEnabled() && checkPoint->IsInvoking("CalculateRoute"))
            return true;
    }
    return false;
}

// The drawn route, waiting within `seconds` while a request for one is pending; the seconds
// spent waiting are taken off `seconds`.
std::vector<platform::Vec3> RouteWhenDrawn(platform::Console& console, double& seconds) {
    platform::Runtime& runtime = console.GetRuntime();
    if (!CurrentRoute().empty() || !RouteRequestPending(runtime)) return CurrentRoute();
    const long firstFrame = platform::Time::FrameCount();
    // The wait also ends when the request disappears without a line being drawn; the route
    // returned is then empty and the command fails at once instead of using up its time.
    console.RunFramesUntil([&] { return !CurrentRoute().empty() || !RouteRequestPending(runtime); },
                           seconds);
    // Counts frames and not real time: 120 frames of 1/60 s take 2 s off the budget, so 300
    // becomes 298 for the drive.
    seconds -= static_cast<double>(platform::Time::FrameCount() - firstFrame) *
               console.Host().frameSeconds;
    return CurrentRoute();
}

std::string Position(platform::Vec3 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           "]";
}

}  // namespace

platform::VehicleController* PlayerTruck(const platform::Runtime& runtime) {
    for (platform::VehicleController* truck :
         runtime.FindObjectsOfType<platform::VehicleController>()) {
        // Skips a truck that something other than the player controls, even if it can be
        // controlled. With several matches the first one found is used.
        if (truck->canControl && !truck->externalController) return truck;
    }
    return nullptr;
}

std::vector<platform::Vec3> CurrentRoute() {
    const RouteCalculator* gps = RouteCalculator::instance.Get();
    const platform::SceneObject* line = gps ? gps->routeLineObject.Get() : nullptr;
    const platform::LineRenderer* renderer =
        line ? line->GetComponent<platform::LineRenderer>() : nullptr;
    // No calculator, no line object and no renderer all read as having no route, the same as a
    // line without points.
    if (!renderer) return {};
    // The line runs from the destination back to the start.
    std::vector<platform::Vec3> route = renderer->WorldPositions();
    std::reverse(route.begin(), route.end());
    return route;
}

// The handler keeps a reference to the console, which must therefore outlive the command.
void AddAutoDriveCommand(platform::Console& console) {
    console.AddCommand(
        "autodrive", "autodrive [SECONDS] [--over-speed KMH]",
        [&console](const platform::CommandLine& line, std::ostream& out) {
            const std::optional<AutoDriveOptions> options = ParseOptions(line);
            if (!options) return platform::CommandResult::Error(kUsage);
            // This has to be a named local: it must live until the handler returns, since the
            // drive runs inside it.
            const OverSpeedForTheDrive overSpeed(options->overSpeed);
            double seconds = options->seconds;
            // Taken before the route wait shortens `seconds`, so messages name the limit that was
            // asked for, rounded to whole seconds: 90.5 reads as 91.
            const std::string limit = std::to_string(static_cast<long>(std::lround(seconds)));
            platform::Runtime& runtime = console.GetRuntime();
            platform::VehicleController* truck = PlayerTruck(runtime);
            if (!truck) return platform::CommandResult::Fail("autodrive: no player truck");
            // This may run frames, so time passes in the game before the bot exists.
            const std::vector<platform::Vec3> route = RouteWhenDrawn(console, seconds);
            if (route.empty()) return platform::CommandResult::Fail("autodrive: no GPS route");

            const AutoDriveTarget target = FindAutoDriveTarget(runtime, route);
            // Without a checkpoint the bot's own stop is the arrival.
            const bool watched = target.checkPoint.Get() != nullptr;
            // Name and count are copied before the drive, as the checkpoint may be destroyed
            // during it and its name is still needed for the message.
            const std::string checkPointName = watched ? target.checkPoint->Owner().name : "";
            // The count keeps stops from before this drive. If it stands at 2, only a 3 counts as
            // this drive's stop.
            const int stopsBefore = watched ? target.checkPoint->stopsReported : 0;
            auto reported = [&target, stopsBefore] {
                const CheckPointController* checkPoint = target.checkPoint.Get();
                return checkPoint && checkPoint->stopsReported > stopsBefore;
            };

            platform::SceneObject& carrier = runtime.CreateObject("AutoDriver");
            platform::Ref<AutoDriver> driver = &carrier.AddComponent<AutoDriver>();
            carrier.AddComponent<TrailerWatch>();
            driver->Drive(truck, target.route, target.point, target.radius);
            console.RunFramesUntil(
                [&] {
                    // Checked first because the frames may remove the driver, and the last line
                    // would then use an empty reference. With a checkpoint, the bot coming to rest
                    // does not end the run; the report may still follow.
                    if (!driver.Get() || driver->HasFailed()) return true;
                    if (watched) return reported() || !target.checkPoint;
                    return !driver->IsDriving();
                },
                seconds);

            platform::CommandResult result;
            if (!driver.Get()) {
                // The order of the cases matters: a reported stop is a success even if the bot
                // failed too, and the last case is left with plain running out of time.
                result = platform::CommandResult::Fail("autodrive: the driver was removed");
            } else if (reported() || (!watched && driver->HasArrived())) {
                if (const platform::VehicleController* stopped = driver->vehicle.Get()) {
                    out << "autodrive: stopped at " << Position(stopped->GetTransform().Position());
                }
                if (watched) out << " in " << checkPointName;
                out << "\n";
            } else if (driver->HasFailed()) {
                result = platform::CommandResult::Fail("autodrive: " + driver->failure);
            } else if (watched && !target.checkPoint) {
                result = platform::CommandResult::Fail("autodrive: " + checkPointName + " is gone");
            } else if (driver->HasArrived()) {
                // The truck came to rest, but the checkpoint's count had not risen when the time
                // ran out.
                result = platform::CommandResult::Fail("autodrive: stopped, but " + checkPointName +
                                                       " reported no stop within " + limit + " s");
            } else {
                result =
                    platform::CommandResult::Fail("autodrive: not arrived within " + limit + " s");
            }
            if (AutoDriver* bot = driver.Get()) {
                // Runs after success and failure alike, with Release before the bot's object is
                // destroyed.
                bot->Release();
                runtime.Destroy(bot->Owner());
            }
            return result;
        });
}

}  // namespace game
