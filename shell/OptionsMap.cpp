/*
 * Builds the astrocartography tab: two columns of colour buttons, natal and transit, with one
 * button per body, plus a table of latitude bounds and a step. Each button keeps its colour as a
 * packed integer in a "backColor" property and shows it through a style sheet. Clicking a button
 * opens a colour dialog seeded with that value. The From and To fields are checked on every text
 * change and reset to their design values when they fall outside -90..90. Callers read the page
 * through MapLineColor, MapLatFrom, MapLatTo and MapLatStep, where body numbers are 1-based.
 */
#include "shell/Options.h"

#include "platform/Colors.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "shell/Door.h"
#include "shell/OptionsFields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

const char* const kRangeMessage = "Широта может быть задана в диапазоне -90 - 90";
const char* const kRangeTitle = "Некорректное значение";

// One body: its caption, the object names of its natal and transit buttons, and their default
// colours.
struct MapBodyDef {
    const char* caption;
    const char* natalName;
    std::int32_t natalColor;
    const char* secondName;
    std::int32_t secondColor;
};
// Packs a colour the same way the colour tab does. For example, Rgb(255, 128, 0) = 255 + 32768 =
// 33023.
constexpr std::int32_t Rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}
constexpr MapBodyDef kMapBodyDefs[Options::kMapBodies] = {
    { "Солнце ", "btnSunColor", Rgb(255, 128, 0), "btnTranSunColor", Rgb(255, 224, 192) },
    { "Луна ", "btnMoonColor", Rgb(128, 255, 128), "btnTranMoonColor", Rgb(192, 255, 192) },
    { "Меркурий ", "btnMercuryColor", Rgb(255, 255, 0), "btnTranMercuryColor", Rgb(255, 255, 192) },
    { "Венера ", "btnVenusColor", Rgb(255, 128, 128), "btnTranVenusColor", Rgb(255, 192, 192) },
    { "Марс ", "btnMarsColor", Rgb(192, 0, 0), "btnTranMarsColor", Rgb(192, 64, 0) },
    { "Юпитер ", "btnJupiterColor", Rgb(192, 192, 0), "btnTranJupiterColor", Rgb(255, 255, 192) },
    { "Сатурн ", "btnSaturnColor", Rgb(128, 128, 128), "btnTranSaturnColor", Rgb(224, 224, 224) },
    { "Уран", "btnUranColor", Rgb(255, 0, 255), "btnTranUranColor", Rgb(255, 192, 255) },
    { "Нептун ", "btnNeptunColor", Rgb(128, 128, 255), "btnTranNeptunColor", Rgb(192, 192, 255) },
    { "Плутон ", "btnPlutonColor", Rgb(0, 0, 128), "btnTranPlutonColor", Rgb(128, 255, 255) },
    { "Прозерпина ", "btnProserpinaColor", Rgb(128, 64, 0), "btnTranProserpinaColor",
        Rgb(192, 192, 192) },
    { "Хирон ", "btnChironColor", Rgb(0, 128, 0), "btnTranChironColor", Rgb(192, 255, 192) },
};

// These are the default texts of the From and To fields, and also the texts CheckLatitude puts
// back.
const char* const kMapFromDesign = "80";
const char* const kMapToDesign = "-80";

void PaintButton(QPushButton* button, std::int32_t color)
{
    // ButtonColor reads the colour back from this property, not from the style sheet.
    button->setProperty("backColor", color);
    button->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(platform::ToQColor(color).name()));
}

std::int32_t ButtonColor(const QPushButton* button)
{
    // A button with no backColor property yields 0, because an invalid QVariant converts to 0.
    return button->property("backColor").toInt();
}

// A latitude bound beyond the poles is refused: the field takes its design value back.
void CheckLatitude(QLineEdit* field, const char* design)
{
    // FieldValue turns numbers too large for a double into infinities, so they also fail the range
    // test.
    const double v = FieldValue(field->text());
    if (v < -90 || v > 90) {
        platform::MsgBox(QString::fromUtf8(kRangeMessage), platform::MsgButtons::OK,
            platform::MsgIcon::Information, QString::fromUtf8(kRangeTitle));
        // Setting the text from inside the textChanged handler emits textChanged again. The design
        // value is in range, so the second check passes without a message.
        field->setText(QString::fromUtf8(design));
    }
}

} // namespace

void Options::BuildMapPage()
{
    auto* page = new QWidget();
    auto* pageLayout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout();
    pageLayout->addLayout(top);
    auto* natal = new QGroupBox(QStringLiteral("Цвет линий (натал)"), page);
    natal->setObjectName(QStringLiteral("Frame1"));
    auto* second = new QGroupBox(QStringLiteral("Цвет линий (транзит)"), page);
    second->setObjectName(QStringLiteral("Frame3"));
    top->addWidget(natal);
    top->addWidget(second);
    auto* natalGrid = new QGridLayout(natal);
    auto* secondGrid = new QGridLayout(second);
    for (int b = 0; b < kMapBodies; ++b) {
        const MapBodyDef& def = kMapBodyDefs[b];
        natalGrid->addWidget(new QLabel(QString::fromUtf8(def.caption), natal), b, 0);
        secondGrid->addWidget(new QLabel(QString::fromUtf8(def.caption), second), b, 0);
        natalLineButtons_[b] = new QPushButton(natal);
        natalLineButtons_[b]->setObjectName(QString::fromUtf8(def.natalName));
        natalLineButtons_[b]->setFixedSize(40, 16);
        PaintButton(natalLineButtons_[b], def.natalColor);
        natalGrid->addWidget(natalLineButtons_[b], b, 1);
        secondLineButtons_[b] = new QPushButton(second);
        secondLineButtons_[b]->setObjectName(QString::fromUtf8(def.secondName));
        secondLineButtons_[b]->setFixedSize(40, 16);
        PaintButton(secondLineButtons_[b], def.secondColor);
        secondGrid->addWidget(secondLineButtons_[b], b, 1);
        // The handlers pass b + 1 because LineColorClick and MapLineColor take 1-based body
        // numbers.
        connect(natalLineButtons_[b], &QPushButton::clicked, this,
            Guarded(this, [this, b] { LineColorClick(b + 1, false); }));
        connect(secondLineButtons_[b], &QPushButton::clicked, this,
            Guarded(this, [this, b] { LineColorClick(b + 1, true); }));
    }

    auto* table = new QGroupBox(QStringLiteral("Таблица астрокартограммы"), page);
    table->setObjectName(QStringLiteral("Frame2"));
    pageLayout->addWidget(table);
    auto* grid = new QGridLayout(table);
    // The fields are created with their design text before the connections exist, so building the
    // page raises no range message.
    txtFrom = new QLineEdit(QString::fromUtf8(kMapFromDesign), table);
    txtTo = new QLineEdit(QString::fromUtf8(kMapToDesign), table);
    sldStep = new QSlider(Qt::Horizontal, table);
    // The slider counts tenths of a degree. MapLatStep divides by 10, so a value of 10 gives 1.0
    // and 3 gives 0.3.
    sldStep->setRange(1, 10);
    sldStep->setValue(10);
    grid->addWidget(new QLabel(QStringLiteral("От, град"), table), 0, 0);
    grid->addWidget(txtFrom, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("До, град"), table), 1, 0);
    grid->addWidget(txtTo, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Шаг, град."), table), 2, 0);
    auto* stepRow = new QHBoxLayout();
    stepRow->addWidget(new QLabel(QStringLiteral("0.1"), table));
    stepRow->addWidget(sldStep);
    stepRow->addWidget(new QLabel(QStringLiteral("1"), table));
    grid->addLayout(stepRow, 2, 1);
    // Every keystroke is checked. For example, typing "91" is refused at the second digit and the
    // field returns to "80".
    connect(txtFrom, &QLineEdit::textChanged, this, Guarded(this, [this] { txtFrom_Change(); }));
    connect(txtTo, &QLineEdit::textChanged, this, Guarded(this, [this] { txtTo_Change(); }));
    tabOpt->addTab(page, QStringLiteral(" Астрокартография"));
}

std::int32_t Options::MapLineColor(int body, bool secondSet) const
{
    const auto& buttons = secondSet ? secondLineButtons_ : natalLineButtons_;
    // at() throws for a body outside 1..kMapBodies.
    return ButtonColor(buttons.at(static_cast<std::size_t>(body - 1)));
}

double Options::MapLatFrom() const
{
    return FieldValue(txtFrom->text());
}

double Options::MapLatTo() const
{
    return FieldValue(txtTo->text());
}

double Options::MapLatStep() const
{
    return sldStep->value() / 10.0;
}

void Options::LineColorClick(int body, bool secondSet)
{
    auto& buttons = secondSet ? secondLineButtons_ : natalLineButtons_;
    QPushButton* button = buttons.at(static_cast<std::size_t>(body - 1));
    platform::CommonDialog dlgColor;
    dlgColor.SetColor(static_cast<platform::Color>(ButtonColor(button)));
    // The button is repainted only when ShowColor reports true; otherwise it keeps its colour.
    if (dlgColor.ShowColor())
        PaintButton(button, static_cast<std::int32_t>(dlgColor.Color()));
}

void Options::txtFrom_Change()
{
    CheckLatitude(txtFrom, kMapFromDesign);
}

void Options::txtTo_Change()
{
    CheckLatitude(txtTo, kMapToDesign);
}

} // namespace shell
