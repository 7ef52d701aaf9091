// Which reported row a benchmark's time comes from, with and without repetitions and aggregates.
#include "BenchTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

using Row = BenchTimes::Run;

// Builds reporter rows by hand and feeds them to BenchTimes, so no benchmark has to run and the
// expected times are exact. RunRow makes the basic row, which the aggregate and error helpers then
// alter; the tests join such rows into lists and add them in a chosen order. CPU time is half of
// real time throughout, so a mix-up of the two clocks shows.
constexpr benchmark::IterationCount kIterations = 1000;

// A run row as the library reports it: accumulated seconds over its iterations.
Row RunRow(double secondsPerIteration, std::int64_t repetitions = 1) {
    Row row;
    row.run_name.function_name = "OurVehicles";
    row.run_name.args = "200";
    row.run_type = Row::RT_Iteration;
    row.repetitions = repetitions;
    row.iterations = kIterations;
    // The accumulated time is in seconds, but the adjusted time comes out in this unit, so
    // BenchTimes has to convert it back. For 2e-3 the row holds 2 s over 1000 iterations, is
    // reported as 2000 us and must end as 2e-3 s again.
    row.time_unit = benchmark::kMicrosecond;
    row.real_accumulated_time = secondsPerIteration * kIterations;
    row.cpu_accumulated_time = secondsPerIteration * kIterations / 2;
    return row;
}

// An aggregate row: the library counts repetitions as its iterations and scales the time to match.
Row AggregateRow(const char* name, double value, std::int64_t repetitions = 5) {
    Row row = RunRow(value, repetitions);
    row.run_type = Row::RT_Aggregate;
    row.aggregate_name = name;
    // Dividing the accumulated time by the iterations must give `value` back: a median of 2e-3
    // over 5 repetitions is stored as 0.01 and read as 0.01 / 5.
    row.iterations = repetitions;
    row.real_accumulated_time = value * static_cast<double>(repetitions);
    row.cpu_accumulated_time = value * static_cast<double>(repetitions) / 2;
    if (std::string(name) == "cv") row.aggregate_unit = benchmark::kPercentage;
    return row;
}

// The row carries a plausible time, so nothing but the error flag can keep it out of the results.
Row ErrorRow() {
    Row row = RunRow(1e-3);
    row.error_occurred = true;
    return row;
}

// Sorted, these are 1, 1.5, 2, 3 and 9 ms: the median is 2 ms and the mean 3.3 ms. The median is
// neither the first, the last nor the smallest run, so picking one of those instead would fail the
// test.
std::vector<Row> Repetitions() {
    return {RunRow(3e-3, 5), RunRow(1e-3, 5), RunRow(2e-3, 5), RunRow(9e-3, 5), RunRow(1.5e-3, 5)};
}

// The median stands between other aggregates, so it has to be found by name and not by position.
std::vector<Row> Aggregates() {
    return {AggregateRow("mean", 3.3e-3), AggregateRow("median", 2e-3),
            AggregateRow("stddev", 3.4e-3), AggregateRow("cv", 1.03)};
}

// Appends the lists in argument order, which the cases rely on to put aggregates before or after
// the runs.
template <typename... Lists>
std::vector<Row> Concat(const Lists&... lists) {
    std::vector<Row> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// An empty realSeconds means that Seconds must find no time for the benchmark.
struct Case {
    const char* what;
    std::vector<Row> rows;
    std::optional<double> realSeconds;
    const char* basis;
};

TEST(BenchTimes, TakesTheRunOrTheMedianOfRepetitions) {
    // The basis follows the highest repetition count among rows without an error, whether or not a
    // time was kept. Five repetitions with just a mean therefore give no time but still "medians
    // of 5 repetitions", while a failed run leaves "single runs".
    const std::vector<Case> cases = {
        {"one run", {RunRow(2e-3)}, 2e-3, "single runs"},
        {"repetitions with their aggregates", Concat(Repetitions(), Aggregates()), 2e-3,
         "medians of 5 repetitions"},
        {"aggregates only", Aggregates(), 2e-3, "medians of 5 repetitions"},
        {"median before the runs", Concat(Aggregates(), Repetitions()), 2e-3,
         "medians of 5 repetitions"},
        {"repetitions without a median",
         Concat(Repetitions(), std::vector{AggregateRow("mean", 3.3e-3)}), std::nullopt,
         "medians of 5 repetitions"},
        {"run that failed", {ErrorRow()}, std::nullopt, "single runs"},
        {"nothing reported", {}, std::nullopt, "single runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BenchTimes times;
        for (const Row& row : c.rows) times.Add(row);
        const std::optional<double> real = times.Seconds("OurVehicles/200", Clock::Real);
        // ASSERT leaves the test on a mismatch, so below this line a time that was found has an
        // expected value to compare with.
        ASSERT_EQ(real.has_value(), c.realSeconds.has_value());
        if (real) {
            EXPECT_DOUBLE_EQ(*real, *c.realSeconds);
            EXPECT_DOUBLE_EQ(*times.Seconds("OurVehicles/200", Clock::Cpu), *c.realSeconds / 2);
        }
        EXPECT_EQ(times.Basis(), c.basis);
    }
}

// With empty arguments the key is the function name alone, without a trailing slash. The row is in
// milliseconds, so the conversion to seconds is tried with a second unit.
TEST(BenchTimes, KeysRowsByNameAndArgumentsWithoutTheirSettings) {
    Row row = RunRow(4e-3);
    row.run_name.function_name = "Reference/typical/1000";
    row.run_name.args = "";
    row.run_name.iterations = "iterations:16";
    row.run_name.min_time = "min_time:2.000";
    row.time_unit = benchmark::kMillisecond;
    BenchTimes times;
    times.Add(row);
    // value_or(0) turns a missing row into a failed comparison instead of a read from an empty
    // optional.
    EXPECT_DOUBLE_EQ(times.Seconds("Reference/typical/1000", Clock::Real).value_or(0), 4e-3);
    EXPECT_FALSE(times.Seconds("Reference/typical", Clock::Real));
    // str() includes the iterations and min_time parts, which the key leaves out.
    EXPECT_FALSE(times.Seconds(row.run_name.str(), Clock::Real));
}

TEST(BenchTimes, RatioOfTwoBenchmarksFromTheirMedians) {
    BenchTimes times;
    std::vector<Row> reference = Concat(std::vector{
        AggregateRow("mean", 1e-3), AggregateRow("median", 4e-3), AggregateRow("cv", 0.5)});
    // The helpers name every row OurVehicles; renaming gives the reference its own key and keeps
    // the argument 200.
    for (Row& row : reference) row.run_name.function_name = "BareBulletVehicles";
    for (const Row& row : Concat(Aggregates(), reference)) times.Add(row);

    // 2e-3 / 4e-3 = 0.5 from the medians; the means would give 3.3.
    EXPECT_DOUBLE_EQ(
        times.Ratio("OurVehicles/200", "BareBulletVehicles/200", Clock::Real).value_or(0), 0.5);
    // First the denominator is missing, then the numerator; either way there is no ratio.
    EXPECT_FALSE(times.Ratio("OurVehicles/200", "BareBulletVehicles/50", Clock::Real));
    EXPECT_FALSE(times.Ratio("OurVehicles/50", "BareBulletVehicles/200", Clock::Real));
}

}  // namespace
}  // namespace bench
