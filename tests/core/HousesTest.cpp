#include "core/Houses.h"
#include "common/Fixture.h"
#include "core/Ayanamsa.h"
#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/DegreeMath.h"
#include "core/Stores.h"
#include "core/TimeScales.h"
#include "core/theory/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace core;

namespace {

struct Place {
    double lat, lon, zone;
    int year, month, day, hour, minute;
};

// Moscow, the program's default town, on a winter morning; and a southern night.
constexpr Place kMoscow { 55.75, 37.5, 3, 2001, 3, 1, 8, 0 };
constexpr Place kBuenosAires { -34.6, -58.45, -3, 1985, 7, 15, 22, 30 };

class HousesTest : public VelmarTest {
protected:
    static void SetPlace(const Place& p)
    {
        Chart().GeoLat = p.lat;
        Chart().GeoLon = p.lon;
        Chart().TimeZone = p.zone;
        SetMoment(p.year, p.month, p.day, p.hour, p.minute);
    }
    static void Houses(const std::string& code)
    {
        DesignStores().houseCode = code;
        CalcHouses();
    }
    static std::vector<double> Cusps()
    {
        std::vector<double> c;
        for (int n = 1; n <= 12; ++n)
            c.push_back(Chart().Cusp(n));
        return c;
    }
};

// Smallest angle between two longitudes, degrees.
double Gap(double a, double b)
{
    const double d = Norm360(a - b);
    return d > 180 ? 360 - d : d;
}

TEST_F(HousesTest, AnglesOfTheRamc)
{
    Chart().Eps = 23.44;
    struct {
        double ramc, mc;
    } mcCases[] = { { 0, 0 }, { 30, 32.1814 }, { 90, 90 }, { 180, 180 }, { 200, 201.6386 },
        { 270, 270 }, { 330, 327.8186 } };
    for (const auto& c : mcCases)
        EXPECT_NEAR(CalcMC(c.ramc), c.mc, 5e-5) << "RAMC " << c.ramc;

    struct {
        double lat, ramc, asc;
    } ascCases[]
        = { { 45, 0, 111.6921 }, { 45, 30, 134.6841 }, { 45, 180, 248.3079 }, { 45, 200, 264.8923 },
              { 45, 330, 85.9742 }, { 55.75, 0, 120.2948 }, { 55.75, 30, 140.2956 },
              { 55.75, 180, 239.7052 }, { 55.75, 200, 253.9447 }, { 55.75, 330, 98.2451 } };
    for (const auto& c : ascCases) {
        Chart().GeoLat = c.lat;
        EXPECT_NEAR(CalcAsc(c.ramc), c.asc, 5e-5) << "latitude " << c.lat << ", RAMC " << c.ramc;
    }
}

TEST_F(HousesTest, AscendantWithAZeroDivisorIsTheSolsticePoint)
{
    Chart().Eps = 23.44;
    Chart().GeoLat = 0;
    EXPECT_DOUBLE_EQ(CalcAsc(0), 90);
    EXPECT_NEAR(CalcAsc(180), 270, 1e-9);
}

TEST_F(HousesTest, TrisectionOfTheQuadrants)
{
    struct {
        double mc, asc, ic, xi, xii, ii, iii;
    } cases[] = {
        { 270, 0, 90, 300, 330, 30, 60 },
        { 300, 15, 120, 325, 350, 50, 85 }, // the arc from the MC runs across 0° Aries
        { 100, 190, 280, 130, 160, 220, 250 },
    };
    for (const auto& c : cases) {
        TrisectCusps(c.mc, c.asc, c.ic);
        EXPECT_NEAR(Chart().Xi, c.xi, 1e-9) << "MC " << c.mc;
        EXPECT_NEAR(Chart().Xii, c.xii, 1e-9) << "MC " << c.mc;
        EXPECT_NEAR(Chart().Ii, c.ii, 1e-9) << "MC " << c.mc;
        EXPECT_NEAR(Chart().Iii, c.iii, 1e-9) << "MC " << c.mc;
    }
}

TEST_F(HousesTest, CosmogramWithLahiriAtJ2000)
{
    DesignStores().ayanamsa = AyanamsaChoice::Lahiri;
    Chart().T = 1;
    Chart().Eps = Obliquity(1);
    Houses("20");
    EXPECT_EQ(Chart().HouseSysName, kHouseCosmogram);
    EXPECT_EQ(Chart().AyanamsaName, kAyanamsaLahiriName);
    EXPECT_NEAR(Chart().AyanamsaDeg, 23.816666666669, 1e-9);
    EXPECT_NEAR(Chart().Asc, 336.183333333331, 1e-9);
    for (int n = 1; n <= 12; ++n)
        EXPECT_NEAR(Gap(Chart().Cusp(n % 12 + 1), Chart().Cusp(n)), 30, 1e-9) << "cusp " << n;
}

// Reference cusps straight from the Swiss Ephemeris (see the file's header for how it was made).
struct LibraryCase {
    Place place;
    double jd;
    char letter;
    std::array<double, 12> cusps;
};

std::vector<LibraryCase> ReadLibraryCases()
{
    std::vector<LibraryCase> cases;
    std::ifstream in(VELMAR_TEST_DATA "/library_houses.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        LibraryCase c {};
        Place& p = c.place;
        fields >> p.year >> p.month >> p.day >> p.hour >> p.minute >> p.zone >> p.lat >> p.lon
            >> c.jd >> c.letter;
        for (double& x : c.cusps)
            fields >> x;
        if (fields)
            cases.push_back(c);
    }
    return cases;
}

TEST_F(HousesTest, LibraryCodesGiveTheLibraryCusps)
{
    const std::vector<LibraryCase> cases = ReadLibraryCases();
    ASSERT_FALSE(cases.empty()) << "fixture file unreadable";
    for (const AyanamsaChoice choice : { AyanamsaChoice::Tropical, AyanamsaChoice::Raman }) {
        DesignStores().ayanamsa = choice;
        for (const LibraryCase& c : cases) {
            const HouseSystem* sys = nullptr;
            for (const HouseSystem& s : kHouseSystems)
                if (s.letter == c.letter)
                    sys = &s;
            ASSERT_NE(sys, nullptr) << c.letter;
            SetPlace(c.place);
            ASSERT_NEAR(Chart().JD, c.jd, 1e-8);
            Houses(std::to_string(sys->code));
            const double a = CalcAyanamsa(Chart().T);
            EXPECT_EQ(Chart().HouseSysName, sys->caption);
            // Cusps 5, 6, 8, 9 are always set opposite 11, 12, 2, 3; for the Gauquelin
            // sectors they differ from the library's.
            for (int n : { 1, 2, 3, 4, 7, 10, 11, 12 })
                EXPECT_NEAR(
                    Gap(Chart().Cusp(n), c.cusps[static_cast<std::size_t>(n - 1)] - a), 0, 1e-7)
                    << c.letter << " " << c.place.year << " cusp " << n << " ayanamsa " << a;
        }
    }
}

TEST_F(HousesTest, CuspsFiveSixEightNineOpposeElevenTwelveTwoThreeForEveryCode)
{
    for (const AyanamsaChoice choice : { AyanamsaChoice::Tropical, AyanamsaChoice::FaganBradley }) {
        DesignStores().ayanamsa = choice;
        for (const Place& place : { kMoscow, kBuenosAires }) {
            for (const HouseSystem& sys : kHouseSystems) {
                SetPlace(place);
                Houses(std::to_string(sys.code));
                const ChartState& s = Chart();
                EXPECT_EQ(s.V, Norm360(s.Xi + 180)) << sys.caption;
                EXPECT_EQ(s.Vi, Norm360(s.Xii + 180)) << sys.caption;
                EXPECT_EQ(s.Viii, Norm360(s.Ii + 180)) << sys.caption;
                EXPECT_EQ(s.Ix, Norm360(s.Iii + 180)) << sys.caption;
                for (int n = 1; n <= 12; ++n) {
                    EXPECT_GE(Chart().Cusp(n), 0) << sys.caption << " cusp " << n;
                    EXPECT_LT(Chart().Cusp(n), 360) << sys.caption << " cusp " << n;
                }
            }
        }
    }
}

// At the south pole at RAMC 0 the Ascendant lies a rounding error short of a full turn: every
// angle the houses return still stays inside one turn, also where no ayanamsa reduction follows
// (whole signs).
TEST_F(HousesTest, AnglesStayInsideOneTurnAtThePole)
{
    SetPlace({ -90, 0, 0, 2000, 1, 1, 0, 0 });
    const double asc = CalcAsc(Chart().RAMC);
    EXPECT_GE(asc, 0);
    EXPECT_LT(asc, 360);
    EXPECT_LT(CalcMC(Chart().RAMC), 360);
    int computed = 0;
    for (const HouseSystem& sys : kHouseSystems) {
        try {
            Houses(std::to_string(sys.code));
        } catch (const CalcError&) {
            continue; // a body that does not rise at the pole
        }
        ++computed;
        for (int n = 1; n <= 12; ++n) {
            EXPECT_GE(Chart().Cusp(n), 0) << sys.caption << " cusp " << n;
            EXPECT_LT(Chart().Cusp(n), 360) << sys.caption << " cusp " << n;
        }
    }
    EXPECT_GE(computed, 10);
    Houses("14");
    EXPECT_EQ(Chart().Asc, 0);
    EXPECT_EQ(Chart().Ii, 30);
}

TEST_F(HousesTest, OnlyCuspsAndCaptionsChange)
{
    ChartState& s = Chart();
    for (const HouseSystem& sys : kHouseSystems) {
        ResetChart();
        SetPlace(kMoscow);
        s.SunTrop = 11.5;
        s.Sun = 12.5;
        s.Moon = 13.5;
        s.MoonLat = 1.5;
        s.Rahu = 14.5;
        s.RA = 15.5;
        s.Decl = 16.5;
        for (int n = 1; n <= 12; ++n)
            s.CuspNat(n) = 100.0 + n;
        const ChartState before = s;
        Houses(std::to_string(sys.code));
        EXPECT_EQ(s.SunTrop, before.SunTrop) << sys.caption;
        EXPECT_EQ(s.Sun, before.Sun) << sys.caption;
        EXPECT_EQ(s.Moon, before.Moon) << sys.caption;
        EXPECT_EQ(s.MoonLat, before.MoonLat) << sys.caption;
        EXPECT_EQ(s.Rahu, before.Rahu) << sys.caption;
        EXPECT_EQ(s.RA, before.RA) << sys.caption;
        EXPECT_EQ(s.Decl, before.Decl) << sys.caption;
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(s.CuspNat(n), 100.0 + n) << sys.caption;
        EXPECT_EQ(s.JD, before.JD) << sys.caption;
        EXPECT_EQ(s.T, before.T) << sys.caption;
        EXPECT_EQ(s.UT, before.UT) << sys.caption;
        EXPECT_EQ(s.TimeZone, before.TimeZone) << sys.caption;
        EXPECT_EQ(s.SidTime, before.SidTime) << sys.caption;
        EXPECT_EQ(s.RAMC, before.RAMC) << sys.caption;
    }
}

TEST_F(HousesTest, EqualHouseVariants)
{
    SetPlace(kMoscow);
    const double astronomicalAsc = CalcAsc(Chart().RAMC);
    const double mc = CalcMC(Chart().RAMC);

    Houses("4");
    const std::vector<double> fromAsc = Cusps();
    EXPECT_EQ(Chart().HouseSysName, kHouseEqualAsc);
    Houses("13");
    EXPECT_EQ(Cusps(), fromAsc);
    EXPECT_EQ(Chart().HouseSysName, kHouseVedicEqual);
    EXPECT_DOUBLE_EQ(fromAsc[0], astronomicalAsc);
    for (int n = 1; n <= 12; ++n)
        EXPECT_NEAR(
            Gap(fromAsc[static_cast<std::size_t>(n - 1)], astronomicalAsc + 30 * (n - 1)), 0, 1e-9)
            << "cusp " << n;

    Houses("15");
    EXPECT_DOUBLE_EQ(Chart().Mc, mc);
    EXPECT_DOUBLE_EQ(Chart().Asc, Norm360(mc + 90));
    EXPECT_DOUBLE_EQ(Chart().Dsc, Norm360(Chart().Asc + 180));
    EXPECT_NEAR(Gap(Chart().Xi, mc + 30), 0, 1e-9);
}

TEST_F(HousesTest, ParasharaKeepsTheTropicalSignBoundaries)
{
    SetPlace(kBuenosAires);
    const double sign = 30 * std::floor(CalcAsc(Chart().RAMC) / 30);
    for (const AyanamsaChoice choice : { AyanamsaChoice::Tropical, AyanamsaChoice::Lahiri }) {
        DesignStores().ayanamsa = choice;
        Houses("14");
        EXPECT_EQ(Chart().HouseSysName, kHouseParashara);
        for (int n = 1; n <= 12; ++n)
            EXPECT_NEAR(Gap(Chart().Cusp(n), sign + 30 * (n - 1)), 0, 1e-9) << "cusp " << n;
    }
    EXPECT_EQ(Chart().AyanamsaName, kAyanamsaLahiriName);
    EXPECT_GT(Chart().AyanamsaDeg, 23);
}

TEST_F(HousesTest, JamaspaAndMedicalAscendantStayNextToZeroAries)
{
    // At 8:00 the Sun (about 340.6°) has just risen: the day line puts the Ascendant near 351°
    // while the astronomical one stands at about 4.7°. They are neighbours across 0° Aries and
    // must not be turned by 180°.
    SetPlace(kMoscow);
    const double mc = CalcMC(Chart().RAMC);
    Houses("3");
    EXPECT_EQ(Chart().HouseSysName, kHouseJamaspa);
    EXPECT_NEAR(Chart().Asc, 351.3, 0.1);
    EXPECT_DOUBLE_EQ(Chart().Dsc, Norm360(Chart().Asc + 180));
    EXPECT_DOUBLE_EQ(Chart().Mc, mc);
    EXPECT_DOUBLE_EQ(Chart().Ic, Norm360(mc + 180));
    // Cusps 11 and 12 trisect the arc from the MC to the new Ascendant.
    EXPECT_NEAR(Gap(Chart().Xi, mc + Norm360(Chart().Asc - mc) / 3), 0, 1e-9);
    const double jamaspaAsc = Chart().Asc;

    Houses("11");
    EXPECT_EQ(Chart().HouseSysName, kHouseMedical);
    EXPECT_DOUBLE_EQ(Chart().Asc, jamaspaAsc);
    EXPECT_NEAR(Gap(Chart().Mc, jamaspaAsc + 270), 0, 1e-9);
    EXPECT_NEAR(Gap(Chart().Ic, jamaspaAsc + 90), 0, 1e-9);
}

TEST_F(HousesTest, PodvodnyTurnsTheSunByTheClockHour)
{
    struct {
        int hour;
        double turn;
    } cases[] = { { 6, 0 }, { 12, 90 }, { 18, 180 }, { 3, -45 } };
    for (const auto& c : cases) {
        SetPlace({ kMoscow.lat, kMoscow.lon, kMoscow.zone, 2001, 3, 1, c.hour, 0 });
        const double sun = theory::ComputeSun(Chart().T).apparent;
        Houses("17");
        EXPECT_NEAR(Gap(Chart().Asc, sun + c.turn), 0, 1e-9) << c.hour << ":00";
        EXPECT_NEAR(Gap(Chart().Mc, sun + c.turn + 270), 0, 1e-9) << c.hour << ":00";
    }
}

TEST_F(HousesTest, KutalevCuspsAreAscendantsOfShiftedRamc)
{
    SetPlace(kMoscow);
    const double ramc = Chart().RAMC;
    Houses("16");
    EXPECT_EQ(Chart().HouseSysName, kHouseKutalev);
    EXPECT_DOUBLE_EQ(Chart().Asc, CalcAsc(ramc));
    EXPECT_DOUBLE_EQ(Chart().Dsc, CalcAsc(Norm360(ramc + 180)));
    EXPECT_DOUBLE_EQ(Chart().Mc, CalcAsc(Norm360(ramc + 270)));
    EXPECT_GT(Gap(Chart().Dsc, Chart().Asc + 180), 1);
}

TEST_F(HousesTest, LunarHousesAreEqualFromTheMoonLine)
{
    SetPlace(kMoscow);
    Houses("10");
    EXPECT_EQ(Chart().HouseSysName, kHouseLunar);
    for (int n = 2; n <= 12; ++n)
        EXPECT_NEAR(Gap(Chart().Cusp(n), Chart().Asc + 30 * (n - 1)), 0, 1e-9) << "cusp " << n;
}

TEST_F(HousesTest, LunarAscendantFromTheMoonsRisingAndSetting)
{
    // Worked by hand (Python, double precision) from the rising and setting rule, the
    // equatorial conversion and the Ascendant line, fed with the Moon of the theory (checked
    // against the Swiss Ephemeris in PlanetsVsSwissEphTest) at the moment and at t1 and t2:
    // Moscow rises 1.68932 h, sets 21.18735 h, clock 14.05 h; Buenos Aires rises 5.69172 h, sets
    // 15.59841 h, clock 22.5 h (a night chart: the line extended past the setting).
    struct Case {
        Place place;
        double asc;
    } cases[] = {
        { { 55.75, 37.5, 3, 2024, 7, 5, 14, 3 }, 211.96174950995552 },
        { kBuenosAires, 35.707664206144784 },
    };
    for (const Case& c : cases) {
        SetPlace(c.place);
        Houses("10");
        EXPECT_NEAR(Chart().Asc, c.asc, 1e-9) << c.place.year;
        EXPECT_NEAR(Chart().Mc, Norm360(c.asc + 270), 1e-9) << c.place.year;
    }
}

TEST_F(HousesTest, PolarLibraryFailureIsCaptionedPorphyry)
{
    const Place polar { 66.8, 37.5, 3, 2001, 3, 1, 8, 0 };
    SetPlace(polar);
    Houses("2");
    const std::vector<double> porphyry = Cusps();
    for (const char* code : { "1", "30", "31" }) {
        Houses(code);
        EXPECT_EQ(Chart().HouseSysName, kHousePorphyry) << "code " << code;
        EXPECT_EQ(Cusps(), porphyry) << "code " << code;
    }
    // Below the polar circle the system is the one chosen.
    SetPlace(kMoscow);
    Houses("1");
    EXPECT_EQ(Chart().HouseSysName, kHousePlacidus);
}

TEST_F(HousesTest, FailuresRaiseCalcErrorAndKeepThePreviousCusps)
{
    struct {
        Place place;
        const char* code;
    } cases[] = {
        // Polar night: the Sun does not rise.
        { { 70, 20, 1, 2001, 12, 21, 12, 0 }, "3" },
        { { 70, 20, 1, 2001, 12, 21, 12, 0 }, "11" },
        // The Moon near its greatest declination stays above the horizon at 62°.
        { { 62, 30, 3, 2006, 1, 12, 12, 0 }, "10" },
        // Codes the table does not know.
        { kMoscow, "0" },
        { kMoscow, "18" },
        { kMoscow, "1.5" },
        { kMoscow, "Плацид" },
        { kMoscow, "1e999" },
    };
    for (const auto& c : cases) {
        SetPlace(kMoscow);
        Houses("1");
        const std::vector<double> before = Cusps();
        SetPlace(c.place);
        DesignStores().houseCode = c.code;
        EXPECT_THROW(CalcHouses(), CalcError) << "code " << c.code;
        EXPECT_EQ(Cusps(), before) << "code " << c.code;
        EXPECT_EQ(Chart().HouseSysName, kHousePlacidus) << "code " << c.code;
    }
}

TEST_F(HousesTest, RisingFailureNamesBodyAndSystem)
{
    SetPlace({ 62, 30, 3, 2006, 1, 12, 12, 0 });
    DesignStores().houseCode = "10";
    try {
        CalcHouses();
        FAIL() << "no error";
    } catch (const CalcError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Луна"), std::string::npos) << message;
        EXPECT_NE(message.find(kHouseLunar), std::string::npos) << message;
    }
}

} // namespace
