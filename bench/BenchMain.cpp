// Runs the calculation benchmarks first, in a process that has not started Qt, then starts the
// program and runs the rest: what Qt leaves in the processor must not colour the calculation's
// figures, and a benchmark that needs windows finds the program running whichever file registers
// it. --benchmark_filter selects within both groups; the report goes to the console.

#include "bench/Bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// Families that touch no Qt.
constexpr std::array<std::string_view, 5> kCalculation = { "BM_CalcPlanets", "BM_CalcHouses",
    "BM_NatalChart", "BM_SwissEphChart", "BM_FindSolarReturn" };

bool IsCalculation(const std::string& name)
{
    for (std::string_view family : kCalculation)
        if (name == family || name.starts_with(std::string(family) + '/'))
            return true;
    return false;
}

// Switches the library's listing mode through its own command line.
void SetListing(bool on, char* program)
{
    std::string flag = on ? "--benchmark_list_tests=true" : "--benchmark_list_tests=false";
    char* args[] = { program, flag.data(), nullptr };
    int count = 2;
    benchmark::Initialize(&count, args);
}

// The benchmark names the filter selects, as the library lists them.
std::vector<std::string> Selected(
    benchmark::BenchmarkReporter& reporter, const std::string& filter, char* program)
{
    std::ostringstream listing;
    reporter.SetOutputStream(&listing);
    SetListing(true, program);
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    SetListing(false, program);
    reporter.SetOutputStream(&std::cout);
    std::vector<std::string> names;
    std::istringstream lines(listing.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

// A filter that selects exactly these names.
std::string Exactly(const std::vector<std::string>& names)
{
    std::string pattern = "^(";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            pattern += '|';
        for (char c : names[i]) {
            if (std::string_view(".[]{}()*+?^$|\\").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
    }
    return pattern + ")$";
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // One reporter for both groups: the library's own default one does not survive a second run.
    benchmark::ConsoleReporter reporter(isatty(STDOUT_FILENO)
            ? benchmark::ConsoleReporter::OO_Color
            : benchmark::ConsoleReporter::OO_None);
    std::vector<std::string> calculation;
    std::vector<std::string> program;
    for (const std::string& name : Selected(reporter, benchmark::GetBenchmarkFilter(), argv[0]))
        (IsCalculation(name) ? calculation : program).push_back(name);
    if (!calculation.empty())
        benchmark::RunSpecifiedBenchmarks(&reporter, Exactly(calculation));
    if (!program.empty()) {
        bench::StartProgram();
        benchmark::RunSpecifiedBenchmarks(&reporter, Exactly(program));
    }
    benchmark::Shutdown();
    return 0;
}
