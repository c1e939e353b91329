// A seeded random walk of user steps through the composed program, over three chart files (one
// beyond the polar circle) and a chart typed by hand: charts opened through the new-chart dialog,
// windows clicked and closed, commands from the windows' menus and tool strips (the derived-chart
// dialogs with "Момент", OK or "Отмена", tables, maps and their toggles, "Сохранить", the printable
// report), a town handed back by "<<<", the new-chart dialog opened, typed into, cancelled or left
// open, house systems picked in "Опции". The test keeps its own model of what the user did: which
// chart each window shows, which chart each dialog was last asked for, what is typed into the
// new-chart dialog and which house system is due; every step is judged against it and against
// what the program shows for each chart opened alone. A failure prints the seed and every step so
// far, one a line, so that the walk can be run again to that step.
//
// VELMAR_WALK_SEEDS (seeds separated by commas) and VELMAR_WALK_STEPS (steps a seed) lengthen the
// walk; the build target random_walk_long runs several seeds of thousands of steps.

#include "common/ComposedProgram.h"

#include "charts/wheel/CirChart.h"
#include "core/ChartState.h"
#include "dialogs/Amsas.h"
#include "dialogs/Composit.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/SecondMomentDialog.h"
#include "dialogs/Synastry.h"
#include "dialogs/Tema.h"
#include "maps/FrmBlank.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "tables/common/TableWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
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

// The chart the user types by hand.
const ChartFields kSidorov { QStringLiteral("Сидоров"), "1999", "03", "14", "09", "20", "55", "02",
    "82", "55", "7", QStringLiteral("Новосибирск") };

struct ChartFile {
    const ChartFields* fields;
    const char* file;
};
const ChartFile kFiles[]
    = { { &kPetrov, "petrov.vlm" }, { &kIvanov, "ivanov.vlm" }, { &kMurmansk, "murmansk.vlm" } };
const ChartFields* const kKnownCharts[] = { &kPetrov, &kIvanov, &kMurmansk, &kSidorov };
// The synastry partner read from a file.
const ChartFile& kPartner = kFiles[1];
// The composite's second chart.
const ChartFile& kCompositeB = kFiles[2];

// The house system as the new-chart dialog's polar rule leaves it.
constexpr int kPolarCircle = 66;
constexpr int kPolarHouses = 15;
const std::set<int> kPolarDisabled { 13, 14, 1, 2, 3, 11, 10, 8 };
const std::set<int> kTransitPolarDisabled { 13, 14, 1, 2 };

// House options the user picks in "Опции", by their object names.
struct HouseOption {
    const char* name;
    int code;
};
const HouseOption kHouseOptions[] = { { "optPlacid", 1 }, { "optKoch", 30 }, { "optMorin", 7 },
    { "optPorphiry", 2 }, { "optRegio", 6 }, { "optMC", 15 } };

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

// What the positions, aspects and maps of a chart rest on: its moment.
QString MomentKey(const ChartFields& f)
{
    return QStringList { f.year, f.month, f.day, f.hour, f.minute, f.zone }.join(QLatin1Char('|'));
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

QRadioButton* HouseButton(const char* name)
{
    return shell::Options::Instance().findChild<QRadioButton*>(QString::fromLatin1(name));
}

bool PlacidusEnabled()
{
    return HouseButton("optPlacid")->isEnabled();
}

// ---------------------------------------------------------------------------------------------
// The derived-chart dialogs.

enum class Dlg { Solar, Lunar, Lunatio, Transit, Progress, Prefect, SutDir, Amsas, Tema };
// How the transit dialog was brought: its own command, the synastry's "Вручную", or the synastry
// partner read from a chart file.
enum class Via { Menu, ByHand, PartnerFile };

struct DerivedCommand {
    Dlg dlg;
    const char* what;
    const char* item; // in the natal windows' "Гороскоп"
    const char* form;
    int params; // variants of what the user types
    bool search; // "Момент"
    bool town; // "Редактировать базу данных"
};
const DerivedCommand kDerived[] = {
    { Dlg::Solar, "Соляр", "mnuChartSolar", "Solar", 2, true, true },
    { Dlg::Lunar, "Лунар", "mnuChartLunar", "Lunar", 1, true, true },
    { Dlg::Lunatio, "Лунация", "mnuChartLunatio", "Lunatio", 1, true, true },
    { Dlg::Transit, "Транзит", "mnuChartTransit", "Transit", 1, false, false },
    { Dlg::Progress, "Прогрессия", "mnuCharProgress", "Progress", 1, false, false },
    { Dlg::Prefect, "Префекция", "mnuChartPrefect", "Prefect", 1, false, false },
    { Dlg::SutDir, "Дирекция", "mnuChartSutDir", "SutDir", 1, false, false },
    { Dlg::Amsas, "Амсы", "mnuChartAmsas", "Amsas", 2, false, false },
    { Dlg::Tema, "Тематическая", "mnuChartTema", "Tema", 2, false, false },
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
    if (auto* d = qobject_cast<dialogs::Tema*>(dialog))
        d->lstPlan->setCurrentIndex(param);
}

// What a derived chart's OK built, as the user sees it and as the chart state holds it.
struct Built {
    QString form; // the window it opened
    QString title; // status panel 1
    double sun = 0, jd = 0, progArc = 0, sutDirJd = 0;
    qint64 found = -1; // the moment "Момент" found, minutes of universal time
};

std::string Describe(const Built& b)
{
    return QStringLiteral("%1 «%2» Sun %3 JD %4 arc %5 direction %6 found %7")
        .arg(b.form, b.title, QString::number(b.sun, 'f', 6), QString::number(b.jd, 'f', 6),
            QString::number(b.progArc, 'f', 6), QString::number(b.sutDirJd, 'f', 6),
            QString::number(b.found))
        .toStdString();
}

bool SameBuild(const Built& a, const Built& b)
{
    const auto near = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    return a.form == b.form && a.title == b.title && near(a.sun, b.sun) && near(a.jd, b.jd)
        && near(a.progArc, b.progArc) && near(a.sutDirJd, b.sutDirJd) && a.found == b.found;
}

// What a chart shows when it is opened alone: its natal Sun, its positions table, its aspect
// grid in both modes, its world map; and what each derived chart of it builds.
struct ChartReference {
    double sun = 0;
    QString positions;
    QString aspectsOrb, aspectsExact;
    QString map;
    QString mapHouses; // the house system the map was drawn under: its MC follows it
};
struct DerivedReference {
    Built built;
    bool keepsNatalSun = false;
    QString transAsp; // the bi-wheel's "Аспекты разворота"
    QString tranMap; // the bi-wheel's "Карта мира", for the place and house system below
    QString tranMapPlace;
    QString tranMapHouses;
};
struct References {
    std::map<QString, ChartReference> charts; // by moment
    std::map<QString, DerivedReference> derived; // by DerivedKey
    std::map<QString, QString> suffixes; // the title after the name, by dialog and way
};

QString DerivedKey(const ChartFields& chart, Dlg dlg, Via via, int param, bool searched)
{
    return MomentKey(chart) + QLatin1Char('#') + QString::fromLatin1(Command(dlg).form)
        + QString::number(static_cast<int>(via == Via::ByHand ? Via::Menu : via))
        + QString::number(param) + (searched ? QLatin1Char('s') : QLatin1Char('-'));
}

QString SuffixKey(Dlg dlg, Via via, int param)
{
    return QString::fromLatin1(Command(dlg).form)
        + QString::number(static_cast<int>(via == Via::ByHand ? Via::Menu : via))
        + QString::number(param);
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

    // What the program shows, no latitude known as judged.
    void Take(const QString& code, bool placidusEnabled)
    {
        HouseState s;
        s.code = code;
        if (!placidusEnabled)
            s.disabled = kPolarDisabled;
        states_ = { s };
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
// The model of the windows and dialogs.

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
    MapTable
};

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::Natal:
        return "natal";
    case Kind::SecondWheel:
        return "bi-wheel";
    case Kind::MovedWheel:
        return "moved bi-wheel";
    case Kind::DirectedWheel:
        return "directed bi-wheel";
    case Kind::Positions:
        return "TocTab";
    case Kind::Aspects:
        return "CosAsp";
    case Kind::Status:
        return "Status";
    case Kind::Map:
        return "map";
    case Kind::TurnAspects:
        return "TransAsp";
    case Kind::TurnMap:
        return "transit map";
    case Kind::MapTable:
        return "map table";
    }
    return "";
}

struct Window {
    int id = 0;
    QPointer<QWidget> form;
    Kind kind = Kind::Natal;
    ChartFields chart; // the natal chart it shows
    QString built; // a bi-wheel: the key of what its dialog built
    QString buildHouses; // a bi-wheel: the house code it was built under
    bool orb = true; // an aspect grid: orb or exact mode
};

struct DialogModel {
    bool onScreen = false;
    bool asked = false; // asked from a window at least once
    ChartFields chart; // the chart it was last asked for
    int askedFrom = 0;
    int param = 0;
    Via via = Via::Menu;
    bool searched = false;
    // The fields hold what no reference walked: a moment searched again from the one the last
    // search wrote (the lunation and the returns step on from there, a month or a year back), or
    // a moment typed again over the zone a town brought.
    bool unreferenced = false;
    bool placeFromTown = false; // the town base's "<<<" wrote the place and zone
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
    std::map<QString, double> natalSuns; // by moment, from the walk's own natal builds
    HouseModel houses;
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

class WalkFixture : public ComposedProgramTest {
public:
    using VelmarTest::AppFile;

    void SetUp() override
    {
        ComposedProgramTest::SetUp();
        for (const ChartFile& f : kFiles)
            ASSERT_TRUE(WriteChart(AppFile(QString::fromLatin1(f.file)), *f.fields));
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

    // The form of that name loaded since; without a name, the chart window.
    static QWidget* NewForm(const std::vector<QPointer<QWidget>>& before, const char* objectName)
    {
        for (QWidget* w : platform::Forms::Loaded()) {
            if (objectName ? w->objectName() != QLatin1String(objectName)
                           : !w->objectName().startsWith(QLatin1String("CirChar")))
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
        if (QWidget* frame = platform::Forms::WindowOf(window);
            frame && qobject_cast<QMdiSubWindow*>(frame))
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
        ChartReference& ref = references_.charts[MomentKey(chart)];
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
                    ReferenceOfDerived(natal, chart, c.dlg, Via::Menu, param, search);
                }
            }
        }
        ReferenceOfDerived(natal, chart, Dlg::Transit, Via::PartnerFile, 0, false);
        Close(natal);
        ASSERT_TRUE(platform::MsgBoxLog().empty()) << platform::MsgBoxLog()[0].prompt.toStdString();
    }

    void ReferenceOfDerived(
        charts::CirChart* natal, const ChartFields& chart, Dlg dlg, Via via, int param, bool search)
    {
        SCOPED_TRACE(std::string(Command(dlg).what) + " of " + chart.name.toStdString());
        QWidget* dialog = Ask(natal, dlg, via);
        ASSERT_NE(dialog, nullptr);
        if (via != Via::PartnerFile)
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
        ref.keepsNatalSun = std::fabs(ref.built.sun - core::Chart().Sun) < 1e-12
            && std::fabs(ref.built.sun - references_.charts[MomentKey(chart)].sun) < 1e-9;
        references_.suffixes[SuffixKey(dlg, via, param)] = ref.built.title.mid(chart.name.size());
        if (made->objectName() == QLatin1String("CirChar2")) {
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
            Run(window, Command(dlg).item);
            return ShownWindow(Command(dlg).form);
        }
        Run(window, "mnuSynSynastry");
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
        b.form = made->objectName();
        b.title = shell::MainWindow().Panel(1);
        b.sun = s.Sun;
        b.jd = s.JD;
        // The arc and the direction's moment are the moved and directed charts' own; others leave
        // them as an earlier chart set them.
        b.progArc = b.form == QLatin1String("CirChar3") ? s.ProgArc : 0;
        b.sutDirJd = b.form == QLatin1String("CirChar4") ? s.SutDirJD : 0;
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

    int Random(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <class T> const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Random(static_cast<int>(items.size())))];
    }

    void Problem(const QString& what) { problems_ << what; }
    void Log(const QString& line)
    {
        line_ += line;
        if (watchdog_)
            watchdog_->Describe(line_.toStdString());
    }

    // The windows the model knows that are still open, of these kinds.
    std::vector<Window*> Windows(std::initializer_list<Kind> kinds)
    {
        std::vector<Window*> found;
        for (Window& w : model_.windows)
            if (w.form && std::find(kinds.begin(), kinds.end(), w.kind) != kinds.end())
                found.push_back(&w);
        return found;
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
            .arg(QString::fromLatin1(KindName(w.kind)), w.chart.name);
    }
    Window& Add(QWidget* form, Kind kind, const ChartFields& chart)
    {
        for (Window& w : model_.windows)
            if (w.form == form) {
                w.kind = kind;
                w.chart = chart;
                return w;
            }
        Window& w = model_.windows.emplace_back();
        w.id = model_.nextId++;
        w.form = form;
        w.kind = kind;
        w.chart = chart;
        return w;
    }
    DialogModel& Dialog(Dlg d) { return model_.dialogs[static_cast<int>(d)]; }

    void Choose();
    void Check();
    void TakeWhatIsShown();

    // Steps.
    void OpenChartFile();
    void NewChart();
    void TypeChart();
    void TypeLatitudeOnTheWay();
    void NewChartOk();
    void NewChartRefused();
    void NewChartCancel();
    void NewChartTown();
    void ClickWindow();
    void CloseWindow();
    void AskDerived(Dlg dlg, Via via);
    void Search(Dlg dlg);
    void DerivedOk(Dlg dlg);
    void DerivedCancel(Dlg dlg);
    void DialogTown(Dlg dlg);
    void TownBack();
    void OpenTable(Kind kind);
    void AspectMode();
    void ToggleMapBody();
    void OpenMapTable();
    void TurnTable(Kind kind);
    void Save();
    void Report();
    void ReportCreate();
    void ReportClose();
    void PickHouses();
    void Composite();

    // Checks.
    void ExpectNatalBuild(const ChartFields& chart, QWidget* made);
    void ExpectDerivedBuild(Dlg dlg, const DialogModel& d, QWidget* made);
    std::optional<double> NatalSun(const ChartFields& chart) const;
    void ExpectPositions(const Window& table);
    void ExpectAspects(const Window& grid);
    void ExpectMap(Window& map);
    void ExpectCaption(const Window& w);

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
    // Every failed step reported and the walk taken on from what the program shows
    // (VELMAR_WALK_GO_ON): a survey of what fails, rather than a replay of the first failure.
    const bool goOn_ = std::getenv("VELMAR_WALK_GO_ON") != nullptr;
    ScrollBarWatch scrollBars_;
    bool busy_ = false;
    StepWatchdog* watchdog_ = nullptr;
};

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
        problems_.clear();
        expectedBoxes_ = 0;
        platform::ClearMsgBoxLog();
        Choose();
        Settle();
        Check();
        steps_ << line_;
        if (::testing::Test::HasFatalFailure())
            break;
        if (problems_.isEmpty())
            continue;
        if (!goOn_ || busy_) {
            ADD_FAILURE() << "random walk, seed " << seed_ << ", failed at step " << n << " of "
                          << steps << " (VELMAR_WALK_SEEDS=" << seed_ << " VELMAR_WALK_STEPS=" << n
                          << " runs it again):\n"
                          << steps_.join(QLatin1Char('\n')).toStdString() << "\n  "
                          << problems_.join(QStringLiteral("\n  ")).toStdString();
            break;
        }
        ADD_FAILURE() << "random walk, seed " << seed_ << ", step " << line_.toStdString() << "\n  "
                      << problems_.join(QStringLiteral("\n  ")).toStdString();
        TakeWhatIsShown();
    }
    watchdog_ = nullptr;
}

// After a step that failed, when the walk goes on: what the program shows is taken as the
// user's, so that the next steps are judged on their own.
void Walk::TakeWhatIsShown()
{
    shell::NewHoro* newHoro = ShownNewHoro();
    model_.newHoroShown = newHoro != nullptr;
    if (newHoro)
        model_.typed = newHoro->Fields();
    for (const DerivedCommand& c : kDerived)
        Dialog(c.dlg).onScreen = ShownWindow(c.form) != nullptr;
    model_.houses.Take(HouseCode(), PlacidusEnabled());
}

void Walk::Choose()
{
    std::vector<Choice> choices;
    const bool typing = model_.newHoroShown;
    const auto natal = Windows({ Kind::Natal });
    const auto mdi = Windows({ Kind::Natal, Kind::SecondWheel, Kind::MovedWheel,
        Kind::DirectedWheel, Kind::Positions, Kind::Aspects, Kind::Status, Kind::Map,
        Kind::TurnAspects, Kind::TurnMap, Kind::MapTable });
    choices.push_back({ natal.empty() ? 30 : 4, [this] { OpenChartFile(); } });
    choices.push_back({ 3, [this] { NewChart(); } });
    if (typing) {
        choices.push_back({ 5, [this] { TypeChart(); } });
        choices.push_back({ 2, [this] { TypeLatitudeOnTheWay(); } });
        if (model_.typedKnown)
            choices.push_back({ natal.empty() ? 20 : 6, [this] { NewChartOk(); } });
        choices.push_back({ 1, [this] { NewChartRefused(); } });
        choices.push_back({ 2, [this] { NewChartCancel(); } });
        choices.push_back({ 1, [this] { NewChartTown(); } });
    }
    if (!mdi.empty()) {
        choices.push_back({ 8, [this] { ClickWindow(); } });
        choices.push_back({ mdi.size() > 12 ? 30 : 2, [this] { CloseWindow(); } });
    }
    if (!natal.empty()) {
        for (const DerivedCommand& c : kDerived) {
            const Dlg dlg = c.dlg;
            const DialogModel& d = Dialog(dlg);
            // A partner read from a file stays the transit dialog's until it is built or
            // cancelled.
            const bool partner = dlg == Dlg::Transit && d.onScreen && d.via == Via::PartnerFile;
            if (!partner)
                choices.push_back({ 2, [this, dlg] { AskDerived(dlg, Via::Menu); } });
            if (d.onScreen) {
                if (c.search)
                    choices.push_back({ 3, [this, dlg] { Search(dlg); } });
                choices.push_back({ 3, [this, dlg] { DerivedOk(dlg); } });
                choices.push_back({ 1, [this, dlg] { DerivedCancel(dlg); } });
                if (c.town && !model_.townOpen)
                    choices.push_back({ 1, [this, dlg] { DialogTown(dlg); } });
            }
        }
        if (!(Dialog(Dlg::Transit).onScreen && Dialog(Dlg::Transit).via == Via::PartnerFile)) {
            choices.push_back({ 1, [this] { AskDerived(Dlg::Transit, Via::ByHand); } });
            if (!typing)
                choices.push_back({ 1, [this] { AskDerived(Dlg::Transit, Via::PartnerFile); } });
        }
        if (!typing)
            choices.push_back({ 1, [this] { Composite(); } });
        choices.push_back({ 3, [this] { OpenTable(Kind::Positions); } });
        choices.push_back({ 2, [this] { OpenTable(Kind::Aspects); } });
        choices.push_back({ 1, [this] { OpenTable(Kind::Status); } });
        choices.push_back({ 2, [this] { OpenTable(Kind::Map); } });
        choices.push_back({ 2, [this] { Report(); } });
    }
    if (model_.townOpen)
        choices.push_back({ 4, [this] { TownBack(); } });
    if (!Windows({ Kind::Aspects }).empty())
        choices.push_back({ 2, [this] { AspectMode(); } });
    if (!Windows({ Kind::Map }).empty()) {
        choices.push_back({ 3, [this] { ToggleMapBody(); } });
        choices.push_back({ 1, [this] { OpenMapTable(); } });
    }
    if (!Windows({ Kind::SecondWheel }).empty()) {
        choices.push_back({ 2, [this] { TurnTable(Kind::TurnAspects); } });
        choices.push_back({ 2, [this] { TurnTable(Kind::TurnMap); } });
    }
    // The second-moment wheel's "Сохранить" saves its picture.
    if (!Windows({ Kind::Natal, Kind::MovedWheel, Kind::DirectedWheel }).empty())
        choices.push_back({ 3, [this] { Save(); } });
    if (model_.reportOpen) {
        choices.push_back({ 2, [this] { ReportCreate(); } });
        choices.push_back({ 1, [this] { ReportClose(); } });
    }
    choices.push_back({ 3, [this] { PickHouses(); } });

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
// the house system.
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
        // The synastry brings the transit dialog under its own caption.
        if (shown != Dialog(c.dlg).onScreen)
            Problem(QStringLiteral("the dialog «%1» is %2 on the screen")
                        .arg(QString::fromUtf8(c.what),
                            shown ? QStringLiteral("") : QStringLiteral("not")));
    }
    // A window the program activated on the way (a dialog closing hands the activation back)
    // may have made its chart current.
    if (Window* active = Active())
        model_.houses.MayJudge(Latitude(active->chart));
    const QString code = HouseCode();
    const bool placidus = PlacidusEnabled();
    if (!model_.houses.Observe(code, placidus))
        Problem(QStringLiteral("house code %1%2, expected %3")
                    .arg(code, placidus ? QString() : QStringLiteral(", Плацид disabled"),
                        model_.houses.Expected()));
}

// ---------------------------------------------------------------------------------------------
// The new-chart dialog.

void Walk::OpenChartFile()
{
    const ChartFile& file = kFiles[Random(static_cast<int>(std::size(kFiles)))];
    if (shell::NewHoro* d = ShownNewHoro()) {
        Log(QStringLiteral("the new-chart dialog's «Открыть» %1").arg(file.file));
        d->btnOpen->click();
    } else if (const auto natal = Windows({ Kind::Natal }); !natal.empty()) {
        Window* w = Pick(natal);
        Log(QStringLiteral("%1 «Открыть» %2").arg(Name(*w), file.file));
        test_.Activate(w->form);
        model_.houses.MayJudge(Latitude(w->chart));
        ItemOf(w->form, "mnuChartOpen")->trigger();
    } else {
        Log(QStringLiteral("the main window's «Открыть» %1").arg(file.file));
        ItemOf(&shell::MainWindow(), "mnuChartOpen")->trigger();
    }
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

void Walk::NewChart()
{
    const bool shown = model_.newHoroShown;
    if (const auto natal = Windows({ Kind::Natal }); !natal.empty()) {
        Window* w = Pick(natal);
        Log(QStringLiteral("%1 «Новый»").arg(Name(*w)));
        test_.Activate(w->form);
        model_.houses.MayJudge(Latitude(w->chart));
        ItemOf(w->form, "mnuChartNew")->trigger();
    } else {
        Log(QStringLiteral("the main window's «Новая»"));
        ItemOf(&shell::MainWindow(), "mnuChartNew")->trigger();
    }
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
    const ChartFields& chart = *kKnownCharts[Random(static_cast<int>(std::size(kKnownCharts)))];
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
    model_.houses.Judge(Latitude(chart));
    QWidget* made = WalkFixture::NewForm(before, "CirChart");
    if (!made)
        return Problem(QStringLiteral("no chart window opened"));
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

void Walk::NewChartTown()
{
    Log(QStringLiteral("the new-chart dialog's town base, «<<<» Казань"));
    test_.OpenTownBase(ShownNewHoro()->btnTownEdit);
    WalkFixture::HandTownBack();
    model_.townOpen = false;
    for (const auto& [field, value] : { std::pair { &ChartFields::latDeg, kKazan.latDeg },
             { &ChartFields::latMin, kKazan.latMin }, { &ChartFields::lonDeg, kKazan.lonDeg },
             { &ChartFields::lonMin, kKazan.lonMin }, { &ChartFields::zone, kKazan.zone },
             { &ChartFields::town, kKazan.town } })
        model_.typed.*field = value;
    for (const Window* w : Windows({ Kind::Natal }))
        model_.houses.MayJudge(Latitude(w->chart));
}

// ---------------------------------------------------------------------------------------------
// Windows.

void Walk::ClickWindow()
{
    const auto mdi = Windows({ Kind::Natal, Kind::SecondWheel, Kind::MovedWheel,
        Kind::DirectedWheel, Kind::Positions, Kind::Aspects, Kind::Status, Kind::Map,
        Kind::TurnAspects, Kind::TurnMap, Kind::MapTable });
    Window* w = Pick(mdi);
    Log(QStringLiteral("clicks %1").arg(Name(*w)));
    test_.Activate(w->form);
    // A natal window's activation makes its chart current; what the user types into the open
    // new-chart dialog stays. Another window may do the same.
    if (w->kind == Kind::Natal && !model_.newHoroShown)
        model_.houses.Judge(Latitude(w->chart));
    else
        model_.houses.MayJudge(Latitude(w->chart));
}

void Walk::CloseWindow()
{
    const auto mdi = Windows({ Kind::Natal, Kind::SecondWheel, Kind::MovedWheel,
        Kind::DirectedWheel, Kind::Positions, Kind::Aspects, Kind::Status, Kind::Map,
        Kind::TurnAspects, Kind::TurnMap, Kind::MapTable });
    Window* w = Pick(mdi);
    Log(QStringLiteral("closes %1").arg(Name(*w)));
    WalkFixture::Close(w->form);
    if (const QWidget* form = w->form.data(); form && form->isVisible())
        Problem(QStringLiteral("the window is still there"));
    w->form = nullptr;
    for (const Window* other : Windows({ Kind::Natal }))
        model_.houses.MayJudge(Latitude(other->chart));
}

// ---------------------------------------------------------------------------------------------
// Derived charts.

void Walk::AskDerived(Dlg dlg, Via via)
{
    Window* w = Pick(Windows({ Kind::Natal }));
    DialogModel& d = Dialog(dlg);
    const bool wasShown = d.onScreen;
    const bool sameChart = d.asked && d.chart == w->chart;
    d.param = Random(Command(dlg).params);
    Log(QStringLiteral("%1 «%2»%3")
            .arg(Name(*w),
                via == Via::Menu ? QString::fromUtf8(Command(dlg).what)
                                 : QStringLiteral("Синастрии"),
                via == Via::ByHand ? QStringLiteral(" → «Вручную»")
                    : via == Via::PartnerFile
                    ? QStringLiteral(" → «Из *.vlm-файла» ") + QString::fromLatin1(kPartner.file)
                    : QString()));
    QWidget* dialog = test_.Ask(w->form, dlg, via);
    model_.houses.Judge(Latitude(w->chart));
    d.onScreen = true;
    d.asked = true;
    d.chart = w->chart;
    d.askedFrom = w->id;
    d.via = via;
    // Asked again from a window of its chart, the dialog stays as it is: the moment a search
    // wrote, or the zone a town brought, stays under what is typed now.
    d.unreferenced = wasShown && sameChart && (d.searched || d.unreferenced || d.placeFromTown);
    d.placeFromTown = wasShown && sameChart && d.placeFromTown;
    d.searched = false;
    if (!dialog)
        return Problem(QStringLiteral("the dialog is not on the screen"));
    // What a fresh opening shows for the chart asked for.
    if (dlg == Dlg::Solar && (!wasShown || !sameChart)) {
        const ChartFields shown = qobject_cast<dialogs::SecondMomentDialog*>(dialog)->Fields();
        if (shown.day != w->chart.day || shown.month != w->chart.month)
            Problem(QStringLiteral("«Соляр» shows %1.%2, the birthday of %3 is %4.%5")
                        .arg(shown.day, shown.month, w->chart.name, w->chart.day, w->chart.month));
    }
    if (dlg == Dlg::Transit && via != Via::PartnerFile) {
        const QString name = dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->text();
        if (name != w->chart.name + QStringLiteral(" Транзит"))
            Problem(QStringLiteral("the transit is named «%1» for %2").arg(name, w->chart.name));
    }
    if (via != Via::PartnerFile) {
        TypeParameters(dlg, dialog, d.param, 0);
        Log(QStringLiteral(", types variant %1").arg(d.param));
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
    model_.houses.Judge(Latitude(d.chart));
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
    model_.houses.Judge(Latitude(d.chart));
    if (d.via == Via::PartnerFile)
        model_.houses.TransitRule(Latitude(*kPartner.fields));
    QWidget* made = WalkFixture::NewForm(before, nullptr);
    if (!made)
        return Problem(QStringLiteral("no window opened"));
    ExpectDerivedBuild(dlg, d, made);
    const Kind kind = made->objectName() == QLatin1String("CirChar2") ? Kind::SecondWheel
        : made->objectName() == QLatin1String("CirChar3")             ? Kind::MovedWheel
        : made->objectName() == QLatin1String("CirChar4")             ? Kind::DirectedWheel
                                                                      : Kind::Natal;
    Window& w = Add(made, kind, d.chart);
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
    CancelOf(dialog)->click();
    Dialog(dlg).onScreen = false;
}

void Walk::DialogTown(Dlg dlg)
{
    const bool back = Random(2) == 0;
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
// does, so the user types the moment again, in the town's zone.
void Walk::TownBack()
{
    Log(QStringLiteral(" town base «<<<» Казань"));
    WalkFixture::HandTownBack();
    model_.townOpen = false;
    for (const Window* w : Windows({ Kind::Natal, Kind::SecondWheel, Kind::MovedWheel,
             Kind::DirectedWheel, Kind::Positions, Kind::Aspects, Kind::Status, Kind::Map,
             Kind::TurnAspects, Kind::TurnMap, Kind::MapTable }))
        model_.houses.MayJudge(Latitude(w->chart));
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
    const ChartFields shown = qobject_cast<dialogs::SecondMomentDialog*>(dialog)->Fields();
    if (shown.town != kKazan.town || shown.latDeg != kKazan.latDeg)
        Problem(QStringLiteral("the dialog's place is %1").arg(Joined(shown)));
}

// ---------------------------------------------------------------------------------------------
// Tables and maps.

void Walk::OpenTable(Kind kind)
{
    Window* w = Pick(Windows({ Kind::Natal }));
    const char* item = kind == Kind::Positions ? "mnuTabTocTab"
        : kind == Kind::Aspects                ? "mnuTabAsp"
        : kind == Kind::Status                 ? "mnuTabYadro"
                                               : "mnuMapMap";
    const char* form = kind == Kind::Positions ? "TocTab"
        : kind == Kind::Aspects                ? "CosAsp"
        : kind == Kind::Status                 ? "Status"
                                               : "frmMap";
    Log(QStringLiteral("%1 «%2»").arg(Name(*w), item));
    QWidget* made = WalkFixture::Run(w->form, item, form);
    model_.houses.Judge(Latitude(w->chart));
    if (!made)
        return Problem(QStringLiteral("no %1 opened").arg(form));
    Window& table = Add(made, kind, w->chart);
    table.orb = true;
    // A map draws the MC of the house system its chart was computed under.
    table.buildHouses = HouseCode();
    Log(QStringLiteral(" → %1").arg(Name(table)));
    ExpectCaption(table);
    if (kind == Kind::Positions)
        ExpectPositions(table);
    if (kind == Kind::Aspects)
        ExpectAspects(table);
    if (kind == Kind::Map)
        ExpectMap(table);
}

void Walk::AspectMode()
{
    Window* w = Pick(Windows({ Kind::Aspects }));
    w->orb = Random(2) == 0;
    Log(QStringLiteral("%1 «%2»").arg(
        Name(*w), w->orb ? QStringLiteral("Аспекты в орбисе") : QStringLiteral("Точные аспекты")));
    WalkFixture::Run(w->form, w->orb ? "mnuTabOrb" : "mnuTabTocAsp");
    // Only a natal window builds its chart again for a command; any other puts back the chart
    // it shows, and the polar rule judges nothing.
    if (w->kind == Kind::Natal)
        model_.houses.Judge(Latitude(w->chart));
    ExpectAspects(*w);
}

void Walk::ToggleMapBody()
{
    Window* w = Pick(Windows({ Kind::Map }));
    auto* map = qobject_cast<maps::MapWindow*>(w->form.data());
    const int row = Random(map->BodyRows());
    Log(QStringLiteral("%1 toggles body %2 off and on").arg(Name(*w)).arg(row + 1));
    test_.Activate(map);
    map->Surface()->StartRecording();
    for (int k = 0; k < 2; ++k) {
        map->bodyItems.at(static_cast<std::size_t>(row))->trigger();
        Settle();
    }
    // Only a natal window builds its chart again for a command; any other puts back the chart
    // it shows, and the polar rule judges nothing.
    if (w->kind == Kind::Natal)
        model_.houses.Judge(Latitude(w->chart));
    ExpectMap(*w);
}

void Walk::OpenMapTable()
{
    Window* w = Pick(Windows({ Kind::Map }));
    Log(QStringLiteral("%1 «Планетные линии»").arg(Name(*w)));
    QWidget* made = WalkFixture::Run(w->form, "mnuTablePlan", "frmMapTable");
    // Only a natal window builds its chart again for a command; any other puts back the chart
    // it shows, and the polar rule judges nothing.
    if (w->kind == Kind::Natal)
        model_.houses.Judge(Latitude(w->chart));
    if (!made)
        return Problem(QStringLiteral("no map table opened"));
    Window& table = Add(made, Kind::MapTable, w->chart);
    Log(QStringLiteral(" → %1").arg(Name(table)));
    ExpectCaption(table);
}

void Walk::TurnTable(Kind kind)
{
    Window* w = Pick(Windows({ Kind::SecondWheel }));
    const bool map = kind == Kind::TurnMap;
    Log(QStringLiteral("%1 «%2»").arg(
        Name(*w), map ? QStringLiteral("Карта мира") : QStringLiteral("Аспекты разворота")));
    QWidget* made = WalkFixture::Run(
        w->form, map ? "mnuAstroMapMap" : "mnuTabTocTab", map ? "frmTranMap" : "TransAsp");
    // Only a natal window builds its chart again for a command; any other puts back the chart
    // it shows, and the polar rule judges nothing.
    if (w->kind == Kind::Natal)
        model_.houses.Judge(Latitude(w->chart));
    if (!made)
        return Problem(QStringLiteral("nothing opened"));
    Window& t = Add(made, kind, w->chart);
    Log(QStringLiteral(" → %1").arg(Name(t)));
    ExpectCaption(t);
    const auto ref = refs_.derived.find(w->built);
    if (ref == refs_.derived.end())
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

void Walk::Save()
{
    Window* w = Pick(Windows({ Kind::Natal, Kind::MovedWheel, Kind::DirectedWheel }));
    const QString path = test_.AppFile(QStringLiteral("saved-%1.vlm").arg(++saves_));
    const bool strip = w->kind == Kind::Natal && Random(2) == 0;
    Log(QStringLiteral("%1 %2").arg(Name(*w),
        strip ? QStringLiteral("tool strip «Сохранить данные»") : QStringLiteral("«Сохранить»")));
    test_.Activate(w->form);
    {
        const auto files = Choosing(path);
        if (strip) {
            QToolButton* button = nullptr;
            for (QToolButton* b : w->form->findChildren<QToolButton*>())
                if (b->toolTip() == QStringLiteral("Сохранить данные"))
                    button = b;
            if (!button)
                return Problem(QStringLiteral("no tool button «Сохранить данные»"));
            button->click();
        } else {
            ItemOf(w->form, "mnuChartSaveAs")->trigger();
        }
        Settle();
    }
    // Only a natal window builds its chart again for a command; any other puts back the chart
    // it shows, and the polar rule judges nothing.
    if (w->kind == Kind::Natal)
        model_.houses.Judge(Latitude(w->chart));
    const QStringList lines = platform::ReadTextFile(path, platform::CodePage::Cp1251).lines;
    if (lines.join(QLatin1Char('|')) != Joined(w->chart))
        Problem(QStringLiteral("saved %1, the window shows %2")
                    .arg(lines.join(QLatin1Char('|')).left(200), Joined(w->chart)));
}

void Walk::Report()
{
    Window* w = Pick(Windows({ Kind::Natal }));
    Log(QStringLiteral("%1 «Бланк для печати» → «Создать»").arg(Name(*w)));
    WalkFixture::Run(w->form, "mnuBlankCreate");
    model_.houses.Judge(Latitude(w->chart));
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
    model_.houses.Judge(Latitude(model_.reportChart));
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

void Walk::PickHouses()
{
    const HouseOption& option = kHouseOptions[Random(static_cast<int>(std::size(kHouseOptions)))];
    const auto windows
        = Windows({ Kind::Natal, Kind::SecondWheel, Kind::MovedWheel, Kind::DirectedWheel });
    shell::NewHoro* newHoro = ShownNewHoro();
    if (newHoro && (windows.empty() || Random(2) == 0)) {
        Log(QStringLiteral("the new-chart dialog's «Дома»"));
        newHoro->btnHouses->click();
    } else if (!windows.empty()) {
        Window* w = Pick(windows);
        Log(QStringLiteral("%1 «Опции»").arg(Name(*w)));
        WalkFixture::Run(w->form, "mnuOptionOpt");
        model_.houses.MayJudge(Latitude(w->chart));
    } else {
        Log(QStringLiteral("«Опции»"));
        shell::ShowOptions(shell::OptionsPage::Houses);
    }
    Settle();
    QRadioButton* button = HouseButton(option.name);
    Log(QStringLiteral(", «%1»%2, OK")
            .arg(button->text(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    std::optional<int> typed;
    if (const shell::NewHoro* shown = ShownNewHoro())
        typed = static_cast<int>(Number(shown->lstLatDeg->text()));
    if (!model_.houses.OptionEnabled(option.code, button->isEnabled(), typed))
        Problem(
            QStringLiteral("«%1» is %2, expected %3")
                .arg(button->text(),
                    button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                    model_.houses.Expected()));
    // On the option's round mark: its caption is shorter than the button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    model_.houses.Pick(option.code, typed);
    shell::Options::Instance().btnOK->click();
}

void Walk::Composite()
{
    Window* w = Pick(Windows({ Kind::Natal }));
    Log(QStringLiteral("%1 «Композит» → «Из *.vlm-файла» %2").arg(Name(*w), kCompositeB.file));
    WalkFixture::Run(w->form, "mnuSynComposit");
    model_.houses.Judge(Latitude(w->chart));
    auto* composit = qobject_cast<dialogs::Composit*>(ShownWindow("Composit"));
    if (!composit)
        return Problem(QStringLiteral("the composite dialog is not on the screen"));
    {
        const auto files = Choosing(test_.AppFile(QString::fromLatin1(kCompositeB.file)));
        composit->btnFile->click();
        Settle();
    }
    shell::NewHoro* d = ShownNewHoro();
    if (!d)
        return Problem(QStringLiteral("the composite is not in the new-chart dialog"));
    model_.newHoroShown = true;
    model_.typed = d->Fields();
    model_.typedKnown = true;
    // A composite of a composite names the word once.
    const QString word = QStringLiteral("Композит ");
    const QString a
        = w->chart.name.startsWith(word) ? w->chart.name.mid(word.size()) : w->chart.name;
    const QString expected = word + a + QLatin1Char(' ') + kCompositeB.fields->name;
    if (model_.typed.name != expected)
        Problem(QStringLiteral("the composite is named «%1», expected «%2»")
                    .arg(model_.typed.name, expected));
}

// ---------------------------------------------------------------------------------------------
// What a built chart, a table and a map must show.

std::optional<double> Walk::NatalSun(const ChartFields& chart) const
{
    const auto ref = refs_.charts.find(MomentKey(chart));
    if (ref != refs_.charts.end())
        return ref->second.sun;
    const auto seen = model_.natalSuns.find(MomentKey(chart));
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
        model_.natalSuns[MomentKey(chart)] = sun;
    }
}

void Walk::ExpectDerivedBuild(Dlg dlg, const DialogModel& d, QWidget* made)
{
    Built built;
    WalkFixture::ReadBuilt(built, made);
    if (d.unreferenced)
        return;
    const auto ref = refs_.derived.find(DerivedKey(d.chart, dlg, d.via, d.param, d.searched));
    if (ref != refs_.derived.end()) {
        Built expected = ref->second.built;
        expected.title = d.chart.name + refs_.suffixes.at(SuffixKey(dlg, d.via, d.param));
        // The window shows the found moment, which only the search knew.
        built.found = expected.found;
        if (!SameBuild(built, expected))
            Problem(QStringLiteral("built %1\n  expected %2")
                        .arg(QString::fromStdString(Describe(built)),
                            QString::fromStdString(Describe(expected))));
        return;
    }
    const auto suffix = refs_.suffixes.find(SuffixKey(dlg, d.via, d.param));
    if (suffix != refs_.suffixes.end() && built.title != d.chart.name + suffix->second)
        Problem(QStringLiteral("built «%1» for %2").arg(built.title, d.chart.name));
}

void Walk::ExpectCaption(const Window& w)
{
    const QString caption = w.form->windowTitle();
    if (!caption.endsWith(QLatin1Char(' ') + w.chart.name))
        Problem(QStringLiteral("captioned «%1» for %2").arg(caption, w.chart.name));
}

void Walk::ExpectPositions(const Window& table)
{
    auto* t = qobject_cast<tables::TableWindow*>(table.form.data());
    const QString name = t->Text(QStringLiteral("lblName"), 0);
    if (name != table.chart.name)
        Problem(QStringLiteral("the positions are headed «%1» for %2").arg(name, table.chart.name));
    const auto ref = refs_.charts.find(MomentKey(table.chart));
    if (ref == refs_.charts.end())
        return;
    const QString positions = Cells(*t, QStringLiteral("lblPos"));
    if (positions != ref->second.positions)
        Problem(QStringLiteral("positions %1\n  %2's are %3")
                    .arg(positions, table.chart.name, ref->second.positions));
}

void Walk::ExpectAspects(const Window& grid)
{
    const auto ref = refs_.charts.find(MomentKey(grid.chart));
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
    const auto ref = refs_.charts.find(MomentKey(map.chart));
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
