#pragma once

// The chart arguments of the command-line test tools (chartdump, windowshot), the chart they
// describe computed by the program's own pipelines, and the chart state printed one member a
// line.
//
//   date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG [house=CODE] [ayanamsa=1..4]
//   [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON]
//
// Degrees are decimal, north and east positive; the zone is in hours east of Greenwich with the
// summer hour folded in. second= computes a second moment after the natal one, as the transit
// dialog does.

#include "core/Pipeline.h"
#include "core/Stores.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tools {

inline constexpr char kChartArgumentsUsage[]
    = "date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG [house=CODE]\n"
      "       [ayanamsa=1..4] [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON]";

struct ChartArguments {
    // The fields a chart dialog would hold: degrees in the degree field, minutes 0.
    core::MomentFields natal;
    std::optional<core::MomentFields> second;
    std::string houseCode = "1";
    core::AyanamsaChoice ayanamsa = core::AyanamsaChoice::Tropical;
    // The caller's own keys, as given.
    std::map<std::string, std::string> extra;
};

// key=value arguments, each key once; keys in extraKeys go to extra. Nothing when an argument
// is missing, malformed, out of range or unknown.
std::optional<ChartArguments> ParseChartArguments(
    const std::vector<std::string>& args, const std::set<std::string>& extraKeys = {});

// A target moment "YYYY-MM-DD,HH:MM" (read in the natal chart's zone) as the direction dialog's
// fields hold it; nothing when malformed.
std::optional<core::TargetFields> ParseTarget(const std::string& text);

// The natal pipeline, then the second-moment one when second= was given, with the settings the
// stores in use hold (the caller installs the house code and ayanamsa).
void ComputeChart(const ChartArguments& args);

// "Name value" lines: numbers with ten decimals, the two captions as they are; the second set
// and the saved natal cusps only when second is true.
std::string ChartDumpText(bool second);

} // namespace tools
