// Computes one chart from the command line and prints the chart state, one member a line
// ("Name value"), for the golden tests and for checks against outside references.
//
//   chartdump date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG [house=CODE] [ayanamsa=1..4]
//             [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON]
//
// Degrees are decimal, north and east positive; the zone is in hours east of Greenwich with the
// summer hour folded in. second= computes a second moment afterwards the way the transit dialog
// does. Exit codes: 0 done, 1 calculation error (message on stderr), 2 bad arguments.

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Planets.h"

#if __has_include("core/Houses.h")
#include "core/Houses.h"
#define CHARTDUMP_HOUSES 1
#else
#define CHARTDUMP_HOUSES 0
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::ChartState;
using Member = double ChartState::*;

struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double zone = 0, lat = 0, lon = 0;
};

const char* const kUsage
    = "usage: chartdump date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG [house=CODE]\n"
      "                 [ayanamsa=1..4] [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON]\n";

std::optional<double> ParseNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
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
    if (*end != '\0' || errno == ERANGE || v < -1000000 || v > 1000000)
        return std::nullopt;
    return static_cast<int>(v);
}

// "YYYY-MM-DD"; a leading minus sign gives a year before 1 BC.
bool ParseDate(const std::string& text, Moment& m)
{
    const std::size_t second = text.rfind('-');
    if (second == std::string::npos || second == 0)
        return false;
    const std::size_t first = text.rfind('-', second - 1);
    if (first == std::string::npos || first == 0)
        return false;
    const auto y = ParseInt(text.substr(0, first));
    const auto mo = ParseInt(text.substr(first + 1, second - first - 1));
    const auto d = ParseInt(text.substr(second + 1));
    if (!y || !mo || !d || *mo < 1 || *mo > 12 || *d < 1 || *d > 31)
        return false;
    m.year = *y;
    m.month = *mo;
    m.day = *d;
    return true;
}

bool ParseTime(const std::string& text, Moment& m)
{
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
    if (!text.empty() && text.back() == sep)
        parts.emplace_back();
    return parts;
}

struct Arguments {
    Moment natal;
    std::optional<Moment> second;
    std::string houseCode = "1";
    core::AyanamsaChoice ayanamsa = core::AyanamsaChoice::Tropical;
};

std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> values;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            return std::nullopt;
        if (!values.emplace(arg.substr(0, eq), arg.substr(eq + 1)).second)
            return std::nullopt; // given twice
    }
    for (const char* required : { "date", "time", "zone", "lat", "lon" })
        if (!values.count(required))
            return std::nullopt;

    Arguments a;
    if (!ParseDate(values["date"], a.natal) || !ParseTime(values["time"], a.natal)
        || !ParsePlace(values["zone"], values["lat"], values["lon"], a.natal))
        return std::nullopt;
    values.erase("date");
    values.erase("time");
    values.erase("zone");
    values.erase("lat");
    values.erase("lon");

    if (auto it = values.find("house"); it != values.end()) {
        if (it->second.empty())
            return std::nullopt;
        a.houseCode = it->second;
        values.erase(it);
    }
    if (auto it = values.find("ayanamsa"); it != values.end()) {
        const auto code = ParseInt(it->second);
        if (!code || *code < 1 || *code > 4)
            return std::nullopt;
        a.ayanamsa = static_cast<core::AyanamsaChoice>(*code);
        values.erase(it);
    }
    if (auto it = values.find("second"); it != values.end()) {
        const std::vector<std::string> parts = Split(it->second, ',');
        Moment m;
        if (parts.size() != 5 || !ParseDate(parts[0], m) || !ParseTime(parts[1], m)
            || !ParsePlace(parts[2], parts[3], parts[4], m))
            return std::nullopt;
        a.second = m;
        values.erase(it);
    }
    if (!values.empty())
        return std::nullopt; // unknown key
    return a;
}

void SetPlaceAndMoment(const Moment& m)
{
    ChartState& s = core::Chart();
    s.GeoLon = m.lon;
    s.GeoLat = m.lat;
    s.TimeZone = m.zone;
    core::SetMoment(m.year, m.month, m.day, m.hour, m.minute);
}

void Houses()
{
#if CHARTDUMP_HOUSES
    core::CalcHouses();
#endif
}

void Compute(const Arguments& a)
{
    ChartState& s = core::Chart();
    SetPlaceAndMoment(a.natal);
    Houses();
    core::CalcPlanets(s.T);
    if (a.second) {
        SetPlaceAndMoment(*a.second);
        const double natalSun = s.Sun;
        for (int n = 1; n <= 12; ++n)
            s.CuspNat(n) = s.Cusp(n);
        Houses();
        core::CalcTranPlanets(s.T);
        s.Sun = natalSun;
    }
}

void Print(const char* name, double value)
{
    std::printf("%s %.10f\n", name, value);
}
void Print(const char* name, const std::string& value)
{
    std::printf("%s %s\n", name, value.c_str());
}

void PrintMembers(const std::vector<std::pair<const char*, Member>>& members)
{
    const ChartState& s = core::Chart();
    for (const auto& [name, member] : members)
        Print(name, s.*member);
}

#define M(name)                                                                                    \
    {                                                                                              \
#name, &ChartState::name                                                                   \
    }

void Dump(bool second)
{
    const ChartState& s = core::Chart();
    PrintMembers({ M(JD), M(T), M(UT), M(SidTime), M(Eps), M(RAMC), M(AyanamsaDeg) });
    Print("AyanamsaName", s.AyanamsaName);
    Print("HouseSysName", s.HouseSysName);
    if (CHARTDUMP_HOUSES)
        PrintMembers({ M(Asc), M(Ii), M(Iii), M(Ic), M(V), M(Vi), M(Dsc), M(Viii), M(Ix), M(Mc),
            M(Xi), M(Xii) });
    PrintMembers({ M(Sun), M(Moon), M(Mercury), M(Venus), M(Mars), M(Jupiter), M(Saturn), M(Uran),
        M(Neptun), M(Pluton), M(Proserpina), M(Chiron), M(Lilith), M(Selena), M(Rahu), M(Ketu),
        M(Vaksya), M(SunTrop) });
    PrintMembers({ M(MoonLat), M(MercuryLat), M(VenusLat), M(MarsLat), M(JupiterLat), M(SaturnLat),
        M(UranLat), M(NeptunLat), M(PlutonLat), M(ProserpinaLat), M(ChironLat), M(VaksyaLat) });
    PrintMembers({ M(EarthHel), M(MoonHel), M(MercuryHel), M(VenusHel), M(MarsHel), M(JupiterHel),
        M(SaturnHel), M(UranHel), M(NeptunHel), M(PlutonHel), M(ProserpinaHel), M(ChironHel),
        M(VaksyaHel), M(MercuryHelLat), M(VenusHelLat), M(MarsHelLat), M(JupiterHelLat),
        M(SaturnHelLat), M(UranHelLat), M(NeptunHelLat), M(PlutonHelLat), M(ProserpinaHelLat),
        M(ChironHelLat), M(VaksyaHelLat) });
    if (!second)
        return;
    PrintMembers({ M(SunT), M(MoonT), M(MercuryT), M(VenusT), M(MarsT), M(JupiterT), M(SaturnT),
        M(UranT), M(NeptunT), M(PlutonT), M(ProserpinaT), M(ChironT), M(LilithT), M(SelenaT),
        M(RahuT), M(KetuT), M(VaksyaT) });
    PrintMembers(
        { M(MoonTLat), M(MercuryTLat), M(VenusTLat), M(MarsTLat), M(JupiterTLat), M(SaturnTLat),
            M(UranTLat), M(NeptunTLat), M(PlutonTLat), M(ProserpinaTLat), M(ChironTLat) });
    if (CHARTDUMP_HOUSES)
        PrintMembers({ M(AscNat), M(IiNat), M(IiiNat), M(IcNat), M(VNat), M(ViNat), M(DscNat),
            M(ViiiNat), M(IxNat), M(McNat), M(XiNat), M(XiiNat) });
}

#undef M

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Arguments> args = ParseArguments(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    core::DefaultStores stores;
    stores.houseCode = args->houseCode;
    stores.ayanamsa = args->ayanamsa;
    core::SetStores(&stores);
    try {
        Compute(*args);
    } catch (const core::CalcError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        core::SetStores(nullptr);
        return 1;
    }
    core::SetStores(nullptr);
    Dump(args->second.has_value());
    return 0;
}
