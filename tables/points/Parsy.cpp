#include "tables/points/Parsy.h"

#include "core/DegreeMath.h"
#include "platform/Forms.h"
#include "shell/Door.h"
#include "tables/points/BodyGrid.h"
#include "tables/points/PointBodies.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Парсы",
    .clientWidthTwips = 9480,
    .clientHeightTwips = 5490,
    .outerWidthTwips = 9600,
    .outerHeightTwips = 5910,
    .icon = IconSource::MainWindow,
};

// The list texts and the cusps they stand for (1 Asc .. 12), in list order.
constexpr std::array<const char*, 12> kCuspTexts
    = { "Asc", "II", "III", "Ic", "V", "VI", "Dsc", "VIII", "IX", "Mc", "XI", "XII" };
const char* const kPlusLabel = "Label16";
const char* const kMinusLabel = "Label17";

} // namespace

Parsy::Parsy()
    : TableWindow(kDesign)
{
    setObjectName(QStringLiteral("Parsy"));
    AddBodyGrid(*this);
    AddLabel(kPlusLabel, 0, { 240, 480, 120, 255 });
    SetText(kPlusLabel, 0, QStringLiteral("+"));
    AddLabel(kMinusLabel, 0, { 120, 600, 120, 255 });
    SetText(kMinusLabel, 0, QStringLiteral("-"));
    AddPrintImage({ 8955, 120, 240, 240 });

    lstCusp = new QComboBox(Client());
    lstCusp->setObjectName(QStringLiteral("lstCusp"));
    lstCusp->setEditable(true);
    lstCusp->setInsertPolicy(QComboBox::NoInsert);
    lstCusp->setGeometry(platform::TwipsToPixels(TwipsRect { 120, 120, 975, 315 }));
    SetUpFrame(platform::ChildBorder::Sizable);
}

bool Parsy::Load()
{
    const bool filled = Fill([this] {
        ApplyCaptionAndIcon(ChartName());
        for (const char* text : kCuspTexts)
            lstCusp->addItem(QString::fromLatin1(text));
        lstCusp->setCurrentIndex(0); // the design text "Asc"
        CalcParsy();
        ApplyOuterSize();
    });
    if (!filled)
        return false;
    // Connected once the list is filled: filling it changes its text, which must not compute the
    // table again.
    connect(lstCusp, &QComboBox::activated, this, shell::Guarded(this, [this] { CalcParsy(); }));
    connect(
        lstCusp, &QComboBox::editTextChanged, this, shell::Guarded(this, [this] { CalcParsy(); }));
    return true;
}

double Parsy::Pars(double base, double a, double b)
{
    return core::Norm360(base + a - b);
}

double Parsy::CuspBase(const QString& text)
{
    for (std::size_t k = 0; k < kCuspTexts.size(); ++k) {
        if (text == QLatin1String(kCuspTexts[k]))
            return core::Chart().Cusp(static_cast<int>(k) + 1);
    }
    return 0;
}

void Parsy::CalcParsy()
{
    const double base = CuspBase(lstCusp->currentText());
    FillBodyGrid(*this, [base](double a, double b) { return Pars(base, a, b); });
}

void ShowParsy()
{
    platform::Forms::Open(new Parsy, &Parsy::Load);
}

} // namespace tables
