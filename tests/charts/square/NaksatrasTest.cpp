// The lunar-mansion table opened for a natal chart, and the mansion texts it shows.

#include "SquareFixture.h"

#include "charts/square/Naksatras.h"

#include <QLocale>

namespace {

class NaksatrasTest : public SquareTest {
protected:
    void SetUp() override
    {
        SquareTest::SetUp();
        ASSERT_NE(Open(Person("Москва", "1980", "14"), shell::kNorthIndian), nullptr);
    }
};

} // namespace

TEST_F(NaksatrasTest, MansionTextsCutFromPlainDecimalText)
{
    const struct {
        double lon;
        const char* text;
    } cases[] = {
        { 0, "1 Ашвини 0%" }, { 20, "2 Бхарани 50.0037%" }, { 123.5, "10 Магха 26.2731%" },
        { 6.6665, "1 Ашвини 50%" }, { 359.995, "27 Ревати 100.030%" },
        { 0.000001, "1 Ашвини 0.00000%" }, // not "7.50018E-06"
    };
    for (const auto& c : cases)
        EXPECT_EQ(charts::NakshatraText(c.lon), QString::fromUtf8(c.text)) << c.lon;
    EXPECT_EQ(charts::AyanamsaLine(0), "Айанамса: 0");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(charts::NakshatraText(20), "2 Бхарани 50,0037%");
    QLocale::setDefault(QLocale::c());
}

TEST_F(NaksatrasTest, MansionTableListsTheNatalBodiesUnderTheStatusTitle)
{
    core::ChartState& s = core::Chart();
    s.Moon = 123.5;
    s.Vaksya = 20;
    shell::MainWindow().SetPanel(1, QStringLiteral("Москва Транзит"));
    charts::ShowNaksatras();
    charts::Naksatras* table = nullptr;
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* t = qobject_cast<charts::Naksatras*>(w))
            table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), "Накшатры Москва");
    EXPECT_EQ(table->Text("lblName", 0), "Москва Транзит");
    EXPECT_EQ(table->Text("lblCoordMode", 0), "Айанамса: 0");
    EXPECT_EQ(table->Text("lblMoonP", 0), "10 Магха 26.2731%");
    EXPECT_EQ(table->Text("lblVaksyaP", 0), "2 Бхарани 50.0037%");
    EXPECT_EQ(table->Text("lblSunP", 0), charts::NakshatraText(s.Sun));
    // The glyphs stand level with their rows, the gap before Lilith kept.
    EXPECT_EQ(table->CellOf("lblGlyph", 17).text, "}");
    EXPECT_EQ(table->CellOf("lblGlyph", 13).place.top, 4320);
    EXPECT_EQ(table->CellOf("lblKetuP", 0).place.top, 5000);
    EXPECT_EQ(table->CellOf("lblGlyph", 1).style.fontSize, 12);
}
