// A seeded random walk of user steps through the composed program, over three chart files (one
// beyond the polar circle) and a chart typed by hand. The walk takes its commands from what the
// user sees: the items of the menus the frame shows for the window in front (a chart window's own,
// the main window's while a window without menus is in front), the main toolbar's buttons with a
// chart window in front, the comparison window's menus. Most items it runs as they come: a file
// dialog they ask for is cancelled, a modal window closed, a window they open that shows a chart
// is kept as showing the asking window's chart, any other closed again. A few it drives as a user
// would (see Walk::Specials): the derived-chart dialogs, typed into and searched ("Момент"), built
// or cancelled; the tables and maps it checks cell by cell; "Сохранить"; the printable report;
// the comparison with charts added from files; "Опции" with a house system or a chart picture
// picked; "Свернуть все", and windows brought back from their icons; the horary from a window's
// menus and from the main window's. Besides, the new-chart dialog is opened, typed into, cancelled
// or left open, a town handed back by "<<<", windows brought forward by a click or the keyboard's
// Ctrl+Tab and closed by their close box (in front or behind) or a double-click on their window
// icon. And a few runs of steps beside what the user leaves open: a tool's window (the town base,
// the ephemerides) put away as an icon and clicked with the new-chart dialog typed into, then the
// main window's horary; a window's own "Опции" with another latitude typed into the new-chart
// dialog; two windows side by side and the one behind closed by its box; a derived dialog given a
// town by "<<<" and asked again from another chart's window.
//
// The test keeps its own model of what the user did: which chart each window shows, which chart
// each dialog was last asked for and what is typed into it, what the comparison lists, what is
// typed into the new-chart dialog and which house system is due: the user's activations of a
// window judge its latitude, the program's own (arranging, minimising, a window closed or opened,
// "<<<") and the items that work on no chart judge none. Every step is judged against it
// (each window's and dialog's own chart, the boxes shown, the fields, the house system) and
// against what the program shows for each chart opened alone. A failure prints the seed and every
// step so far, one a line, so that the walk can be run again to that step.
//
// VELMAR_WALK_SEEDS (seeds separated by commas) and VELMAR_WALK_STEPS (steps a seed) lengthen the
// walk; the build target random_walk_long runs several seeds of thousands of steps.
// VELMAR_WALK_GO_ON reports every failed step and goes on from what the program shows.

#include "common/ComposedProgram.h"
#include "common/MenuCommands.h"
#include "common/WindowList.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "dialogs/Amsas.h"
#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/SecondMomentDialog.h"
#include "dialogs/Synastry.h"
#include "dialogs/Tema.h"
#include "maps/FrmBlank.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/OwnChart.h"
#include "tables/aspects/MultSel.h"
#include "tables/common/TableWindow.h"
#include "tables/points/NewEph.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using shell::ChartFields;
namespace cmd = shell::cmd;

// The chart the user types by hand.
const ChartFields kSidorov { QStringLiteral("Сидоров"), "1999", "03", "14", "09", "20", "55", "02",
    "82", "55", "7", QStringLiteral("Новосибирск") };

struct ChartFile {
    const ChartFields* fields;
    const char* file;
};
const ChartFile kFiles[]
    = { { &kPetrov, "petrov.vlm" }, { &kIvanov, "ivanov.vlm" }, { &kMurmansk, "murmansk.vlm" } };
constexpr int kFileCount = static_cast<int>(std::size(kFiles));
const ChartFields* const kKnownCharts[] = { &kPetrov, &kIvanov, &kMurmansk, &kSidorov };
// The synastry partner read from a file.
constexpr int kPartnerFile = 1;
const ChartFile& kPartner = kFiles[kPartnerFile];
// The composite's second chart.
const ChartFile& kCompositeB = kFiles[2];

// The house system as the new-chart dialog's polar rule leaves it.
constexpr int kPolarCircle = 66;
constexpr int kPolarHouses = 15;
const std::set<int> kTransitPolarDisabled { 13, 14, 1, 2 };

// The options of "Опции", by their object names: house systems, and chart pictures (the settings'
// picture code).
struct SettingOption {
    const char* name;
    int code;
};
// The house systems the polar rule disables.
const SettingOption kPolarDisabledOptions[]
    = { { "optLagna", 13 }, { "optGarga", 14 }, { "optPlacid", 1 }, { "optPorphiry", 2 },
          { "optBrahmag", 3 }, { "optMed", 11 }, { "optMoon", 10 }, { "optTopo", 8 } };
const std::set<int> kPolarDisabled = [] {
    std::set<int> codes;
    for (const SettingOption& o : kPolarDisabledOptions)
        codes.insert(o.code);
    return codes;
}();
// The house systems the user picks.
const SettingOption kHouseOptions[] = { { "optPlacid", 1 }, { "optKoch", 30 }, { "optMorin", 7 },
    { "optPorphiry", 2 }, { "optRegio", 6 }, { "optMC", 15 } };
constexpr int kWheel = 1;
const SettingOption kPictureOptions[] = { { "optCirc", kWheel }, { "optEuro", 3 } };

double Number(const QString& text)
{
    return text.trimmed().toDouble();
}

int Latitude(const ChartFields& f)
{
    return static_cast<int>(Number(f.latDeg));
}

bool Polar(int latitude)
{
    return std::abs(latitude) > kPolarCircle;
}

QString Joined(const ChartFields& f)
{
    return QStringList { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin, f.zone, f.town }
        .join(QLatin1Char('|'));
}

// What the positions, aspects, houses and maps of a chart rest on: its moment and its place (a
// chart file's name with a town handed over by "<<<" is another chart).
QString ChartKey(const ChartFields& f)
{
    return QStringList { f.year, f.month, f.day, f.hour, f.minute, f.zone, f.latDeg, f.latMin,
        f.lonDeg, f.lonMin }
        .join(QLatin1Char('|'));
}

double DayNumber(const ChartFields& f)
{
    const QDate first(static_cast<int>(Number(f.year)), static_cast<int>(Number(f.month)), 1);
    return static_cast<double>(first.toJulianDay()) + Number(f.day) - 1;
}

// The Julian day of the fields' moment, counted here from the calendar alone.
double ExpectedJD(const ChartFields& f)
{
    return DayNumber(f) - 0.5 + (Number(f.hour) + Number(f.minute) / 60 - Number(f.zone)) / 24;
}

// Minutes of universal time of a dialog's moment.
qint64 UtMinutes(const ChartFields& f)
{
    return std::llround(
        DayNumber(f) * 1440 + Number(f.hour) * 60 + Number(f.minute) - Number(f.zone) * 60);
}

QString Short(const ChartFields& f)
{
    return f.name + QLatin1Char(' ') + f.day + QLatin1Char('.') + f.month + QLatin1Char('.')
        + f.year + QLatin1Char(' ') + f.latDeg + QStringLiteral("°");
}

// The fields with the place the town base's "<<<" hands over.
ChartFields WithTown(ChartFields f)
{
    for (const auto field : { &ChartFields::latDeg, &ChartFields::latMin, &ChartFields::lonDeg,
             &ChartFields::lonMin, &ChartFields::zone, &ChartFields::town })
        f.*field = kKazan.*field;
    return f;
}

// The date and time fields of a dialog, as the user reads them.
QString MomentText(const ChartFields& f)
{
    return f.day + QLatin1Char('.') + f.month + QLatin1Char('.') + f.year + QLatin1Char(' ')
        + f.hour + QLatin1Char(':') + f.minute;
}

// ---------------------------------------------------------------------------------------------
// What the user sees of a window.

// Every cell of an array of a table, in index order.
QString Cells(const tables::TableWindow& table, const QString& array)
{
    QStringList texts;
    for (int i = 0; i < 400; ++i)
        if (table.HasCell(array, i))
            texts << table.Text(array, i);
    return texts.join(QLatin1Char('|'));
}

// The drawing since the surface was last cleared, in the picture's own units (the window's size
// leaves it alone); the recording is emptied.
QString Drawing(platform::PictureBox& surface)
{
    const std::vector<platform::DrawOp>& ops = surface.Recording();
    auto from = ops.begin();
    for (auto it = ops.begin(); it != ops.end(); ++it)
        if (it->kind == platform::DrawOp::Kind::Cls)
            from = it;
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (auto it = from; it != ops.end(); ++it) {
        QString line = QString::number(static_cast<int>(it->kind)) + QLatin1Char(' ') + it->text;
        if (it->kind != platform::DrawOp::Kind::Print)
            for (const double v : { it->x1, it->y1, it->x2, it->y2 })
                line += QLatin1Char(' ') + QString::number(v, 'f', 5);
        line += QLatin1Char(' ') + QString::number(it->color);
        hash.addData(line.toUtf8());
    }
    const auto count = ops.end() - from;
    surface.ClearRecording();
    return QString::number(count) + QLatin1Char(':')
        + QString::fromLatin1(hash.result().toHex().left(12));
}

QWidget* ShownWindow(const char* objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName) && w->isVisible())
            return w;
    return nullptr;
}

shell::NewHoro* ShownNewHoro()
{
    return qobject_cast<shell::NewHoro*>(ShownWindow("NewHoro"));
}

QAction* ItemOf(QWidget* window, const char* name)
{
    for (QAction* a : window->findChildren<QAction*>(QString::fromLatin1(name)))
        return a;
    return nullptr;
}

QString HouseCode()
{
    return shell::Options::Instance().txtHome->text();
}

QRadioButton* OptionButton(const char* name)
{
    return shell::Options::Instance().findChild<QRadioButton*>(QString::fromLatin1(name));
}

bool PlacidusEnabled()
{
    return OptionButton("optPlacid")->isEnabled();
}

QMdiSubWindow* FrameOf(QWidget* form)
{
    return form ? qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(form)) : nullptr;
}

// Where a part of an MDI frame's title bar stands: a point the style's hit test gives to that
// part, as the frame tells the parts of its bar apart. None when the bar shows no such part.
std::optional<QPoint> TitleBarPart(const QMdiSubWindow* frame, QStyle::SubControl part)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    bar.rect = QRect(0, 0, frame->width(), frame->contentsRect().top());
    const QStyle* style = frame->style();
    const auto hits = [&](QPoint at) {
        return style->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, frame) == part;
    };
    const QPoint middle = style->subControlRect(QStyle::CC_TitleBar, &bar, part, frame).center();
    if (hits(middle))
        return middle;
    for (int y = bar.rect.top(); y <= bar.rect.bottom(); ++y)
        for (int x = bar.rect.left(); x <= bar.rect.right(); ++x)
            if (hits(QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

// A click on a box of the window-area controls the menu bar shows beside its menus while a window
// is maximised (minimise, restore, close). False when the bar shows no such box.
bool ClickMenuBarBox(QStyle::SubControl part)
{
    QWidget* corner = shell::MainWindow().menuBar()->cornerWidget(Qt::TopRightCorner);
    if (!corner || !corner->isVisible())
        return false;
    QList<QWidget*> widgets = corner->findChildren<QWidget*>();
    widgets.prepend(corner);
    for (QWidget* controls : widgets) {
        if (!controls->isVisible())
            continue;
        QStyleOptionComplex bar;
        bar.initFrom(controls);
        bar.subControls = QStyle::SC_All;
        const QStyle* style = controls->style();
        const QPoint at
            = style->subControlRect(QStyle::CC_MdiControls, &bar, part, controls).center();
        if (!controls->rect().contains(at)
            || style->hitTestComplexControl(QStyle::CC_MdiControls, &bar, at, controls) != part)
            continue;
        QTest::mouseClick(controls, Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

// The mouse brought over a place of a widget and come to rest there, no button down: a frame
// takes the part under the mouse from the moves that end there (a move that ends a dragging of
// the title takes the drag's end, not the part).
void MoveMouse(QWidget* widget, QPoint at)
{
    for (int k = 0; k < 2; ++k) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
}

// The mouse brought to rest over a button of a frame's title bar. A frame sized a moment ago tells
// the parts of its bar apart as they stood before until its layout timer has run, taking the
// button for the title the user drags the window by (its cursor set for moving): the mouse rests
// there until the frame has caught up, as no user's hand is quicker.
void RestOnButton(QMdiSubWindow* frame, QPoint at)
{
    MoveMouse(frame, at);
    for (int k = 0; k < 20 && frame->testAttribute(Qt::WA_SetCursor); ++k) {
        QTest::qWait(50);
        MoveMouse(frame, at);
    }
}

// A double click as a window gets it: the mouse over the place, a click, then the second press,
// the double click and its release.
void DoubleClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target = widget;
    MoveMouse(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    // What the double click does may close the window under it.
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// A popup menu takes no activation from a window manager: the window it opened from keeps it. The
// screen the tests run on gives the popup the activation and leaves the program none when it
// goes, which the window area takes for the user leaving the program: the main window takes the
// activation back while the popup is up.
void KeepActivationUnderPopup()
{
    if (!QApplication::activePopupWidget())
        return;
    shell::MainWindow().activateWindow();
    QApplication::processEvents();
}

// The keyboard's window switch as the window in front gets its keys: Ctrl held down, Tab pressed
// (with Shift, back through the windows) as many times as asked, then Ctrl let go.
void SwitchWindows(QWidget* to, bool back, int presses)
{
    const QPointer<QWidget> target = to;
    const auto send = [&target](QEvent::Type type, int key, Qt::KeyboardModifiers held) {
        QKeyEvent event(type, key, held);
        if (target)
            QApplication::sendEvent(target, &event);
    };
    Qt::KeyboardModifiers held = Qt::ControlModifier;
    send(QEvent::KeyPress, Qt::Key_Control, held);
    if (back) {
        held |= Qt::ShiftModifier;
        send(QEvent::KeyPress, Qt::Key_Shift, held);
    }
    const int tab = back ? Qt::Key_Backtab : Qt::Key_Tab;
    for (int k = 0; k < presses; ++k) {
        send(QEvent::KeyPress, tab, held);
        send(QEvent::KeyRelease, tab, held);
    }
    if (back)
        send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

// ---------------------------------------------------------------------------------------------
// The commands the user can give.

// An item of a menu the user sees, or the button of a toolbar or tool strip that runs one.
struct Item {
    QAction* item = nullptr;
    QAbstractButton* button = nullptr;
    QString what; // its captions from the menu bar down, or the button's tooltip
    QString owner; // a button's: the toolbar or dialog it is on
    bool ofMain = false; // the main window's (its menus, its toolbar)
};

QString Caption(const QAction* item)
{
    QString text = item->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("…")))
        text.chop(1);
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Items the walk leaves alone because it cannot judge them here: quitting ends the walk, and the
// walk's screen has no printer, which the program says in a box.
const char* const kNotWalked[] = { "Выход", "Печать", "Печатать" };

bool Walked(const QAction* item)
{
    const QString caption = Caption(item);
    return std::none_of(std::begin(kNotWalked), std::end(kNotWalked),
        [&caption](const char* c) { return caption == QString::fromUtf8(c); });
}

// Whether the item is the main window's (in its menus, and so on its toolbar).
bool OfMainWindow(const QAction* item)
{
    const QMenuBar* bar = shell::MainWindow().menuBar();
    for (const QObject* at = item->parent(); at; at = at->parent())
        if (at == bar)
            return true;
    return false;
}

// Whether the item works on no chart: it judges no latitude and changes no chart or setting. The
// items the own-chart table excuses: arranging, minimising, the toolbars, the tools (whose
// ephemeris and bases stand beside every chart), help, closing, quitting.
bool OnNoChart(const Item& c)
{
    if (!c.item)
        return false;
    // A button of the main toolbar is listed under the toolbar's name.
    const QString name = c.item->objectName();
    const QString named = c.button && c.ofMain ? QStringLiteral("tlbMain/") + name : name;
    return std::any_of(
        ItemsNotOnTheChart().begin(), ItemsNotOnTheChart().end(), [&named](const NotOnTheChart& n) {
            return !n.whileDisabled && named == QLatin1String(n.item);
        });
}

// Every item of the menus a user can choose now: shown and enabled, with its menus; the window
// list below a window menu (nameless items) is chosen by its own step.
void MenuItems(const QList<QAction*>& actions, const QString& path, std::vector<Item>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        const QString where
            = path.isEmpty() ? Caption(a) : path + QStringLiteral(" → ") + Caption(a);
        if (QMenu* menu = a->menu()) {
            MenuItems(menu->actions(), where, out);
            continue;
        }
        if (!a->objectName().isEmpty() && Walked(a))
            out.push_back({ a, nullptr, where, {}, OfMainWindow(a) });
    }
}

// What a window of the walk is.
enum class Kind {
    Natal,
    SecondWheel,
    MovedWheel,
    DirectedWheel,
    Positions,
    Aspects,
    Status,
    Map,
    TurnAspects,
    TurnMap,
    MapTable,
    Other, // a window the walk opened as it came: it shows the asking window's chart
};

// A chart window by its form name: a natal window, or the window of a second moment, of a moved
// chart or of a directed chart, in every picture.
std::optional<Kind> ChartWindowKind(const QString& form)
{
    if (form == QLatin1String(cmd::kCirChart))
        return Kind::Natal;
    static const QRegularExpression name(
        QStringLiteral("^(CirChar|frmEuro|frmRasiS|frmRasi|frmLin)([1-4])$"));
    const QRegularExpressionMatch m = name.match(form);
    if (!m.hasMatch())
        return std::nullopt;
    const int n = m.captured(2).toInt();
    if (m.captured(1) == QLatin1String("CirChar") && n == 1)
        return std::nullopt;
    constexpr Kind kinds[]
        = { Kind::Natal, Kind::SecondWheel, Kind::MovedWheel, Kind::DirectedWheel };
    return kinds[n - 1];
}

// The natal window each chart picture opens.
QString NatalForm(int picture)
{
    return picture == kWheel ? QString::fromLatin1(cmd::kCirChart) : QStringLiteral("frmEuro1");
}

// ---------------------------------------------------------------------------------------------
// The derived-chart dialogs.

enum class Dlg { Solar, Lunar, Lunatio, Transit, Progress, Prefect, SutDir, Amsas, Tema, Chorar };
// How the transit dialog was brought: its own command, the synastry's "Вручную", the synastry
// partner read from a chart file, or a chart of the comparison's list clicked.
enum class Via { Menu, ByHand, PartnerFile, Compared };

struct DerivedCommand {
    Dlg dlg;
    const char* what;
    const char* form; // the dialog, and the command of its item in the natal windows' menus
    int params; // variants of what the user types
    bool search; // "Момент"
    bool town; // "Редактировать базу данных"
    bool birthday; // the day and month are the chart's birthday: the user types the year
};
const DerivedCommand kDerived[] = {
    { Dlg::Solar, "Соляр", cmd::kSolar, 2, true, true, true },
    { Dlg::Lunar, "Лунар", cmd::kLunar, 1, true, true, false },
    { Dlg::Lunatio, "Лунация", cmd::kLunatio, 1, true, true, false },
    { Dlg::Transit, "Транзит", cmd::kTransit, 1, false, false, false },
    { Dlg::Progress, "Прогрессия", cmd::kProgress, 1, false, false, false },
    { Dlg::Prefect, "Префекция", cmd::kPrefect, 1, false, false, false },
    { Dlg::SutDir, "Дирекция", cmd::kSutDir, 1, false, false, false },
    { Dlg::Amsas, "Амсы", cmd::kAmsas, 2, false, false, false },
    { Dlg::Tema, "Тематическая", cmd::kTema, 2, false, false, false },
    { Dlg::Chorar, "Хорар неизвестного момента", cmd::kChorar, 1, false, false, false },
};
constexpr int kDialogs = static_cast<int>(std::size(kDerived));

const DerivedCommand& Command(Dlg d)
{
    return kDerived[static_cast<int>(d)];
}

QPushButton* OkOf(QWidget* dialog)
{
    if (auto* d = qobject_cast<dialogs::ChartDialog*>(dialog))
        return d->btnOK;
    if (auto* d = qobject_cast<dialogs::Amsas*>(dialog))
        return d->btnOk;
    if (auto* d = qobject_cast<dialogs::Tema*>(dialog))
        return d->btnOk;
    return nullptr;
}

QPushButton* CancelOf(QWidget* dialog)
{
    if (auto* d = qobject_cast<dialogs::ChartDialog*>(dialog))
        return d->btnCancel;
    if (auto* d = qobject_cast<dialogs::Amsas*>(dialog))
        return d->btnCancel;
    if (auto* d = qobject_cast<dialogs::Tema*>(dialog))
        return d->btnCancel;
    return nullptr;
}

// The fields of a dialog with a moment of its own; none for the others.
std::optional<ChartFields> MomentFields(QWidget* dialog)
{
    if (auto* d = qobject_cast<dialogs::SecondMomentDialog*>(dialog))
        return d->Fields();
    if (auto* d = qobject_cast<dialogs::MovedChartDialog*>(dialog)) {
        ChartFields f;
        f.year = d->lstYear->text();
        f.month = d->lstMonth->currentText();
        f.day = d->lstDay->currentText();
        f.hour = d->lstHour->currentText();
        f.minute = d->lstMin->currentText();
        return f;
    }
    return std::nullopt;
}

void TypeList(QComboBox* list, const QString& text)
{
    Type(list->lineEdit(), text);
}

// What the user types into a dialog just shown, its clock standing in the given zone.
void TypeParameters(Dlg dlg, QWidget* dialog, int param, int zone)
{
    if (auto* d = qobject_cast<dialogs::SecondMomentDialog*>(dialog)) {
        switch (dlg) {
        case Dlg::Solar:
            Type(d->lstYear, param == 0 ? QStringLiteral("2024") : QStringLiteral("2025"));
            return;
        case Dlg::Lunar:
        case Dlg::Lunatio:
            // 10.03.2024 12:00 universal time.
            TypeList(d->lstDay, QStringLiteral("10"));
            TypeList(d->lstMonth, QStringLiteral("03"));
            Type(d->lstYear, QStringLiteral("2024"));
            TypeList(d->lstHour, QString::number(12 + zone));
            TypeList(d->lstMin, QStringLiteral("00"));
            return;
        default:
            // 15.06.2024 12:00 in the transit's own zone.
            TypeList(d->lstDay, QStringLiteral("15"));
            TypeList(d->lstMonth, QStringLiteral("06"));
            Type(d->lstYear, QStringLiteral("2024"));
            TypeList(d->lstHour, QStringLiteral("12"));
            TypeList(d->lstMin, QStringLiteral("00"));
            return;
        }
    }
    if (auto* d = qobject_cast<dialogs::MovedChartDialog*>(dialog)) {
        TypeList(d->lstDay, QStringLiteral("01"));
        TypeList(d->lstMonth, QStringLiteral("01"));
        Type(d->lstYear, QStringLiteral("2025"));
        TypeList(d->lstHour, QStringLiteral("12"));
        TypeList(d->lstMin, QStringLiteral("00"));
        return;
    }
    if (auto* d = qobject_cast<dialogs::Amsas*>(dialog)) {
        TypeList(d->txtAmsa, param == 0 ? QStringLiteral("5") : QStringLiteral("9"));
        return;
    }
    if (auto* d = qobject_cast<dialogs::Tema*>(dialog)) {
        d->lstPlan->setCurrentIndex(param);
        return;
    }
    // The horary's date: its time is unknown.
    if (auto* d = qobject_cast<dialogs::Chorar*>(dialog)) {
        TypeList(d->lstDay, QStringLiteral("15"));
        TypeList(d->lstMonth, QStringLiteral("06"));
        Type(d->lstYear, QStringLiteral("2024"));
    }
}

// What a derived chart's OK built, as the user sees it and as the chart state holds it.
struct Built {
    QString kind; // the window it opened, whatever its picture
    QString title; // status panel 1
    double sun = 0, jd = 0, progArc = 0, sutDirJd = 0;
    qint64 found = -1; // the moment "Момент" found, minutes of universal time
};

std::string Describe(const Built& b)
{
    return QStringLiteral("%1 «%2» Sun %3 JD %4 arc %5 direction %6 found %7")
        .arg(b.kind, b.title, QString::number(b.sun, 'f', 6), QString::number(b.jd, 'f', 6),
            QString::number(b.progArc, 'f', 6), QString::number(b.sutDirJd, 'f', 6),
            QString::number(b.found))
        .toStdString();
}

bool SameBuild(const Built& a, const Built& b)
{
    const auto near = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    return a.kind == b.kind && a.title == b.title && near(a.sun, b.sun) && near(a.jd, b.jd)
        && near(a.progArc, b.progArc) && near(a.sutDirJd, b.sutDirJd) && a.found == b.found;
}

// What a chart shows when it is opened alone: its natal Sun, its positions table, its aspect
// grid in both modes, its world map; what each derived chart of it builds; what the comparisons
// mark for each chart file listed.
struct ChartReference {
    double sun = 0;
    QString positions;
    QString aspectsOrb, aspectsExact;
    QString map;
    QString mapHouses; // the house system the map was drawn under: its MC follows it
};
struct DerivedReference {
    Built built;
    QString transAsp; // the bi-wheel's "Аспекты разворота"
    QString tranMap; // the bi-wheel's "Карта мира", for the place and house system below
    QString tranMapPlace;
    QString tranMapHouses;
};
// The five marks of a listed chart: each aspect's glyph, "-" where none is shown.
using Marks = QStringList;
struct References {
    std::map<QString, ChartReference> charts; // by ChartKey
    std::map<QString, DerivedReference> derived; // by DerivedKey
    std::map<QString, QString> suffixes; // the title after the name, by dialog and way
    std::map<QString, Marks> marks; // by MarksKey
};

// A partner's variant is the chart file it came from.
QString DerivedKey(const ChartFields& chart, Dlg dlg, Via via, int param, bool searched)
{
    return ChartKey(chart) + QLatin1Char('#') + QString::fromLatin1(Command(dlg).form)
        + QString::number(static_cast<int>(via == Via::ByHand ? Via::Menu : via))
        + QString::number(param) + (searched ? QLatin1Char('s') : QLatin1Char('-'));
}

QString SuffixKey(Dlg dlg, Via via, int param)
{
    return QString::fromLatin1(Command(dlg).form)
        + QString::number(static_cast<int>(via == Via::ByHand ? Via::Menu : via))
        + QString::number(param);
}

QString MarksKey(const ChartFields& reference, const QString& form, const char* file)
{
    return ChartKey(reference) + QLatin1Char('#') + form + QLatin1Char('#')
        + QString::fromLatin1(file);
}

// The comparisons, by their forms, with the hidden item of the natal wheel that opens each.
struct ComparisonForm {
    const char* form;
    const char* wheelItem;
};
const ComparisonForm kComparisons[]
    = { { cmd::kMultSel, "mnuSynKama" }, { cmd::kMultSel2, "mnuSynArtha" } };

Marks MarksOf(const tables::CompareWindow& list, std::size_t row)
{
    Marks marks;
    if (row >= list.chk.size())
        return marks;
    for (const QLabel* mark : list.chk[row])
        marks << (mark->isHidden() ? QStringLiteral("-") : mark->property("glyph").toString());
    return marks;
}

// ---------------------------------------------------------------------------------------------
// The model of the house system: every state the steps so far allow. A step the program may take
// two ways (a window's activation on the way, which the user does not see) keeps both; what the
// program shows afterwards keeps those that agree.

struct HouseState {
    int judged = -1000; // latitude degrees the polar rule judged last
    QString code;
    std::set<int> disabled;
    // The latitude degrees that stood when the user last picked a house system (the one typed
    // into the open new-chart dialog, else the one judged last): a chart built with them keeps
    // the pick where the rule leaves it enabled.
    int pickedAt = -1000;
    bool operator<(const HouseState& o) const
    {
        return std::tie(judged, code, disabled, pickedAt)
            < std::tie(o.judged, o.code, o.disabled, o.pickedAt);
    }
};

class HouseModel {
public:
    void Reset(const QString& code)
    {
        HouseState first;
        first.code = code;
        states_ = { first };
    }

    // What the program shows, the latitudes it judged last and picked at being any of these.
    void Take(const QString& code, bool placidusEnabled, std::set<int> latitudes)
    {
        latitudes.insert(HouseState {}.judged);
        states_.clear();
        for (const int judged : latitudes)
            for (const int picked : latitudes) {
                HouseState s;
                s.code = code;
                s.judged = judged;
                s.pickedAt = picked;
                if (!placidusEnabled)
                    s.disabled = kPolarDisabled;
                states_.insert(s);
            }
    }
    // A chart built with these latitude degrees. From the new-chart dialog's OK, a house system
    // the user picked after the latitude was entered stays when the rule leaves it enabled.
    void Judge(int latitude)
    {
        Apply([&](HouseState& s) { JudgeState(s, latitude); });
    }
    // The same, or not: the program may or may not have built it on the way.
    void MayJudge(int latitude)
    {
        std::set<HouseState> next = states_;
        for (HouseState s : states_) {
            JudgeState(s, latitude);
            next.insert(s);
        }
        states_ = std::move(next);
    }
    // The transit dialog's own rule on its latitude, at its OK.
    void TransitRule(int latitude)
    {
        std::set<HouseState> next;
        for (HouseState s : states_) {
            const bool polar = Polar(latitude);
            for (int code : kTransitPolarDisabled) {
                if (polar)
                    s.disabled.insert(code);
                else
                    s.disabled.erase(code);
            }
            s.code = QString::number(polar ? kPolarHouses : 1);
            next.insert(s);
            s.judged = latitude;
            next.insert(s);
        }
        states_ = std::move(next);
    }
    // The option clicked: chosen where the page shows it enabled, for the latitude typed into the
    // open new-chart dialog (none: the one judged last).
    void Pick(int code, std::optional<int> typedLatitude)
    {
        Apply([code, typedLatitude](HouseState& s) {
            if (ShownDisabled(s, typedLatitude).contains(code))
                return;
            s.code = QString::number(code);
            s.pickedAt = typedLatitude.value_or(s.judged);
        });
    }
    // Keeps the states that show what the program shows; false when none does.
    bool Observe(const QString& code, bool placidusEnabled)
    {
        std::set<HouseState> kept;
        for (const HouseState& s : states_)
            if (s.code == code && s.disabled.contains(1) != placidusEnabled)
                kept.insert(s);
        if (kept.empty())
            return false;
        states_ = std::move(kept);
        return true;
    }
    // Keeps the states in which the page shows the option so, with this latitude typed into the
    // open new-chart dialog.
    bool OptionEnabled(int code, bool enabled, std::optional<int> typedLatitude)
    {
        std::set<HouseState> kept;
        for (const HouseState& s : states_)
            if (ShownDisabled(s, typedLatitude).contains(code) != enabled)
                kept.insert(s);
        if (kept.empty())
            return false;
        states_ = std::move(kept);
        return true;
    }
    QString Expected() const
    {
        QStringList texts;
        for (const HouseState& s : states_)
            texts << QStringLiteral("code %1%2 (judged %3°)")
                         .arg(s.code,
                             s.disabled.contains(1) ? QStringLiteral(", Плацид disabled")
                                                    : QString())
                         .arg(s.judged);
        texts.removeDuplicates();
        return texts.join(QStringLiteral(" or "));
    }

private:
    // The options the settings page shows disabled: with a latitude typed into the open new-chart
    // dialog that its OK will judge polar, those the rule disables too.
    static std::set<int> ShownDisabled(const HouseState& s, std::optional<int> typedLatitude)
    {
        std::set<int> disabled = s.disabled;
        if (typedLatitude && *typedLatitude != s.judged && Polar(*typedLatitude)
            && std::abs(*typedLatitude) <= 90)
            disabled.insert(kPolarDisabled.begin(), kPolarDisabled.end());
        return disabled;
    }
    static void JudgeState(HouseState& s, int latitude)
    {
        if (latitude == s.judged)
            return;
        s.judged = latitude;
        if (!Polar(latitude)) {
            for (int code : kPolarDisabled)
                s.disabled.erase(code);
            return;
        }
        const bool keep
            = s.pickedAt == latitude && !kPolarDisabled.contains(static_cast<int>(Number(s.code)));
        s.disabled.insert(kPolarDisabled.begin(), kPolarDisabled.end());
        if (!keep)
            s.code = QString::number(kPolarHouses);
    }
    void Apply(const std::function<void(HouseState&)>& change)
    {
        std::set<HouseState> next;
        for (HouseState s : states_) {
            change(s);
            next.insert(s);
        }
        states_ = std::move(next);
    }

    std::set<HouseState> states_;
};

// ---------------------------------------------------------------------------------------------
// The model of the windows, the dialogs and the comparisons.

QString KindName(Kind k)
{
    switch (k) {
    case Kind::Natal:
        return QStringLiteral("natal");
    case Kind::SecondWheel:
        return QStringLiteral("second chart");
    case Kind::MovedWheel:
        return QStringLiteral("moved chart");
    case Kind::DirectedWheel:
        return QStringLiteral("directed chart");
    case Kind::Positions:
        return QStringLiteral("TocTab");
    case Kind::Aspects:
        return QStringLiteral("CosAsp");
    case Kind::Status:
        return QStringLiteral("Status");
    case Kind::Map:
        return QStringLiteral("map");
    case Kind::TurnAspects:
        return QStringLiteral("TransAsp");
    case Kind::TurnMap:
        return QStringLiteral("transit map");
    case Kind::MapTable:
        return QStringLiteral("map table");
    case Kind::Other:
        return {};
    }
    return {};
}

struct Window {
    int id = 0;
    QPointer<QWidget> form;
    Kind kind = Kind::Natal;
    QString formName;
    ChartFields chart; // the natal chart it shows
    // Its handlers make its chart current as a natal window's activation does, the polar rule
    // judging its latitude (the natal windows); any other window's are put back as it took them.
    bool natalUse = false;
    QString built; // a second chart: the key of what its dialog built
    QString buildHouses; // a second chart or a map: the house code its chart was computed under
    bool orb = true; // an aspect grid: orb or exact mode
};

struct DialogModel {
    bool onScreen = false;
    bool asked = false; // asked from a window at least once
    ChartFields chart; // the chart it was last asked for
    int askedFrom = 0;
    int param = 0; // what the user typed; a partner's chart file
    Via via = Via::Menu;
    bool searched = false;
    // The fields hold what no reference walked: a moment searched again from the one the last
    // search wrote (the lunation and the returns step on from there, a month or a year back), a
    // moment typed again over the zone a town brought, or one kept from another chart.
    bool unreferenced = false;
    bool placeFromTown = false; // the town base's "<<<" wrote the place and zone
    // The transit's latitude given (by "<<<", or carried with the town to another chart's
    // window): its OK applies the transit's own polar rule to it.
    bool latitudeGiven = false;
};

// A comparison window: the chart it compares with and the chart files added, in order.
struct ComparisonModel {
    bool open = false;
    ChartFields reference;
    int askedFrom = 0;
    std::vector<int> files; // indexes into kFiles
};

struct Model {
    std::deque<Window> windows; // a deque: the steps keep pointers to windows while others open
    DialogModel dialogs[kDialogs];
    // The new-chart dialog on the screen and what the user typed into it; a record the program
    // chose (its defaults of the moment, the chart it held) is the user's too, but no chart of the
    // walk.
    bool newHoroShown = false;
    ChartFields typed;
    bool typedKnown = false;
    // The town base open, and the dialog "<<<" hands its town to (none: the new-chart dialog).
    bool townOpen = false;
    std::optional<Dlg> townFor;
    // The printable report open, and the chart of the window that asked for it.
    bool reportOpen = false;
    ChartFields reportChart;
    std::map<QString, ComparisonModel> comparisons; // by form
    std::map<QString, double> natalSuns; // by ChartKey, from the walk's own natal builds
    HouseModel houses;
    int picture = kWheel; // the chart picture of the settings
    int nextId = 1;
};

// Counts the times the window area's scroll bars are shown or hidden: a step after which they
// come and go thousands of times has left the program busy without end.
class ScrollBarWatch : public QObject {
public:
    ScrollBarWatch()
    {
        QMdiArea* area = platform::Forms::MdiArea();
        for (QScrollBar* bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
            bar->installEventFilter(this);
    }
    int Take() { return std::exchange(count_, 0); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};
constexpr int kBusyScrollBars = 200;

// While it lives, a modal window that an item opens is closed as the user would close it, and
// its caption noted: an item walked as it comes may open one, whose loop would wait for the user.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed_ << modal->windowTitle();
                modal->close();
            }
        });
        timer_.start();
    }
    const QStringList& Closed() const { return closed_; }

private:
    QTimer timer_;
    QStringList closed_;
};

// Ends the process with the walk so far when a step does not end: a program caught in a loop of
// its own events never comes back to the test.
class StepWatchdog {
public:
    explicit StepWatchdog(std::chrono::seconds limit)
        : limit_(limit)
        , thread_([this] { Watch(); })
    {
    }
    ~StepWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    StepWatchdog(const StepWatchdog&) = delete;
    StepWatchdog& operator=(const StepWatchdog&) = delete;

    // A step begins; the walk so far is what is printed if it never ends.
    void Step(std::string walkSoFar)
    {
        {
            const std::lock_guard lock(mutex_);
            walk_ = std::move(walkSoFar);
            ++steps_;
        }
        wake_.notify_all();
    }
    // What the step has done so far.
    void Describe(std::string step)
    {
        const std::lock_guard lock(mutex_);
        step_ = std::move(step);
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const long long seen = steps_;
            if (wake_.wait_for(lock, limit_, [&] { return done_ || steps_ != seen; }))
                continue;
            std::cerr << walk_ << '\n'
                      << step_ << "\n  the step has not ended in " << limit_.count()
                      << " s: the program does not come back to the event loop's caller\n";
            std::_Exit(EXIT_FAILURE);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string walk_, step_;
    long long steps_ = 0;
    bool done_ = false;
    std::thread thread_;
};
constexpr std::chrono::seconds kStepLimit { 60 };

// ---------------------------------------------------------------------------------------------

std::vector<unsigned> SeedsFromEnvironment()
{
    std::vector<unsigned> seeds;
    if (const char* text = std::getenv("VELMAR_WALK_SEEDS"))
        for (const QString& s :
            QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
            seeds.push_back(s.trimmed().toUInt());
    if (seeds.empty())
        seeds.push_back(62);
    return seeds;
}

int StepsFromEnvironment()
{
    if (const char* text = std::getenv("VELMAR_WALK_STEPS"))
        if (const int n = QString::fromLatin1(text).toInt(); n > 0)
            return n;
    return 300;
}

// A click on a chart's name in a comparison's list.
void ClickName(tables::CompareWindow& list, std::size_t row)
{
    QTest::mouseClick(list.lblName.at(row), Qt::LeftButton);
    Settle();
}

class WalkFixture : public ComposedProgramTest {
public:
    using VelmarTest::AppFile;

    void SetUp() override
    {
        ComposedProgramTest::SetUp();
        for (const ChartFile& f : kFiles)
            ASSERT_TRUE(WriteChart(AppFile(QString::fromLatin1(f.file)), *f.fields));
        // The star list and the help, as they stand beside the installed program.
        const QDir resources(QStringLiteral(VELMAR_SOURCE_DIR "/resources"));
        for (const char* file : { "stars.str", "velmar30.hlp" })
            ASSERT_TRUE(QFile::copy(
                resources.filePath(QString::fromLatin1(file)), AppFile(QString::fromLatin1(file))));
        ASSERT_TRUE(QDir(appDir_.path()).mkdir(QStringLiteral("help")));
        for (const QString& page :
            QDir(resources.filePath(QStringLiteral("help"))).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(resources.filePath(QStringLiteral("help/") + page),
                AppFile(QStringLiteral("help/") + page)));
    }

    // The program started afresh.
    void Restart()
    {
        CloseWindows();
        ResetProcessState();
        core::Chart().AppPath = appDir_.path().toStdString();
        Start();
    }

    // -----------------------------------------------------------------------------------------
    // What each chart shows opened alone, each in a program of its own.

    void ComputeReferences()
    {
        for (const ChartFields* chart : kKnownCharts) {
            Restart();
            ReferencesOf(*chart);
            if (::testing::Test::HasFailure())
                return;
        }
        Restart();
    }

    // The form of that name loaded since; without a name, a chart window.
    static QWidget* NewForm(const std::vector<QPointer<QWidget>>& before, const char* objectName)
    {
        for (QWidget* w : platform::Forms::Loaded()) {
            if (objectName ? w->objectName() != QLatin1String(objectName)
                           : !ChartWindowKind(w->objectName()))
                continue;
            if (std::none_of(before.begin(), before.end(),
                    [w](const QPointer<QWidget>& p) { return p.data() == w; }))
                return w;
        }
        return nullptr;
    }
    static std::vector<QPointer<QWidget>> LoadedForms()
    {
        std::vector<QPointer<QWidget>> forms;
        for (QWidget* w : platform::Forms::Loaded())
            forms.emplace_back(w);
        return forms;
    }
    static void Close(QWidget* form)
    {
        if (QWidget* frame = platform::Forms::WindowOf(form))
            frame->close();
        Settle();
    }

    // A menu item of a window triggered; the form it opened, if any.
    static QWidget* Run(QWidget* window, const char* item, const char* opens = nullptr)
    {
        const std::vector<QPointer<QWidget>> before = LoadedForms();
        QAction* action = ItemOf(window, item);
        EXPECT_NE(action, nullptr) << item;
        if (!action)
            return nullptr;
        if (FrameOf(window))
            Activate(window);
        {
            const bool record = opens
                && (std::strcmp(opens, "frmMap") == 0 || std::strcmp(opens, "frmTranMap") == 0);
            if (record)
                platform::PictureBox::RecordNewSurfaces(true);
            action->trigger();
            if (record)
                platform::PictureBox::RecordNewSurfaces(false);
        }
        Settle();
        if (!opens)
            return nullptr;
        if (QWidget* made = NewForm(before, opens))
            return made;
        for (QWidget* w : platform::Forms::Loaded())
            if (w->objectName() == QLatin1String(opens))
                return w;
        return nullptr;
    }

    void ReferencesOf(const ChartFields& chart)
    {
        charts::CirChart* natal = Build(chart);
        ASSERT_NE(natal, nullptr);
        ChartReference& ref = references_.charts[ChartKey(chart)];
        ref.sun = core::Chart().Sun;
        if (auto* toc = qobject_cast<tables::TableWindow*>(Run(natal, "mnuTabTocTab", "TocTab"))) {
            ref.positions = Cells(*toc, QStringLiteral("lblPos"));
            Close(toc);
        }
        if (auto* grid = qobject_cast<tables::TableWindow*>(Run(natal, "mnuTabAsp", "CosAsp"))) {
            ref.aspectsOrb
                = Cells(*grid, QStringLiteral("txtDeg")) + Cells(*grid, QStringLiteral("txtAsp"));
            Run(grid, "mnuTabTocAsp");
            ref.aspectsExact
                = Cells(*grid, QStringLiteral("txtDeg")) + Cells(*grid, QStringLiteral("txtAsp"));
            Close(grid);
        }
        if (auto* map = qobject_cast<maps::MapWindow*>(Run(natal, "mnuMapMap", "frmMap"))) {
            ref.map = Drawing(*map->Surface());
            ref.mapHouses = HouseCode();
            Close(map);
        }
        for (const DerivedCommand& c : kDerived) {
            for (int param = 0; param < c.params; ++param) {
                for (const bool search : { false, true }) {
                    if (search && !c.search)
                        continue;
                    ReferenceOfDerived(natal, chart, c.dlg, Via::Menu, param, search,
                        [&] { return Ask(natal, c.dlg, Via::Menu); });
                }
            }
        }
        ReferenceOfDerived(natal, chart, Dlg::Transit, Via::PartnerFile, kPartnerFile, false,
            [&] { return Ask(natal, Dlg::Transit, Via::PartnerFile); });
        ReferencesOfComparisons(natal, chart);
        Close(natal);
        ASSERT_TRUE(platform::MsgBoxLog().empty()) << platform::MsgBoxLog()[0].prompt.toStdString();
    }

    // Each comparison with every chart file added: the marks of each, and the synastry each
    // listed chart hands to the transit dialog. The natal wheel keeps the comparisons off its
    // menus; its hidden items open them for this chart alone.
    void ReferencesOfComparisons(charts::CirChart* natal, const ChartFields& chart)
    {
        for (const ComparisonForm& c : kComparisons) {
            SCOPED_TRACE(c.form);
            Run(natal, c.wheelItem);
            auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(c.form));
            ASSERT_NE(list, nullptr);
            for (const ChartFile& f : kFiles) {
                const auto files = Choosing(AppFile(QString::fromLatin1(f.file)));
                list->mnuRecAddVlm->trigger();
                Settle();
            }
            ASSERT_EQ(list->List().Count(), kFileCount + 1);
            list->mnuRecAutoCompare->trigger();
            Settle();
            for (int i = 0; i < kFileCount; ++i)
                references_.marks[MarksKey(chart, QString::fromLatin1(c.form), kFiles[i].file)]
                    = MarksOf(*list, static_cast<std::size_t>(i) + 1);
            if (c.form == cmd::kMultSel)
                for (int i = 0; i < kFileCount; ++i)
                    ReferenceOfDerived(natal, chart, Dlg::Transit, Via::Compared, i, false, [&] {
                        ClickName(*list, static_cast<std::size_t>(i) + 1);
                        return ShownWindow("Transit");
                    });
            list->mnuRecClose->trigger();
            Settle();
        }
    }

    void ReferenceOfDerived(charts::CirChart* natal, const ChartFields& chart, Dlg dlg, Via via,
        int param, bool search, const std::function<QWidget*()>& bring)
    {
        SCOPED_TRACE(std::string(Command(dlg).what) + " of " + chart.name.toStdString());
        QWidget* dialog = bring();
        ASSERT_NE(dialog, nullptr);
        if (via == Via::Menu || via == Via::ByHand)
            TypeParameters(dlg, dialog, param, 0);
        DerivedReference ref;
        if (search) {
            qobject_cast<dialogs::SecondMomentDialog*>(dialog)->btnTime->click();
            Settle();
            ref.built.found
                = UtMinutes(qobject_cast<dialogs::SecondMomentDialog*>(dialog)->Fields());
        }
        const std::vector<QPointer<QWidget>> before = LoadedForms();
        // The natal cusps are computed under the house system before the OK, the second
        // moment's under the one after it (the transit dialog's rule may choose another).
        const QString housesBefore = HouseCode();
        OkOf(dialog)->click();
        Settle();
        QWidget* made = NewForm(before, nullptr);
        ASSERT_NE(made, nullptr);
        ReadBuilt(ref.built, made);
        // A chart of the comparison's list names the synastry itself.
        references_.suffixes[SuffixKey(dlg, via, param)]
            = via == Via::Compared ? ref.built.title : ref.built.title.mid(chart.name.size());
        if (ChartWindowKind(made->objectName()) == Kind::SecondWheel) {
            if (auto* grid
                = qobject_cast<tables::TableWindow*>(Run(made, "mnuTabTocTab", "TransAsp"))) {
                ref.transAsp = Cells(*grid, QStringLiteral("txtAsp"));
                Close(grid);
            }
            if (auto* map
                = qobject_cast<maps::MapWindow*>(Run(made, "mnuAstroMapMap", "frmTranMap"))) {
                ref.tranMap = Drawing(*map->Surface());
                ref.tranMapPlace = Joined(chart);
                ref.tranMapHouses = HouseCode() + QLatin1Char('/') + housesBefore;
                Close(map);
            }
        }
        Close(made);
        if (QWidget* hidden = ShownWindow(Command(dlg).form))
            hidden->close();
        Settle();
        Activate(natal);
        references_.derived[DerivedKey(chart, dlg, via, param, search)] = ref;
    }

    // The dialog a natal window's command shows.
    QWidget* Ask(QWidget* window, Dlg dlg, Via via)
    {
        Activate(window);
        if (via == Via::Menu) {
            for (QAction* item : window->findChildren<QAction*>())
                if (shell::BoundCommand(item) == QLatin1String(Command(dlg).form)) {
                    item->trigger();
                    break;
                }
            Settle();
            return ShownWindow(Command(dlg).form);
        }
        Run(window, "mnuSynSynastry");
        return FromSynastry(via);
    }

    // The synastry on the screen: its "Вручную", or its partner read from a chart file.
    QWidget* FromSynastry(Via via)
    {
        auto* synastry = qobject_cast<dialogs::Synastry*>(ShownWindow("Synastry"));
        if (!synastry)
            return nullptr;
        if (via == Via::ByHand) {
            synastry->btnHandle->click();
        } else {
            const auto files = Choosing(AppFile(QString::fromLatin1(kPartner.file)));
            synastry->btnFile->click();
        }
        Settle();
        return ShownWindow("Transit");
    }

    static void ReadBuilt(Built& b, QWidget* made)
    {
        const core::ChartState& s = core::Chart();
        const std::optional<Kind> kind = ChartWindowKind(made->objectName());
        b.kind = kind ? KindName(*kind) : made->objectName();
        b.title = shell::MainWindow().Panel(1);
        b.sun = s.Sun;
        b.jd = s.JD;
        // The arc and the direction's moment are the moved and directed charts' own; others leave
        // them as an earlier chart set them.
        b.progArc = kind == Kind::MovedWheel ? s.ProgArc : 0;
        b.sutDirJd = kind == Kind::DirectedWheel ? s.SutDirJD : 0;
    }

    References references_;
};

// ---------------------------------------------------------------------------------------------
// One walk.

class Walk {
public:
    Walk(WalkFixture& test, const References& refs, unsigned seed)
        : test_(test)
        , refs_(refs)
        , seed_(seed)
        , random_(seed)
    {
    }

    // Every step reported that fails; the walk ends at the first unless it goes on.
    void Run(int steps);

private:
    using Step = std::function<void()>;
    struct Choice {
        int weight;
        Step step;
    };
    // An item the walk drives as a user would rather than as it comes: by the command it runs
    // (else by its name), the kinds of window where that holds (none: every window), how often
    // the walk chooses it against an item walked as it comes (1), and the step.
    struct Special {
        QString key;
        std::vector<Kind> in;
        int weight;
        std::function<void(Walk&, Window*, const Item&)> step;
    };
    static const std::vector<Special>& Specials();
    const Special* SpecialFor(const Window* w, const Item& c) const;

    int Random(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <class T> const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Random(static_cast<int>(items.size())))];
    }

    void Problem(const QString& what) { problems_ << what; }
    void Log(const QString& line)
    {
        // What follows a click on a window is told after a comma.
        if (std::exchange(clicked_, false) && !line.startsWith(QLatin1Char(','))
            && !line.startsWith(QLatin1Char(' ')))
            line_ += QStringLiteral(", ");
        line_ += line;
        if (watchdog_)
            watchdog_->Describe(line_.toStdString());
    }

    // The windows the model knows that are still open, of these kinds (none: every kind).
    std::vector<Window*> Windows(std::initializer_list<Kind> kinds = {})
    {
        std::vector<Window*> found;
        for (Window& w : model_.windows)
            if (w.form
                && (kinds.size() == 0
                    || std::find(kinds.begin(), kinds.end(), w.kind) != kinds.end()))
                found.push_back(&w);
        return found;
    }
    static bool Iconised(const Window* w)
    {
        const QMdiSubWindow* frame = w ? FrameOf(w->form) : nullptr;
        return frame && frame->isMinimized();
    }
    Window* Active()
    {
        QMdiSubWindow* frame = platform::Forms::MdiArea()->activeSubWindow();
        for (Window& w : model_.windows)
            if (w.form && platform::Forms::WindowOf(w.form) == frame)
                return &w;
        return nullptr;
    }
    QString Name(const Window& w) const
    {
        return QStringLiteral("W%1 (%2 %3)")
            .arg(w.id)
            .arg(w.kind == Kind::Other ? w.formName : KindName(w.kind), w.chart.name);
    }
    QString Where(const Window* w) const
    {
        return w ? Name(*w) : QStringLiteral("the main window");
    }
    // The item given, as the walk's log tells it.
    QString Said(const Window* w, const Item& c) const
    {
        if (!c.owner.isEmpty())
            return QStringLiteral("%1 «%2»").arg(c.owner, c.what);
        // The frame shows the main window's menus while the window in front has none.
        if (c.ofMain && w)
            return QStringLiteral("%1%2 in front, the main window's «%3»")
                .arg(Where(w), Iconised(w) ? QStringLiteral(", an icon,") : QString(), c.what);
        return QStringLiteral("%1 «%2»").arg(Where(w), c.what);
    }
    Window& Add(QWidget* form, Kind kind, const ChartFields& chart)
    {
        Window* found = nullptr;
        for (Window& w : model_.windows)
            if (w.form == form)
                found = &w;
        Window& w = found ? *found : model_.windows.emplace_back();
        if (!found) {
            w.id = model_.nextId++;
            w.form = form;
        }
        w.kind = kind;
        w.formName = form->objectName();
        w.chart = chart;
        // As the window declares it: the square windows of every kind make their natal chart
        // current as a natal window does.
        const shell::ShownChart* own = shell::OwnedChart(form);
        w.natalUse = own ? own->use == shell::ChartUse::Natal : kind == Kind::Natal;
        return w;
    }
    DialogModel& Dialog(Dlg d) { return model_.dialogs[static_cast<int>(d)]; }

    void Choose();
    void Check();
    void CheckOwnCharts();
    void CheckComparisons();
    void BroughtForwardByProgram();
    void TakeWhatIsShown();

    // How the user gives commands.
    std::vector<Item> ShownMenuItems();
    std::optional<Item> ItemFor(Window* w, const QString& key);
    void Give(const Item& c);
    void RunCommand(Window* w, const Item& c);
    void DoorOf(const Window* w);
    void NatalDoor(const ChartFields& chart);
    void Judged(const ChartFields& chart);
    void MenuCommand(bool clickFirst);
    void Offer(std::vector<Choice>& choices, int weight, const std::vector<Window*>& windows,
        const QString& key);
    void MainToolbar();
    void AsItComes(Window* w, const Item& c, const QString& where = {});
    void ItemAsItComes(Window* w);

    // Steps.
    void OpenChartFile(Window* w, const Item& c);
    void OpenFromNewHoro();
    void NewChart(Window* w, const Item& c);
    void TypeChart();
    void TypeChart(const ChartFields& chart);
    bool ShowNewChart(Window* w);
    void TypeLatitudeOnTheWay();
    void NewChartOk();
    void NewChartRefused();
    void NewChartCancel();
    void NewChartTown();
    void ClickWindow(Window* w);
    void SwitchByKeyboard();
    void UserActivated(const Window& w);
    void CloseWindow(Window* w, const Item* c, std::optional<bool> byIcon = std::nullopt);
    void MinimiseAll(Window* w, const Item& c);
    void Restore(Window* w = nullptr);
    void AskDerived(Dlg dlg, Via via, Window* w, const Item& c);
    void Search(Dlg dlg);
    void DerivedOk(Dlg dlg);
    void DerivedCancel(Dlg dlg);
    void DialogTown(Dlg dlg, std::optional<bool> handBack = std::nullopt);
    void TownBack();
    void OpenTable(Kind kind, Window* w, const Item& c);
    void AspectMode(Window* w, const Item& c);
    void ToggleMapBody(Window* w, const Item& c);
    void OpenMapTable(Window* w, const Item& c);
    void TurnTable(Kind kind, Window* w, const Item& c);
    void Save(Window* w, const Item& c);
    void Report(Window* w, const Item& c);
    void ReportCreate();
    void ReportClose();
    void Settings(Window* w, const Item& c, std::optional<bool> picture = std::nullopt);
    void SettingsFromMenus(bool picture, std::optional<bool> clickFirst = std::nullopt);
    void CloseFrontThenCommand();
    void ToolIconBesideTyping();
    void PageBesideTyping();
    void CloseInTheBackground();
    void TownCarried();
    void Composite(Window* w, const Item& c);
    void AskComparison(Window* w, const Item& c);
    void ComparisonMenu(const QString& form);
    void ComparisonAdd(const QString& form, const Item& c, bool chartFile);
    void Compare(const QString& form, const Item& c, bool all);
    void ComparisonHandOff(const QString& form);

    // Checks.
    void ExpectNatalBuild(const ChartFields& chart, QWidget* made);
    void ExpectDerivedBuild(Dlg dlg, const DialogModel& d, QWidget* made);
    std::optional<double> NatalSun(const ChartFields& chart) const;
    void ExpectPositions(const Window& table);
    void ExpectAspects(const Window& grid);
    void ExpectMap(Window& map);
    void ExpectCaption(const Window& w);
    // The chart windows a step opened (a comparison's): each shows that chart.
    void TakeChartWindows(const std::vector<QPointer<QWidget>>& before, const ChartFields& chart);

    WalkFixture& test_;
    const References& refs_;
    unsigned seed_;
    std::mt19937 random_;
    Model model_;
    QStringList steps_;
    QString line_;
    QStringList problems_;
    int expectedBoxes_ = 0;
    int saves_ = 0;
    // What the run judged: the steps taken, the windows judged after them (every open window
    // after every step), the steps that failed.
    int stepsTaken_ = 0;
    long long windowsJudged_ = 0;
    int failedSteps_ = 0;
    // Every failed step reported and the walk taken on from what the program shows
    // (VELMAR_WALK_GO_ON): a survey of what fails, rather than a replay of the first failure.
    const bool goOn_ = std::getenv("VELMAR_WALK_GO_ON") != nullptr;
    ScrollBarWatch scrollBars_;
    bool busy_ = false;
    bool clicked_ = false;
    // A natal chart that may stand current as a window or dialog took it, its latitude not judged
    // (the program's own activation of its window, a dialog's search): its window's next command
    // finds it current and judges nothing. The chart whose latitude this step judged last, and
    // the window in front when it began.
    std::optional<ChartFields> asTaken_;
    std::optional<ChartFields> stepJudged_;
    const Window* activeAtStart_ = nullptr;
    bool programActivates_ = false; // the step may have the program activate windows
    StepWatchdog* watchdog_ = nullptr;
};

const std::vector<Walk::Special>& Walk::Specials()
{
    static const std::vector<Special> specials = [] {
        const auto any = std::vector<Kind> {};
        const auto second
            = std::vector<Kind> { Kind::SecondWheel, Kind::MovedWheel, Kind::DirectedWheel };
        std::vector<Special> s = {
            { cmd::kNewHoro, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.NewChart(at, c); } },
            { cmd::kOpenFile, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.OpenChartFile(at, c); } },
            { cmd::kSynastry, any, 2,
                [](Walk& w, Window* at, const Item& c) {
                    // A partner read from a file leaves what the new-chart dialog holds.
                    const bool file = w.Random(2) == 0;
                    w.AskDerived(Dlg::Transit, file ? Via::PartnerFile : Via::ByHand, at, c);
                } },
            { cmd::kComposit, any, 1,
                [](Walk& w, Window* at, const Item& c) { w.Composite(at, c); } },
            { cmd::kTocTab, any, 3,
                [](Walk& w, Window* at, const Item& c) { w.OpenTable(Kind::Positions, at, c); } },
            { cmd::kCosAsp, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.OpenTable(Kind::Aspects, at, c); } },
            { cmd::kStatus, any, 1,
                [](Walk& w, Window* at, const Item& c) { w.OpenTable(Kind::Status, at, c); } },
            { cmd::kFrmMap, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.OpenTable(Kind::Map, at, c); } },
            { cmd::kFrmMapTable, any, 1,
                [](Walk& w, Window* at, const Item& c) { w.OpenMapTable(at, c); } },
            { cmd::kTransAsp, second, 2,
                [](Walk& w, Window* at, const Item& c) { w.TurnTable(Kind::TurnAspects, at, c); } },
            { cmd::kFrmTranMap, second, 2,
                [](Walk& w, Window* at, const Item& c) { w.TurnTable(Kind::TurnMap, at, c); } },
            { cmd::kWriteChartFile, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.Save(at, c); } },
            { cmd::kFrmBlank, any, 2, [](Walk& w, Window* at, const Item& c) { w.Report(at, c); } },
            { cmd::kMultSel, any, 4,
                [](Walk& w, Window* at, const Item& c) { w.AskComparison(at, c); } },
            { cmd::kMultSel2, any, 2,
                [](Walk& w, Window* at, const Item& c) { w.AskComparison(at, c); } },
            { cmd::kOptions, any, 3,
                [](Walk& w, Window* at, const Item& c) { w.Settings(at, c); } },
            { QStringLiteral("mnuOptionOpt"), any, 3,
                [](Walk& w, Window* at, const Item& c) { w.Settings(at, c); } },
            { QStringLiteral("mnuChartClose"), any, 1,
                [](Walk& w, Window* at, const Item& c) { w.CloseWindow(at, &c); } },
            { QStringLiteral("mnuWindowMinAll"), any, 1,
                [](Walk& w, Window* at, const Item& c) { w.MinimiseAll(at, c); } },
            { QStringLiteral("mnuTabOrb"), { Kind::Aspects }, 2,
                [](Walk& w, Window* at, const Item& c) { w.AspectMode(at, c); } },
            { QStringLiteral("mnuTabTocAsp"), { Kind::Aspects }, 2,
                [](Walk& w, Window* at, const Item& c) { w.AspectMode(at, c); } },
        };
        for (const DerivedCommand& d : kDerived)
            s.push_back({ QString::fromLatin1(d.form), any, 2,
                [dlg = d.dlg](
                    Walk& w, Window* at, const Item& c) { w.AskDerived(dlg, Via::Menu, at, c); } });
        return s;
    }();
    return specials;
}

const Walk::Special* Walk::SpecialFor(const Window* w, const Item& c) const
{
    const QString command = shell::BoundCommand(c.item);
    const QString key = command.isEmpty() ? c.item->objectName() : command;
    for (const Special& s : Specials())
        if (s.key == key
            && (s.in.empty() || (w && std::find(s.in.begin(), s.in.end(), w->kind) != s.in.end())))
            return &s;
    return nullptr;
}

void Walk::Run(int steps)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    model_.houses.Reset(HouseCode());
    StepWatchdog watchdog(kStepLimit);
    for (int n = 1; n <= steps; ++n) {
        watchdog.Step("random walk, seed " + std::to_string(seed_) + ", step " + std::to_string(n)
            + " did not end (VELMAR_WALK_SEEDS=" + std::to_string(seed_)
            + " VELMAR_WALK_STEPS=" + std::to_string(n) + " runs it again):\n"
            + steps_.join(QLatin1Char('\n')).toStdString());
        watchdog_ = &watchdog;
        line_ = QString::number(n) + QStringLiteral(": ");
        clicked_ = false;
        stepJudged_.reset();
        activeAtStart_ = Active();
        programActivates_ = false;
        problems_.clear();
        expectedBoxes_ = 0;
        platform::ClearMsgBoxLog();
        Choose();
        Settle();
        Check();
        steps_ << line_;
        stepsTaken_ = n;
        if (::testing::Test::HasFatalFailure())
            break;
        if (problems_.isEmpty())
            continue;
        ++failedSteps_;
        if (!goOn_ || busy_) {
            ADD_FAILURE() << "random walk, seed " << seed_ << ", failed at step " << n << " of "
                          << steps << " (VELMAR_WALK_SEEDS=" << seed_ << " VELMAR_WALK_STEPS=" << n
                          << " runs it again):\n"
                          << steps_.join(QLatin1Char('\n')).toStdString() << "\n  "
                          << problems_.join(QStringLiteral("\n  ")).toStdString();
            break;
        }
        ADD_FAILURE() << "random walk, seed " << seed_ << ", step " << line_.toStdString() << "\n  "
                      << problems_.join(QStringLiteral("\n  ")).toStdString() << "\n  after:\n"
                      << steps_.mid(std::max<qsizetype>(0, steps_.size() - 16), 15)
                             .join(QLatin1Char('\n'))
                             .toStdString();
        TakeWhatIsShown();
    }
    watchdog_ = nullptr;
    std::cout << "random walk, seed " << seed_ << ": " << stepsTaken_ << " steps, "
              << windowsJudged_ << " windows judged, " << failedSteps_ << " steps failed\n";
}

// After a step that failed, when the walk goes on: what the program shows is taken as the
// user's, so that the next steps are judged on their own.
void Walk::TakeWhatIsShown()
{
    shell::NewHoro* newHoro = ShownNewHoro();
    model_.newHoroShown = newHoro != nullptr;
    if (newHoro)
        model_.typed = newHoro->Fields();
    for (const DerivedCommand& c : kDerived) {
        DialogModel& d = Dialog(c.dlg);
        QWidget* dialog = ShownWindow(c.form);
        d.onScreen = dialog != nullptr;
        if (const shell::ShownChart* own = dialog ? shell::OwnedChart(dialog) : nullptr)
            d.chart = own->fields;
        d.unreferenced = true;
    }
    for (Window& w : model_.windows)
        if (const shell::ShownChart* own = w.form ? shell::OwnedChart(w.form) : nullptr)
            w.chart = own->fields;
    for (auto& [form, m] : model_.comparisons) {
        auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(form.toLatin1().constData()));
        m.open = list != nullptr;
        if (!list)
            continue;
        m.reference = list->List().Row(0).fields;
        m.files.clear();
        for (int i = 1; i < list->List().Count(); ++i)
            for (int f = 0; f < kFileCount; ++f)
                if (list->List().Row(i).fields == *kFiles[f].fields) {
                    m.files.push_back(f);
                    break;
                }
    }
    std::set<int> latitudes { Latitude(model_.typed), 70 };
    for (const ChartFields* chart : kKnownCharts)
        latitudes.insert(Latitude(*chart));
    for (const Window& w : model_.windows)
        latitudes.insert(Latitude(w.chart));
    model_.houses.Take(HouseCode(), PlacidusEnabled(), latitudes);
}

void Walk::Choose()
{
    std::vector<Choice> choices;
    const bool typing = model_.newHoroShown;
    const auto natal = Windows({ Kind::Natal });
    const auto mdi = Windows();
    // The program starts with the main window alone: its "Открыть" first.
    choices.push_back({ natal.empty() ? 30 : 2, [this] {
                           const QString open = QString::fromLatin1(cmd::kOpenFile);
                           Window* w = ItemFor(Active(), open) ? Active() : nullptr;
                           OpenChartFile(w, *ItemFor(w, open));
                       } });
    choices.push_back({ 20, [this] { MenuCommand(false); } });
    if (!mdi.empty()) {
        choices.push_back({ 12, [this] { MenuCommand(true); } });
        choices.push_back({ 6, [this] { ClickWindow(Pick(Windows())); } });
        choices.push_back({ 4, [this] { SwitchByKeyboard(); } });
        choices.push_back({ mdi.size() > 12 ? 30 : 2, [this] { CloseWindow(nullptr, nullptr); } });
        if (Active())
            choices.push_back({ 3, [this] { CloseFrontThenCommand(); } });
        choices.push_back({ 3, [this] { MainToolbar(); } });
        Offer(choices, 1, mdi, QStringLiteral("mnuWindowMinAll"));
        const bool icons = std::any_of(mdi.begin(), mdi.end(), [](const Window* w) {
            const QMdiSubWindow* frame = FrameOf(w->form);
            return frame && frame->isMinimized();
        });
        if (icons)
            choices.push_back({ 4, [this] { Restore(); } });
    }
    if (typing) {
        choices.push_back({ 2, [this] { OpenFromNewHoro(); } });
        choices.push_back({ 5, [this] { TypeChart(); } });
        choices.push_back({ 2, [this] { TypeLatitudeOnTheWay(); } });
        if (model_.typedKnown)
            choices.push_back({ natal.empty() ? 20 : 6, [this] { NewChartOk(); } });
        choices.push_back({ 1, [this] { NewChartRefused(); } });
        choices.push_back({ 2, [this] { NewChartCancel(); } });
        choices.push_back({ 1, [this] { NewChartTown(); } });
        // What the user typed is the user's, whatever the windows' items do meanwhile.
        if (!natal.empty())
            choices.push_back({ 4, [this] { ItemAsItComes(Pick(Windows({ Kind::Natal }))); } });
    }
    // The commands a user gives most, from the windows that have them.
    if (!natal.empty()) {
        for (const DerivedCommand& c : kDerived) {
            const Dlg dlg = c.dlg;
            const DialogModel& d = Dialog(dlg);
            // A partner handed over stays the transit dialog's until it is built or cancelled.
            const bool partner = dlg == Dlg::Transit && d.onScreen
                && (d.via == Via::PartnerFile || d.via == Via::Compared);
            if (!partner)
                Offer(choices, 2, natal, QString::fromLatin1(Command(dlg).form));
        }
        Offer(choices, 2, natal, QString::fromLatin1(cmd::kTocTab));
        // The main window's horary, on the frame's menus while a window without menus of its own
        // is in front.
        std::vector<Window*> bare;
        for (Window* w : mdi)
            if (!platform::ChildMenuBar(w->form))
                bare.push_back(w);
        Offer(choices, 2, bare, QString::fromLatin1(cmd::kChorar));
        Offer(choices, 1, natal, QString::fromLatin1(cmd::kFrmMap));
        Offer(choices, 3, natal, QString::fromLatin1(cmd::kMultSel));
        choices.push_back({ 2, [this] { ToolIconBesideTyping(); } });
        choices.push_back({ 2, [this] { PageBesideTyping(); } });
        if (natal.size() > 1) {
            choices.push_back({ 2, [this] { CloseInTheBackground(); } });
            if (!model_.townOpen)
                choices.push_back({ 2, [this] { TownCarried(); } });
        }
        // The natal window's tool strip.
        choices.push_back({ 1, [this] {
                               Window* w = Pick(Windows({ Kind::Natal }));
                               ClickWindow(w);
                               for (QToolButton* b : w->form->findChildren<QToolButton*>())
                                   if (b->toolTip() == QStringLiteral("Сохранить данные"))
                                       return Save(w,
                                           { nullptr, b, b->toolTip(),
                                               Name(*w) + QStringLiteral("'s tool strip") });
                           } });
    }
    for (const DerivedCommand& c : kDerived) {
        const Dlg dlg = c.dlg;
        if (!Dialog(dlg).onScreen)
            continue;
        if (c.search)
            choices.push_back({ 3, [this, dlg] { Search(dlg); } });
        choices.push_back({ 3, [this, dlg] { DerivedOk(dlg); } });
        choices.push_back({ 1, [this, dlg] { DerivedCancel(dlg); } });
        if (c.town && !model_.townOpen)
            choices.push_back({ 1, [this, dlg] { DialogTown(dlg); } });
    }
    if (model_.townOpen)
        choices.push_back({ 4, [this] { TownBack(); } });
    Offer(choices, 1, Windows({ Kind::Aspects }), QStringLiteral("mnuTabOrb"));
    Offer(choices, 1, Windows({ Kind::Aspects }), QStringLiteral("mnuTabTocAsp"));
    if (!Windows({ Kind::Map }).empty()) {
        choices.push_back({ 3, [this] {
                               Window* w = Pick(Windows({ Kind::Map }));
                               auto* map = qobject_cast<maps::MapWindow*>(w->form.data());
                               QAction* body = Pick(map->bodyItems);
                               ClickWindow(w);
                               ToggleMapBody(w, { body, nullptr, Caption(body), {} });
                           } });
        Offer(choices, 1, Windows({ Kind::Map }), QString::fromLatin1(cmd::kFrmMapTable));
    }
    Offer(choices, 2, Windows({ Kind::SecondWheel }), QString::fromLatin1(cmd::kTransAsp));
    Offer(choices, 2, Windows({ Kind::SecondWheel }), QString::fromLatin1(cmd::kFrmTranMap));
    if (model_.reportOpen) {
        choices.push_back({ 2, [this] { ReportCreate(); } });
        choices.push_back({ 1, [this] { ReportClose(); } });
    }
    for (const auto& [form, m] : model_.comparisons) {
        if (!m.open)
            continue;
        const QString name = form;
        choices.push_back({ 6, [this, name] { ComparisonMenu(name); } });
        if (!m.files.empty() && !Dialog(Dlg::Transit).onScreen)
            choices.push_back({ 2, [this, name] { ComparisonHandOff(name); } });
    }
    choices.push_back({ 2, [this] { SettingsFromMenus(false); } });
    choices.push_back({ 2, [this] { SettingsFromMenus(true); } });

    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    int at = Random(total);
    for (const Choice& c : choices) {
        if (at < c.weight) {
            c.step();
            return;
        }
        at -= c.weight;
    }
}

// After every step: the boxes shown, the new-chart dialog's fields, the dialogs on the screen,
// the chart of every window and dialog, the comparisons, the house system.
void Walk::Check()
{
    if (const int shown = scrollBars_.Take(); shown > kBusyScrollBars) {
        busy_ = true;
        Problem(QStringLiteral("the window area's scroll bars came and went %1 times: the program "
                               "keeps itself busy")
                    .arg(shown));
    }
    const std::vector<platform::MsgBoxRequest>& boxes = platform::MsgBoxLog();
    if (static_cast<int>(boxes.size()) != expectedBoxes_) {
        QStringList texts;
        for (const platform::MsgBoxRequest& box : boxes)
            texts << QStringLiteral("«%1» «%2»").arg(box.title, box.prompt);
        Problem(QStringLiteral("%1 message boxes, expected %2: %3")
                    .arg(boxes.size())
                    .arg(expectedBoxes_)
                    .arg(texts.join(QStringLiteral(", "))));
    }
    shell::NewHoro* newHoro = ShownNewHoro();
    if (model_.newHoroShown && !newHoro)
        Problem(QStringLiteral("the new-chart dialog is no longer on the screen"));
    if (!model_.newHoroShown && newHoro)
        Problem(QStringLiteral("the new-chart dialog is on the screen"));
    if (model_.newHoroShown && newHoro && newHoro->Fields() != model_.typed)
        Problem(QStringLiteral("the new-chart dialog shows %1, the user typed %2")
                    .arg(Joined(newHoro->Fields()), Joined(model_.typed)));
    for (const DerivedCommand& c : kDerived) {
        const bool shown = ShownWindow(c.form) != nullptr;
        if (shown != Dialog(c.dlg).onScreen)
            Problem(QStringLiteral("the dialog «%1» is %2 on the screen")
                        .arg(QString::fromUtf8(c.what),
                            shown ? QStringLiteral("") : QStringLiteral("not")));
    }
    CheckOwnCharts();
    CheckComparisons();
    if (Active() != activeAtStart_ || programActivates_)
        BroughtForwardByProgram();
    const QString code = HouseCode();
    const bool placidus = PlacidusEnabled();
    if (!model_.houses.Observe(code, placidus))
        Problem(QStringLiteral("house code %1%2, expected %3")
                    .arg(code, placidus ? QString() : QStringLiteral(", Плацид disabled"),
                        model_.houses.Expected()));
}

// The window the program activated on its own shows its chart as it took it, judging no latitude,
// unless this step judged it.
void Walk::BroughtForwardByProgram()
{
    if (const Window* a = Active(); a && a->natalUse && stepJudged_ != a->chart)
        asTaken_ = a->chart;
}

// Each window shows the chart it was opened for, and each dialog builds the one it was last
// asked for, whatever the steps in between did.
void Walk::CheckOwnCharts()
{
    for (const Window& w : model_.windows) {
        if (!w.form)
            continue;
        ++windowsJudged_;
        const shell::ShownChart* own = shell::OwnedChart(w.form);
        if (!own)
            Problem(QStringLiteral("%1 owns no chart").arg(Name(w)));
        else if (own->fields != w.chart)
            Problem(QStringLiteral("%1 shows the chart %2").arg(Name(w), Joined(own->fields)));
    }
    for (const DerivedCommand& c : kDerived) {
        const DialogModel& d = Dialog(c.dlg);
        QWidget* dialog = ShownWindow(c.form);
        if (!d.onScreen || !dialog)
            continue;
        const shell::ShownChart* own = shell::OwnedChart(dialog);
        if (own && own->fields != d.chart)
            Problem(QStringLiteral("«%1», asked for %2 from W%3, builds from %4")
                        .arg(QString::fromUtf8(c.what), d.chart.name)
                        .arg(d.askedFrom)
                        .arg(Joined(own->fields)));
    }
    if (model_.reportOpen)
        if (QWidget* blank = ShownWindow("frmBlank"))
            if (const shell::ShownChart* own = shell::OwnedChart(blank);
                own && own->fields != model_.reportChart)
                Problem(QStringLiteral("the report, asked for %1, shows %2")
                            .arg(model_.reportChart.name, Joined(own->fields)));
}

// Each comparison compares with the chart of the window that asked for it last, and lists the
// chart files the user added, in order.
void Walk::CheckComparisons()
{
    for (const auto& [form, m] : model_.comparisons) {
        auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(form.toLatin1().constData()));
        if (!list) {
            if (m.open)
                Problem(QStringLiteral("the comparison %1 is not on the screen").arg(form));
            continue;
        }
        if (!m.open) {
            Problem(QStringLiteral("the comparison %1 is on the screen").arg(form));
            continue;
        }
        QStringList listed, added;
        for (int i = 1; i < list->List().Count(); ++i)
            listed << Joined(list->List().Row(i).fields);
        for (const int f : m.files)
            added << Joined(*kFiles[f].fields);
        if (listed != added)
            Problem(QStringLiteral("the comparison %1 lists [%2], the user added [%3]")
                        .arg(form, listed.join(QStringLiteral(", ")),
                            added.join(QStringLiteral(", "))));
        const ChartFields reference = list->List().Row(0).fields;
        const shell::ShownChart* own = shell::OwnedChart(list);
        if (reference != m.reference || !own || own->fields != m.reference)
            Problem(QStringLiteral("the comparison %1 compares with %2 (its chart %3), asked from "
                                   "W%4 for %5")
                        .arg(form, Joined(reference), own ? Joined(own->fields) : QString())
                        .arg(m.askedFrom)
                        .arg(m.reference.name));
    }
}

// ---------------------------------------------------------------------------------------------
// How the user gives commands.

// The main window's own menus, whatever the frame shows now.
QList<QAction*> MainMenus()
{
    QList<QAction*> menus;
    for (QMenu* menu :
        shell::MainWindow().menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        if (!menu->title().isEmpty())
            menus << menu->menuAction();
    return menus;
}

// The items of the menus the frame shows now (the window in front's, or the main window's).
std::vector<Item> Walk::ShownMenuItems()
{
    std::vector<Item> items;
    MenuItems(shell::MainWindow().menuBar()->actions(), {}, items);
    // The town base open for a dialog's "<<<" stays the dialog's, and a partner handed to the
    // transit dialog stays its own until it is built or cancelled.
    const DialogModel& transit = Dialog(Dlg::Transit);
    const bool partner
        = transit.onScreen && (transit.via == Via::PartnerFile || transit.via == Via::Compared);
    std::erase_if(items, [this, partner](const Item& c) {
        const QString command = shell::BoundCommand(c.item);
        return (model_.townOpen && command == QLatin1String(cmd::kTownEdit))
            || (partner
                && (command == QLatin1String(cmd::kTransit)
                    || command == QLatin1String(cmd::kSynastry)));
    });
    return items;
}

// The item of that command (else that name) among the menus the frame shows while the window is
// in front: its own, or the main window's when it has none, is an icon or there is no window.
std::optional<Item> Walk::ItemFor(Window* w, const QString& key)
{
    const QMenuBar* own = w && !Iconised(w) ? platform::ChildMenuBar(w->form) : nullptr;
    std::vector<Item> items;
    MenuItems(own ? own->actions() : MainMenus(), {}, items);
    for (const Item& c : items)
        if (shell::BoundCommand(c.item) == key || c.item->objectName() == key)
            return c;
    return std::nullopt;
}

void Walk::Give(const Item& c)
{
    if (c.button)
        c.button->click();
    else
        c.item->trigger();
}

// An item chosen in the window's menus: driven as a user would, or run as it comes.
void Walk::RunCommand(Window* w, const Item& c)
{
    if (w && w->kind == Kind::Map)
        if (auto* map = qobject_cast<maps::MapWindow*>(w->form.data()); map && c.item
            && std::find(map->bodyItems.begin(), map->bodyItems.end(), c.item)
                != map->bodyItems.end())
            return ToggleMapBody(w, c);
    if (const Special* s = c.item ? SpecialFor(w, c) : nullptr)
        return s->step(*this, w, c);
    AsItComes(w, c);
}

// A command of a window passes its door: a natal window's chart is made current as its
// activation does it, the polar rule judging its latitude; any other window's is put back as it
// took it. The main window's items work on the chart of the window the user works in, an icon
// too.
void Walk::DoorOf(const Window* w)
{
    if (!w)
        return;
    if (w->natalUse)
        return NatalDoor(w->chart);
    // Put back as the window took it, judging nothing: a table's is its natal chart.
    asTaken_ = w->chart;
}

// A natal chart made current at a door: computed again, its latitude judged, unless it stands
// current already as it was taken.
void Walk::NatalDoor(const ChartFields& chart)
{
    const bool recordHolds = !model_.newHoroShown || model_.typed == chart;
    if (asTaken_ == chart && recordHolds)
        return model_.houses.MayJudge(Latitude(chart));
    Judged(chart);
}

void Walk::Judged(const ChartFields& chart)
{
    model_.houses.Judge(Latitude(chart));
    asTaken_.reset();
    stepJudged_ = chart;
}

// An item of the menus the frame shows, the window in front's or (after a click on it) another
// window's.
void Walk::MenuCommand(bool clickFirst)
{
    // A window the walk does not follow in front (the town base open for a dialog's "<<<"): the
    // user clicks one of the walk's windows first.
    const bool stranger = platform::Forms::MdiArea()->activeSubWindow() && !Active();
    if (stranger && Windows().empty())
        return Log(QStringLiteral("the town base is in front"));
    if (clickFirst || stranger)
        ClickWindow(Pick(Windows()));
    Window* w = Active();
    std::vector<Item> items = ShownMenuItems();
    if (items.empty())
        return Log(QStringLiteral("%1: no menu item to choose").arg(Where(w)));
    int total = 0;
    std::vector<int> weights;
    for (const Item& c : items) {
        const Special* s = SpecialFor(w, c);
        weights.push_back(s ? s->weight : 1);
        total += weights.back();
    }
    int at = Random(total);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (at < weights[i])
            return RunCommand(w, items[i]);
        at -= weights[i];
    }
}

// A step offered when one of these windows has the item of that command (else that name): the
// window clicked and the item chosen.
void Walk::Offer(std::vector<Choice>& choices, int weight, const std::vector<Window*>& windows,
    const QString& key)
{
    std::vector<Window*> having;
    for (Window* w : windows)
        if (ItemFor(w, key))
            having.push_back(w);
    if (having.empty())
        return;
    choices.push_back({ weight, [this, having, key] {
                           Window* w = Pick(having);
                           ClickWindow(w);
                           RunCommand(w, *ItemFor(w, key));
                       } });
}

// A button of the main toolbar, with a chart window in front: the main window's commands work on
// its chart.
void Walk::MainToolbar()
{
    QToolBar* toolbar = shell::MainWindow().findChild<QToolBar*>(QStringLiteral("tlbMain"));
    if (!Active() || Random(2) == 0)
        ClickWindow(Pick(Windows()));
    if (!toolbar->isVisible()) {
        // Shown again by the item of the window's menus, or of the main window's.
        const std::optional<Item> show = ItemFor(Active(), QStringLiteral("mnuOptionToolbar"))
            ? ItemFor(Active(), QStringLiteral("mnuOptionToolbar"))
            : ItemFor(Active(), QStringLiteral("mnuSettingToolbar"));
        if (!show)
            return Log(QStringLiteral("the main toolbar is hidden"));
        Log(Said(Active(), *show));
        clicked_ = true;
        // It works on no chart: nothing is judged.
        Give(*show);
        Settle();
    }
    std::vector<Item> buttons;
    for (QAction* a : toolbar->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a));
        if (a->isSeparator() || !button || !a->isEnabled() || !Walked(a))
            continue;
        if (model_.townOpen && shell::BoundCommand(a) == QLatin1String(cmd::kTownEdit))
            continue;
        buttons.push_back({ a, button, a->toolTip(), QStringLiteral("the main toolbar"), true });
    }
    if (buttons.empty())
        return Log(QStringLiteral(", no button to press"));
    RunCommand(Active(), Pick(buttons));
}

// A window clicked and one of its items the walk has no row for.
void Walk::ItemAsItComes(Window* w)
{
    ClickWindow(w);
    std::vector<Item> items = ShownMenuItems();
    std::erase_if(items, [this, w](const Item& c) { return SpecialFor(w, c) != nullptr; });
    if (items.empty())
        return Log(QStringLiteral(", no item to choose"));
    AsItComes(w, Pick(items));
}

// An item the walk has no row for. A file dialog it asks for is cancelled, a modal window closed.
// A window it opens that shows a chart shows the asking window's; any other is closed again. The
// checks after the step judge the rest: no box, every chart as it was.
void Walk::AsItComes(Window* w, const Item& c, const QString& where)
{
    Log(where.isEmpty() ? Said(w, c) : QStringLiteral("%1 «%2»").arg(where, c.what));
    // Asked before the item runs: closing its window takes the item with it.
    const bool onNoChart = OnNoChart(c);
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    std::vector<QPointer<QWidget>> shownBefore;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            shownBefore.emplace_back(top);
    QStringList modal;
    {
        const platform::ScopedDialogResponder cancel(
            [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
        const ModalCloser closer;
        Give(c);
        Settle();
        modal = closer.Closed();
    }
    if (!modal.isEmpty())
        Log(QStringLiteral(", closes «%1»").arg(modal.join(QStringLiteral("», «"))));
    if (!onNoChart)
        DoorOf(w);
    // It may open, close or arrange windows, the program activating them.
    programActivates_ = true;
    const auto isNew = [](const std::vector<QPointer<QWidget>>& list, const QWidget* x) {
        return std::none_of(
            list.begin(), list.end(), [x](const QPointer<QWidget>& p) { return p.data() == x; });
    };
    std::vector<QPointer<QWidget>> closing;
    for (QWidget* form : platform::Forms::Loaded()) {
        if (!isNew(before, form) || !form->isVisible())
            continue;
        const shell::ShownChart* own = shell::OwnedChart(form);
        if (w && own && own->made == shell::MadeCurrent::ByEveryHandler && FrameOf(form)) {
            Window& made = Add(form, Kind::Other, w->chart);
            Log(QStringLiteral(" → %1").arg(Name(made)));
            ExpectCaption(made);
        } else {
            closing.emplace_back(form);
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && isNew(shownBefore, top) && isNew(closing, top)
            && top != &shell::MainWindow())
            closing.emplace_back(top);
    for (const QPointer<QWidget>& form : closing) {
        if (!form)
            continue;
        Log(QStringLiteral(" → closes «%1»").arg(form->windowTitle()));
        const bool settings = form == &shell::Options::Instance();
        WalkFixture::Close(form);
        // The settings window is the settings' store: closed through its frame, it forgets what
        // was not saved, and the next setting read loads it again from the settings file, which
        // the walk never writes.
        if (settings) {
            model_.houses.Reset(QStringLiteral("1"));
            model_.picture = kWheel;
        }
    }
}

void Walk::TakeChartWindows(const std::vector<QPointer<QWidget>>& before, const ChartFields& chart)
{
    for (QWidget* made : platform::Forms::Loaded()) {
        const std::optional<Kind> kind = ChartWindowKind(made->objectName());
        if (!kind
            || std::any_of(before.begin(), before.end(),
                [made](const QPointer<QWidget>& p) { return p.data() == made; })
            || std::any_of(model_.windows.begin(), model_.windows.end(),
                [made](const Window& w) { return w.form == made; }))
            continue;
        Log(QStringLiteral(" → %1").arg(Name(Add(made, *kind, chart))));
    }
}

// ---------------------------------------------------------------------------------------------
// The new-chart dialog.

// "Открыть" (of any window, or the main toolbar's) starts another chart: it passes no door.
void Walk::OpenChartFile(Window* w, const Item& c)
{
    const ChartFile& file = kFiles[Random(kFileCount)];
    Log(Said(w, c) + QLatin1Char(' ') + QString::fromLatin1(file.file));
    Give(c);
    Settle();
    // "Открыть" asks which kind of file first.
    QWidget* kinds = ShownWindow("OpenFile");
    if (!kinds)
        return Problem(QStringLiteral("«Открыть» shows no choice of files"));
    {
        const auto files = Choosing(test_.AppFile(QString::fromLatin1(file.file)));
        for (QPushButton* b : kinds->findChildren<QPushButton*>())
            if (b->text().startsWith(QStringLiteral("Велмар")))
                b->click();
        Settle();
    }
    model_.newHoroShown = true;
    model_.typed = *file.fields;
    model_.typedKnown = true;
}

void Walk::OpenFromNewHoro()
{
    const ChartFile& file = kFiles[Random(kFileCount)];
    Log(QStringLiteral("the new-chart dialog's «Открыть» %1").arg(file.file));
    ShownNewHoro()->btnOpen->click();
    Settle();
    QWidget* kinds = ShownWindow("OpenFile");
    if (!kinds)
        return Problem(QStringLiteral("«Открыть» shows no choice of files"));
    {
        const auto files = Choosing(test_.AppFile(QString::fromLatin1(file.file)));
        for (QPushButton* b : kinds->findChildren<QPushButton*>())
            if (b->text().startsWith(QStringLiteral("Велмар")))
                b->click();
        Settle();
    }
    model_.typed = *file.fields;
    model_.typedKnown = true;
}

// "Новый" starts another chart: it passes no door.
void Walk::NewChart(Window* w, const Item& c)
{
    const bool shown = model_.newHoroShown;
    Log(Said(w, c));
    Give(c);
    Settle();
    model_.newHoroShown = true;
    if (shown)
        return; // the fields typed stay
    // The fields the dialog shows are the user's now; the walk types a chart before its OK.
    if (shell::NewHoro* d = ShownNewHoro())
        model_.typed = d->Fields();
    model_.typedKnown = false;
}

void Walk::TypeChart()
{
    TypeChart(*kKnownCharts[Random(static_cast<int>(std::size(kKnownCharts)))]);
}

void Walk::TypeChart(const ChartFields& chart)
{
    Log(QStringLiteral("types %1 into the new-chart dialog").arg(Short(chart)));
    shell::NewHoro* d = ShownNewHoro();
    if (!d)
        return Problem(QStringLiteral("no new-chart dialog to type into"));
    Type(d->txtName, chart.name);
    Type(d->lstYear, chart.year);
    TypeList(d->lstMonth, chart.month);
    TypeList(d->lstDay, chart.day);
    TypeList(d->lstHour, chart.hour);
    TypeList(d->lstMin, chart.minute);
    Type(d->lstLatDeg, chart.latDeg);
    Type(d->lstLatMin, chart.latMin);
    Type(d->lstLonDeg, chart.lonDeg);
    Type(d->lstLonMin, chart.lonMin);
    TypeList(d->lstGr, chart.zone);
    Type(d->txtTown, chart.town);
    model_.typed = chart;
    model_.typedKnown = true;
}

void Walk::TypeLatitudeOnTheWay()
{
    Log(QStringLiteral("types latitude 70 into the new-chart dialog"));
    shell::NewHoro* d = ShownNewHoro();
    if (!d)
        return Problem(QStringLiteral("no new-chart dialog to type into"));
    Type(d->lstLatDeg, QStringLiteral("70"));
    model_.typed.latDeg = QStringLiteral("70");
}

void Walk::NewChartOk()
{
    const ChartFields chart = model_.typed;
    Log(QStringLiteral("the new-chart dialog's OK builds %1").arg(Short(chart)));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    ShownNewHoro()->btnOK->click();
    Settle();
    model_.newHoroShown = false;
    Judged(chart);
    QWidget* made = WalkFixture::NewForm(before, nullptr);
    if (!made)
        return Problem(QStringLiteral("no chart window opened"));
    if (made->objectName() != NatalForm(model_.picture))
        Problem(QStringLiteral("«%1» opened, the settings' picture is %2")
                    .arg(made->objectName())
                    .arg(model_.picture));
    ExpectNatalBuild(chart, made);
    Log(QStringLiteral(" → %1").arg(Name(Add(made, Kind::Natal, chart))));
}

void Walk::NewChartRefused()
{
    Log(QStringLiteral("types minute 75 into the new-chart dialog, OK refused, types %1 back")
            .arg(model_.typed.minute));
    shell::NewHoro* d = ShownNewHoro();
    if (!d)
        return Problem(QStringLiteral("no new-chart dialog"));
    TypeList(d->lstMin, QStringLiteral("75"));
    d->btnOK->click();
    Settle();
    expectedBoxes_ = 1;
    if (!ShownNewHoro())
        return Problem(QStringLiteral("the refused OK closed the new-chart dialog"));
    TypeList(d->lstMin, model_.typed.minute);
}

void Walk::NewChartCancel()
{
    Log(QStringLiteral("the new-chart dialog's «Отмена»"));
    ShownNewHoro()->btnCancel->click();
    model_.newHoroShown = false;
    model_.typedKnown = false;
}

// The town base's "<<<" minimises every window and brings them back: the program's own
// activations, which judge no latitude.
void Walk::NewChartTown()
{
    Log(QStringLiteral("the new-chart dialog's town base, «<<<» Казань"));
    test_.OpenTownBase(ShownNewHoro()->btnTownEdit);
    WalkFixture::HandTownBack();
    model_.townOpen = false;
    programActivates_ = true;
    model_.typed = WithTown(model_.typed);
}

// ---------------------------------------------------------------------------------------------
// Windows.

// A click on a window: made the active one, its chart made current when it is a natal window
// (what the user types into the open new-chart dialog stays). Another window may do the same.
void Walk::ClickWindow(Window* w)
{
    Log(QStringLiteral("clicks %1").arg(Name(*w)));
    clicked_ = true;
    if (Active() == w)
        return; // in front already: nothing happens
    test_.Activate(w->form);
    UserActivated(*w);
}

// The keyboard's window switch: Ctrl+Tab (Ctrl+Shift+Tab back through the windows), Tab pressed
// once or more while Ctrl is held, the keys going where the window in front has the focus. The
// window it brings forward is the user's activation, as a click is.
void Walk::SwitchByKeyboard()
{
    QMdiSubWindow* front = platform::Forms::MdiArea()->activeSubWindow();
    if (!front)
        return Log(QStringLiteral("Ctrl+Tab: no window in front"));
    const bool back = Random(3) == 0;
    const int presses = 1 + Random(3);
    const Window* before = Active();
    Log(QStringLiteral("Ctrl+%1Tab ×%2 from %3")
            .arg(back ? QStringLiteral("Shift+") : QString())
            .arg(presses)
            .arg(before ? Name(*before) : front->widget()->objectName()));
    QWidget* keys = front;
    if (QWidget* focus = QApplication::focusWidget(); focus && front->isAncestorOf(focus))
        keys = focus;
    SwitchWindows(keys, back, presses);
    Settle();
    Window* now = Active();
    if (now == before)
        return Log(QStringLiteral(", the same window stays in front"));
    if (!now) {
        const QMdiSubWindow* frame = platform::Forms::MdiArea()->activeSubWindow();
        return Log(QStringLiteral(" → %1").arg(
            frame && frame->widget() ? frame->widget()->objectName() : QStringLiteral("none")));
    }
    Log(QStringLiteral(" → %1").arg(Name(*now)));
    UserActivated(*now);
}

// The user's activation of a window: a natal window's chart computed again, its latitude judged
// (what the user types into the open new-chart dialog stays); any other's put back as it took it.
void Walk::UserActivated(const Window& w)
{
    if (w.natalUse)
        Judged(w.chart);
    else
        asTaken_ = w.chart;
}

// The window's "Закрыть", its close box, or a double-click on the window icon at the left end of
// its title bar. Closing works on no chart, and the window activated after it is the program's
// choice, which judges no latitude.
void Walk::CloseWindow(Window* w, const Item* c, std::optional<bool> byIcon)
{
    // The window in front as often as any other: what comes forward after it is the program's.
    if (!w)
        w = Active() && Random(2) == 0 ? Active() : Pick(Windows());
    if (c) {
        Log(QStringLiteral("%1 «%2»").arg(Name(*w), c->what));
        Give(*c);
    } else {
        QMdiSubWindow* frame = FrameOf(w->form);
        const bool icon = byIcon.value_or(Random(2) == 0);
        bool behind = frame && Active() != w;
        Log(QStringLiteral("%1 %2%3").arg(icon ? QStringLiteral("double-clicks the window icon of")
                                               : QStringLiteral("clicks the close box of"),
            Name(*w), behind ? QStringLiteral(", in the background") : QString()));
        // A press on the window icon of a window that is not in front brings it forward before
        // the frame takes the press, as any click on it does: the user chose the window, whose
        // system menu opens. A press on its close box brings it forward on its way out, as the
        // platform gives the press: that activation is the program's, and judges nothing.
        if (icon && behind) {
            platform::Forms::MdiArea()->setActiveSubWindow(frame);
            Settle();
            UserActivated(*w);
        }
        const std::optional<QPoint> at = frame
            ? TitleBarPart(
                frame, icon ? QStyle::SC_TitleBarSysMenu : QStyle::SC_TitleBarCloseButton)
            : std::nullopt;
        if (!at)
            return Problem(
                QStringLiteral("the title bar shows no %1")
                    .arg(icon ? QStringLiteral("window icon") : QStringLiteral("close box")));
        const QPointer<QMdiSubWindow> target = frame;
        shell::Main& main = shell::MainWindow();
        const QPoint inMain = frame->mapTo(&main, *at);
        if (behind && !icon) {
            // A box under another window cannot be clicked: the user brings the window forward
            // first.
            if (QWidget* under = main.childAt(inMain);
                under != frame && !frame->isAncestorOf(under)) {
                Log(QStringLiteral(", its box under another window: "));
                ClickWindow(w);
                behind = false;
            }
        }
        RestOnButton(frame, *at);
        if (behind && !icon) {
            // As the platform gives a press: to the main window's own window, which takes the
            // activation first where another of the program's windows (a dialog) had it, and
            // from there to the frame under the press. The main window gives its focus back to
            // the window in front, where the user's last click on it left it (the walk's clicks
            // bring a window forward without moving the focus of a main window in the
            // background).
            if (QApplication::activeWindow() != &main) {
                if (QMdiSubWindow* front = platform::Forms::MdiArea()->activeSubWindow())
                    front->setFocus();
                main.activateWindow();
                QApplication::processEvents();
            }
            QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, inMain);
            if (target)
                QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, inMain);
        } else {
            QTest::mousePress(frame, Qt::LeftButton, {}, *at);
        }
        KeepActivationUnderPopup();
        if (icon) {
            // The first press opened the window's system menu, and so does the second; the
            // double click closes the window.
            QTest::mouseRelease(frame, Qt::LeftButton, {}, *at);
            QTest::mousePress(frame, Qt::LeftButton, {}, *at);
            KeepActivationUnderPopup();
            QTest::mouseDClick(frame, Qt::LeftButton, {}, *at);
        }
        if (target && (icon || !behind))
            QTest::mouseRelease(frame, Qt::LeftButton, {}, *at);
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    }
    Settle();
    programActivates_ = true;
    if (const QWidget* form = w->form.data(); form && form->isVisible())
        Problem(QStringLiteral("the window is still there"));
    w->form = nullptr;
}

// The window in front closed, then at once a command for the window the program brings forward
// in its place, unclicked: "Опции" with a house system picked, or any item of its menus. Most
// often the user clicked two natal windows first, one beyond the polar circle and one short of
// it: the first comes forward again, its latitude not judged since the second's.
void Walk::CloseFrontThenCommand()
{
    std::vector<std::pair<Window*, Window*>> pairs;
    for (Window* x : Windows({ Kind::Natal }))
        for (Window* y : Windows({ Kind::Natal }))
            if (Polar(Latitude(x->chart)) != Polar(Latitude(y->chart)))
                pairs.emplace_back(x, y);
    if (!pairs.empty() && Random(3) != 0) {
        const auto [first, second] = Pick(pairs);
        ClickWindow(first);
        ClickWindow(second);
    }
    CloseWindow(Active(), nullptr);
    if (!Active())
        return;
    BroughtForwardByProgram();
    Log(QStringLiteral(", then "));
    if (Random(2) == 0)
        return SettingsFromMenus(false, false);
    MenuCommand(false);
}

// The new-chart dialog brought up by the main toolbar's "Новый" (the menus' while the toolbar is
// hidden), unless it is on the screen already: it shows the record as it stands. False when the
// window in front offers no "Новый".
bool Walk::ShowNewChart(Window* w)
{
    if (model_.newHoroShown)
        return true;
    QToolBar* toolbar = shell::MainWindow().findChild<QToolBar*>(QStringLiteral("tlbMain"));
    if (toolbar && toolbar->isVisible())
        for (QAction* a : toolbar->actions())
            if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a)); button
                && a->isEnabled() && shell::BoundCommand(a) == QLatin1String(cmd::kNewHoro)) {
                NewChart(w, { a, button, a->toolTip(), QStringLiteral("the main toolbar"), true });
                return true;
            }
    if (const std::optional<Item> c = ItemFor(w, QString::fromLatin1(cmd::kNewHoro))) {
        NewChart(w, *c);
        return true;
    }
    return false;
}

// A tool's window (the town base, the ephemerides: they hold no chart) opened from a natal
// window's "Инструменты" and put away as an icon by its box; the new-chart dialog typed into with
// another chart and left open; the tool's icon clicked and the main window's horary asked. It
// works on the chart of the window the user worked in last, which the status bar names, never on
// what is typed; its OK, now or later, builds on that chart. The tools are closed again.
void Walk::ToolIconBesideTyping()
{
    std::vector<std::pair<Window*, QString>> tools;
    for (Window* w : Windows({ Kind::Natal }))
        for (const char* command : { cmd::kTownEdit, cmd::kNewEph })
            if (ItemFor(w, QString::fromLatin1(command))
                && !(model_.townOpen && std::strcmp(command, cmd::kTownEdit) == 0))
                tools.emplace_back(w, QString::fromLatin1(command));
    if (tools.empty())
        return Log(QStringLiteral("no tool to open"));
    const auto [w, command] = Pick(tools);
    ClickWindow(w);
    const std::optional<Item> c = ItemFor(w, command);
    if (!c)
        return Problem(QStringLiteral("the item is gone from the menus"));
    Log(Said(w, *c));
    const QList<QPointer<QWidget>> before = NoChartWindowsOnScreen();
    Give(*c);
    Settle();
    // The ephemerides ask for their period first: its OK opens a window a month, the last in
    // front.
    if (auto* period = qobject_cast<tables::NewEph*>(ShownWindow(cmd::kNewEph))) {
        Log(QStringLiteral(", the period's OK"));
        period->btnOK->click();
        Settle();
    }
    QList<QPointer<QWidget>> opened;
    for (const QPointer<QWidget>& shown : NoChartWindowsOnScreen())
        if (!before.contains(shown) && FrameOf(shown))
            opened << shown;
    const auto closeTools = [this, &opened] {
        for (const QPointer<QWidget>& tool : opened) {
            if (!tool)
                continue;
            Log(QStringLiteral(" → closes «%1»").arg(tool->windowTitle()));
            WalkFixture::Close(tool);
            programActivates_ = true;
        }
    };
    const QMdiSubWindow* inFront = platform::Forms::MdiArea()->activeSubWindow();
    const auto front = std::find_if(opened.begin(), opened.end(),
        [inFront](const QPointer<QWidget>& tool) { return FrameOf(tool) == inFront; });
    if (front == opened.end()) {
        Problem(QStringLiteral("no tool window in front"));
        return closeTools();
    }
    const QPointer<QWidget> tool = *front;
    const QString caption = tool->windowTitle();
    QMdiSubWindow* frame = FrameOf(tool);
    // A maximised window (the ephemerides open so) has its boxes beside the menus.
    const bool maximised = frame->isMaximized();
    Log(QStringLiteral(", minimises «%1» by its box%2")
            .arg(caption,
                maximised ? QStringLiteral(" beside the menus, maximised as it is") : QString()));
    if (maximised) {
        if (!ClickMenuBarBox(QStyle::SC_MdiMinButton)) {
            Problem(QStringLiteral("the menu bar shows no minimise box"));
            return closeTools();
        }
    } else {
        const std::optional<QPoint> box = TitleBarPart(frame, QStyle::SC_TitleBarMinButton);
        if (!box) {
            Problem(QStringLiteral("«%1» shows no minimise box").arg(caption));
            return closeTools();
        }
        RestOnButton(frame, *box);
        QTest::mouseClick(frame, Qt::LeftButton, {}, *box);
    }
    Settle();
    programActivates_ = true;
    if (!frame->isMinimized()) {
        Problem(QStringLiteral("«%1» is not an icon").arg(caption));
        return closeTools();
    }
    // The window the user worked in last: the one clicked, unless the program brought another
    // forward as the tool went (its chart shown as it took it, the status bar naming it).
    Window* last = w;
    if (Window* now = Active(); now && now != w) {
        BroughtForwardByProgram();
        last = now;
    }
    Log(QStringLiteral(", "));
    if (model_.newHoroShown) {
        Log(QStringLiteral("the new-chart dialog open"));
    } else if (!ShowNewChart(Active())) {
        Log(QStringLiteral("no «Новый» with «%1»'s icon in front").arg(caption));
        return closeTools();
    }
    if (!model_.typedKnown || model_.typed == last->chart || Random(2) == 0) {
        std::vector<const ChartFields*> others;
        for (const ChartFields* chart : kKnownCharts)
            if (*chart != last->chart)
                others.push_back(chart);
        Log(QStringLiteral(", "));
        TypeChart(*Pick(others));
    }
    Log(QStringLiteral(", clicks the icon of «%1»").arg(caption));
    WalkFixture::Activate(tool);
    std::optional<Item> horary;
    for (const Item& i : ShownMenuItems())
        if (i.ofMain && shell::BoundCommand(i.item) == QLatin1String(cmd::kChorar))
            horary = i;
    if (!horary) {
        Problem(QStringLiteral("the main window's horary is not on the menus with «%1»'s icon in "
                               "front")
                    .arg(caption));
        return closeTools();
    }
    horary->owner = QStringLiteral("the main window");
    Log(QStringLiteral(", "));
    AskDerived(Dlg::Chorar, Via::Menu, last, *horary);
    if (Dialog(Dlg::Chorar).onScreen && Random(2) == 0) {
        Log(QStringLiteral(", "));
        DerivedOk(Dlg::Chorar);
    }
    closeTools();
}

// "Опции" of a natal window beside the open new-chart dialog, which holds a chart on the other
// side of the polar circle (typed, or the record it showed as it came): the page shows the polar
// state of the window's chart, and the house system picked there is the window's latitude's.
void Walk::PageBesideTyping()
{
    const QString keys[] = { QStringLiteral("mnuOptionOpt"), QString::fromLatin1(cmd::kOptions) };
    const auto options = [this, &keys](Window* w) -> std::optional<Item> {
        for (const QString& key : keys)
            if (std::optional<Item> c = ItemFor(w, key))
                return c;
        return std::nullopt;
    };
    std::vector<Window*> having;
    for (Window* w : Windows({ Kind::Natal }))
        if (options(w))
            having.push_back(w);
    if (having.empty())
        return Log(QStringLiteral("no natal window with «Опции»"));
    Window* w = Pick(having);
    // "Новый" of the toolbar, or of the window's menus once it is clicked.
    if (model_.newHoroShown) {
        Log(QStringLiteral("the new-chart dialog open"));
    } else if (!ShowNewChart(Active())) {
        ClickWindow(w);
        if (!ShowNewChart(w))
            return Log(QStringLiteral(", no «Новый» in the menus"));
    }
    const bool polar = Polar(Latitude(w->chart));
    std::vector<const ChartFields*> across;
    for (const ChartFields* chart : kKnownCharts)
        if (Polar(Latitude(*chart)) != polar)
            across.push_back(chart);
    if (Polar(Latitude(model_.typed)) == polar || Random(3) != 0) {
        Log(QStringLiteral(", "));
        TypeChart(*Pick(across));
    } else {
        Log(QStringLiteral(", leaves it showing %1").arg(Short(model_.typed)));
    }
    Log(QStringLiteral(", "));
    ClickWindow(w);
    if (const std::optional<Item> c = options(w))
        return Settings(w, *c, false);
    Problem(QStringLiteral("no «Опции» in the menus"));
}

// Two natal windows side by side ("Окна" → "Мозаика Вертикальная"), most often one beyond the
// polar circle and one short of it: the user works in one, now and then picking a house system in
// its "Опции", and closes the other by its close box. The press brings the closing window forward
// on its way out, as the platform gives it, which is no choice of the user's: the window in front
// keeps its house system.
void Walk::CloseInTheBackground()
{
    std::vector<std::pair<Window*, Window*>> pairs, across;
    for (Window* x : Windows({ Kind::Natal }))
        for (Window* y : Windows({ Kind::Natal }))
            if (x != y) {
                pairs.emplace_back(x, y);
                if (Polar(Latitude(x->chart)) != Polar(Latitude(y->chart)))
                    across.emplace_back(x, y);
            }
    if (pairs.empty())
        return Log(QStringLiteral("fewer than two natal windows"));
    const auto [front, back] = Pick(!across.empty() && Random(4) != 0 ? across : pairs);
    if (const std::optional<Item> tile
        = ItemFor(Active(), QStringLiteral("mnuWindowTileVertical"))) {
        Log(Said(Active(), *tile) + QStringLiteral(", "));
        Give(*tile);
        Settle();
        programActivates_ = true;
    }
    ClickWindow(front);
    if (Random(2) == 0)
        for (const QString& key :
            { QStringLiteral("mnuOptionOpt"), QString::fromLatin1(cmd::kOptions) })
            if (const std::optional<Item> c = ItemFor(front, key)) {
                Settings(front, *c, false);
                break;
            }
    Log(QStringLiteral(", "));
    CloseWindow(back, nullptr, false);
}

// A derived dialog with a moment and place of its own (the transit, the returns) asked from one
// natal window, a town picked from its town base by "<<<" and the dialog left open, then the same
// dialog asked from the window of another chart: the town, its latitude and zone stay as the user
// gave them.
void Walk::TownCarried()
{
    if (model_.townOpen)
        return Log(QStringLiteral("the town base is open for a dialog"));
    std::vector<Dlg> dialogs;
    for (const DerivedCommand& c : kDerived) {
        const DialogModel& d = Dialog(c.dlg);
        // A partner handed to the transit stays its own until it is built or cancelled.
        const bool partner = d.onScreen && (d.via == Via::PartnerFile || d.via == Via::Compared);
        if ((c.town || c.dlg == Dlg::Transit) && !partner)
            dialogs.push_back(c.dlg);
    }
    if (dialogs.empty())
        return Log(QStringLiteral("the transit holds a partner"));
    const Dlg dlg = Pick(dialogs);
    const QString form = QString::fromLatin1(Command(dlg).form);
    std::vector<std::pair<Window*, Window*>> pairs;
    for (Window* a : Windows({ Kind::Natal }))
        for (Window* b : Windows({ Kind::Natal }))
            if (a->chart != b->chart && ItemFor(a, form) && ItemFor(b, form))
                pairs.emplace_back(a, b);
    if (pairs.empty())
        return Log(QStringLiteral("no two natal windows of different charts ask «%1»")
                       .arg(QString::fromUtf8(Command(dlg).what)));
    const auto [a, b] = Pick(pairs);
    ClickWindow(a);
    if (const std::optional<Item> c = ItemFor(a, form))
        RunCommand(a, *c);
    if (!Dialog(dlg).onScreen || !ShownWindow(Command(dlg).form))
        return;
    Log(QStringLiteral(", "));
    DialogTown(dlg, true);
    Log(QStringLiteral(", "));
    // "<<<" put the windows away as icons: the other chart's window is brought back to reach its
    // menus.
    if (Iconised(b))
        Restore(b);
    else
        ClickWindow(b);
    if (const std::optional<Item> c = ItemFor(b, form))
        return RunCommand(b, *c);
    Log(QStringLiteral(", «%1» is not on its menus").arg(QString::fromUtf8(Command(dlg).what)));
}

// "Окна" → "Свернуть все": every window an icon. It works on no chart, and none of the
// activations on the way judges a latitude.
void Walk::MinimiseAll(Window* w, const Item& c)
{
    Log(Said(w, c));
    Give(c);
    Settle();
    programActivates_ = true;
    for (QMdiSubWindow* frame : platform::Forms::MdiArea()->subWindowList())
        if (frame->isVisible() && !frame->isMinimized())
            Problem(QStringLiteral("«%1» is not an icon").arg(frame->widget()->windowTitle()));
}

// A window brought back from its icon by the user: a double click on its title, or its line in
// the "Окна" list of the menus the frame shows. Its activation is the user's.
void Walk::Restore(Window* w)
{
    std::vector<Window*> icons;
    for (Window* i : Windows())
        if (const QMdiSubWindow* frame = FrameOf(i->form); frame && frame->isMinimized())
            icons.push_back(i);
    if (!w)
        w = Pick(icons);
    QMdiSubWindow* frame = FrameOf(w->form);
    QMenu* windowMenu = nullptr;
    for (QAction* a : shell::MainWindow().menuBar()->actions())
        if (a->menu() && Caption(a) == QStringLiteral("Окна"))
            windowMenu = a->menu();
    const bool wasActive = Active() == w;
    if (windowMenu && Random(2) == 0) {
        Log(QStringLiteral("«Окна» → the line of %1").arg(Name(*w)));
        QAction* line = WindowListLine(windowMenu, frame);
        if (!line) {
            windowMenu->close();
            return Problem(QStringLiteral("the «Окна» list has no line of %1").arg(Name(*w)));
        }
        QTest::mouseClick(
            windowMenu, Qt::LeftButton, {}, windowMenu->actionGeometry(line).center());
        windowMenu->close();
    } else {
        Log(QStringLiteral("double-clicks the icon of %1").arg(Name(*w)));
        const std::optional<QPoint> title = TitleBarPart(frame, QStyle::SC_TitleBarLabel);
        if (!title)
            return Problem(QStringLiteral("the icon shows no title"));
        DoubleClick(frame, *title);
    }
    Settle();
    if (!wasActive)
        UserActivated(*w);
    if (frame->isMinimized())
        Problem(QStringLiteral("the window is still an icon"));
    if (Active() != w)
        Problem(QStringLiteral("the window is not in front"));
}

// ---------------------------------------------------------------------------------------------
// Derived charts.

void Walk::AskDerived(Dlg dlg, Via via, Window* w, const Item& c)
{
    if (!w)
        return Log(QStringLiteral("«%1»: no chart window in front").arg(c.what));
    DialogModel& d = Dialog(dlg);
    const bool wasShown = d.onScreen;
    const bool sameChart = d.asked && d.chart == w->chart;
    const std::optional<ChartFields> typedBefore
        = wasShown ? MomentFields(ShownWindow(Command(dlg).form)) : std::nullopt;
    // A town the user picked from the town base stays: in the dialog asked again from a window
    // of its chart, and in the one its item makes afresh for another chart, as a town typed; the
    // transit the synastry's "Вручную" shows keeps its fields as they stand. A partner read from
    // a file writes a place of its own.
    const bool townStays = wasShown && d.placeFromTown && via != Via::PartnerFile;
    // Asked from another chart's window, the dialog keeps the moment typed into it, and the user
    // may leave it so.
    const bool keepTyped = via == Via::Menu && typedBefore && !sameChart && Random(2) == 0;
    if (via == Via::PartnerFile)
        d.param = kPartnerFile;
    else if (!keepTyped)
        d.param = Random(Command(dlg).params);
    Log(QStringLiteral("%1%2").arg(Said(w, c),
        via == Via::ByHand ? QStringLiteral(" → «Вручную»")
            : via == Via::PartnerFile
            ? QStringLiteral(" → «Из *.vlm-файла» ") + QString::fromLatin1(kPartner.file)
            : QString()));
    Give(c);
    Settle();
    DoorOf(w);
    QWidget* dialog = via == Via::Menu ? ShownWindow(Command(dlg).form) : test_.FromSynastry(via);
    d.onScreen = true;
    d.asked = true;
    d.chart = w->chart;
    d.askedFrom = w->id;
    d.via = via;
    if (keepTyped) {
        // What no reference walked stays so: a moment a search wrote, or one typed in a town's
        // zone.
        d.unreferenced = d.unreferenced || d.searched || d.placeFromTown;
    } else {
        // Asked again from a window of its chart, the dialog stays as it is: the moment a search
        // wrote, or the zone a town brought, stays under what is typed now. From another chart's
        // window the moment is typed afresh, in the zone of the town that stays.
        d.unreferenced
            = wasShown && (sameChart ? d.searched || d.unreferenced || d.placeFromTown : townStays);
    }
    d.placeFromTown = townStays;
    d.latitudeGiven = wasShown && d.latitudeGiven && (sameChart || townStays);
    d.searched = false;
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    // What a fresh opening shows for the chart asked for: a return on its birthday (written
    // again by the zone handler when a town's zone came with it).
    if (dlg == Dlg::Solar && (!wasShown || !sameChart)) {
        const ChartFields shown = *MomentFields(dialog);
        if (Number(shown.day) != Number(w->chart.day)
            || Number(shown.month) != Number(w->chart.month))
            Problem(QStringLiteral("«Соляр» shows %1.%2, the birthday of %3 is %4.%5")
                        .arg(shown.day, shown.month, w->chart.name, w->chart.day, w->chart.month));
    }
    if (dlg == Dlg::Transit && via != Via::PartnerFile) {
        const QString name = dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->text();
        if (name != w->chart.name + QStringLiteral(" Транзит"))
            Problem(QStringLiteral("the transit is named «%1» for %2").arg(name, w->chart.name));
    }
    if (townStays && !sameChart) {
        const ChartFields shown = *MomentFields(dialog);
        const ChartFields town = WithTown(shown);
        Log(QStringLiteral(", Казань stays"));
        if (shown != town)
            Problem(
                QStringLiteral("«%1» shows the place %2 %3°%4′ %5° %6′ zone %7, the user picked "
                               "Казань by «<<<»")
                    .arg(QString::fromUtf8(Command(dlg).what), shown.town, shown.latDeg,
                        shown.latMin, shown.lonDeg, shown.lonMin, shown.zone));
    }
    if (keepTyped) {
        const ChartFields shown = *MomentFields(dialog);
        const bool kept = Command(dlg).birthday ? shown.year == typedBefore->year
                                                : MomentText(shown) == MomentText(*typedBefore);
        Log(QStringLiteral(", leaves %1 as typed").arg(MomentText(*typedBefore)));
        if (!kept)
            Problem(QStringLiteral("«%1» shows %2, the user typed %3")
                        .arg(QString::fromUtf8(Command(dlg).what), MomentText(shown),
                            MomentText(*typedBefore)));
        return;
    }
    if (via != Via::PartnerFile) {
        TypeParameters(dlg, dialog, d.param, 0);
        Log(QStringLiteral(", types variant %1").arg(d.param));
        asTaken_ = d.chart;
    }
}

void Walk::Search(Dlg dlg)
{
    DialogModel& d = Dialog(dlg);
    Log(QStringLiteral("«%1» «Момент» (asked for %2 from W%3)")
            .arg(QString::fromUtf8(Command(dlg).what), d.chart.name)
            .arg(d.askedFrom));
    auto* dialog = qobject_cast<dialogs::SecondMomentDialog*>(ShownWindow(Command(dlg).form));
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    dialog->btnTime->click();
    Settle();
    // The dialog's handlers but its OK work on its chart as it took it, judging nothing.
    asTaken_ = d.chart;
    d.unreferenced = d.unreferenced || d.searched;
    d.searched = true;
    if (d.unreferenced)
        return;
    const auto ref = refs_.derived.find(DerivedKey(d.chart, dlg, d.via, d.param, true));
    if (ref == refs_.derived.end())
        return;
    const qint64 found = UtMinutes(dialog->Fields());
    if (found != ref->second.built.found)
        Problem(QStringLiteral("found %1 (%2 UT minutes), %3's is %4 UT minutes")
                    .arg(Joined(dialog->Fields()))
                    .arg(found)
                    .arg(d.chart.name)
                    .arg(ref->second.built.found));
}

void Walk::DerivedOk(Dlg dlg)
{
    DialogModel& d = Dialog(dlg);
    Log(QStringLiteral("«%1» OK (asked for %2 from W%3)")
            .arg(QString::fromUtf8(Command(dlg).what), d.chart.name)
            .arg(d.askedFrom));
    QWidget* dialog = ShownWindow(Command(dlg).form);
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    const QString housesBefore = HouseCode();
    OkOf(dialog)->click();
    Settle();
    d.onScreen = false;
    Judged(d.chart);
    if (d.via == Via::PartnerFile || d.via == Via::Compared)
        model_.houses.TransitRule(Latitude(*kFiles[d.param].fields));
    else if (dlg == Dlg::Transit && d.latitudeGiven)
        model_.houses.TransitRule(Latitude(kKazan));
    // The dialog goes with its OK: the next opening is a fresh one.
    d.placeFromTown = false;
    d.latitudeGiven = false;
    QWidget* made = WalkFixture::NewForm(before, nullptr);
    if (!made)
        return Problem(QStringLiteral("no window opened"));
    ExpectDerivedBuild(dlg, d, made);
    // The horary's window is named by the chart it was asked for, whatever the open new-chart
    // dialog holds.
    if (dlg == Dlg::Chorar && made->windowTitle() != d.chart.name)
        Problem(QStringLiteral("the horary's window is captioned «%1», asked for %2")
                    .arg(made->windowTitle(), d.chart.name));
    Window& w = Add(made, *ChartWindowKind(made->objectName()), d.chart);
    w.built = d.unreferenced ? QString() : DerivedKey(d.chart, dlg, d.via, d.param, d.searched);
    w.buildHouses = HouseCode() + QLatin1Char('/') + housesBefore;
    Log(QStringLiteral(" → %1").arg(Name(w)));
}

void Walk::DerivedCancel(Dlg dlg)
{
    Log(QStringLiteral("«%1» «Отмена»").arg(QString::fromUtf8(Command(dlg).what)));
    QWidget* dialog = ShownWindow(Command(dlg).form);
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    // "Отмена" works on no chart: nothing is made current.
    CancelOf(dialog)->click();
    DialogModel& d = Dialog(dlg);
    d.onScreen = false;
    d.placeFromTown = false;
    d.latitudeGiven = false;
}

void Walk::DialogTown(Dlg dlg, std::optional<bool> handBack)
{
    const bool back = handBack.value_or(Random(2) == 0);
    Log(QStringLiteral("«%1» «Редактировать базу данных»%2")
            .arg(QString::fromUtf8(Command(dlg).what),
                back ? QStringLiteral(", «<<<» Казань") : QString()));
    auto* dialog = qobject_cast<dialogs::SecondMomentDialog*>(ShownWindow(Command(dlg).form));
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    test_.OpenTownBase(dialog->btnTownEdit);
    model_.townOpen = true;
    model_.townFor = dlg;
    if (back)
        TownBack();
}

// "<<<" of the open town base: the town goes to the dialog that opened it, which comes back for
// the chart it was last asked for. One that was cancelled meanwhile comes back as a fresh opening
// does, so the user types the moment again, in the town's zone. The windows minimised and brought
// back on the way are the program's own activations, which judge no latitude.
void Walk::TownBack()
{
    Log(QStringLiteral(" town base «<<<» Казань"));
    WalkFixture::HandTownBack();
    model_.townOpen = false;
    programActivates_ = true;
    if (!model_.townFor)
        return;
    const Dlg dlg = *model_.townFor;
    DialogModel& d = Dialog(dlg);
    QWidget* dialog = ShownWindow(Command(dlg).form);
    if (!dialog)
        return Problem(QStringLiteral("«<<<» did not bring «%1» back")
                           .arg(QString::fromUtf8(Command(dlg).what)));
    if (!d.onScreen) {
        d.onScreen = true;
        d.searched = false;
        d.unreferenced = false;
        TypeParameters(dlg, dialog, d.param, static_cast<int>(Number(kKazan.zone)));
        Log(QStringLiteral(", «%1» back: types variant %2 again")
                .arg(QString::fromUtf8(Command(dlg).what))
                .arg(d.param));
    }
    d.placeFromTown = true;
    d.latitudeGiven = dlg == Dlg::Transit;
    asTaken_ = d.chart;
    const ChartFields shown = qobject_cast<dialogs::SecondMomentDialog*>(dialog)->Fields();
    if (shown.town != kKazan.town || shown.latDeg != kKazan.latDeg)
        Problem(QStringLiteral("the dialog's place is %1").arg(Joined(shown)));
}

// ---------------------------------------------------------------------------------------------
// Tables and maps.

void Walk::OpenTable(Kind kind, Window* w, const Item& c)
{
    if (!w)
        return Log(QStringLiteral("«%1»: no chart window in front").arg(c.what));
    const char* form = kind == Kind::Positions ? "TocTab"
        : kind == Kind::Aspects                ? "CosAsp"
        : kind == Kind::Status                 ? "Status"
                                               : "frmMap";
    Log(Said(w, c));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    if (kind == Kind::Map)
        platform::PictureBox::RecordNewSurfaces(true);
    Give(c);
    platform::PictureBox::RecordNewSurfaces(false);
    Settle();
    DoorOf(w);
    QWidget* made = WalkFixture::NewForm(before, form);
    for (QWidget* loaded : platform::Forms::Loaded())
        if (!made && loaded->objectName() == QLatin1String(form))
            made = loaded;
    if (!made)
        return Problem(QStringLiteral("no %1 opened").arg(form));
    Window& table = Add(made, kind, w->chart);
    table.orb = true;
    // A map draws the MC of the house system its chart was computed under.
    table.buildHouses = w->natalUse ? HouseCode() : w->buildHouses;
    Log(QStringLiteral(" → %1").arg(Name(table)));
    ExpectCaption(table);
    if (kind == Kind::Positions)
        ExpectPositions(table);
    if (kind == Kind::Aspects)
        ExpectAspects(table);
    if (kind == Kind::Map)
        ExpectMap(table);
}

void Walk::AspectMode(Window* w, const Item& c)
{
    w->orb = c.item->objectName() == QLatin1String("mnuTabOrb");
    Log(Said(w, c));
    Give(c);
    Settle();
    DoorOf(w);
    ExpectAspects(*w);
}

void Walk::ToggleMapBody(Window* w, const Item& c)
{
    auto* map = qobject_cast<maps::MapWindow*>(w->form.data());
    Log(Said(w, c) + QStringLiteral(" off and on"));
    map->Surface()->StartRecording();
    for (int k = 0; k < 2; ++k) {
        Give(c);
        Settle();
    }
    DoorOf(w);
    ExpectMap(*w);
}

void Walk::OpenMapTable(Window* w, const Item& c)
{
    if (!w)
        return Log(QStringLiteral("«%1»: no chart window in front").arg(c.what));
    Log(Said(w, c));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    Give(c);
    Settle();
    DoorOf(w);
    QWidget* made = WalkFixture::NewForm(before, "frmMapTable");
    for (QWidget* loaded : platform::Forms::Loaded())
        if (!made && loaded->objectName() == QLatin1String("frmMapTable"))
            made = loaded;
    if (!made)
        return Problem(QStringLiteral("no map table opened"));
    Window& table = Add(made, Kind::MapTable, w->chart);
    table.buildHouses = w->natalUse ? HouseCode() : w->buildHouses;
    Log(QStringLiteral(" → %1").arg(Name(table)));
    ExpectCaption(table);
}

void Walk::TurnTable(Kind kind, Window* w, const Item& c)
{
    const bool map = kind == Kind::TurnMap;
    const char* form = map ? "frmTranMap" : "TransAsp";
    Log(Said(w, c));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    if (map)
        platform::PictureBox::RecordNewSurfaces(true);
    Give(c);
    platform::PictureBox::RecordNewSurfaces(false);
    Settle();
    DoorOf(w);
    QWidget* made = WalkFixture::NewForm(before, form);
    for (QWidget* loaded : platform::Forms::Loaded())
        if (!made && loaded->objectName() == QLatin1String(form))
            made = loaded;
    if (!made)
        return Problem(QStringLiteral("nothing opened"));
    Window& t = Add(made, kind, w->chart);
    Log(QStringLiteral(" → %1").arg(Name(t)));
    ExpectCaption(t);
    const auto ref = refs_.derived.find(w->built);
    if (w->kind != Kind::SecondWheel || ref == refs_.derived.end())
        return;
    if (!map) {
        const QString cells
            = Cells(*qobject_cast<tables::TableWindow*>(made), QStringLiteral("txtAsp"));
        if (cells != ref->second.transAsp)
            Problem(QStringLiteral("the aspects are not those of %1's chart").arg(w->chart.name));
        return;
    }
    const QString drawn = Drawing(*qobject_cast<maps::MapWindow*>(made)->Surface());
    if (ref->second.tranMapPlace == Joined(w->chart) && ref->second.tranMapHouses == w->buildHouses
        && drawn != ref->second.tranMap)
        Problem(QStringLiteral("the map draws %1, %2's chart draws %3")
                    .arg(drawn, w->chart.name, ref->second.tranMap));
}

// ---------------------------------------------------------------------------------------------
// Saving, the report, the settings, the composite.

void Walk::Save(Window* w, const Item& c)
{
    const QString path = test_.AppFile(QStringLiteral("saved-%1.vlm").arg(++saves_));
    Log(Said(w, c));
    {
        const auto files = Choosing(path);
        Give(c);
        Settle();
    }
    DoorOf(w);
    const QStringList lines = platform::ReadTextFile(path, platform::CodePage::Cp1251).lines;
    if (lines.join(QLatin1Char('|')) != Joined(w->chart))
        Problem(QStringLiteral("saved %1, the window shows %2")
                    .arg(lines.join(QLatin1Char('|')).left(200), Joined(w->chart)));
}

void Walk::Report(Window* w, const Item& c)
{
    Log(Said(w, c));
    Give(c);
    Settle();
    DoorOf(w);
    model_.reportOpen = true;
    model_.reportChart = w->chart;
    if (!ShownWindow("frmBlank"))
        Problem(QStringLiteral("the report is not on the screen"));
    if (Random(2) == 0)
        ReportCreate();
}

// "Создать ", the PDF's save dialog cancelled: the name it proposes is the chart's.
void Walk::ReportCreate()
{
    Log(QStringLiteral(" report «Создать», the save cancelled (asked for %1)")
            .arg(model_.reportChart.name));
    auto* blank = qobject_cast<maps::FrmBlank*>(ShownWindow("frmBlank"));
    if (!blank)
        return Problem(QStringLiteral("the report is not on the screen"));
    QString proposed;
    {
        const platform::ScopedDialogResponder files(
            [&proposed](const platform::DialogRequest& request) {
                proposed = request.fileName;
                return platform::DialogAnswer {};
            });
        blank->btnGenerate->click();
        Settle();
    }
    NatalDoor(model_.reportChart);
    if (!proposed.startsWith(model_.reportChart.name + QStringLiteral(" Бланк")))
        Problem(QStringLiteral("the report proposes «%1» for %2")
                    .arg(proposed, model_.reportChart.name));
}

void Walk::ReportClose()
{
    Log(QStringLiteral("report «Закрыть»"));
    auto* blank = qobject_cast<maps::FrmBlank*>(ShownWindow("frmBlank"));
    if (!blank)
        return Problem(QStringLiteral("the report is not on the screen"));
    blank->btnCancel->click();
    model_.reportOpen = false;
}

// "Опции" (a chart window's, the main window's or the new-chart dialog's "Дома"): a house system
// picked, or now and then a chart picture, then OK.
void Walk::Settings(Window* w, const Item& c, std::optional<bool> picture)
{
    Log(Said(w, c));
    Give(c);
    Settle();
    // Opened for a natal window, the page shows the polar state of that window's chart: its
    // latitude is judged first, however the window came forward.
    if (w && w->natalUse)
        Judged(w->chart);
    else
        DoorOf(w);
    shell::Options& options = shell::Options::Instance();
    if (!options.isVisible())
        return Problem(QStringLiteral("the settings are not on the screen"));
    if (picture.value_or(Random(4) == 0)) {
        const SettingOption& option
            = kPictureOptions[Random(static_cast<int>(std::size(kPictureOptions)))];
        options.SetPage(shell::OptionsPage::Chart);
        QRadioButton* button = OptionButton(option.name);
        Log(QStringLiteral(", «Вид карты» «%1», OK").arg(button->text()));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        if (model_.picture != option.code)
            asTaken_.reset(); // no chart stands computed with settings changed since
        model_.picture = option.code;
        options.btnOK->click();
        return;
    }
    const SettingOption& option = kHouseOptions[Random(static_cast<int>(std::size(kHouseOptions)))];
    options.SetPage(shell::OptionsPage::Houses);
    QRadioButton* button = OptionButton(option.name);
    Log(QStringLiteral(", «%1»%2, OK")
            .arg(button->text(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    // On the new-chart dialog's page (its own "Настройки", or the main window's with no chart
    // window to work on), with a latitude beyond the polar circle typed into the open dialog, the
    // page shows the state its OK will build with; a chart window's page shows its chart's.
    std::optional<int> typed;
    if (const shell::NewHoro* shown = ShownNewHoro(); shown && !w)
        typed = static_cast<int>(Number(shown->lstLatDeg->text()));
    if (!model_.houses.OptionEnabled(option.code, button->isEnabled(), typed)) {
        Problem(
            QStringLiteral("«%1» is %2, expected %3")
                .arg(button->text(),
                    button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                    model_.houses.Expected()));
    }
    // On the option's round mark: its caption is shorter than the button.
    const QString before = HouseCode();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    model_.houses.Pick(option.code, typed);
    if (HouseCode() != before)
        asTaken_.reset(); // no chart stands computed with settings changed since
    options.btnOK->click();
}

// The settings from the new-chart dialog's "Настройки", or from the menus of a window clicked.
void Walk::SettingsFromMenus(bool picture, std::optional<bool> clickFirst)
{
    if (shell::NewHoro* newHoro = ShownNewHoro(); newHoro && Random(2) == 0)
        return Settings(nullptr,
            { nullptr, newHoro->btnHouses, newHoro->btnHouses->text(),
                QStringLiteral("the new-chart dialog") },
            picture);
    // The window in front as it came there (the program brings windows forward too), or another
    // clicked.
    if (!Windows().empty() && (!Active() || clickFirst.value_or(Random(2) == 0)))
        ClickWindow(Pick(Windows()));
    for (const QString& key :
        { QStringLiteral("mnuOptionOpt"), QString::fromLatin1(cmd::kOptions) })
        if (const std::optional<Item> c = ItemFor(Active(), key))
            return Settings(Active(), *c, picture);
    Log(QStringLiteral("no «Опции» in the menus"));
}

void Walk::Composite(Window* w, const Item& c)
{
    if (!w)
        return Log(QStringLiteral("«%1»: no chart window in front").arg(c.what));
    Log(Said(w, c) + QStringLiteral(" → «Из *.vlm-файла» ")
        + QString::fromLatin1(kCompositeB.file));
    Give(c);
    Settle();
    DoorOf(w);
    auto* composit = qobject_cast<dialogs::Composit*>(ShownWindow("Composit"));
    if (!composit)
        return Problem(QStringLiteral("the composite dialog is not on the screen"));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    {
        const auto files = Choosing(test_.AppFile(QString::fromLatin1(kCompositeB.file)));
        composit->btnFile->click();
        Settle();
    }
    // A composite of a composite names the word once.
    const QString word = QStringLiteral("Композит ");
    const QString a
        = w->chart.name.startsWith(word) ? w->chart.name.mid(word.size()) : w->chart.name;
    const QString expected = word + a + QLatin1Char(' ') + kCompositeB.fields->name;
    if (model_.newHoroShown) {
        // Beside the open new-chart dialog, which keeps what the user typed, the composite is
        // built at once as its OK builds a chart.
        QWidget* made = WalkFixture::NewForm(before, nullptr);
        const shell::ShownChart* own = made ? shell::OwnedChart(made) : nullptr;
        if (!own)
            return Problem(QStringLiteral("the composite opened no chart window"));
        const ChartFields composite = own->fields;
        Judged(composite);
        if (made->objectName() != NatalForm(model_.picture))
            Problem(QStringLiteral("«%1» opened, the settings' picture is %2")
                        .arg(made->objectName())
                        .arg(model_.picture));
        if (composite.name != expected)
            Problem(QStringLiteral("the composite is named «%1», expected «%2»")
                        .arg(composite.name, expected));
        ExpectNatalBuild(composite, made);
        Log(QStringLiteral(" → %1").arg(Name(Add(made, Kind::Natal, composite))));
        return;
    }
    shell::NewHoro* d = ShownNewHoro();
    if (!d)
        return Problem(QStringLiteral("the composite is not in the new-chart dialog"));
    // With none open, the composite is written into the new-chart dialog on purpose.
    model_.newHoroShown = true;
    model_.typed = d->Fields();
    model_.typedKnown = true;
    if (model_.typed.name != expected)
        Problem(QStringLiteral("the composite is named «%1», expected «%2»")
                    .arg(model_.typed.name, expected));
}

// ---------------------------------------------------------------------------------------------
// The comparisons.

// "Кама-мультивыбор" (or "Артха-мультивыбор") of a European square. Asked again from another
// chart's window, the comparison comes forward with its list and compares it with that chart.
void Walk::AskComparison(Window* w, const Item& c)
{
    if (!w)
        return Log(QStringLiteral("«%1»: no chart window in front").arg(c.what));
    const QString form = shell::BoundCommand(c.item);
    ComparisonModel& m = model_.comparisons[form];
    Log(Said(w, c));
    Give(c);
    Settle();
    DoorOf(w);
    if (m.open && !m.files.empty())
        Log(QStringLiteral(", %1 charts listed").arg(m.files.size()));
    if (!m.open)
        m.files.clear();
    m.open = true;
    m.reference = w->chart;
    m.askedFrom = w->id;
}

// An item of a comparison's own menus.
void Walk::ComparisonMenu(const QString& form)
{
    auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(form.toLatin1().constData()));
    if (!list)
        return Problem(QStringLiteral("the comparison %1 is not on the screen").arg(form));
    std::vector<Item> items;
    MenuItems(list->findChild<QMenuBar*>()->actions(), {}, items);
    if (items.empty())
        return Log(QStringLiteral("the comparison %1: no item to choose").arg(form));
    const Item c = Pick(items);
    ComparisonModel& m = model_.comparisons[form];
    const QString name = c.item->objectName();
    if (name == QLatin1String("mnuRecAddVlm") || name == QLatin1String("mnuRecAddAst"))
        return ComparisonAdd(form, c, name == QLatin1String("mnuRecAddVlm"));
    if (name == QLatin1String("mnuRecCompare") || name == QLatin1String("mnuRecAutoCompare"))
        return Compare(form, c, name == QLatin1String("mnuRecAutoCompare"));
    // Closing and the help work on no chart.
    const bool onNoChart = OnNoChart(c);
    if (name == QLatin1String("mnuRecClear") || name == QLatin1String("mnuRecClose")) {
        Log(QStringLiteral("the comparison %1 «%2»").arg(form, c.what));
        Give(c);
        Settle();
        if (!onNoChart)
            NatalDoor(m.reference);
        m.files.clear();
        m.open = name == QLatin1String("mnuRecClear");
        return;
    }
    AsItComes(nullptr, c, QStringLiteral("the comparison ") + form);
    if (!onNoChart)
        NatalDoor(m.reference);
}

// "Добавить" → "Из Vlm-файла" with a chart file chosen, or "Из Ast-файла" with its file dialog
// cancelled. The file is read into the comparison's own row: what the user types into the open
// new-chart dialog stays.
void Walk::ComparisonAdd(const QString& form, const Item& c, bool chartFile)
{
    ComparisonModel& m = model_.comparisons[form];
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    if (!chartFile) {
        Log(QStringLiteral("the comparison %1 «%2», the file dialog cancelled").arg(form, c.what));
        const platform::ScopedDialogResponder cancel(
            [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
        Give(c);
        Settle();
        NatalDoor(m.reference);
        return;
    }
    const int file = Random(kFileCount);
    Log(QStringLiteral("the comparison %1 «%2» %3")
            .arg(form, c.what, QString::fromLatin1(kFiles[file].file)));
    {
        const auto files = Choosing(test_.AppFile(QString::fromLatin1(kFiles[file].file)));
        Give(c);
        Settle();
    }
    // The chart read is built, its latitude judged, and its window opened.
    NatalDoor(m.reference);
    Judged(*kFiles[file].fields);
    m.files.push_back(file);
    TakeChartWindows(before, *kFiles[file].fields);
}

// "Сравнить" (the pair of an option clicked first) or "Автосравнение": the marks of each listed
// chart, against the chart the comparison was last asked for.
void Walk::Compare(const QString& form, const Item& c, bool all)
{
    ComparisonModel& m = model_.comparisons[form];
    auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(form.toLatin1().constData()));
    const int pair = Random(tables::kComparePairs);
    if (!all) {
        QRadioButton* option = list->opt.at(static_cast<std::size_t>(pair));
        Log(QStringLiteral("the comparison %1 «%2», ").arg(form, option->text()));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    Log(QStringLiteral("the comparison %1 «%2» (with %3 from W%4)")
            .arg(form, c.what, m.reference.name)
            .arg(m.askedFrom));
    const std::vector<QPointer<QWidget>> before = WalkFixture::LoadedForms();
    Give(c);
    Settle();
    // The reference is built again, its window opened.
    NatalDoor(m.reference);
    Judged(m.reference);
    TakeChartWindows(before, m.reference);
    for (std::size_t i = 0; i < m.files.size(); ++i) {
        const ChartFile& file = kFiles[m.files[i]];
        const auto ref = refs_.marks.find(MarksKey(m.reference, form, file.file));
        if (ref == refs_.marks.end())
            continue;
        const Marks shown = MarksOf(*list, i + 1);
        for (int p = 0; p < tables::kComparePairs; ++p)
            if ((all || p == pair) && shown.value(p) != ref->second.value(p))
                Problem(QStringLiteral("%1 marks «%2» in pair %3, %4 with %1 marks «%5»")
                            .arg(file.fields->name, shown.value(p))
                            .arg(p + 1)
                            .arg(m.reference.name, ref->second.value(p)));
    }
}

// A listed chart's name clicked: it goes to the transit dialog as the synastry partner of the
// chart the comparison compares with.
void Walk::ComparisonHandOff(const QString& form)
{
    ComparisonModel& m = model_.comparisons[form];
    auto* list = qobject_cast<tables::CompareWindow*>(ShownWindow(form.toLatin1().constData()));
    const int row = 1 + Random(static_cast<int>(m.files.size()));
    const int file = m.files[static_cast<std::size_t>(row) - 1];
    Log(QStringLiteral("the comparison %1: clicks %2 (with %3 from W%4)")
            .arg(form, kFiles[file].fields->name, m.reference.name)
            .arg(m.askedFrom));
    ClickName(*list, static_cast<std::size_t>(row));
    NatalDoor(m.reference);
    DialogModel& d = Dialog(Dlg::Transit);
    d.onScreen = true;
    d.asked = true;
    d.chart = m.reference;
    d.askedFrom = m.askedFrom;
    d.via = Via::Compared;
    d.param = file;
    d.searched = false;
    d.unreferenced = false;
    d.placeFromTown = false;
    d.latitudeGiven = false;
    if (!ShownWindow(cmd::kTransit))
        Problem(QStringLiteral("the transit dialog is not on the screen"));
}

// ---------------------------------------------------------------------------------------------
// What a built chart, a table and a map must show.

std::optional<double> Walk::NatalSun(const ChartFields& chart) const
{
    const auto ref = refs_.charts.find(ChartKey(chart));
    if (ref != refs_.charts.end())
        return ref->second.sun;
    const auto seen = model_.natalSuns.find(ChartKey(chart));
    if (seen != model_.natalSuns.end())
        return seen->second;
    return std::nullopt;
}

void Walk::ExpectNatalBuild(const ChartFields& chart, QWidget* made)
{
    const QString title = shell::MainWindow().Panel(1);
    if (title != chart.name + QStringLiteral(" (Натал)"))
        Problem(QStringLiteral("built «%1» for %2").arg(title, chart.name));
    if (made->windowTitle() != chart.name)
        Problem(QStringLiteral("the window is captioned «%1»").arg(made->windowTitle()));
    const double jd = core::Chart().JD;
    if (std::fabs(jd - ExpectedJD(chart)) > 1e-5)
        Problem(QStringLiteral("JD %1, %2's is %3")
                    .arg(jd, 0, 'f', 6)
                    .arg(chart.name)
                    .arg(ExpectedJD(chart), 0, 'f', 6));
    const double sun = core::Chart().Sun;
    if (const std::optional<double> expected = NatalSun(chart)) {
        if (std::fabs(sun - *expected) > 1e-9)
            Problem(QStringLiteral("natal Sun %1, %2's is %3")
                        .arg(sun, 0, 'f', 6)
                        .arg(chart.name)
                        .arg(*expected, 0, 'f', 6));
    } else {
        model_.natalSuns[ChartKey(chart)] = sun;
    }
}

void Walk::ExpectDerivedBuild(Dlg dlg, const DialogModel& d, QWidget* made)
{
    Built built;
    WalkFixture::ReadBuilt(built, made);
    // A square window makes its natal chart current when it first shows, as each activation of
    // it does: what the OK built is read where a wheel opened.
    if (d.unreferenced || !made->objectName().startsWith(QLatin1String("CirChar")))
        return;
    // The title: the chart's name and what the dialog adds; a chart of the comparison's list
    // names the synastry itself.
    const auto title = [&d](const QString& suffix) {
        return d.via == Via::Compared ? suffix : d.chart.name + suffix;
    };
    const auto ref = refs_.derived.find(DerivedKey(d.chart, dlg, d.via, d.param, d.searched));
    if (ref != refs_.derived.end()) {
        Built expected = ref->second.built;
        expected.title = title(refs_.suffixes.at(SuffixKey(dlg, d.via, d.param)));
        // The window shows the found moment, which only the search knew.
        built.found = expected.found;
        if (!SameBuild(built, expected))
            Problem(QStringLiteral("built %1\n  expected %2")
                        .arg(QString::fromStdString(Describe(built)),
                            QString::fromStdString(Describe(expected))));
        return;
    }
    const auto suffix = refs_.suffixes.find(SuffixKey(dlg, d.via, d.param));
    if (suffix != refs_.suffixes.end() && built.title != title(suffix->second))
        Problem(QStringLiteral("built «%1» for %2").arg(built.title, d.chart.name));
}

// A window's caption names its chart. One the walk opened as it came may name none; if it names a
// chart, it names its own.
void Walk::ExpectCaption(const Window& w)
{
    const QString caption = w.form->windowTitle();
    const QString& name = w.chart.name;
    if (w.kind != Kind::Other) {
        if (!caption.endsWith(QLatin1Char(' ') + name))
            Problem(QStringLiteral("captioned «%1» for %2").arg(caption, name));
        return;
    }
    if (caption.endsWith(QLatin1Char(']'))) {
        if (!caption.endsWith(QLatin1Char('[') + name + QLatin1Char(']')))
            Problem(QStringLiteral("captioned «%1» for %2").arg(caption, name));
        return;
    }
    if (caption.endsWith(QLatin1Char(' ') + name))
        return;
    for (const ChartFields* known : kKnownCharts)
        if (caption.contains(known->name))
            Problem(QStringLiteral("captioned «%1» for %2").arg(caption, name));
}

void Walk::ExpectPositions(const Window& table)
{
    auto* t = qobject_cast<tables::TableWindow*>(table.form.data());
    const QString name = t->Text(QStringLiteral("lblName"), 0);
    if (name != table.chart.name)
        Problem(QStringLiteral("the positions are headed «%1» for %2").arg(name, table.chart.name));
    const auto ref = refs_.charts.find(ChartKey(table.chart));
    if (ref == refs_.charts.end())
        return;
    const QString positions = Cells(*t, QStringLiteral("lblPos"));
    if (positions != ref->second.positions)
        Problem(QStringLiteral("positions %1\n  %2's are %3")
                    .arg(positions, table.chart.name, ref->second.positions));
}

void Walk::ExpectAspects(const Window& grid)
{
    const auto ref = refs_.charts.find(ChartKey(grid.chart));
    if (ref == refs_.charts.end())
        return;
    auto* t = qobject_cast<tables::TableWindow*>(grid.form.data());
    const QString cells = Cells(*t, QStringLiteral("txtDeg")) + Cells(*t, QStringLiteral("txtAsp"));
    if (cells != (grid.orb ? ref->second.aspectsOrb : ref->second.aspectsExact))
        Problem(QStringLiteral("the aspect grid is not %1's").arg(grid.chart.name));
}

void Walk::ExpectMap(Window& map)
{
    const QString drawn = Drawing(*qobject_cast<maps::MapWindow*>(map.form.data())->Surface());
    const auto ref = refs_.charts.find(ChartKey(map.chart));
    if (ref != refs_.charts.end() && map.buildHouses == ref->second.mapHouses
        && drawn != ref->second.map)
        Problem(QStringLiteral("the map draws %1, %2's draws %3")
                    .arg(drawn, map.chart.name, ref->second.map));
}

} // namespace

class RandomWalkTest : public WalkFixture, public ::testing::WithParamInterface<unsigned> { };

TEST_P(RandomWalkTest, EveryStepShowsTheChartOfItsWindowOrDialog)
{
    // What each chart shows opened alone, worked out once for every seed of the run.
    static References references;
    if (references.charts.empty()) {
        ComputeReferences();
        ASSERT_FALSE(HasFailure());
        references = references_;
    } else {
        Restart();
    }
    Walk walk(*this, references, GetParam());
    walk.Run(StepsFromEnvironment());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalkTest, ::testing::ValuesIn(SeedsFromEnvironment()));
