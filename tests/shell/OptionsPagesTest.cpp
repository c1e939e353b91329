// The settings window as the user sees it: its pages in order, the house options clicked one by
// one, the picture styles shown and hidden.

#include "common/ShellFixture.h"

#include "core/ChartState.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

using shell::Options;

// Uses the shell fixture unchanged. Each test's application folder is new and empty, so Options
// starts from its design values with no settings file.
class OptionsPagesTest : public ShellTest { };

TEST_F(OptionsPagesTest, PagesInTheirOrder)
{
    Options& o = Options::Instance();
    QStringList pages;
    for (int i = 0; i < o.tabOpt->count(); ++i)
        pages << o.tabOpt->tabText(i);
    // Joining the tab texts with '|' lets one comparison check their count, order and spelling,
    // including the leading blanks of the last two captions.
    EXPECT_EQ(pages.join('|').toStdString(),
        "Дома|Айанамса|Вид карты| Настройка цветов| Астрокартография");
}

TEST_F(OptionsPagesTest, EachHouseOptionClickedWritesItsCodeAndAfeticsMode)
{
    // Each case gives a radio button on the houses page, the code its click must put into txtHome,
    // and the AfetikaMode it must set in the chart state.
    struct Case {
        const char* option;
        const char* code;
        int afetika;
    } cases[] = {
        { "optPorphiry", "2", 1 },
        { "optBrahmag", "3", 2 },
        { "optAlcab", "5", 1 },
        { "optRegio", "6", 1 },
        { "optMorin", "7", 1 },
        { "optTopo", "8", 1 },
        { "optHorizont", "9", 1 },
        { "optMoon", "10", 2 },
        { "optMed", "11", 3 },
        { "optCamp", "12", 1 },
        { "optLagna", "13", 1 },
        { "optGarga", "14", 1 },
        { "optMC", "15", 1 },
        { "optPodvodny", "17", 1 },
        { "optCosmogramma", "20", 0 },
        { "optKoch", "30", 1 },
        { "optPlacid", "1", 1 },
    };
    Options& o = Options::Instance();
    o.show();
    // optPlacid comes last, so the loop ends back on code 1, the selection the window has without
    // a settings file.
    for (const Case& c : cases) {
        auto* option = o.findChild<QRadioButton*>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr) << c.option;
        // Every clickable house option must be visible on the first page.
        EXPECT_TRUE(option->isVisibleTo(o.tabOpt->widget(0))) << c.option;
        option->click();
        EXPECT_TRUE(option->isChecked()) << c.option;
        EXPECT_EQ(o.txtHome->text().toStdString(), c.code) << c.option;
        EXPECT_EQ(core::Chart().AfetikaMode, c.afetika) << c.option;
    }
    // Two systems come only from the settings file.
    for (const char* hidden : { "optKutalev", "optGoklen" }) {
        auto* option = o.findChild<QRadioButton*>(QString::fromLatin1(hidden));
        ASSERT_NE(option, nullptr) << hidden;
        EXPECT_FALSE(option->isVisibleTo(o.tabOpt->widget(0))) << hidden;
    }
}

TEST_F(OptionsPagesTest, PictureStylesShownInTheirOrderAndThePlainLinearHidden)
{
    Options& o = Options::Instance();
    o.tabOpt->setCurrentIndex(2);
    QWidget* page = o.tabOpt->widget(2);
    QStringList shown;
    QList<QRadioButton*> buttons = page->findChildren<QRadioButton*>();
    // findChildren order need not follow the layout, so the buttons are sorted by their top edge
    // mapped into the page, which is the order a user reads them.
    std::sort(buttons.begin(), buttons.end(), [page](QRadioButton* a, QRadioButton* b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    for (QRadioButton* b : buttons) {
        if (b->isVisibleTo(page))
            shown << b->text();
    }
    EXPECT_EQ(shown.join('|').toStdString(),
        "Круглая|Линейная пространственная|Прямоугольная Европейская|Ведическая "
        "Северная|Ведическая Южная");
    auto* linear = page->findChild<QRadioButton*>(QStringLiteral("optLinear"));
    ASSERT_NE(linear, nullptr);
    // optLinear exists but stays hidden. OptionsTest selects it only through picture code 2 in the
    // settings file.
    EXPECT_FALSE(linear->isVisibleTo(page));
}

} // namespace
