#include "tables/dignity/AfeticsWindow.h"

#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "shell/CommandIds.h"
#include "shell/NewHoro.h"

#include <QLabel>
#include <QLineEdit>

#include <cstddef>
#include <vector>

namespace tables {

namespace {

using C = AfeticsCaption;

const AfeticsCaption kAfetCaptions[] = {
    { u"С", 480, 480, 375 },
    { u"О", 840, 480, 375 },
    { u"Э", 1200, 480, 375 },
    { u"Т1", 1560, 480, 375 },
    { u"Т2", 1920, 480, 375 },
    { u"Гр", 2280, 480, 375 },
    { u"Т", 2640, 480, 375 },
    { u"Д", 3000, 480, 375 },
    { u"S", 3480, 420, 375, C::Symbol, 9.75 },
    { u"+", 3840, 480, 375, C::Plain },
    { u"-", 4200, 480, 375, C::Plain },
    { u"Д/З", 4440, 480, 495 },
    { u"Доброта", 6360, 480, 975 },
    { u"Злоба", 6360, 2520, 975 },
    { u"A", 5160, 840, 375, C::Glyph },
    { u"B", 5160, 1200, 375, C::Glyph },
    { u"Asc", 5160, 1560, 375 },
    { u"Mc", 5160, 1920, 375 },
    { u".", 5160, 2280, 375, C::Glyph },
    { u"E", 5160, 2760, 375, C::Glyph },
    { u"G", 5160, 3120, 375, C::Glyph },
    { u"Dsc", 5160, 3480, 375 },
    { u"Ic", 5160, 3840, 375 },
    { u"/", 5160, 4200, 375, C::Glyph },
};

const AfeticsCaption kAfetBrhCaptions[] = {
    { u"С", 480, 480, 375 },
    { u"О", 840, 480, 375 },
    { u"Э", 1200, 480, 375 },
    { u"Гр", 1560, 480, 375 },
    { u"Т", 1920, 480, 375 },
    { u"Д", 2280, 480, 375 },
    { u"S", 2760, 420, 375, C::Symbol, 9.75 },
    { u"+", 3120, 480, 375, C::Plain },
    { u"-", 3480, 480, 375, C::Plain },
    { u"Д/З", 3720, 480, 495 },
    { u"Доброта", 5640, 360, 975, C::Arial, 9.75 },
    { u"Злоба", 5640, 2400, 975, C::Arial, 9.75 },
    { u"A", 4440, 600, 375, C::Glyph },
    { u"B", 4440, 960, 375, C::Glyph },
    { u"Asc", 4440, 1320, 375 },
    { u"Mc", 4440, 1680, 375 },
    { u".", 4440, 2040, 375, C::Glyph },
    { u"E", 4440, 2640, 375, C::Glyph },
    { u"G", 4440, 3000, 375, C::Glyph },
    { u"Dsc", 4440, 3360, 375 },
    { u"Ic", 4440, 3720, 375 },
    { u"/", 4440, 4080, 375, C::Glyph },
};

// Glyph-font letters 252 and 253: the parts of health and of illness.
const AfeticsCaption kMedAfetCaptions[] = {
    { u"С", 570, 640, 375 },
    { u"Гр", 930, 640, 375 },
    { u"Т", 1305, 640, 375 },
    { u"Д", 1650, 640, 375 },
    { u"О", 2010, 640, 375 },
    { u"Э", 2370, 640, 375 },
    { u"Тр", 2715, 640, 375 },
    { u"S", 3195, 600, 375, C::Symbol, 9.75 },
    { u"+", 3555, 660, 375, C::Plain },
    { u"-", 3915, 660, 375, C::Plain },
    { u"Д/З", 4155, 660, 495 },
    { u"Жребии ", 4530, 640, 705 },
    { u"Доброта", 6555, 640, 975 },
    { u"Злоба", 6555, 2680, 975 },
    { u"A", 5355, 880, 375, C::Glyph },
    { u"B", 5355, 1240, 375, C::Glyph },
    { u"VI", 5355, 1600, 375 },
    { u"A VI", 5355, 1960, 375 },
    { u"\u00fc", 5355, 2320, 375, C::Glyph },
    { u"E", 5355, 2920, 375, C::Glyph },
    { u"G", 5355, 3280, 375, C::Glyph },
    { u"XII", 5355, 3640, 375 },
    { u"A XII", 5355, 4000, 375 },
    { u"\u00fd", 5355, 4360, 375, C::Glyph },
    { u"\u00fc", 5730, 4780, 255, C::Glyph },
    { u"\u00fd", 5730, 5060, 255, C::Glyph },
};
const int kMedAfetParsTops[]
    = { 900, 1240, 1620, 1980, 2340, 2700, 3060, 3420, 3780, 4140, 4500, 4840 };

const char* const kRowLabels[kAfeticsPlanets]
    = { "lblSun1", "lblMoon1", "lblMercury1", "lblVenus1", "lblMars1", "lblJupiter1", "lblSaturn1",
          "lblUran1", "lblNeptun1", "lblPluton1", "lblProserpina1", "lblChiron1" };

const QString kSum = QStringLiteral("txtSum");
const QString kDob = QStringLiteral("txtDob");
const QString kZlo = QStringLiteral("txtZlo");
const QString kSum2 = QStringLiteral("txtSum2");
const QString kPars = QStringLiteral("txtPars");
const QString kName = QStringLiteral("lblName");
const QString kCaptionLabel = QStringLiteral("lblCaption");
const QString kZdorLabel = QStringLiteral("lblZdor");
const QString kBolLabel = QStringLiteral("lblBol");
const QString kArial = QStringLiteral("Arial");

constexpr int kStep = 360;
constexpr int kBoxWidth = 375;

QString Column(const char* prefix, std::size_t k)
{
    return QString::fromLatin1(prefix) + QString::number(k + 1);
}

} // namespace

namespace {

// What the three windows' layouts differ in. The rest follows from it: the row captions 240 twips
// left of the planet table and the chart name above them at the same left, the four totals 360
// twips apart, the malefic block 2040 below the benefic one, and the frame 120 twips wider and
// 690 taller than the client area.
struct AfeticsPlacement {
    const char* formName;
    const char* caption;
    int clientWidth, clientHeight;
    const AfeticsDescription* engine;
    int nameTop;
    int planetLeft, planetTop;
    int totalLeft; // txtSum
    int blockLeft, beneficTop;
    std::span<const AfeticsCaption> captions;
};

constexpr int kRowCaptionOffset = 240;
constexpr int kFrameWidth = 120, kFrameHeight = 690;
constexpr int kMaleficOffset = 2040;
constexpr int kNameWidth = 4000, kNameHeight = 260;

constexpr AfeticsLayout LayoutOf(const AfeticsPlacement& p, std::span<const int> parsTops = {},
    int parsLeft = 0, platform::TwipsRect zdor = {}, platform::TwipsRect bol = {})
{
    const int rowCaptionLeft = p.planetLeft - kRowCaptionOffset;
    return {
        .formName = p.formName,
        .design = { .caption = p.caption,
            .clientWidthTwips = p.clientWidth,
            .clientHeightTwips = p.clientHeight,
            .outerWidthTwips = p.clientWidth + kFrameWidth,
            .outerHeightTwips = p.clientHeight + kFrameHeight,
            .icon = IconSource::MainWindow },
        .engine = p.engine,
        .name = { rowCaptionLeft, p.nameTop, kNameWidth, kNameHeight },
        .rowCaptionLeft = rowCaptionLeft,
        .planetLeft = p.planetLeft,
        .planetTop = p.planetTop,
        .totalLefts
        = { p.totalLeft, p.totalLeft + kStep, p.totalLeft + 2 * kStep, p.totalLeft + 3 * kStep },
        .blockLeft = p.blockLeft,
        .beneficTop = p.beneficTop,
        .maleficTop = p.beneficTop + kMaleficOffset,
        .captions = p.captions,
        .parsTops = parsTops,
        .parsLeft = parsLeft,
        .zdor = zdor,
        .bol = bol,
    };
}

} // namespace

const AfeticsLayout kAfetLayout = LayoutOf({ shell::cmd::kAfet, "Афетика", 8385, 5280,
    &kStandardAfetics, 120, 480, 720, 3360, 5520, 720, kAfetCaptions });
const AfeticsLayout kAfetBrhLayout = LayoutOf({ shell::cmd::kAfetBrh, "Афетика по Брахмагупте",
    6780, 5145, &kBrahmaguptaAfetics, 120, 480, 720, 2640, 4800, 600, kAfetBrhCaptions });
const AfeticsLayout kMedAfetLayout
    = LayoutOf({ shell::cmd::kMedAfet, "Медицинская афетика", 8130, 5445, &kMedicalAfetics, 300,
                   555, 900, 3075, 5715, 880, kMedAfetCaptions },
        kMedAfetParsTops, 4515, { 5940, 4780, 1000, 260 }, { 5955, 5040, 1000, 260 });

AfeticsWindow::AfeticsWindow(const AfeticsLayout& layout)
    : TableWindow(layout.design)
    , layout_(layout)
    , engine_(*layout.engine)
{
    setObjectName(QString::fromLatin1(layout.formName));
    BuildControls();
    const std::vector<platform::MenuEntry> rows = {
        { 0, "mnuTable", "&Таблица" },
        { 1, "mnuTablePrint", "&Печать", [this] { mnuTablePrint_Click(); } },
    };
    BuildMenus(rows);
}

AfeticsWindow::~AfeticsWindow() = default;

void AfeticsWindow::BuildControls()
{
    const CellStyle arial { .fontName = kArial, .transparent = true };
    const CellStyle glyphField { .fontName = platform::kGlyphFont, .fontSize = 9 };
    const CellStyle total { .fontName = kArial, .fontSize = 9 };
    int k = 0;
    for (const AfeticsCaption& c : layout_.captions) {
        CellStyle style { .fontSize = c.points, .transparent = true };
        style.fontName = c.face == C::Arial ? kArial
            : c.face == C::Glyph            ? platform::kGlyphFont
            : c.face == C::Symbol           ? platform::kSymbolFont
                                            : style.fontName;
        AddLabel(kCaptionLabel, k, { c.left, c.top, c.width, 260 }, style);
        SetText(kCaptionLabel, k++, QString::fromUtf16(c.text));
    }
    AddLabel(kName, 0, layout_.name, arial);

    const AfeticsDescription& d = *layout_.engine;
    for (int r = 0; r < kAfeticsPlanets; ++r) {
        const int top = layout_.planetTop + kStep * r;
        const QString label = QString::fromLatin1(kRowLabels[r]);
        AddLabel(label, 0, { layout_.rowCaptionLeft, top, 255, 300 },
            { .fontName = platform::kGlyphFont, .fontSize = 9.75, .transparent = true });
        SetText(label, 0, QChar(u'A' + r));
        for (std::size_t c = 0; c < d.planetColumns.size(); ++c)
            AddField(Column("txtCol", c), r,
                { layout_.planetLeft + kStep * static_cast<int>(c), top, kBoxWidth, 360 },
                glyphField);
        const QString totals[4] = { kSum, kDob, kZlo, kSum2 };
        for (int t = 0; t < 4; ++t) {
            CellStyle style = total;
            if (t == 1)
                style.foreColor = kAfeticsPlusColor;
            if (t == 2)
                style.foreColor = kAfeticsMinusColor;
            AddField(totals[t], r, { layout_.totalLefts[t], top, kBoxWidth, 360 }, style);
        }
        if (!layout_.parsTops.empty())
            AddField(kPars, r,
                { layout_.parsLeft, layout_.parsTops[static_cast<std::size_t>(r)], 720, 400 });
    }
    for (int r = 0; r < kAfeticsBlockRows; ++r) {
        for (std::size_t c = 0; c < d.blockColumns.size(); ++c) {
            const int left = layout_.blockLeft + kStep * static_cast<int>(c);
            AddField(Column("DobCol", c), r,
                { left, layout_.beneficTop + kStep * r, kBoxWidth, 380 }, glyphField);
            AddField(Column("ZloCol", c), r,
                { left, layout_.maleficTop + kStep * r, kBoxWidth, 380 }, glyphField);
        }
    }
    if (!layout_.parsTops.empty()) {
        AddLabel(kZdorLabel, 0, layout_.zdor);
        AddLabel(kBolLabel, 0, layout_.bol);
    }
}

void AfeticsWindow::Load()
{
    const QString name = shell::NewHoro::Instance().txtName->text();
    ApplyCaptionAndIcon(name);
    ApplyOuterSize();
    SetText(kName, 0, name);
    ShowResult(engine_.Run());
}

void AfeticsWindow::ShowResult(const AfeticsResult& r)
{
    const AfeticsDescription& d = *layout_.engine;
    for (std::size_t i = 0; i < kAfeticsPlanets; ++i) {
        const int row = static_cast<int>(i);
        for (std::size_t c = 0; c < d.planetColumns.size(); ++c)
            SetText(Column("txtCol", c), row, r.planets[i][c]);
        SetText(kSum, row, r.sum[i]);
        SetText(kDob, row, r.dob[i]);
        SetText(kZlo, row, r.zlo[i]);
        SetForeColor(kSum2, row, DifferenceColor(r.difference[i]));
        SetText(kSum2, row, r.sum2[i]);
        if (!layout_.parsTops.empty())
            SetText(kPars, row, r.pars[i]);
    }
    for (std::size_t b = 0; b < kAfeticsBlockRows; ++b)
        for (std::size_t c = 0; c < d.blockColumns.size(); ++c) {
            SetText(Column("DobCol", c), static_cast<int>(b), r.benefic[b][c]);
            SetText(Column("ZloCol", c), static_cast<int>(b), r.malefic[b][c]);
        }
    if (!layout_.parsTops.empty()) {
        SetText(kZdorLabel, 0, r.zdor);
        SetText(kBolLabel, 0, r.bol);
    }
}

bool AfeticsWindow::mnuTablePrint_Click()
{
    return PrintTable();
}

} // namespace tables
