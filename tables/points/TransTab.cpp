#include "tables/points/TransTab.h"

#include "shell/CommandIds.h"

namespace tables {

namespace {

// A full number text of a motion ("-.392012266731854") is some fifteen characters longer than
// the natal table's two decimals: the right column moves right to clear the left one's longest
// row, and the window grows to hold the right one's.
constexpr int kRightColumnShift = 600;

const TableDesign kDesign = {
    .caption = "Транзитные планеты",
    .clientWidthTwips = TransTab::kClientWidth,
    .clientHeightTwips = TransTab::kClientHeight,
    .outerWidthTwips = TransTab::kClientWidth,
    .outerHeightTwips = TransTab::kClientHeight,
    .icon = IconSource::MainWindow,
};

const PositionsVariant kSecond { shell::cmd::kTransTab, &kDesign, BodySet::Second, true,
    kRightColumnShift };

} // namespace

TransTab::TransTab()
    : PositionsTable(kSecond)
{
}

void ShowTransTab()
{
    TransTab::ShowDialog();
}

} // namespace tables
