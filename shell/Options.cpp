#include "shell/Options.h"

#include "core/ChartState.h"
#include "core/NumberText.h"
#include "platform/Colors.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Dispatch.h"
#include "shell/Help.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace shell {

namespace {

const char* const kRangeMessage = "Широта может быть задана в диапазоне -90 - 90";
const char* const kRangeTitle = "Некорректное значение";
constexpr int kHelpTopic = 79;

struct HouseDef {
    const char* name;
    const char* caption;
    int code;
    int afetikaMode;
    int column; // 0 left, 1 right; -1 not shown
    const char* group;
};

// In the order they stand on the page, column by column.
constexpr HouseDef kHouses[] = {
    { "optPlacid", "Плацид", 1, 1, 0, "Классические" },
    { "optBrahmag", "Джамаспа", 3, 2, 0, nullptr },
    { "optKoch", "Кох", 30, 1, 0, nullptr },
    { "optPorphiry", "Порфирий", 2, 1, 0, nullptr },
    { "optTopo", "Топоцентрическая", 8, 1, 0, nullptr },
    { "optLagna", "Равнодомная от ASC", 13, 1, 0, nullptr },
    { "optAlcab", "Алькабиси", 5, 1, 0, nullptr },
    { "optRegio", "Региомонтан", 6, 1, 0, nullptr },
    { "optHorizont", "Горизонтальная", 9, 1, 0, nullptr },
    { "optCosmogramma", "Космограмма", 20, 0, 0, nullptr },
    { "optMed", "Медицинская Глобы", 11, 3, 1, "Специальные" },
    { "optCamp", "Мунданная (Кампанус)", 12, 1, 1, nullptr },
    { "optPodvodny", "Подводного", 17, 1, 1, nullptr },
    { "optMoon", "Лунная", 10, 2, 1, nullptr },
    { "optKutalev", "Куталева", 16, 1, -1, nullptr },
    { "optGoklen", "Сектора Гоклена", 31, 1, -1, nullptr },
    { "optGarga", "Парашары Муни", 14, 1, 1, "Ведические" },
    { "optMC", "Равнодомная от МС", 15, 1, 1, "Полярные" },
    { "optMorin", "Моринус", 7, 1, 1, nullptr },
};

// Options the polar rule disables beyond 66 degrees of latitude.
constexpr int kPolarDisabled[] = { 13, 14, 1, 2, 3, 11, 10, 8 };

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

struct ClassDef {
    const char* name;
    const char* caption;
    int markerLeftTwips;
};
constexpr ClassDef kClasses[Options::kClassCount] = {
    { "picRed", "Красные", 1035 },
    { "picBlack", "Черные", 2220 },
    { "picGreen", "Зеленые", 3360 },
    { "picBlue", "Синие", 4500 },
};

struct MapBodyDef {
    const char* caption;
    const char* natalName;
    std::int32_t natalColor;
    const char* secondName;
    std::int32_t secondColor;
};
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

const char* const kMapFromDesign = "80";
const char* const kMapToDesign = "-80";

void PaintButton(QPushButton* button, std::int32_t color)
{
    button->setProperty("backColor", color);
    button->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(platform::ToQColor(color).name()));
}

std::int32_t ButtonColor(const QPushButton* button)
{
    return button->property("backColor").toInt();
}

QString AppFolder()
{
    return QString::fromStdString(core::Chart().AppPath);
}

// TextValue of a field or label that the user or the settings file may fill with a number beyond
// any double: such a number counts as an infinity of its sign instead of raising, so a handler
// of this window never fails on a text.
double FieldValue(const QString& text)
{
    try {
        return platform::TextValue(text);
    } catch (const std::overflow_error&) {
        const auto sign = std::find_if(
            text.begin(), text.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
        const double huge = std::numeric_limits<double>::infinity();
        return sign != text.end() && *sign == u'-' ? -huge : huge;
    }
}

// An option code read from a text; a number beyond the whole numbers names no option.
int OptionCode(const QString& text)
{
    const double v = FieldValue(text);
    return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0;
}

// A colour component as the colour functions take it: whole, 0 to 255.
int Component(const QString& text)
{
    return static_cast<int>(std::lround(std::clamp(FieldValue(text), 0.0, 255.0)));
}

} // namespace

// A colour box whose background colour is the class colour the aspect tests read.
class ColorSwatch : public QLabel {
public:
    ColorSwatch(int cls, Options* owner)
        : cls_(cls)
        , owner_(owner)
    {
        setFixedSize(60, 40);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        SetColor(0);
    }
    void SetColor(std::int32_t color)
    {
        color_ = color;
        QPalette p = palette();
        p.setColor(QPalette::Window, platform::ToQColor(color));
        setPalette(p);
    }
    std::int32_t Color() const { return color_; }

protected:
    void mousePressEvent(QMouseEvent*) override { owner_->SwatchClick(cls_); }

private:
    int cls_;
    Options* owner_;
    std::int32_t color_ = 0;
};

Options::Options()
    : platform::Dialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Опции"));
    // Closing through the frame unloads the window: unsaved changes are gone and the next read
    // of a setting loads the file again.
    SetUnloadOnClose();
    platform::CentreOnFirstShow(this);
    setAttribute(Qt::WA_DeleteOnClose, false);

    setMinimumWidth(620);
    auto* layout = new QVBoxLayout(this);
    tabOpt = new QTabWidget(this);
    tabOpt->setObjectName(QStringLiteral("tabOpt"));
    layout->addWidget(tabOpt);

    txtHome = new QLineEdit(QStringLiteral("1"), this);
    txtAyanam = new QLineEdit(QStringLiteral("1"), this);
    txtChar = new QLineEdit(QStringLiteral("1"), this);
    lblColId = new QLabel(this);
    for (QWidget* hidden : { static_cast<QWidget*>(txtHome), static_cast<QWidget*>(txtAyanam),
             static_cast<QWidget*>(txtChar), static_cast<QWidget*>(lblColId) })
        hidden->hide();

    BuildHousesPage();
    BuildAyanamsaPage();
    BuildChartPage();
    BuildColorsPage();
    BuildMapPage();

    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnSave = new QPushButton(QStringLiteral("Сохранить"), this);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    // OK is the cancel button: Esc hides the window with the settings in force.
    SetCancelButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_Click(); });
}

void Options::BuildHousesPage()
{
    auto* page = new QWidget();
    auto* frHouses = new QGroupBox(page);
    frHouses->setObjectName(QStringLiteral("frHouses"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frHouses);
    auto* grid = new QHBoxLayout(frHouses);
    QVBoxLayout* columns[2] = { new QVBoxLayout(), new QVBoxLayout() };
    grid->addLayout(columns[0]);
    grid->addLayout(columns[1]);

    std::size_t i = 0;
    for (const HouseDef& def : kHouses) {
        auto* button = new QRadioButton(QString::fromUtf8(def.caption), frHouses);
        button->setObjectName(QString::fromUtf8(def.name));
        if (def.column < 0) {
            button->hide();
        } else {
            if (def.group) {
                auto* label = new QLabel(QString::fromUtf8(def.group), frHouses);
                QFont f = label->font();
                f.setBold(true);
                label->setFont(f);
                columns[def.column]->addWidget(label);
            }
            columns[def.column]->addWidget(button);
        }
        houseOptions_[i++] = { def.code, def.afetikaMode, button };
        const int code = def.code;
        const int mode = def.afetikaMode;
        connect(button, &QRadioButton::toggled, this, [this, code, mode](bool on) {
            if (!on)
                return;
            txtHome->setText(QString::number(code));
            core::Chart().AfetikaMode = static_cast<std::int16_t>(mode);
        });
    }
    columns[0]->addStretch();
    columns[1]->addStretch();
    HouseOption(1)->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Дома"));
}

void Options::BuildAyanamsaPage()
{
    auto* page = new QWidget();
    auto* frame = new QGroupBox(QStringLiteral("Вид айанамсы"), page);
    frame->setObjectName(QStringLiteral("frAyan"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    auto* box = new QVBoxLayout(frame);
    optTropical = new QRadioButton(QStringLiteral("Тропический зодиак (отсутствует)"), frame);
    optNalini = new QRadioButton(QStringLiteral("По Лахири - Налини-Кантхе"), frame);
    optAquarius = new QRadioButton(QStringLiteral("По Раману"), frame);
    optGauranga = new QRadioButton(QStringLiteral("По Фейгану - Брэдли"), frame);
    int code = 1;
    for (QRadioButton* b : { optTropical, optNalini, optAquarius, optGauranga }) {
        box->addWidget(b);
        const int c = code++;
        connect(b, &QRadioButton::toggled, this, [this, c](bool on) {
            if (on)
                txtAyanam->setText(QString::number(c));
        });
    }
    optTropical->setObjectName(QStringLiteral("optTropical"));
    optNalini->setObjectName(QStringLiteral("optNalini"));
    optAquarius->setObjectName(QStringLiteral("optAquarius"));
    optGauranga->setObjectName(QStringLiteral("optGauranga"));
    optTropical->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Айанамса"));
}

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
                txtChar->setText(QString::number(code));
        });
    }
    chartOptions_[0]->setChecked(true);
    tabOpt->addTab(page, QStringLiteral("Вид карты"));
}

void Options::BuildColorsPage()
{
    auto* page = new QWidget();
    auto* frame = new QGroupBox(QStringLiteral("Аспекты"), page);
    frame->setObjectName(QStringLiteral("frAsp"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kClassCount; ++k) {
        auto* caption = new QLabel(QString::fromUtf8(kClasses[k].caption), frame);
        swatches_[k] = new ColorSwatch(k, this);
        swatches_[k]->setObjectName(QString::fromUtf8(kClasses[k].name));
        grid->addWidget(caption, 0, k, Qt::AlignHCenter);
        grid->addWidget(swatches_[k], 1, k, Qt::AlignHCenter);
        for (int c = 0; c < 3; ++c) {
            auto* label = new QLabel(this);
            label->hide();
            components_[k][c] = label;
        }
    }
    imgPoint_ = new QLabel(QStringLiteral("▲"), frame);
    imgPoint_->setObjectName(QStringLiteral("imgPoint"));
    grid->addWidget(imgPoint_, 2, 0, Qt::AlignHCenter);

    const char* captions[3]
        = { "Красная составляющая", "Зеленая составляющая", "Синяя составляющая" };
    QSlider** sliders[3] = { &sldRed, &sldGreen, &sldBlue };
    for (int c = 0; c < 3; ++c) {
        auto* label = new QLabel(QString::fromUtf8(captions[c]), page);
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setValue(0);
        *sliders[c] = slider;
        pageLayout->addWidget(label);
        pageLayout->addWidget(slider);
        connect(slider, &QSlider::valueChanged, this, [this, c](int v) { SliderChange(c, v); });
    }
    sldRed->setObjectName(QStringLiteral("sldRed"));
    sldGreen->setObjectName(QStringLiteral("sldGreen"));
    sldBlue->setObjectName(QStringLiteral("sldBlue"));
    pageLayout->addStretch();
    tabOpt->addTab(page, QStringLiteral(" Настройка цветов"));
}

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
        connect(natalLineButtons_[b], &QPushButton::clicked, this,
            [this, b] { LineColorClick(b + 1, false); });
        connect(secondLineButtons_[b], &QPushButton::clicked, this,
            [this, b] { LineColorClick(b + 1, true); });
    }

    auto* table = new QGroupBox(QStringLiteral("Таблица астрокартограммы"), page);
    table->setObjectName(QStringLiteral("Frame2"));
    pageLayout->addWidget(table);
    auto* grid = new QGridLayout(table);
    txtFrom = new QLineEdit(QString::fromUtf8(kMapFromDesign), table);
    txtTo = new QLineEdit(QString::fromUtf8(kMapToDesign), table);
    sldStep = new QSlider(Qt::Horizontal, table);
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
    connect(txtFrom, &QLineEdit::textChanged, this, [this] { txtFrom_Change(); });
    connect(txtTo, &QLineEdit::textChanged, this, [this] { txtTo_Change(); });
    tabOpt->addTab(page, QStringLiteral(" Астрокартография"));
}

void Options::Form_Load()
{
    setWindowIcon(NewHoro::Instance().windowIcon());
    const QString path = QDir(AppFolder()).filePath(QString::fromUtf8(kSettingsFile));
    // A missing or short file is no error: missing lines count as empty.
    const platform::TextReadResult file = platform::ReadTextFile(path, platform::CodePage::Cp1251);
    auto line = [&](int n) -> QString {
        return file.ok && n < static_cast<int>(file.lines.size()) ? file.lines[n] : QString();
    };
    QString home = line(0);
    txtHome->setText(home.isEmpty() ? QStringLiteral("1") : home);
    SetHome(OptionCode(txtHome->text()));
    QString ayanam = line(1);
    txtAyanam->setText(ayanam.isEmpty() ? QStringLiteral("1") : ayanam);
    SetOptAyanam(OptionCode(txtAyanam->text()));
    QString chart = line(2);
    txtChar->setText(chart.isEmpty() ? QStringLiteral("1") : chart);
    SetCharMode(OptionCode(txtChar->text()));
    for (int k = 0; k < kClassCount; ++k) {
        lblColId->setText(platform::NumberText(k));
        for (int c = 0; c < 3; ++c)
            SetComponentText(k, c, line(3 + 3 * k + c));
    }
}

QRadioButton* Options::HouseOption(int code) const
{
    for (const auto& row : houseOptions_)
        if (row.code == code)
            return row.button;
    return nullptr;
}

void Options::SetHome(int code)
{
    for (const auto& row : houseOptions_) {
        if (row.code != code)
            continue;
        // Selecting runs the click even when the option is already on.
        row.button->setChecked(true);
        txtHome->setText(QString::number(row.code));
        core::Chart().AfetikaMode = static_cast<std::int16_t>(row.afetikaMode);
        return;
    }
}

void Options::SetOptAyanam(int code)
{
    QRadioButton* buttons[] = { optTropical, optNalini, optAquarius, optGauranga };
    if (code >= 1 && code <= 4)
        buttons[code - 1]->setChecked(true);
}

void Options::SetCharMode(int code)
{
    for (std::size_t i = 0; i < chartOptions_.size(); ++i)
        if (kCharts[i].code == code)
            chartOptions_[i]->setChecked(true);
}

void Options::ApplyPolarRule(bool polar)
{
    if (polar) {
        SetHome(15);
        HouseOption(1)->setChecked(false);
    }
    for (int code : kPolarDisabled)
        HouseOption(code)->setEnabled(!polar);
}

void Options::ApplyTransitPolarRule(bool polar)
{
    constexpr int kTransitPolarDisabled[] = { 13, 14, 1, 2 };
    for (int code : kTransitPolarDisabled)
        HouseOption(code)->setEnabled(!polar);
    SetHome(polar ? 15 : 1);
}

bool Options::HouseOptionEnabled(int code) const
{
    const QRadioButton* b = HouseOption(code);
    return b && b->isEnabled();
}

bool Options::HouseOptionChecked(int code) const
{
    const QRadioButton* b = HouseOption(code);
    return b && b->isChecked();
}

void Options::SetPage(int page)
{
    tabOpt->setCurrentIndex(page);
}
int Options::Page() const
{
    return tabOpt->currentIndex();
}

QString Options::HouseCodeText() const
{
    return txtHome->text();
}
QString Options::AyanamsaCodeText() const
{
    return txtAyanam->text();
}
QString Options::ChartCodeText() const
{
    return txtChar->text();
}

int Options::AyanamsaOption() const
{
    if (optTropical->isChecked())
        return 1;
    if (optNalini->isChecked())
        return 2;
    if (optAquarius->isChecked())
        return 3;
    if (optGauranga->isChecked())
        return 4;
    return 0;
}

std::int32_t Options::ClassColor(int cls) const
{
    return swatches_.at(cls)->Color();
}

std::int32_t Options::MapLineColor(int body, bool secondSet) const
{
    const auto& buttons = secondSet ? secondLineButtons_ : natalLineButtons_;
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

QString Options::ComponentText(int cls, int component) const
{
    return components_.at(cls).at(component)->text();
}

void Options::SetComponentText(int cls, int component, const QString& text)
{
    QLabel* label = components_.at(cls).at(component);
    label->setText(text);
    // Any change of a component recolours the class named by lblColId.
    Recolour();
}

void Options::Recolour()
{
    const int cls = OptionCode(lblColId->text());
    if (cls < 0 || cls >= kClassCount)
        return;
    int rgb[3];
    for (int c = 0; c < 3; ++c)
        rgb[c] = Component(components_[cls][c]->text());
    swatches_[cls]->SetColor(rgb[0] + 256 * rgb[1] + 65536 * rgb[2]);
}

void Options::SwatchClick(int cls)
{
    lblColId->setText(platform::NumberText(cls));
    // Moving a slider writes its value back into the class's label, as a slider change does.
    QSlider* sliders[3] = { sldRed, sldGreen, sldBlue };
    int values[3];
    for (int c = 0; c < 3; ++c)
        values[c] = Component(ComponentText(cls, c));
    for (int c = 0; c < 3; ++c)
        sliders[c]->setValue(values[c]);
    // The marker stands under the swatch being edited.
    if (auto* grid = qobject_cast<QGridLayout*>(swatches_[cls]->parentWidget()->layout())) {
        grid->removeWidget(imgPoint_);
        grid->addWidget(imgPoint_, 2, cls, Qt::AlignHCenter);
    }
    imgPoint_->setProperty("markerLeftTwips", kClasses[cls].markerLeftTwips);
}

void Options::SliderChange(int component, int value)
{
    const int cls = OptionCode(lblColId->text());
    if (cls < 0 || cls >= kClassCount)
        return;
    SetComponentText(cls, component, platform::NumberText(value));
}

void Options::LineColorClick(int body, bool secondSet)
{
    auto& buttons = secondSet ? secondLineButtons_ : natalLineButtons_;
    QPushButton* button = buttons.at(static_cast<std::size_t>(body - 1));
    platform::CommonDialog dlgColor;
    dlgColor.SetColor(static_cast<platform::Color>(ButtonColor(button)));
    if (dlgColor.ShowColor())
        PaintButton(button, static_cast<std::int32_t>(dlgColor.Color()));
}

void Options::txtFrom_Change()
{
    const double v = FieldValue(txtFrom->text());
    if (v < -90 || v > 90) {
        platform::MsgBox(QString::fromUtf8(kRangeMessage), platform::MsgButtons::OK,
            platform::MsgIcon::Information, QString::fromUtf8(kRangeTitle));
        txtFrom->setText(QString::fromUtf8(kMapFromDesign));
    }
}

void Options::txtTo_Change()
{
    const double v = FieldValue(txtTo->text());
    if (v < -90 || v > 90) {
        platform::MsgBox(QString::fromUtf8(kRangeMessage), platform::MsgButtons::OK,
            platform::MsgIcon::Information, QString::fromUtf8(kRangeTitle));
        txtTo->setText(QString::fromUtf8(kMapToDesign));
    }
}

void Options::btnOK_Click()
{
    hide();
}

bool Options::btnSave_Click()
{
    QStringList lines;
    lines << txtHome->text() << txtAyanam->text() << txtChar->text();
    for (int k = 0; k < kClassCount; ++k)
        for (int c = 0; c < 3; ++c)
            lines << ComponentText(k, c);
    const QString path = QDir(AppFolder()).filePath(QString::fromUtf8(kSettingsFile));
    const platform::TextWriteResult result = platform::WriteTextFile(path, lines);
    if (!result.ok) {
        // The window stays open with its values so nothing the user set is lost.
        ReportWriteFailure(QStringLiteral("Не удалось сохранить настройки в файл ") + path
            + QStringLiteral(": ") + result.error);
        return false;
    }
    if (result.lossy)
        WarnLossyWrite(path, this);
    hide();
    return true;
}

void Options::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

} // namespace shell
