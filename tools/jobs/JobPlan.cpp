// Job choice: each job loads at the stop nearest to the next spawn point that no job loads at yet,
// starts on the road leading to it, and unloads at the stop far enough away that is nearest by
// road, the later jobs going further.
#include "JobPlan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "JobTrailers.h"
#include "game/core/TruckModelTable.h"

namespace game::jobgen {
namespace {

// Turns the places file and the city's roads into the list of jobs, or into an empty list with the
// error set. All the input is read and checked before the first job is made. Straight-line
// distance on the ground, from x and z, ranks the pick-ups and sets the least range of a delivery,
// while road metres decide which delivery wins and what the job pays. Each job takes a pick-up
// away from those after it, so changing the order of jobs or stops can change the whole plan.
double Distance(const JobPlace& a, const JobPlace& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Stop indices from nearest to furthest; ties keep the file's order.
std::vector<std::size_t> ByDistance(const std::vector<JobPlace>& stops, const JobPlace& from) {
    std::vector<std::size_t> order(stops.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Distance(stops[a], from) < Distance(stops[b], from);
    });
    return order;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Checking each element lets the callers read coordinates with get<double>() without a type error.
bool IsVector(const Json& value) {
    return value.is_array() && value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

// The key must be looked for first: operator[] on a const Json may not be used with a missing key.
bool IsName(const Json& place, const char* key) {
    return place.contains(key) && place[key].is_string() && !place[key].get<std::string>().empty();
}

}  // namespace

int JobPlan::Reward(double metres, bool withTrailer) {
    const double pay = (800.0 + 2.5 * metres) * (withTrailer ? kTrailerPayFactor : 1.0);
    // Pay is rounded to a multiple of 50, with halves going to the even multiple in the default
    // rounding mode: 1010 m without a trailer gives 3325, or 66.5 fifties, and so 3300.
    return static_cast<int>(std::nearbyint(pay / 50.0)) * 50;
}

std::optional<JobPlace> JobPlan::ReadPlace(const Json& place, bool isStop, std::string& error) {
    // The order of the tests matters: each key is known to exist before its value is looked at,
    // and kerb and street names are asked of stops only.
    if (!place.is_object() || !place.contains("position") || !IsVector(place["position"]) ||
        !place.contains("heading") || !place["heading"].is_number() ||
        !place.contains("waypoint") || !place["waypoint"].is_string() ||
        (isStop && (!place.contains("kerb") || !IsVector(place["kerb"]) ||
                    !IsName(place, "street") || !IsName(place, "crossStreet")))) {
        error = std::string("a ") + (isStop ? "stop" : "spawn point") +
                " needs waypoint, position, heading" +
                (isStop ? ", kerb, street and crossStreet" : "") + ": " + place.dump();
        return std::nullopt;
    }
    JobPlace out;
    out.waypoint = place["waypoint"].get<std::string>();
    // The position is kept as the JSON it came in, which goes into the prefab as it stands; x and
    // z are copied out as numbers for the distance sums.
    out.position = place["position"];
    out.x = place["position"][0].get<double>();
    out.z = place["position"][2].get<double>();
    out.heading = place["heading"].get<double>();
    if (isStop) {
        out.kerb = place["kerb"];
        out.street = place["street"].get<std::string>();
        out.crossStreet = place["crossStreet"].get<std::string>();
    }
    return out;
}

std::vector<Job> JobPlan::Choose(const std::string& placesText, const RoadRoutes& roads,
                                 std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const Json places = Json::parse(placesText, nullptr, false);
    if (places.is_discarded() || !places.is_object() || !places.contains("stops") ||
        !places["stops"].is_array() || !places.contains("spawnPoints") ||
        !places["spawnPoints"].is_array()) {
        error =
            "the places file must be a JSON object with the arrays stops and "
            "spawnPoints";
        return {};
    }
    std::vector<JobPlace> stops;
    std::vector<JobPlace> spawns;
    // Both lists go through the same loop; the tuples hold pointers, so the places land in the
    // vectors above. One bad place rejects the whole file.
    for (const auto& [list, isStop, out] : {std::tuple{&places["stops"], true, &stops},
                                            std::tuple{&places["spawnPoints"], false, &spawns}}) {
        for (const Json& place : *list) {
            std::optional<JobPlace> read = ReadPlace(place, isStop, error);
            if (!read) return {};
            out->push_back(std::move(*read));
        }
    }
    // Each job loads at a stop of its own, so there must be at least as many stops as jobs.
    if (spawns.empty() || stops.size() < static_cast<std::size_t>(kJobCount)) {
        error = "the places file needs a spawn point and at least " + std::to_string(kJobCount) +
                " stops";
        return {};
    }

    // Only stops need to be on the roads. The spawn points serve just to rank stops by distance,
    // and the place a job starts from is taken from the roads.
    for (const JobPlace& stop : stops) {
        if (!roads.Has(stop.waypoint)) {
            error = "the stop's waypoint " + stop.waypoint + " is not on the city's roads";
            return {};
        }
    }
    const auto& trucks = TruckModelTable::kRows;
    const int truckCount = static_cast<int>(trucks.size());
    // Marks pick-ups only, so a stop may still receive deliveries from several jobs.
    std::vector<bool> loadsHere(stops.size(), false);
    std::vector<Job> jobs;
    for (int i = 0; i < kJobCount; ++i) {
        Job job;
        // Jobs go round the trucks in turn, and the number in the id counts the rounds: with three
        // trucks, i = 4 would be truck 1 and end in _2.
        job.truck = i % truckCount;
        job.id = "JOB_" + Upper(std::string(trucks[static_cast<std::size_t>(job.truck)].name)) +
                 "_" + std::to_string(i / truckCount + 1);
        const JobPlace& near = spawns[static_cast<std::size_t>(i) % spawns.size()];
        const std::vector<std::size_t> byNear = ByDistance(stops, near);
        // The search cannot run off the end: at most i stops are taken by now, and there are at
        // least kJobCount.
        const std::size_t pick = *std::find_if(byNear.begin(), byNear.end(),
                                               [&](std::size_t k) { return !loadsHere[k]; });
        loadsHere[pick] = true;
        job.pickUp = stops[pick];

        // The least distance grows by 40 m a job: 150 m for the first, 190 m for the second.
        const double atLeast = 150.0 + 40.0 * i;
        std::optional<double> deliveryMetres;
        for (std::size_t k : ByDistance(stops, job.pickUp)) {
            if (k == pick || Distance(stops[k], job.pickUp) <= atLeast) continue;
            const std::optional<double> metres =
                roads.Metres(job.pickUp.waypoint, stops[k].waypoint);
            // A stop that no road leads to has no metres and is passed over. The strict comparison
            // leaves a tie in road length to the stop nearer in a straight line, as that one was
            // tried first.
            if (metres && (!deliveryMetres || *metres < *deliveryMetres)) {
                deliveryMetres = metres;
                job.delivery = stops[k];
            }
        }
        // One job without a delivery fails the whole plan, and the jobs already made are dropped.
        if (!deliveryMetres) {
            error = "no stop lies " + std::to_string(static_cast<int>(atLeast)) + " m from " +
                    job.pickUp.waypoint + " by a road that leads there";
            return {};
        }
        // The truck starts facing the pick-up, so the first press of the throttle follows the
        // route.
        const RoadRoutes::Approach approach =
            roads.ApproachTo(job.pickUp.waypoint, kApproachMetres);
        job.spawn.waypoint = approach.waypoint;
        job.spawn.position = approach.position;
        job.spawn.x = approach.position[0].get<double>();
        job.spawn.z = approach.position[2].get<double>();
        job.spawn.heading = approach.heading;
        // The paid distance covers the drive to the pick-up as well as the delivery; if no route
        // is found for that first leg, it counts as 0.
        job.metres =
            roads.Metres(job.spawn.waypoint, job.pickUp.waypoint).value_or(0.0) + *deliveryMetres;
        // The round number picks the trailer, so a truck's later jobs can haul a different one.
        // This has to come before the reward, which is higher with a trailer.
        job.trailer = std::string(
            JobTrailers::For(trucks[static_cast<std::size_t>(job.truck)].body, i / truckCount));
        job.reward = Reward(job.metres, !job.trailer.empty());
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace game::jobgen
