/*
 * Turns key=value command-line words into the text fields a chart dialog holds, runs the natal and
 * optional second-moment computations, and prints the chart state one member a line.
 * ParseChartArguments gathers the words into a map, checks date, time and place through the small
 * parsers into a Moment, and turns that into strings with Fields. It then takes the optional keys
 * one by one and rejects the whole call if any key is left over. ChartDumpText reads whatever the
 * state behind core::Chart() holds when it is called.
 */
#include "ChartArgs.h"

#include "core/ChartState.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace tools {

namespace {

using core::ChartState;
using Member = double ChartState::*;

// Parsed numbers before they become text; ParseTarget fills only the date and time, so the place
// stays 0 there.
struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double zone = 0, lat = 0, lon = 0;
};

std::optional<double> ParseNumber(const std::string& text)
{
    // Without this check strtod would stop at the terminating '\0' of "" and pass it as 0.
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "12abc" fails; overflow is rejected through ERANGE, and
    // "inf" or "nan" through isfinite.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> ParseInt(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The ±1000000 bound keeps the cast to int lossless.
    if (*end != '\0' || errno == ERANGE || v < -1000000 || v > 1000000)
        return std::nullopt;
    return static_cast<int>(v);
}

// "YYYY-MM-DD"; a leading minus sign gives a year before 1 BC.
bool ParseDate(const std::string& text, Moment& m)
{
    // Searching from the right lets the year keep a leading minus: in "-500-03-15" the last '-' is
    // at 7 and the one before it at 4, giving year "-500". The second == 0 test also keeps second
    // - 1 from wrapping.
    const std::size_t second = text.rfind('-');
    if (second == std::string::npos || second == 0)
        return false;
    const std::size_t first = text.rfind('-', second - 1);
    // A dash at position 0 here means the year is empty, as in "-03-15", which is rejected.
    if (first == std::string::npos || first == 0)
        return false;
    const auto y = ParseInt(text.substr(0, first));
    const auto mo = ParseInt(text.substr(first + 1, second - first - 1));
    const auto d = ParseInt(text.substr(second + 1));
    if (!y || !mo || !d || *mo < 1 || *mo > 12 || *d < 1 || *d > 31)
        return false;
    // m is written only after every part has passed, so a failed parse leaves it untouched.
    m.year = *y;
    m.month = *mo;
    m.day = *d;
    return true;
}

bool ParseTime(const std::string& text, Moment& m)
{
    // The split is at the first colon, so "12:30:00" leaves minute text "30:00", which ParseInt
    // rejects.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const auto h = ParseInt(text.substr(0, colon));
    const auto min = ParseInt(text.substr(colon + 1));
    if (!h || !min || *h < 0 || *h > 23 || *min < 0 || *min > 59)
        return false;
    m.hour = *h;
    m.minute = *min;
    return true;
}

bool ParsePlace(const std::string& zone, const std::string& lat, const std::string& lon, Moment& m)
{
    const auto z = ParseNumber(zone);
    const auto la = ParseNumber(lat);
    const auto lo = ParseNumber(lon);
    // Only finiteness is checked here; all three must parse before m changes.
    if (!z || !la || !lo)
        return false;
    m.zone = *z;
    m.lat = *la;
    m.lon = *lo;
    return true;
}

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, sep))
        parts.push_back(part);
    // getline drops a trailing empty field, so one is added back: "a,b," gives three parts and
    // fails the callers' size checks. Empty text gives no parts.
    if (!text.empty() && text.back() == sep)
        parts.emplace_back();
    return parts;
}

// The fields a chart dialog would hold for the moment: whole numbers as they are, degrees and
// zone in the shortest text that reads back to the same double, minutes 0.
std::string FieldText(double value)
{
    char buffer[40];
    // to_chars with no format gives the shortest text that reads back to the same double, e.g. 0.1
    // becomes "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

core::MomentFields Fields(const Moment& m)
{
    // Brace order must follow MomentFields' members: date, time, latitude degrees and minutes,
    // longitude degrees and minutes, zone.
    return { std::to_string(m.year), std::to_string(m.month), std::to_string(m.day),
        std::to_string(m.hour), std::to_string(m.minute), FieldText(m.lat), "0", FieldText(m.lon),
        "0", FieldText(m.zone) };
}

} // namespace

std::optional<core::TargetFields> ParseTarget(const std::string& text)
{
    const std::vector<std::string> parts = Split(text, ',');
    Moment m;
    if (parts.size() != 2 || !ParseDate(parts[0], m) || !ParseTime(parts[1], m))
        return std::nullopt;
    // Numbers are written back without padding, so "08:05" yields hour "8" and minute "5".
    return core::TargetFields { std::to_string(m.year), std::to_string(m.month),
        std::to_string(m.day), std::to_string(m.hour), std::to_string(m.minute) };
}

std::optional<ChartArguments> ParseChartArguments(
    const std::vector<std::string>& args, const std::set<std::string>& extraKeys)
{
    std::map<std::string, std::string> values;
    for (const std::string& arg : args) {
        const std::size_t eq = arg.find('=');
        // Splitting at the first '=' lets a value contain '='; an empty key is rejected, but an
        // empty value passes here.
        if (eq == std::string::npos || eq == 0)
            return std::nullopt;
        // emplace keeps the first value and reports false for a repeated key, which rejects the
        // call.
        if (!values.emplace(arg.substr(0, eq), arg.substr(eq + 1)).second)
            return std::nullopt; // given twice
    }
    for (const char* required : { "date", "time", "zone", "lat", "lon" })
        if (!values.count(required))
            return std::nullopt;

    ChartArguments a;
    Moment natal;
    // operator[] cannot insert here because all five keys were checked just above.
    if (!ParseDate(values["date"], natal) || !ParseTime(values["time"], natal)
        || !ParsePlace(values["zone"], values["lat"], values["lon"], natal))
        return std::nullopt;
    a.natal = Fields(natal);
    // Consumed keys are erased so that whatever remains at the end counts as unknown.
    values.erase("date");
    values.erase("time");
    values.erase("zone");
    values.erase("lat");
    values.erase("lon");

    if (auto it = values.find("house"); it != values.end()) {
        if (it->second.empty())
            return std::nullopt;
        // Any non-empty text is accepted; without house= the default "1" in ChartArguments stays.
        a.houseCode = it->second;
        values.erase(it);
    }
    if (auto it = values.find("ayanamsa"); it != values.end()) {
        const auto code = ParseInt(it->second);
        if (!code || *code < 1 || *code > 4)
            return std::nullopt;
        // The number 1 to 4 is cast straight to the enum value.
        a.ayanamsa = static_cast<core::AyanamsaChoice>(*code);
        values.erase(it);
    }
    if (auto it = values.find("second"); it != values.end()) {
        const std::vector<std::string> parts = Split(it->second, ',');
        Moment m;
        // second= needs exactly five comma parts: date, time, zone, lat, lon.
        if (parts.size() != 5 || !ParseDate(parts[0], m) || !ParseTime(parts[1], m)
            || !ParsePlace(parts[2], parts[3], parts[4], m))
            return std::nullopt;
        a.second = Fields(m);
        values.erase(it);
    }
    // The fixed keys are already erased, so an extra key named like one of them never reaches
    // extra.
    for (const std::string& key : extraKeys)
        if (auto it = values.find(key); it != values.end()) {
            a.extra.insert(*it);
            values.erase(it);
        }
    if (!values.empty())
        return std::nullopt; // unknown key
    return a;
}

void ComputeChart(const ChartArguments& args)
{
    core::ComputeNatal(args.natal);
    // The second moment is computed after the natal one.
    if (args.second)
        core::ComputeSecondMoment(*args.second);
}

namespace {

void Print(std::string& out, const char* name, double value)
{
    char line[128];
    // Ten fixed decimals make the dumps comparable as text.
    std::snprintf(line, sizeof line, "%s %.10f\n", name, value);
    out += line;
}
void Print(std::string& out, const char* name, const std::string& value)
{
    out += std::string(name) + ' ' + value + '\n';
}

void PrintMembers(std::string& out, const std::vector<std::pair<const char*, Member>>& members)
{
    // Each entry pairs a printed name with a pointer to a double member read from the current
    // chart state.
    const ChartState& s = core::Chart();
    for (const auto& [name, member] : members)
        Print(out, name, s.*member);
}

// Stringizing makes each printed name exactly the member's name, e.g. M(JD) gives {"JD",
// &ChartState::JD}.
#define M(name)                                                                                    \
    {                                                                                              \
#name, &ChartState::name                                                                   \
    }

} // namespace

std::string ChartDumpText(bool second)
{
    std::string out;
    const ChartState& s = core::Chart();
    PrintMembers(out, { M(JD), M(T), M(UT), M(SidTime), M(Eps), M(RAMC), M(AyanamsaDeg) });
    Print(out, "AyanamsaName", s.AyanamsaName);
    Print(out, "HouseSysName", s.HouseSysName);
    PrintMembers(out,
        { M(Asc), M(Ii), M(Iii), M(Ic), M(V), M(Vi), M(Dsc), M(Viii), M(Ix), M(Mc), M(Xi),
            M(Xii) });
    PrintMembers(out,
        { M(Sun), M(Moon), M(Mercury), M(Venus), M(Mars), M(Jupiter), M(Saturn), M(Uran), M(Neptun),
            M(Pluton), M(Proserpina), M(Chiron), M(Lilith), M(Selena), M(Rahu), M(Ketu), M(Vaksya),
            M(SunTrop) });
    PrintMembers(out,
        { M(MoonLat), M(MercuryLat), M(VenusLat), M(MarsLat), M(JupiterLat), M(SaturnLat),
            M(UranLat), M(NeptunLat), M(PlutonLat), M(ProserpinaLat), M(ChironLat), M(VaksyaLat) });
    PrintMembers(out,
        { M(EarthHel), M(MoonHel), M(MercuryHel), M(VenusHel), M(MarsHel), M(JupiterHel),
            M(SaturnHel), M(UranHel), M(NeptunHel), M(PlutonHel), M(ProserpinaHel), M(ChironHel),
            M(VaksyaHel), M(MercuryHelLat), M(VenusHelLat), M(MarsHelLat), M(JupiterHelLat),
            M(SaturnHelLat), M(UranHelLat), M(NeptunHelLat), M(PlutonHelLat), M(ProserpinaHelLat),
            M(ChironHelLat), M(VaksyaHelLat) });
    // Without second, only the natal sets are printed.
    if (!second)
        return out;
    PrintMembers(out,
        { M(SunT), M(MoonT), M(MercuryT), M(VenusT), M(MarsT), M(JupiterT), M(SaturnT), M(UranT),
            M(NeptunT), M(PlutonT), M(ProserpinaT), M(ChironT), M(LilithT), M(SelenaT), M(RahuT),
            M(KetuT), M(VaksyaT) });
    PrintMembers(out,
        { M(MoonTLat), M(MercuryTLat), M(VenusTLat), M(MarsTLat), M(JupiterTLat), M(SaturnTLat),
            M(UranTLat), M(NeptunTLat), M(PlutonTLat), M(ProserpinaTLat), M(ChironTLat) });
    PrintMembers(out,
        { M(AscNat), M(IiNat), M(IiiNat), M(IcNat), M(VNat), M(ViNat), M(DscNat), M(ViiiNat),
            M(IxNat), M(McNat), M(XiNat), M(XiiNat) });
    return out;
}

#undef M

} // namespace tools
