#include "tables/dignity/Almuten.h"

#include "core/ChartState.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "shell/CommandIds.h"
#include "shell/Door.h"
#include "shell/NewHoro.h"
#include "tables/dignity/AlmutenEngine.h"
#include "tables/dignity/DignityControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstddef>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Альмутены домов",
    .clientWidthTwips = 3045,
    .clientHeightTwips = 4590,
    .outerWidthTwips = 3165,
    .outerHeightTwips = 5000,
    .icon = IconSource::MainWindow,
};

const char* const kHouseCaptions[12]
    = { "Asc", "II", "III", "Ic", "V", "VI", "Dsc", "VIII", "IX", "Mc", "XI", "XII" };
const char* const kHouseLabels[12] = { "lblAsc", "lblII", "lblIII", "lblIc", "lblV", "lblVI",
    "lblDsc", "lblVIII", "lblIX", "lblMc", "lblXI", "lblXII" };
const char* const kHouseCaptionLabel = "lblHouse";

struct ThirdColumn {
    const char* array;
    const char* header;
    int left;
};
const ThirdColumn kThirds[3] = {
    { "lblTret1", "Треть 1", 840 },
    { "lblTret2", "Треть 2", 1560 },
    { "lblTret3", "Треть 3", 2280 },
};

constexpr int kFirstRow = 360, kRowStep = 240;
constexpr int kThirdWidth = 585, kThirdHeight = 195;
constexpr double kPoints = 8.25;

int RowTop(int house)
{
    return kFirstRow + kRowStep * (house - 1);
}

QString Array(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

Almuten::Almuten()
    : TableWindow(kDesign)
{
    setObjectName(QString::fromLatin1(shell::cmd::kAlmuten));
    BuildControls();
    platform::SetUpChildWindow(this, nullptr, platform::ChildBorder::Sizable);
}

Almuten::~Almuten() = default;

void Almuten::BuildControls()
{
    const CellStyle plain { .transparent = true };
    const CellStyle glyph {
        .fontName = platform::kGlyphFont, .fontSize = kPoints, .transparent = true
    };
    for (int k = 1; k <= 12; ++k) {
        AddLabel(kHouseCaptionLabel, k - 1, { 240, RowTop(k), 360, 240 }, plain);
        SetText(kHouseCaptionLabel, k - 1, QString::fromLatin1(kHouseCaptions[k - 1]));
        AddLabel(Array(kHouseLabels[k - 1]), 0, { 600, RowTop(k), 240, 240 }, glyph);
    }
    for (const ThirdColumn& t : kThirds) {
        AddLabel(Array(t.array), 0, { t.left, 0, kThirdWidth, kThirdHeight }, plain);
        SetText(Array(t.array), 0, QString::fromUtf8(t.header));
    }
    frOpt
        = AddFrame(Client(), "frOpt", QString::fromUtf8("Определение"), { 120, 3360, 2535, 1095 });
    optGloba = AddOption(frOpt, "optGloba", "По Глобе", { 240, 240, 2175, 255 });
    optKefer = AddOption(frOpt, "optKefer", "Современное", { 240, 480, 2175, 255 });
    optMiddleAge = AddOption(frOpt, "optMiddleAge", "Средневековое", { 240, 720, 2175, 255 });
    connect(
        optGloba, &QRadioButton::clicked, this, shell::Guarded(this, [this] { optGloba_Click(); }));
    connect(
        optKefer, &QRadioButton::clicked, this, shell::Guarded(this, [this] { optKefer_Click(); }));
    connect(optMiddleAge, &QRadioButton::clicked, this,
        shell::Guarded(this, [this] { optMiddleAge_Click(); }));
}

void Almuten::Load()
{
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    ApplyOuterSize();
    // The thirds of the houses: copies of each column's header in the glyph font, in the row of
    // their house, hidden until the method "По Глобе" fills them.
    for (const ThirdColumn& t : kThirds) {
        for (int k = 1; k <= 12; ++k) {
            AddLabel(Array(t.array), k, { t.left, RowTop(k), kThirdWidth, kThirdHeight },
                { .fontName = platform::kGlyphFont, .fontSize = kPoints, .transparent = true });
            SetVisible(Array(t.array), k, false);
        }
    }
}

void Almuten::ShowHouses(const std::array<QString, 12>& glyphs)
{
    for (std::size_t k = 0; k < glyphs.size(); ++k)
        SetText(Array(kHouseLabels[k]), 0, glyphs[k]);
}

void Almuten::ShowThirds(bool visible)
{
    for (const ThirdColumn& t : kThirds)
        for (int k = 0; k <= 12; ++k)
            if (HasCell(Array(t.array), k))
                SetVisible(Array(t.array), k, visible);
}

void Almuten::AlmByKefer()
{
    ShowHouses(HouseAlmutens(AlmutenMethod::Modern));
}

void Almuten::AlmByMidAge()
{
    ShowHouses(HouseAlmutens(AlmutenMethod::Medieval));
}

void Almuten::AlmByGloba()
{
    ShowHouses(HouseAlmutens(AlmutenMethod::Globa));
}

QString Almuten::Tr1(double cusp)
{
    return FirstThird(cusp);
}

QString Almuten::Tr2(double cusp, double nextCusp, int house)
{
    return SecondThird(cusp, nextCusp, Text(Array(kThirds[0].array), house));
}

QString Almuten::Tr3(double cusp, int house)
{
    return ThirdThird(cusp, Text(Array(kThirds[1].array), house));
}

void Almuten::TretiDomov()
{
    core::ChartState& s = core::Chart();
    for (int k = 1; k <= 12; ++k) {
        const double cusp = s.Cusp(k);
        const double next = s.Cusp(k % 12 + 1);
        const auto put = [&](int column, const QString& glyph) {
            const QString array = Array(kThirds[column].array);
            SetText(array, k, glyph);
            SetVisible(array, k, true);
        };
        put(0, Tr1(cusp));
        put(1, Tr2(cusp, next, k));
        put(2, Tr3(cusp, k));
    }
}

void Almuten::optGloba_Click()
{
    AlmByGloba();
    for (const ThirdColumn& t : kThirds)
        SetVisible(Array(t.array), 0, true);
    TretiDomov();
}

void Almuten::optKefer_Click()
{
    AlmByKefer();
    ShowThirds(false);
}

void Almuten::optMiddleAge_Click()
{
    ShowThirds(false);
    AlmByMidAge();
}

} // namespace tables
