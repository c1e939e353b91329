#include "core/ChartState.h"
#include "core/theory/Bodies.h"
#include "core/theory/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace core;
using namespace core::theory;

namespace {

// Every planet procedure from Mercury to Chiron writes the natal call into its natal slots and the
// second-set call into its second-set slots, each from the pure position with that set's Sun,
// and touches neither the other set, the two Suns nor the driver's working values.
TEST(BodySlotsTest, NatalAndSecondSetCallsWriteOnlyTheirOwnSlots)
{
    constexpr double kT = 0.87;
    constexpr double kR = 0.99;
    constexpr double kNatalSun = 250.3, kSecondSun = 71.8;
    struct Body {
        int index; // body order of the chart state
        std::function<PlanetPosition(double theta)> position;
        std::function<void()> calc, calcTran;
    };
    auto withAnomaly
        = [](double Working::*m, PlanetPosition (*position)(double, double, double, double),
              void (*calc)(double, double, double), void (*calcTran)(double, double, double),
              int index) {
              return Body { index, [=](double theta) { return position(W().*m, kT, kR, theta); },
                  [=] { calc(W().*m, kT, kR); }, [=] { calcTran(W().*m, kT, kR); } };
          };
    const Body bodies[] = {
        withAnomaly(&Working::MercuryM, MercuryPosition, CalcMercury, CalcTranMercury, 3),
        withAnomaly(&Working::VenusM, VenusPosition, CalcVenus, CalcTranVenus, 4),
        withAnomaly(&Working::MarsM, MarsPosition, CalcMars, CalcTranMars, 5),
        withAnomaly(&Working::JupiterM, JupiterPosition, CalcJupiter, CalcTranJupiter, 6),
        withAnomaly(&Working::SaturnM, SaturnPosition, CalcSaturn, CalcTranSaturn, 7),
        { 8, [](double th) { return UranusPosition(kT, kR, th); }, [] { CalcUranus(kT, kR); },
            [] { CalcTranUranus(kT, kR); } },
        { 9, [](double th) { return NeptunePosition(kT, kR, th); }, [] { CalcNeptune(kT, kR); },
            [] { CalcTranNeptune(kT, kR); } },
        withAnomaly(&Working::SunM, PlutoPosition, CalcPluto, CalcTranPluto, 10),
        // Proserpina takes the Earth's distance from the working values.
        { 11, [](double th) { return ProserpinaPosition(kT, th); }, [] { CalcProserpina(kT); },
            [] { CalcTranProserpina(kT); } },
        { 12, [](double th) { return ChironPosition(kT, kR, th); }, [] { CalcChiron(kT, kR); },
            [] { CalcTranChiron(kT, kR); } },
    };
    for (const Body& b : bodies) {
        ResetChart();
        W() = Working {};
        PlanetArguments(kT);
        W().SunR = kR;
        const Working driver = W();
        ChartState& c = Chart();
        c.SunTrop = kNatalSun;
        c.SunT = kSecondSun;
        const int k = b.index;
        c.NatalLon(k) = c.NatalLat(k) = c.HelLon(k) = c.HelLat(k) = -1;
        c.SecondLon(k) = c.SecondLat(k) = -2;
        const PlanetPosition natal = b.position(kNatalSun);
        const PlanetPosition second = b.position(kSecondSun);
        EXPECT_GT(std::fabs(second.lon - natal.lon), 0.01) << "body " << k;
        // The heliocentric place does not depend on the Sun.
        EXPECT_EQ(second.helLon, natal.helLon) << "body " << k;
        EXPECT_EQ(second.helLat, natal.helLat) << "body " << k;

        b.calc();
        EXPECT_EQ(c.NatalLon(k), natal.lon) << "body " << k;
        EXPECT_EQ(c.NatalLat(k), natal.lat) << "body " << k;
        EXPECT_EQ(c.HelLon(k), natal.helLon) << "body " << k;
        EXPECT_EQ(c.HelLat(k), natal.helLat) << "body " << k;
        EXPECT_EQ(c.SecondLon(k), -2) << "body " << k;
        EXPECT_EQ(c.SecondLat(k), -2) << "body " << k;

        b.calcTran();
        EXPECT_EQ(c.SecondLon(k), second.lon) << "body " << k;
        EXPECT_EQ(c.SecondLat(k), second.lat) << "body " << k;
        EXPECT_EQ(c.NatalLon(k), natal.lon) << "body " << k;
        EXPECT_EQ(c.NatalLat(k), natal.lat) << "body " << k;
        EXPECT_EQ(c.HelLon(k), natal.helLon) << "body " << k;
        EXPECT_EQ(c.HelLat(k), natal.helLat) << "body " << k;
        EXPECT_EQ(c.SunTrop, kNatalSun) << "body " << k;
        EXPECT_EQ(c.SunT, kSecondSun) << "body " << k;
        for (double Working::*v :
            { &Working::SunM, &Working::SunR, &Working::MercuryM, &Working::VenusM, &Working::MarsM,
                &Working::JupiterM, &Working::SaturnM, &Working::ArgNu, &Working::ArgP,
                &Working::ArgQ, &Working::ArgS, &Working::ArgW, &Working::ArgZeta })
            EXPECT_EQ(W().*v, driver.*v) << "body " << k;
    }
}

} // namespace
