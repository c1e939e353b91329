/*
 * Builds the chart-picture tab from the kCharts table, with one radio button per row, and writes a
 * row's code into txtChar when its button turns on. chartOptions_ holds the buttons in table
 * order, and SetCharMode relies on that order to find a button by its kCharts code. A button is
 * disabled when HasChartWindow reports no natal window for its code.
 */
#include "shell/Options.h"

#include "shell/Dispatch.h"
#include "shell/Door.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// One row of the chart tab: the button's object name, its caption, the code it writes to txtChar,
// and whether it is laid out or hidden.
struct ChartDef {
    const char* name;
    const char* caption;
    int code;
    bool visible;
};
// Shown from the top in this order; the plain linear option is not shown.
constexpr ChartDef kCharts[] = {
    { "optCirc", "Круглая", 1, true },
    { "optLinPros", "Линейная пространственная", 6, true },
    { "optEuro", "Прямоугольная Европейская", 3, true },
    { "optRasiN", "Ведическая Северная", 4, true },
    { "optRasiS", "Ведическая Южная", 5, true },
    { "optLinear", "Линейная", 2, false },
};

} // namespace

void Options::BuildChartPage()
{
    auto* page = new QWidget();
    auto* frame = new QGroupBox(QStringLiteral("Рисунок карты"), page);
    frame->setObjectName(QStringLiteral("frChartView"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    auto* box = new QVBoxLayout(frame);
    std::size_t i = 0;
    // The table position is the index into chartOptions_. The hidden row still gets a button, so
    // the indices stay aligned with kCharts.
    for (const ChartDef& def : kCharts) {
        auto* b = new QRadioButton(QString::fromUtf8(def.caption), frame);
        b->setObjectName(QString::fromUtf8(def.name));
        if (def.visible)
            box->addWidget(b);
        else
            b->hide();
        // A picture whose natal window is not part of the program yet cannot be chosen.
        b->setEnabled(HasChartWindow(ChartKind::Natal, def.code));
        chartOptions_[i++] = b;
        const int code = def.code;
        connect(b, &QRadioButton::toggled, this, [this, code](bool on) {
            if (on)
                RunGuarded(this, [this, code] { txtChar->setText(QString::number(code)); });
        });
    }
    // This is checked after its connection exists, so txtChar starts at the first row's code, 1.
    chartOptions_[0]->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Вид карты"));
}

void Options::SetCharMode(int code)
{
    // A code that matches no row leaves the current choice unchanged. The codes are distinct, so
    // at most one button is checked.
    for (std::size_t i = 0; i < chartOptions_.size(); ++i)
        if (kCharts[i].code == code)
            chartOptions_[i]->setChecked(true);
}

} // namespace shell
