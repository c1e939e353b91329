#include "maps/MapWindow.h"

#include "core/NumberText.h"
#include "maps/FrmAzimut.h"
#include "maps/MapDrawing.h"
#include "maps/MapLines.h"
#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

#include <utility>

namespace maps {

namespace {

using platform::Rgb;

const char* const kLoadCaption = "АстроКартоГрамма ";
const char* const kFont = "Arial";
constexpr int kHelpNatal = 71;
constexpr int kHelpTwoSets = 10;
// lblLonLat's top-left corner, twips from the top-left corner of the drawing area.
constexpr int kReadOutLeft = 9120, kReadOutTop = 5400;

const char* const kBodyCaptions[kMapBodyCount] = { "Солнце", "Луна", "Меркурий", "Венера", "Марс",
    "Юпитер", "Сатурн", "Уран", "Нептун", "Плутон", "Прозерпина", "Хирон" };
const char* const kNatalItems[kMapBodyCount] = { "mnuPlanSun", "mnuPlanMoon", "mnuPlanMercury",
    "mnuPlanVenus", "mnuPlanMars", "mnuPlanJupiter", "mnuPlanSaturn", "mnuPlanUran",
    "mnuPlanNeptun", "mnuPlanPluton", "mnuPlanProserpina", "mnuPlanChiron" };
const char* const kSecondItems[kMapBodyCount]
    = { "mnuPlanTranSun", "mnuPlanTranMoon", "mnuPlanTranMercury", "mnuPlanTranVenus",
          "mnuPlanTranMars", "mnuPlanTranJupiter", "mnuPlanTranSaturn", "mnuPlanTranUran",
          "mnuPlanTranNeptun", "mnuPlanTranPluton", "mnuPlanTranProserpina", "mnuPlanTranChiron" };
// Marked when a window opens: Sun to Saturn of the natal set, Sun and Moon of the second.
constexpr int kNatalMarked = 7;
constexpr int kSecondMarked = 2;

constexpr std::array<platform::Color, kMapBodyCount> kFixedColours { Rgb(250, 160, 6),
    Rgb(11, 126, 71), Rgb(225, 242, 45), Rgb(242, 172, 103), Rgb(124, 36, 6), Rgb(125, 132, 8),
    Rgb(0, 0, 0), Rgb(123, 16, 82), Rgb(16, 36, 123), Rgb(56, 11, 53), Rgb(62, 42, 4),
    Rgb(29, 81, 6) };

// "Окна" of the map windows: cascade, one tiling, then minimise all and the icons.
constexpr shell::WindowsMenuDesign kMapWindowsMenu { .caption = "Окна",
    .tileHorizontal = "&Мозаика",
    .tileVertical = nullptr,
    .arrangeIcons = "&Выравнять иконки" };

// The default frmMap of the printable report.
class DefaultMap : public MapWindow {
public:
    DefaultMap()
        : MapWindow(kFrmMap)
    {
    }
};

} // namespace

const MapDescription kFrmMap { "frmMap", "Астрокартограмма ", false, nullptr };
const MapDescription kFrmTranMap { "frmTranMap", "Астрокартограмма - разворот ", true, nullptr };
const MapDescription kFrmLP { "frmLP", "Картография", false, &kFixedColours };

MapWindow::MapWindow(const MapDescription& description)
    : description_(description)
{
    Build();
}

MapWindow::MapWindow(MapOpener opener, const core::ChartState& openerState)
    : description_(kFrmTranMap)
    , opener_(opener)
    , openerState_(openerState)
{
    Build();
}

MapWindow::~MapWindow() = default;

void MapWindow::Build()
{
    setObjectName(QString::fromLatin1(description_.formName));
    setWindowTitle(QString::fromUtf8(description_.designCaption));
    platform::PictureBox& pic = *Surface();
    FixPictureSize(kMapWidthPixels, kMapHeightPixels);
    pic.SetPicture(WorldPicture());

    lblLonLat = new QLabel(&pic);
    lblLonLat->setObjectName(QStringLiteral("lblLonLat"));
    lblLonLat->setAttribute(Qt::WA_TranslucentBackground);
    lblLonLat->move(platform::TwipsToPixels(kReadOutLeft), platform::TwipsToPixels(kReadOutTop));
    // The read-out shows where the pointer is and reads nothing of the chart: a move over the map
    // leaves the current chart, and what the user types into the new-chart dialog, untouched.
    connect(&pic, &platform::PictureBox::MouseMove, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            shell::RunGuarded(
                this, [&] { MouseMove(x, y); }, shell::kNoChart);
        });

    using shell::Row;
    const bool fixed = description_.fixedColours != nullptr;
    std::vector<shell::MenuRow> rows {
        Row({ 0, "mnuMap", "&Карта" }),
        Row({ 1, "mnuMapPrint", "&Печатать", [this] { mnuMapPrint_Click(); } }),
        Row({ 1, "mnuMapSave", "&Сохранить образ", [this] { mnuMapSave_Click(); } }),
        shell::OnNoChart(Row({ 1, "mnuMapExit", "&Закрыть", [this] { CloseWindow(); } })),
        Row({ 0, "mnuPlanetes", fixed ? "&Планеты" : "&Настройки и отображение" }),
    };
    if (!fixed)
        rows.push_back(Row({ 1, "mnuPlanOpt", "&Опции...", [this] { mnuPlanOpt_Click(); } }));
    const int setDepth = description_.secondSet ? 2 : 1;
    auto addSet = [&](const char* const names[], int first, int marked) {
        for (int k = 0; k < kMapBodyCount; ++k) {
            const int row = first + k;
            rows.push_back(Row({ setDepth, names[k], kBodyCaptions[k],
                [this, row] { ToggleBody(row); }, nullptr, true, k < marked }));
        }
    };
    if (description_.secondSet)
        rows.push_back(Row({ 1, "mnuPlanNatal", "&Натальные" }));
    addSet(kNatalItems, 0, kNatalMarked);
    if (description_.secondSet) {
        rows.push_back(Row({ 1, "mnuPlanTransit", "&Транзитные" }));
        addSet(kSecondItems, kMapBodyCount, kSecondMarked);
    }
    if (&description_ == &kFrmMap) {
        rows.push_back(Row({ 0, "mnuTable", "&Таблицы" }));
        rows.push_back({ { 1, "mnuTablePlan", "&Планетные линии" }, shell::cmd::kFrmMapTable });
    }
    shell::Append(rows, shell::WindowsMenuRows(kMapWindowsMenu));
    rows.push_back(Row({ 0, "mnuHelp", "&?" }));
    rows.push_back(shell::OnNoChart(Row({ 1, "mnuHelpAbout",
        fixed ? "&О программе..." : "&Астрокартография", [this] { mnuHelpAbout_Click(); } })));

    menuBar = shell::BuildCommandMenus(this, rows).bar;
    for (int k = 0; k < BodyRows(); ++k) {
        const char* name = k < kMapBodyCount ? kNatalItems[k] : kSecondItems[k - kMapBodyCount];
        bodyItems.push_back(platform::MenuItem(menuBar, QString::fromLatin1(name)));
    }
    SetUpFrame(menuBar, platform::ChildBorder::Fixed);
}

void MapWindow::Form_Load()
{
    setWindowIcon(shell::NewHoro::Instance().windowIcon());
    setWindowTitle(QString::fromUtf8(kLoadCaption) + shell::NewHoro::Instance().txtName->text());
    platform::PictureBox& pic = *Surface();
    pic.SetFontName(QString::fromLatin1(kFont));
    pic.Scale(-180, 90, 180, -90);
    DrawMap();
}

int MapWindow::BodyRows() const
{
    return description_.secondSet ? 2 * kMapBodyCount : kMapBodyCount;
}

bool MapWindow::BodyMarked(int row) const
{
    return bodyItems.at(static_cast<std::size_t>(row))->isChecked();
}

void MapWindow::SetBodyMarked(int row, bool marked)
{
    bodyItems.at(static_cast<std::size_t>(row))->setChecked(marked);
}

void MapWindow::ToggleBody(int row)
{
    SetBodyMarked(row, !BodyMarked(row));
    DrawMap();
}

std::vector<MapRow> MapWindow::Rows()
{
    core::ChartState& s = opener_ ? openerState_ : core::Chart();
    const MapPoints natal = NatalPoints(s);
    std::optional<MapPoints> second;
    if (description_.secondSet) {
        second = SecondPoints(
            s, opener_ == MapOpener::ArcMoved ? SecondSet::ArcMoved : SecondSet::Ephemeris);
    }
    std::vector<MapRow> rows;
    for (int row = 0; row < BodyRows(); ++row) {
        if (!BodyMarked(row))
            continue;
        const int k = row % kMapBodyCount;
        const bool secondRow = row >= kMapBodyCount;
        const platform::Color color = description_.fixedColours
            ? (*description_.fixedColours)[static_cast<std::size_t>(k)]
            : static_cast<platform::Color>(
                shell::Options::Instance().MapLineColor(k + 1, secondRow));
        rows.push_back({ k, (secondRow ? *second : natal)[static_cast<std::size_t>(k)], color });
    }
    return rows;
}

void MapWindow::DrawMap()
{
    const platform::WaitCursor busy;
    const std::vector<MapRow> rows = Rows();
    const core::ChartState& s = opener_ ? openerState_ : core::Chart();
    double mc = TropicalMc(s);
    double geoLon = s.GeoLon;
    if (opener_ == MapOpener::SecondMoment) {
        // The second moment's place and houses are in the state; the natal ones are the saved
        // MC and the chart record's longitude.
        mc = TropicalMcNat(s);
        const shell::ChartFields f = shell::NewHoro::Instance().Fields();
        geoLon = core::TextValue(f.lonDeg.toStdString())
            + core::TextValue(f.lonMin.toStdString()) / 60;
    }
    DrawMapLines(StartDrawing(), s.Eps, GreenwichAngle(s.Eps, mc, geoLon), rows);
}

void MapWindow::MouseMove(double x, double y)
{
    lblLonLat->setText(
        platform::FormatFixed(x, 1, 2) + QLatin1Char(' ') + platform::FormatFixed(y, 1, 2));
    lblLonLat->adjustSize();
}

void MapWindow::mnuMapSave_Click()
{
    SaveImageAsCaption();
}

void MapWindow::mnuMapPrint_Click()
{
    PrintPicture(windowTitle());
}

void MapWindow::mnuPlanOpt_Click()
{
    shell::ShowOptions(shell::OptionsPage::Map);
}

void MapWindow::mnuHelpAbout_Click()
{
    if (description_.fixedColours)
        shell::RunCommand(QString::fromLatin1(shell::cmd::kAbout));
    else
        shell::ShowHelpTopic(description_.secondSet ? kHelpTwoSets : kHelpNatal);
}

namespace {

MapWindow* Open(MapWindow* window)
{
    return platform::Forms::Open(window, &MapWindow::Form_Load);
}

} // namespace

MapWindow* ShowFrmMap()
{
    const platform::WaitCursor busy;
    return Open(platform::Forms::Load<MapWindow>(kFrmMap));
}

MapWindow* ShowFrmLP()
{
    return Open(platform::Forms::Load<MapWindow>(kFrmLP));
}

MapWindow* ShowFrmTranMap(MapOpener opener, const core::ChartState& openerState)
{
    const platform::WaitCursor busy;
    return Open(platform::Forms::Load<MapWindow>(opener, openerState));
}

MapWindow& DefaultFrmMap()
{
    return platform::Forms::DefaultInstance<DefaultMap>();
}

void UnloadDefaultFrmMap()
{
    if (DefaultMap* map = platform::Forms::DefaultIfLoaded<DefaultMap>())
        platform::Forms::Unload(map);
}

} // namespace maps

namespace maps {

namespace {

// The opener's kind is what its registration says it needs of the chart state.
MapOpener OpenerOf(const QString& form)
{
    const shell::FormRecord* record = shell::FindForm(form);
    if (record && record->needs == shell::ChartNeeds::Arc)
        return MapOpener::ArcMoved;
    if (record && record->needs == shell::ChartNeeds::Direction)
        return MapOpener::Directed;
    return MapOpener::SecondMoment;
}

} // namespace

void RegisterMapWindows()
{
    namespace cmd = shell::cmd;
    const auto size = [](shell::FormRecord r) {
        r.widthTwips = kMapWidthTwips;
        r.heightTwips = kMapHeightTwips;
        r.size = shell::DesignSize::Client;
        return r;
    };
    shell::RegisterForm(size({ .form = cmd::kFrmMap,
        .open = [](const QString&) { ShowFrmMap(); },
        .shows = shell::ShowsChart::AsShown }));
    // The bi-wheels name themselves as the argument; the map keeps a copy of the chart state
    // they left when the command ran.
    shell::RegisterForm(size({ .form = cmd::kFrmTranMap,
        .open = [](const QString& opener) { ShowFrmTranMap(OpenerOf(opener), core::Chart()); },
        .needs = shell::ChartNeeds::SecondMoment,
        .shows = shell::ShowsChart::AsShown }));
    shell::RegisterForm(size({ .form = cmd::kFrmLP,
        .open = [](const QString&) { ShowFrmLP(); },
        .shows = shell::ShowsChart::AsShown,
        .command = false }));
    shell::RegisterForm({ .form = cmd::kFrmAzimut,
        .open = [](const QString&) { ShowFrmAzimut(); },
        .widthTwips = FrmAzimut::kClientWidth,
        .heightTwips = FrmAzimut::kClientHeight,
        .size = shell::DesignSize::Client,
        .shows = shell::ShowsChart::AsShown,
        .command = false });
}

} // namespace maps
