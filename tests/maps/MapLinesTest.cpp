// The line geometry on the worked example of the map: obliquity 23.44, MC 0, a place at
// 37.5 east, a body at longitude 90 on the ecliptic (right ascension 90, declination 23.44).

#include "maps/MapLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kEps = 23.44;
constexpr double kGeoLon = 37.5;

double G()
{
    return maps::GreenwichAngle(kEps, 0, kGeoLon);
}

TEST(MapLines, MeridiansAndLimitOfTheWorkedExample)
{
    const maps::BodyMeridians b = maps::Meridians(kEps, G(), 90, 0);
    EXPECT_NEAR(b.mc, 127.50, 1e-9);
    EXPECT_NEAR(b.ic, -52.50, 1e-9);
    EXPECT_NEAR(b.limit, 66.55, 1e-9);
}

TEST(MapLines, RisingAndSettingLongitudesByLatitude)
{
    const maps::BodyMeridians b = maps::Meridians(kEps, G(), 90, 0);
    struct Case {
        double phi, asc, dsc;
    };
    for (const Case& c : std::vector<Case> {
             { 0, 37.50, -142.50 },
             { 45, 11.81, -116.81 },
             { -45, 63.19, -168.19 },
             { 60, -11.17, -93.83 },
         }) {
        const maps::RiseSet r = maps::RiseSetAt(b, G(), c.phi);
        EXPECT_NEAR(r.asc, c.asc, 0.005) << "phi " << c.phi;
        EXPECT_NEAR(r.dsc, c.dsc, 0.005) << "phi " << c.phi;
    }
}

TEST(MapLines, FoldKeepsEveryLongitudeWithinTheMap)
{
    struct Case {
        double v, folded;
    };
    for (const Case& c : std::vector<Case> { { -180, 180 }, { 180, 180 }, { 181, -179 },
             { -181, 179 }, { 540, 180 }, { -725, -5 }, { 359.5, -0.5 }, { 0, 0 } })
        EXPECT_DOUBLE_EQ(maps::Fold(c.v), c.folded) << c.v;

    // A western place with a large MC right ascension (G above 360) and an eastern one with a
    // small one (G below 0): every line still lands in (-180, 180].
    for (const double g :
        { maps::GreenwichAngle(kEps, 350, -170), maps::GreenwichAngle(kEps, 5, 175) }) {
        for (const double lon : { 0.0, 123.0, 271.0 }) {
            const maps::BodyMeridians b = maps::Meridians(kEps, g, lon, 3);
            for (const double x :
                { b.mc, b.ic, maps::RiseSetAt(b, g, 30).asc, maps::RiseSetAt(b, g, -30).dsc }) {
                EXPECT_GT(x, -180) << "g " << g << " lon " << lon;
                EXPECT_LE(x, 180) << "g " << g << " lon " << lon;
            }
        }
    }
}

TEST(MapLines, TableLinesOnlyStrictlyInsideTheLimit)
{
    const maps::BodyMeridians b = maps::Meridians(kEps, G(), 90, 0); // limit 66.55
    EXPECT_TRUE(maps::LinesAt(b, G(), 66.5));
    EXPECT_FALSE(maps::LinesAt(b, G(), 66.55));
    EXPECT_FALSE(maps::LinesAt(b, G(), -66.55));
    EXPECT_FALSE(maps::LinesAt(b, G(), 90));
    // A body 89.995 from the equator has no line anywhere.
    maps::BodyMeridians pole = b;
    pole.delta = 89.995;
    pole.limit = 90 - 89.995 - 0.01;
    EXPECT_FALSE(maps::LinesAt(pole, G(), 0));
}

TEST(MapLines, CurveLatitudesRunFromTheLimitDownByTheStep)
{
    // The Sun's step is 0.01, every other body's 0.1; the last point is the last one not
    // below -B. The running sum of 0.01 ends a few 1e-12 below -89.99, so the Sun's curve
    // stops at -89.98, as the drawing always did.
    struct Case {
        double delta, step, first, last;
        int count;
    };
    for (const Case& c : std::vector<Case> {
             { 0, 0.01, 89.99, -89.98, 17998 },
             { 0, 0.1, 89.99, -89.91, 1800 },
             { 20, 0.1, 69.99, -69.91, 1400 },
             { -20, 0.1, 69.99, -69.91, 1400 },
         }) {
        std::vector<double> lats;
        maps::ForEachCurveLatitude(
            90 - std::abs(c.delta) - 0.01, c.step, [&](double phi) { lats.push_back(phi); });
        ASSERT_FALSE(lats.empty());
        EXPECT_DOUBLE_EQ(lats.front(), c.first) << c.delta;
        EXPECT_NEAR(lats.back(), c.last, 1e-6) << c.delta << " step " << c.step;
        EXPECT_EQ(static_cast<int>(lats.size()), c.count) << c.delta << " step " << c.step;
    }
}

TEST(MapLines, TableLatitudesMeetTheSouthernBound)
{
    struct Case {
        double north, south, step;
        int count;
        double last;
    };
    for (const Case& c : std::vector<Case> {
             { 80, -80, 1, 161, -80 },
             { 80, -80, 0.1, 1601, -80 },
             { 10, 10, 0.5, 1, 10 },
             { 0, 0.3, 0.1, 0, 0 },
             { 90, -90, 0.7, 258, 90 - 257 * 0.7 },
         }) {
        const int n = maps::TableLatitudeCount(c.north, c.south, c.step);
        EXPECT_EQ(n, c.count) << c.north << " " << c.south << " " << c.step;
        if (n > 0) {
            EXPECT_NEAR(maps::TableLatitude(c.north, c.step, n - 1), c.last, 1e-9);
        }
    }
}

} // namespace
