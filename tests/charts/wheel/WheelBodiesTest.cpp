#include "WheelFixture.h"

#include "platform/Glyphs.h"

namespace {

using charts::CirChart;

// Radius and angle of the glyph of body k (1..17) on the wheel.
struct Placed {
    double radius, angle;
};
Placed GlyphOf(const std::vector<DrawOp>& rec, int body)
{
    for (const DrawOp& op :
        WheelPrints(rec, QString::fromLatin1(charts::kBodyGlyphs[body - 1]), platform::kGlyphFont))
        return { Radius(op.x1, op.y1), AngleOf(op.x1, op.y1) };
    ADD_FAILURE() << "no glyph of body " << body;
    return {};
}

// With Asc = 0 a longitude L stands at the screen angle 360 - L: longitudes above 180 lie in
// the upper half, those below in the lower half.
TEST_F(WheelTest, GlyphRadiiFollowTheHalfAndTheNearestEarlierBody)
{
    struct Case {
        const char* what;
        double sun, moon;
        float moonRadius;
    };
    const Case cases[] = {
        { "Moon 3 degrees from the Sun, upper half", 250, 253, 1.2f },
        { "Moon 3 degrees from the Sun, lower half", 100, 103, 1.13f },
        { "Moon 6 degrees from the Sun, upper half", 250, 256, 1.12f },
        { "Moon 6 degrees from the Sun, lower half", 100, 106, 1.05f },
        { "difference of exactly 5 counts as near", 250, 255, 1.2f },
        { "Sun 359 and Moon 2 are not near", 359, 2, 1.05f },
        { "Sun 2 and Moon 359 are not near", 2, 359, 1.12f },
    };
    for (const Case& c : cases) {
        core::ResetChart();
        core::Chart().AppPath = appDir_.path().toStdString();
        SpreadBodies(30); // Mercury .. Vaksya far from both
        core::Chart().Sun = c.sun;
        core::Chart().Moon = c.moon;
        core::Chart().Mercury = 200; // the Moon's radius passes on only when pushed out
        CirChart* wheel = DrawnWheel();
        const auto& rec = wheel->Surface()->Recording();
        EXPECT_NEAR(GlyphOf(rec, 1).radius, 1.1f, 1e-6) << c.what;
        EXPECT_NEAR(GlyphOf(rec, 2).radius, c.moonRadius, 1e-6) << c.what;
        EXPECT_NEAR(GlyphOf(rec, 2).angle, core::Norm360(-c.moon), 1e-4) << c.what;
        // Mercury at 200 (upper half, far from everything) takes a pushed-out Moon's radius.
        const float mercury = c.moonRadius > 1.12f ? c.moonRadius : 1.12f;
        EXPECT_NEAR(GlyphOf(rec, 3).radius, mercury, 1e-6) << c.what;
    }
}

TEST_F(WheelTest, SunStaysAtItsRadiusAndKetuIsNotPushedByRahu)
{
    SpreadBodies(2);
    core::ChartState& s = core::Chart();
    s.Sun = 30; // lower half
    s.Venus = 32; // near the Sun: pushed, lower half
    // Rahu and Ketu moved next to each other: Ketu is still not tested against Rahu.
    s.Rahu = 82; // lower half, 4 degrees from Uranus: pushed
    s.Ketu = 80; // lower half, at least 6 degrees from every body but Rahu
    const auto& rec = DrawnWheel()->Surface()->Recording();
    EXPECT_NEAR(GlyphOf(rec, 1).radius, 1.1f, 1e-6);
    EXPECT_NEAR(GlyphOf(rec, 4).radius, 1.13f, 1e-6);
    EXPECT_NEAR(GlyphOf(rec, 15).radius, 1.13f, 1e-6);
    EXPECT_NEAR(GlyphOf(rec, 16).radius, 1.05f, 1e-6);
}

TEST_F(WheelTest, GetRadTakesTheHalfOfTheScreenAngle)
{
    CirChart wheel;
    struct Case {
        double angle, x, y;
        float radius;
    };
    for (const Case& c : { Case { 90.5, 10, 15, 1.2f }, Case { 90.5, 10, 16, 1.12f },
             Case { 180, 0, 0, 1.2f }, Case { 180.5, 0, 0, 1.13f }, Case { 270.5, 0, 20, 1.05f },
             Case { 360, 359, 2, 1.05f }, Case { 0, 2, 359, 1.12f } }) {
        EXPECT_EQ(wheel.GetRad(c.angle, c.x, c.y), c.radius) << c.angle << " " << c.x << " " << c.y;
        EXPECT_EQ(wheel.Rad, c.radius);
        EXPECT_EQ(wheel.A, c.x - c.y);
    }
    // The far radius of the upper half is the threshold itself, not above it.
    EXPECT_FALSE(wheel.GetRad(45, 0, 100) > 1.12f);
}

TEST_F(WheelTest, BodyPointsLieOnTheirLongitudesWhateverTheGlyphRadius)
{
    SpreadBodies(5);
    core::ChartState& s = core::Chart();
    s.Asc = 123;
    s.Jupiter = s.Mars; // same longitude: the glyph moves out, the point stays
    CirChart* wheel = DrawnWheel();
    for (int k = 1; k <= core::kBodyCount; ++k) {
        const charts::WheelPoint& p = wheel->planetPoints[k - 1];
        EXPECT_NEAR(Radius(p.X, p.Y), 0.98, 1e-12) << "body " << k;
        EXPECT_NEAR(AngleOf(p.X, p.Y), core::Norm360(s.Asc - s.NatalLon(k)), 1e-9) << "body " << k;
    }
    EXPECT_EQ(wheel->planetPoints[5].X, wheel->planetPoints[4].X);
    EXPECT_EQ(wheel->planetPoints[5].Y, wheel->planetPoints[4].Y);
    const auto& rec = wheel->Surface()->Recording();
    EXPECT_GT(GlyphOf(rec, 6).radius, GlyphOf(rec, 5).radius);
}

TEST_F(WheelTest, InformationBlockRowsAndHeader)
{
    core::ChartState& s = core::Chart();
    SpreadBodies(40);
    s.Sun = 95.5; // Cancer 5°30'
    s.Moon = 29.999; // Aries 29°59'
    s.Mercury = 200.25; // Libra
    s.Venus = 360; // a full turn is 0 Aries, not Libra left by the row before
    s.Vaksya = 345.25;
    s.HouseSysName = "Плацид";
    s.AyanamsaName = " Лахири";
    s.AyanamsaDeg = 23.8534;
    shell::MainWindow().SetPanel(1, QStringLiteral("Иванов (Натал)"));
    shell::MainWindow().SetPanel(2, QStringLiteral("Москва 55:45 37:30   05-07-2024 14:03"));
    const auto& rec = DrawnWheel()->Surface()->Recording();

    struct Text {
        const char* text;
        double x, y;
        bool lineFeed;
    };
    for (const Text& t : { Text { "Иванов (Натал)", 50, 50, true },
             Text { "Москва 55:45 37:30   05-07-2024 14:03", 50, 250, true },
             Text { "Дома: Плацид", 50, 450, false },
             Text { "Айанамса:  Лахири  23.85°", 50, 650, false },
             Text { "05°30'", 250, 1050, false }, Text { "29°59'", 250, 1250, false },
             Text { "00°00'", 250, 1650, false }, Text { "15°15'", 250, 4250, false } }) {
        const auto found = Prints(rec, QString::fromUtf8(t.text));
        ASSERT_EQ(found.size(), 1u) << t.text;
        EXPECT_EQ(found[0].x1, t.x) << t.text;
        EXPECT_EQ(found[0].y1, t.y) << t.text;
        EXPECT_EQ(found[0].lineFeed, t.lineFeed) << t.text;
        EXPECT_EQ(found[0].fontSize, 8) << t.text;
    }
    EXPECT_EQ(Prints(rec, "05°30'")[0].fontName, "Arial");
    EXPECT_EQ(Prints(rec, "Дома: Плацид")[0].fontName, "Arial Cyr");

    struct Glyph {
        const char* text;
        double x, y;
    };
    for (const Glyph& g : { Glyph { "A", 50, 1000 }, Glyph { "T", 750, 1000 },
             Glyph { "Q", 750, 1200 }, Glyph { "W", 750, 1400 }, Glyph { "Q", 750, 1600 },
             Glyph { "}", 50, 4200 }, Glyph { "\\", 750, 4200 } }) {
        bool seen = false;
        for (const DrawOp& op : Prints(rec, QString::fromLatin1(g.text), platform::kGlyphFont))
            seen = seen || (op.x1 == g.x && op.y1 == g.y);
        EXPECT_TRUE(seen) << g.text << " at " << g.x << ", " << g.y;
    }
}

TEST_F(WheelTest, TropicalAyanamsaLineEndsInBlankZero)
{
    core::Chart().AyanamsaName = " Айанамса не учитывается";
    core::Chart().AyanamsaDeg = 0;
    const auto& rec = DrawnWheel()->Surface()->Recording();
    EXPECT_EQ(Prints(rec, "Айанамса:  Айанамса не учитывается  0°").size(), 1u);
}

// An ayanamsa within a few thousandths of a degree of 0 (the centuries when it changes sign): its
// number text has an exponent, and six characters of that would read as another angle.
TEST_F(WheelTest, AnAyanamsaNearZeroIsCutFromItsPlainDecimals)
{
    const struct {
        double degrees;
        const char* line;
    } cases[]
        = { { 3.2e-05, "Айанамса:  Лахири  .0000°" }, { -4.5e-05, "Айанамса:  Лахири -.0000°" } };
    for (const auto& c : cases) {
        core::Chart().AyanamsaName = " Лахири";
        core::Chart().AyanamsaDeg = c.degrees;
        const auto& rec = DrawnWheel()->Surface()->Recording();
        EXPECT_EQ(Prints(rec, c.line).size(), 1u) << c.degrees;
    }
}

} // namespace
