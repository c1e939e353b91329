// Computes one chart from the command line and prints the chart state, one member a line
// ("Name value"), for the golden tests and for checks against outside references.
//
//   chartdump date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG [house=CODE] [ayanamsa=1..4]
//             [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON]
//
// The chart is computed by the program's own pipelines (ChartArgs.h). Exit codes: 0 done,
// 1 calculation error (message on stderr), 2 bad arguments.

#include "ChartArgs.h"

#include "core/Stores.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    const auto args = tools::ParseChartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!args) {
        std::fprintf(stderr, "usage: chartdump %s\n", tools::kChartArgumentsUsage);
        return 2;
    }
    core::DesignStores().houseCode = args->houseCode;
    core::DesignStores().ayanamsa = args->ayanamsa;
    try {
        tools::ComputeChart(*args);
    } catch (const std::exception& e) {
        // A calculation error, or a date beyond a whole number.
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    std::fputs(tools::ChartDumpText(args->second.has_value()).c_str(), stdout);
    return 0;
}
