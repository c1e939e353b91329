#include "tables/dignity/Status.h"

#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Mdi.h"
#include "shell/CommandIds.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/NewHoro.h"
#include "tables/dignity/DignityControls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cstddef>
#include <iterator>

namespace tables {

namespace {

const TableDesign kDesign = {
    .caption = "Ядро и статус",
    .clientWidthTwips = 9315,
    .clientHeightTwips = 6600,
    .outerWidthTwips = 9435,
    .outerHeightTwips = 7065,
    .icon = IconSource::MainWindow,
    .picture = true,
};

const char* const kCosmogram = " (Космограмма)";
const char* const kHoroscope = " (Гороскоп)";
constexpr int kHelpContext = 10;

const QString kArial = QStringLiteral("Arial");
const QString kGroupLabel = QStringLiteral("lblGroup");
const QString kColumnLabel = QStringLiteral("lblColumn");
constexpr double kCaptionPoints = 8.25;
constexpr double kRowGlyphPoints = 9.75;

// Group table: column j at 360 + 360 j, row i at 360 + 240 i; planet table below it.
constexpr int kCellWidth = 375, kCellHeight = 300, kColumnStep = 360, kRowStep = 240;
constexpr int kGroupTop = 360, kPlanetTop = 3600, kTableLeft = 360;

struct Heading {
    const char* text;
    int left, width;
};
const Heading kGroupHeadings[] = {
    { "Зоны", 735, 735 },
    { "Стихии", 1920, 735 },
    { "Кресты", 3120, 735 },
    { "Квадранты", 4200, 975 },
    { "Полусферы", 5640, 975 },
};

// Column headings over the group table: Arial letters, or glyphs of the elements and crosses.
struct ColumnHeading {
    const char16_t* text;
    bool glyph;
};
const ColumnHeading kColumnHeadings[kStatusGroups] = {
    { u"Б", false },
    { u"В", false },
    { u"Ш", false },
    { u"\u0032", true },
    { u"\u0080", true },
    { u"\u0081", true },
    { u"\u0082", true },
    { u"\u0083", true },
    { u"\u0084", true },
    { u"\u0085", true },
    { u"1", false },
    { u"2", false },
    { u"3", false },
    { u"4", false },
    { u"Вр", false },
    { u"Нз", false },
    { u"Во", false },
    { u"Зп", false },
};

const char* const kRowLabels[kStatusPlanets]
    = { "lblSun1", "lblMoon1", "lblMercury1", "lblVenus1", "lblMars1", "lblJupiter1", "lblSaturn1",
          "lblUran1", "lblNeptun1", "lblPluton1", "lblProserpina1", "lblChiron1" };

// Summary panel and its labels (left, top inside the panel): a row of the three share captions,
// then per group its caption with the verdict label beside it, and below them its shares, each
// under its caption. The groups stand 480 twips apart.
constexpr platform::TwipsRect kPanel = { 6960, 360, 2295, 2780 };
struct ShareColumn {
    const char* caption;
    int left, width;
};
const ShareColumn kShareColumns[] = {
    { "% Ян", 120, 700 },
    { "% Инь", 840, 800 },
    { "% Дэн", 1680, 600 },
};
constexpr int kSummaryLabelHeight = 240;
constexpr int kGroupCaptionLeft = 120, kGroupCaptionWidth = 1000, kVerdictWidth = 975;
constexpr int kFirstGroupTop = 240, kGroupStep = 480;
// The five groups in the order of the verdict labels (kStatusVerdictLabels); their shares are
// indices of the share labels (kStatusShareLabels), so each label is spelt once.
struct SummaryGroup {
    const char* caption;
    int verdictLeft;
    int shares[3]; // Ян, Инь, Дэн; -1 where the group has no share
};
constexpr SummaryGroup kSummaryGroups[kStatusVerdicts] = {
    { "Зоны", 1215, { 0, 1, 2 } },
    { "Стихии", 1200, { 3, 4, -1 } },
    { "Кресты", 1215, { 5, 6, 7 } },
    { "Квадранты", 1200, { 8, 9, -1 } },
    { "Полусферы", 1200, { 10, 11, -1 } },
};

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);

} // namespace

Status::Status()
    : TableWindow(kDesign)
{
    setObjectName(QString::fromLatin1(shell::cmd::kStatus));
    BuildControls();
    DrawSeparators();
    // A child window without menus of its own: the frame's menus stay while it is active.
    platform::SetUpChildWindow(this, nullptr, platform::ChildBorder::Sizable);
}

Status::~Status() = default;

void Status::BuildControls()
{
    const CellStyle arial { .fontName = kArial, .fontSize = kCaptionPoints, .transparent = true };
    const CellStyle glyph {
        .fontName = platform::kGlyphFont, .fontSize = kCaptionPoints, .transparent = true
    };
    const CellStyle rowGlyph {
        .fontName = platform::kGlyphFont, .fontSize = kRowGlyphPoints, .transparent = true
    };
    int k = 0;
    for (const Heading& h : kGroupHeadings) {
        AddLabel(kGroupLabel, k, { h.left, 0, h.width, 260 }, arial);
        SetText(kGroupLabel, k++, QString::fromUtf8(h.text));
    }
    for (int j = 0; j < kStatusGroups; ++j) {
        const ColumnHeading& h = kColumnHeadings[j];
        AddLabel(kColumnLabel, j, { kTableLeft + kColumnStep * j + 120, 150, 255, 260 },
            h.glyph ? glyph : arial);
        SetText(kColumnLabel, j, QString::fromUtf16(h.text));
        for (int i = 0; i <= kStatusTotal; ++i)
            AddField(QString::fromLatin1(kStatusGroupArrays[static_cast<std::size_t>(j)]), i,
                { kTableLeft + kColumnStep * j, kGroupTop + kRowStep * i, kCellWidth,
                    kCellHeight });
    }
    for (int i = 0; i < kStatusPlanets; ++i) {
        const QString array = QString::fromLatin1(kStatusPlanetArrays[static_cast<std::size_t>(i)]);
        for (int c = 0; c < kStatusColumns; ++c) {
            const bool karmic = c == kStatusColumns - 1;
            AddField(array, c,
                { karmic ? 4680 : kTableLeft + kColumnStep * c, kPlanetTop + kRowStep * i,
                    karmic ? 495 : kCellWidth, kCellHeight });
        }
        const QString label = QString::fromLatin1(kRowLabels[i]);
        const QString letter = QChar(u'A' + i);
        AddLabel(label, 0, { 120, kGroupTop + kRowStep * i, 255, 260 }, rowGlyph);
        AddLabel(label, 1, { 120, kPlanetTop + kRowStep * i, 255, 260 }, rowGlyph);
        SetText(label, 0, letter);
        SetText(label, 1, letter);
    }

    auto* panel = new QFrame(Client());
    panel->setObjectName(QStringLiteral("pnlSummary"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(platform::TwipsToPixels(kPanel));
    panel->lower();
    int caption = 0;
    // A label of the panel: a caption of the lblSummary array (name null) or a named empty label.
    auto summary = [&](const char* name, const char* text, int left, int top, int width) {
        const platform::TwipsRect place = { kPanel.left + left, kPanel.top + top, width, 260 };
        const QString array = name ? QString::fromLatin1(name) : QStringLiteral("lblSummary");
        const int index = name ? 0 : caption++;
        AddLabel(array, index, place, arial);
        SetText(array, index, QString::fromUtf8(text));
    };
    for (const ShareColumn& c : kShareColumns)
        summary(nullptr, c.caption, c.left, 0, c.width);
    int top = kFirstGroupTop;
    for (std::size_t group = 0; group < std::size(kSummaryGroups); ++group) {
        const SummaryGroup& g = kSummaryGroups[group];
        summary(nullptr, g.caption, kGroupCaptionLeft, top, kGroupCaptionWidth);
        summary(kStatusVerdictLabels[group], "", g.verdictLeft, top, kVerdictWidth);
        for (std::size_t column = 0; column < std::size(kShareColumns); ++column)
            if (g.shares[column] >= 0)
                summary(kStatusShareLabels[static_cast<std::size_t>(g.shares[column])], "",
                    kShareColumns[column].left, top + kSummaryLabelHeight,
                    kShareColumns[column].width);
        top += kGroupStep;
    }

    frOptions = AddFrame(
        Client(), "frOptions", QString::fromUtf8("Установки"), { 5520, 3720, 3135, 1520 });
    optCosmo
        = AddOption(frOptions, "optCosmo", "Ядро и статус в космограмме", { 120, 360, 2895, 380 });
    optHoro = AddOption(frOptions, "optHoro", "Ядро и статус в гороскопе", { 120, 720, 2775, 380 });
    optCosmo->setChecked(true);
    picTools = new QWidget(frOptions);
    picTools->setObjectName(QStringLiteral("picTools"));
    picTools->setGeometry(platform::TwipsToPixels(platform::TwipsRect { 120, 1060, 945, 400 }));
    picPrint = AddPictureButton(
        picTools, "picPrint", "Печать", QStyle::SP_FileDialogListView, { 0, 0, 300, 300 });
    picHelp = AddPictureButton(
        picTools, "picHelp", "Справка", QStyle::SP_DialogHelpButton, { 300, 0, 300, 300 });
    picExit = AddPictureButton(
        picTools, "picExit", "Выход", QStyle::SP_DialogCloseButton, { 600, 0, 300, 300 });

    connect(
        optCosmo, &QRadioButton::clicked, this, shell::Guarded(this, [this] { optCosmo_Click(); }));
    connect(
        optHoro, &QRadioButton::clicked, this, shell::Guarded(this, [this] { optHoro_Click(); }));
    connect(
        picPrint, &QToolButton::clicked, this, shell::Guarded(this, [this] { picPrint_Click(); }));
    // Help and closing work on no chart of the window.
    connect(picHelp, &QToolButton::clicked, this,
        shell::Guarded(
            picHelp, this, [this] { picHelp_Click(); }, shell::kNoChart));
    connect(picExit, &QToolButton::clicked, this,
        shell::Guarded(
            picExit, this, [this] { picExit_Click(); }, shell::kNoChart));
}

void Status::DrawSeparators()
{
    platform::PictureBox* s = Surface();
    for (int x : { 1440, 2880, 3960, 5400 })
        s->Line(x, 280, x, 3580, kRed);
    s->Line(6120, 280, 6120, 3580, kBlue);
}

void Status::SetFrameCaption(const char* mode)
{
    frOptions->setTitle(shell::NewHoro::Instance().txtName->text() + QString::fromUtf8(mode));
}

void Status::Load()
{
    ApplyCaptionAndIcon(shell::NewHoro::Instance().txtName->text());
    ApplyOuterSize();
    SetFrameCaption(kCosmogram);
    Compute(StatusMode::Cosmogram);
}

void Status::Compute(StatusMode mode)
{
    engine_.Run(mode);
    ShowRecord();
}

void Status::ShowRecord()
{
    const StatusRecord& r = engine_.Record();
    for (std::size_t i = 0; i < r.planets.size(); ++i)
        for (std::size_t c = 0; c < r.planets[i].size(); ++c)
            SetText(
                QString::fromLatin1(kStatusPlanetArrays[i]), static_cast<int>(c), r.planets[i][c]);
    for (std::size_t g = 0; g < r.groups.size(); ++g)
        for (std::size_t i = 0; i < r.groups[g].size(); ++i)
            SetText(
                QString::fromLatin1(kStatusGroupArrays[g]), static_cast<int>(i), r.groups[g][i]);
    for (std::size_t k = 0; k < r.shares.size(); ++k)
        SetText(QString::fromLatin1(kStatusShareLabels[k]), 0, r.shares[k]);
    for (std::size_t k = 0; k < r.verdicts.size(); ++k)
        SetText(QString::fromLatin1(kStatusVerdictLabels[k]), 0, r.verdicts[k]);
}

void Status::optCosmo_Click()
{
    SetFrameCaption(kCosmogram);
    Compute(StatusMode::Cosmogram);
}

void Status::optHoro_Click()
{
    SetFrameCaption(kHoroscope);
    Compute(StatusMode::Horoscope);
}

bool Status::picPrint_Click()
{
    picTools->hide();
    const bool printed = PrintTable();
    picTools->show();
    return printed;
}

void Status::picHelp_Click()
{
    shell::ShowHelpTopic(kHelpContext);
}

void Status::picExit_Click()
{
    platform::Forms::Unload(this);
}

} // namespace tables
