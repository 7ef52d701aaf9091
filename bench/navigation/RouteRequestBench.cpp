// Times a whole GPS route request on generated cities against the original sorted-list search and
// the Boost Graph Library's Dijkstra, and prints the ratios.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTimes.h"
#include "BglRoute.h"
#include "CityGraph.h"
#include "ReferenceRoute.h"
#include "RunWithRatios.h"
#include "game/navigation/RouteSearch.h"

namespace game {
namespace {

// Builds one generated city per size, draws a fixed set of requests in it, and times the route
// planner, two Boost variants and a slower reference on those same requests. Control starts with
// an agreement check, which ends the program with 1 on a mismatch and also builds each city before
// any timing. Benchmarks are then registered per size and family, and the summary finds their
// times again by name, so registration and summary must build names the same way.
constexpr std::size_t kSizes[] = {1'000, 10'000, 100'000};
constexpr std::size_t kGoalSize = 100'000;  // where a request must beat a third of BGL's
// Requests per family in each city. It is also the reference's iteration count, so its single run
// handles each request exactly once.
constexpr int kRequests = 16;

// Where the trucks stand and where they are sent. The original sorted-list search tries every
// nearer waypoint in turn when the nearest leads nowhere near the destination, so it is
// timed only where a run stays short.
constexpr std::size_t kLargestReferenceCity = 10'000;

// A kind of request and the largest city in which the reference is timed on it; above that size no
// reference benchmark is registered.
struct Family {
    const char* name;
    std::size_t largestReferenceSize;
};
// These names must match the keys the City constructor files its requests under, because
// RunRequests looks them up with at(), which throws on an unknown key.
constexpr Family kFamilies[] = {
    {"typical", kLargestReferenceCity},   // anywhere in the streets, to any waypoint
    {"dead-end", kLargestReferenceCity},  // at the end of a dead-end lane, to any waypoint
    {"driveway", 1'000},                  // anywhere, to a driveway no street leads into
};

// The start is worked out in advance so that BglDijkstra can time the search alone, without the
// lookup of the nearest waypoint.
struct Request {
    glm::vec3 truck;
    WaypointId destination;
    WaypointId start;  // the nearest waypoint that reaches the destination
};

struct City {
    explicit City(std::size_t size)
        : layout(CityGraph::Generate(size, static_cast<std::uint32_t>(size))),
          graph(layout.nodes),
          index(graph.Positions()),
          bgl(graph) {
        // RegisterAll dereferences the reference without testing it, so no family's
        // largestReferenceSize may exceed this limit.
        if (size <= kLargestReferenceCity) {
            reference.emplace(layout.nodes);
        }
        // With a fixed seed, runs on the same standard library draw the same requests. All
        // families share this one generator, so adding, removing or reordering a draw changes the
        // requests after it.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0.0f, layout.extent);
        // Needs a non-empty list: with size 0 the upper bound would wrap round to a huge index.
        const auto pick = [&](const std::vector<WaypointId>& ids) {
            return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
        };
        // The distribution includes its upper bound, hence size - 1: ids 0 to 999 in a city of
        // 1,000.
        const auto anyNode = [&] {
            return std::uniform_int_distribution<WaypointId>(
                0, static_cast<WaypointId>(size) - 1)(random);
        };
        const auto onStreet = [&] {
            // Drawn in its own statement because C++ does not fix the order in which arguments are
            // evaluated; two draws in one call could swap x and z between compilers.
            const float x = place(random);
            return glm::vec3(x, 1.0f, place(random));
        };
        RouteSearch search;
        const auto add = [&](const char* family, glm::vec3 truck, WaypointId destination) {
            const WaypointId start = index.Nearest(truck, search.NodesReaching(graph, destination));
            requests[family].push_back({truck, destination, start});
        };
        for (int i = 0; i < kRequests; ++i) {
            add("typical", onStreet(), anyNode());
            const glm::vec3 deadEnd = graph.Position(pick(layout.deadEndTips));
            // Stands the truck beside the tip rather than on it: 0.3 and 0.4 sideways make 0.5
            // along the ground, and it is 1 higher.
            add("dead-end", deadEnd + glm::vec3(0.3f, 1.0f, 0.4f), anyNode());
            // Named first for the same reason as x above: the place is drawn before the driveway
            // on any compiler.
            const glm::vec3 truck = onStreet();
            add("driveway", truck, pick(layout.driveways));
        }
    }

    // Members are initialised in this order, and graph, index and bgl are each built from one
    // declared earlier, so the order must stay.
    CityGraph layout;
    RoadGraph graph;
    NearestWaypointIndex index;
    BglRoute bgl;
    std::optional<ReferenceRoute> reference;
    std::map<std::string, std::vector<Request>> requests;
};

// Builds a city on first use and keeps it until the program ends, so the agreement check and the
// benchmarks of one size share it and the returned reference stays valid.
const City& CityOf(std::size_t size) {
    static std::map<std::size_t, std::unique_ptr<City>> cities;
    auto& city = cities[size];
    if (!city) {
        city = std::make_unique<City>(size);
    }
    return *city;
}

// Runs `handle` on each request of the family in turn, one request per iteration.
template <typename Handle>
void RunRequests(benchmark::State& state, const City& city, const std::string& family,
                 Handle handle) {
    const auto& requests = city.requests.at(family);
    std::size_t next = 0;
    for (auto _ : state) {
        const Request& r = requests[next];
        // Wraps after the last request. Unless the iteration count is a multiple of 16 the early
        // requests weigh slightly more: in 40 iterations the first 8 run three times and the
        // others twice.
        next = (next + 1) % requests.size();
        // Keeps the compiler from dropping a route that nothing else reads.
        benchmark::DoNotOptimize(handle(r));
    }
}

// Gives names such as RouteRequest/typical/1000.
std::string Name(const char* peer, const std::string& family, std::size_t size) {
    return std::string(peer) + "/" + family + "/" + std::to_string(size);
}

void RegisterAll() {
    for (const std::size_t size : kSizes) {
        for (const Family& kind : kFamilies) {
            // The lambdas below run after this function has returned, so they capture this string
            // and the size by value.
            const std::string family = kind.name;
            benchmark::RegisterBenchmark(
                Name("RouteRequest", family, size).c_str(),
                [=](benchmark::State& state) {
                    // Fetched before the timed loop, so building a city would not count towards
                    // the result.
                    const City& city = CityOf(size);
                    RouteSearch search;
                    RunRequests(state, city, family, [&](const Request& r) {
                        return search.PlanRoute(city.graph, city.index, r.truck, r.destination);
                    });
                })
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(
                Name("BglRequest", family, size).c_str(),
                [=](benchmark::State& state) {
                    const City& city = CityOf(size);
                    RouteSearch search;
                    // The shared city is const, so the searches run on a copy, made before the
                    // loop to keep it out of the times.
                    BglRoute bgl = city.bgl;
                    RunRequests(state, city, family, [&](const Request& r) {
                        // Does the same whole job as PlanRoute: find what reaches the destination,
                        // pick the nearest of those as the start, search from it and read the
                        // route back.
                        const auto reaching = search.NodesReaching(city.graph, r.destination);
                        bgl.Search(city.index.Nearest(r.truck, reaching));
                        return bgl.RouteTo(r.destination);
                    });
                })
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(Name("BglDijkstra", family, size).c_str(),
                                         [=](benchmark::State& state) {
                                             const City& city = CityOf(size);
                                             BglRoute bgl = city.bgl;
                                             RunRequests(state, city, family,
                                                         [&](const Request& r) {
                                                             // Times the search by itself, from the prepared
                                                             // start and without reading a route. The start is
                                                             // returned only because RunRequests needs a value.
                                                             bgl.Search(r.start);
                                                             return r.start;
                                                         });
                                         })
                ->Unit(benchmark::kMicrosecond);
            if (size <= kind.largestReferenceSize) {
                benchmark::RegisterBenchmark(
                    Name("Reference", family, size).c_str(),
                    [=](benchmark::State& state) {
                        const City& city = CityOf(size);
                        RunRequests(state, city, family, [&](const Request& r) {
                            return city.reference->Request(r.truck, r.destination);
                        });
                    })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(kRequests)
                    // Up to a second a request: repeating them would take minutes, for ratios
                    // of a thousandth or less where a few per cent do not matter.
                    ->Repetitions(1);
            }
        }
    }
}

// Checks, outside the timings, that the peers pick the same start and route length.
bool PeersAgree() {
    // Cleared on a mismatch without leaving the loops, so one run prints all disagreements. The
    // sorted-list reference takes no part in this check.
    bool agree = true;
    for (const std::size_t size : kSizes) {
        const City& city = CityOf(size);
        RouteSearch search;
        BglRoute bgl = city.bgl;
        for (const auto& [family, requests] : city.requests) {
            for (const Request& r : requests) {
                const auto route = search.PlanRoute(city.graph, city.index, r.truck, r.destination);
                bgl.Search(r.start);
                const auto peer = bgl.RouteTo(r.destination);
                // PlanRoute lists the start last, hence back(), which is only valid once empty()
                // has been ruled out. Only the number of waypoints is compared, so two different
                // routes of equal count pass.
                if (route.empty() || route.back() != r.start || route.size() != peer.size()) {
                    std::printf("mismatch: %s request to %d in the %zu-waypoint city\n",
                                family.c_str(), r.destination, size);
                    agree = false;
                }
            }
        }
    }
    return agree;
}

void PrintRatio(const bench::BenchTimes& times, const std::string& peer, const std::string& family,
                std::size_t size) {
    const std::string name = Name(peer.c_str(), family, size);
    const auto theirs = times.Seconds(name, bench::Clock::Real);
    // Ours is the first name and the peer the second, matching the printed label: 50 us against
    // 200 us gives 0.25.
    const auto ratio = times.Ratio(Name("RouteRequest", family, size), name, bench::Clock::Real);
    // Prints nothing if either time is absent, as for the reference in cities where it is not
    // registered.
    if (theirs && ratio) {
        std::printf("  %-12s %12.1f us   route request / %s = %.3g\n", peer.c_str(), *theirs * 1e6,
                    peer.c_str(), *ratio);
    }
}

void PrintSummary(const bench::BenchTimes& times) {
    std::printf(
        "Route request against its peers (time per request, ratio < 1: ours faster;\n"
        "the literal reference runs once even with repetitions)\n");
    for (const std::size_t size : kSizes) {
        for (const Family& kind : kFamilies) {
            const std::string family = kind.name;
            const auto ours = times.Seconds(Name("RouteRequest", family, size), bench::Clock::Real);
            // A benchmark filter on the command line can leave this one out; its whole block is
            // then skipped.
            if (!ours) {
                continue;
            }
            std::printf("%zu waypoints, %s trucks: route request %.1f us\n", size, family.c_str(),
                        *ours * 1e6);
            PrintRatio(times, "BglDijkstra", family, size);
            PrintRatio(times, "BglRequest", family, size);
            PrintRatio(times, "Reference", family, size);
            const auto dijkstra =
                times.Seconds(Name("BglDijkstra", family, size), bench::Clock::Real);
            if (size == kGoalSize && dijkstra) {
                // Times are in seconds. At 4 ms a request the Dijkstra must take about 12 ms or
                // more; at 6 ms the goal fails whatever the Dijkstra takes. The verdict is only
                // printed and does not change the exit code.
                const bool met = *ours * 3.0 <= *dijkstra && *ours < 5e-3;
                std::printf("  goal (at most a third of one BGL Dijkstra, under 5 ms): %s\n",
                            met ? "met" : "NOT met");
            }
        }
    }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    if (!game::PeersAgree()) {
        return 1;
    }
    game::RegisterAll();
    return bench::RunWithRatios(argc, argv, game::PrintSummary);
}
