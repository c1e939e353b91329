#include "core/DegreeMath.h"
#include "core/CalcError.h"
#include "core/theory/AngleTrig.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace core;

namespace {

// The reduction written plainly, with the quotient itself.
double PlainNorm360(double x)
{
    if (x >= 0 && x < 360)
        return x;
    double r = x >= 360 ? x - 360 * std::floor(x / 360) : x + 360 * std::fabs(std::floor(x / 360));
    if (r >= 360 || r < 0)
        r = std::fmod(r, 360.0);
    if (r < 0)
        r += 360;
    if (r >= 360)
        r = 0;
    return r;
}

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

TEST(DegreeMathTest, Norm360MatchesThePlainReductionToTheLastBit)
{
    std::vector<double> values;
    // Whole turns and their nearest neighbours, where a product and a quotient can fall on
    // different sides of a whole number.
    for (double k : { 1.0, 2.0, 3.0, -1.0, -2.0, 1000.0, -1000.0, 1336.0, 123457.0, -98765.0,
             4503599627370.0, -4503599627370.0 }) {
        double up = 360 * k, down = 360 * k;
        for (int step = 0; step < 6; ++step) {
            values.push_back(up);
            values.push_back(down);
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        }
    }
    // Just below a whole turn, where x * (1/360) rounds up to the whole number and x / 360 does
    // not.
    for (double x : { 0x1.c815d13ffffffp+29, 0x1.dbf2a43ffffffp+30, 0x1.c1cd8cfffffffp+30,
             0x1.ebe7f93ffffffp+29 }) {
        values.push_back(x);
        values.push_back(-x);
    }
    // Tiny negatives (one rounds to a full turn), the smallest numbers, huge ones.
    for (double x : { -1e-300, -5e-324, -1e-17, -0.0, 720 - 1e-13, 1e17, -1e17, 1.7e308, -1.7e308 })
        values.push_back(x);
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i)
        values.push_back(wide(random));

    for (double x : values)
        ASSERT_EQ(Bits(Norm360(x)), Bits(PlainNorm360(x))) << std::hexfloat << x;
}

TEST(DegreeMathTest, Norm360RefusesWhatIsNotANumber)
{
    for (double x : { std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() })
        EXPECT_THROW(Norm360(x), CalcError) << x;
}

TEST(DegreeMathTest, AngleTableGivesExactlySinDAndCosD)
{
    theory::AngleTrig table;
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> angle(-2e5, 2e5);
    std::vector<double> angles { 0.0, -0.0, 90, 180, 1e-300 };
    for (int i = 0; i < 2000; ++i)
        angles.push_back(angle(random));
    // Twice through, so that the second pass reads what the first one stored; more angles than
    // the table has places, so that entries are replaced.
    for (int pass = 0; pass < 2; ++pass) {
        for (double x : angles) {
            const theory::AngleTrig::Pair& p = table(x);
            ASSERT_EQ(Bits(p.sin), Bits(SinD(x))) << x;
            ASSERT_EQ(Bits(p.cos), Bits(CosD(x))) << x;
        }
        table.Forget();
    }
}

} // namespace
