// Which counts make a row of the ratio table, and the figures each row takes.
#include "PairedCounts.h"

#include <gtest/gtest.h>

#include <string>

namespace bench {
namespace {

// A single run of `name` at `count`, as the library reports it for a fixed iteration count.
BenchTimes::Run RunOf(const std::string& name, int count, double secondsPerIteration) {
    BenchTimes::Run row;
    row.run_name.function_name = name;
    row.run_name.args = std::to_string(count);
    row.run_name.iterations = "iterations:100";
    row.run_type = BenchTimes::Run::RT_Iteration;
    row.repetitions = 1;  // the library leaves it unset
    row.iterations = 100;
    row.time_unit = benchmark::kMicrosecond;
    row.real_accumulated_time = row.cpu_accumulated_time = secondsPerIteration * 100;
    return row;
}

TEST(PairedCounts, RowsOnlyForCountsWhoseTwoSidesRanInTheListedOrder) {
    const PairedCounts pairs{"trucks", "OurTrucks", "BareTrucks", "bare", "", "step", {20, 1, 5}};
    BenchTimes times;
    for (const auto& row :
         {RunOf("OurTrucks", 1, 2e-6), RunOf("BareTrucks", 1, 1e-6), RunOf("OurTrucks", 20, 6e-5),
          RunOf("BareTrucks", 20, 4e-5), RunOf("OurTrucks", 5, 1e-5), RunOf("OurTrucks", 7, 1e-5),
          RunOf("BareTrucks", 7, 1e-5)}) {
        times.Add(row);
    }
    const std::vector<PairRow> rows = PairRows(times, pairs);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count, 20);
    EXPECT_DOUBLE_EQ(rows[0].oursSeconds, 6e-5);
    EXPECT_DOUBLE_EQ(rows[0].referenceSeconds, 4e-5);
    EXPECT_DOUBLE_EQ(rows[0].ratio, 1.5);
    EXPECT_EQ(rows[1].count, 1);
    EXPECT_DOUBLE_EQ(rows[1].ratio, 2.0);
}

}  // namespace
}  // namespace bench
