#include "shell/OwnChart.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace shell {

namespace {

class ChartHolder;

ChartRecordPort& Port()
{
    static auto* port = new ChartRecordPort;
    return *port;
}

// Whether the composition installed the port: without it no window's chart is made current.
bool Installed()
{
    return static_cast<bool>(Port().writeRecord);
}

// The holders by the window they belong to. The door asks for a window's holder at every handler;
// a look at every child of the window and of each window it lies in costs more than most
// handlers. Never destroyed: a holder may go with its window after the statics.
QHash<const QWidget*, ChartHolder*>& Holders()
{
    static auto* holders = new QHash<const QWidget*, ChartHolder*>;
    return *holders;
}

// The window's chart, kept as a child object of the window so that it goes with it.
class ChartHolder : public QObject {
public:
    ChartHolder(QWidget* window, ShownChart shown)
        : QObject(window)
        , chart(std::move(shown))
        , window_(window)
    {
        setObjectName(QStringLiteral("ownChart"));
        Holders().insert(window_, this);
    }
    ~ChartHolder() override { Holders().remove(window_); }
    ChartHolder(const ChartHolder&) = delete;
    ChartHolder& operator=(const ChartHolder&) = delete;
    ShownChart chart;

private:
    const QWidget* window_;
};

ChartHolder* HolderOf(const QWidget* window)
{
    const QHash<const QWidget*, ChartHolder*>& holders = Holders();
    if (holders.isEmpty())
        return nullptr;
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (ChartHolder* holder = holders.value(w))
            return holder;
    return nullptr;
}

// The chart state without what every lookup and drawing rewrites (the lookups' result slots) and
// without the afetics mode, which follows the house system of the settings.
core::ChartState ChartOnly(core::ChartState s)
{
    const core::ChartState none;
    s.SignNo = none.SignNo;
    s.DegInSign = none.DegInSign;
    s.Minutes = none.Minutes;
    s.Seconds = none.Seconds;
    s.SignGlyph = none.SignGlyph;
    s.HouseNo = none.HouseNo;
    s.RulerLon = none.RulerLon;
    s.RulerGlyph = none.RulerGlyph;
    s.NakshatraNo = none.NakshatraNo;
    s.NakshatraPercent = none.NakshatraPercent;
    s.NakshatraName = none.NakshatraName;
    s.RA = none.RA;
    s.Decl = none.Decl;
    s.CalYear = none.CalYear;
    s.CalMonth = none.CalMonth;
    s.CalDay = none.CalDay;
    s.CalHour = none.CalHour;
    s.CalMin = none.CalMin;
    s.AngSep = none.AngSep;
    s.AspGlyph = none.AspGlyph;
    s.AspColor = none.AspColor;
    s.AfetikaMode = none.AfetikaMode;
    return s;
}

bool StateHolds(const ShownChart& chart)
{
    const ChartRecordPort& port = Port();
    if (chart.use == ChartUse::Natal && chart.computedWith != port.computingSettings())
        return false;
    const ChartPanels panels = port.panels();
    return ChartOnly(core::Chart()) == ChartOnly(chart.state) && panels.title == chart.title
        && panels.place == chart.place
        && (chart.use == ChartUse::Natal || panels.chartMode == chart.chartMode);
}

// Handlers running now, the outermost first: only the outermost makes its window's chart current.
int running = 0;

// The holder whose chart the outermost running handler made current.
QPointer<ChartHolder> atTheDoor;

// A natal window activated while a handler ran (minimise-all, "<<<", a window closed or opened):
// its chart is made current once the handler is done, as the program's own activations are.
QPointer<QWidget> activatedMeanwhile;

// The window a handler works for: its own, or for the main window (its menus and toolbar) the
// chart window the user works in: the MDI area's current child, an icon among them, or, while a
// window that holds no chart is in front (a tool, or its icon), the chart window that was in front
// last, the one the status bar names. Never none while a chart window is open: the main window's
// items would then work on whatever the record holds, an open new-chart dialog's typing among it.
const QWidget* WorkingWindow(const QWidget* window)
{
    if (!Port().isMainWindow(window))
        return window;
    const QMdiArea* area = platform::Forms::MdiArea();
    if (!area)
        return nullptr;
    const QList<QMdiSubWindow*> children = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if ((*child)->isVisible() && HolderOf((*child)->widget()))
            return (*child)->widget();
    return nullptr;
}

// What MakeChartCurrent does, with the natal chart recomputed even when it stands (a natal
// window's activation recomputes it with the settings of the moment).
std::optional<TypedFields> MakeCurrent(ShownChart& chart, bool recompute)
{
    const ChartRecordPort& port = Port();
    const TypedFields record = port.record();
    const bool recordHolds = record.fields == chart.fields && record.carries == chart.carries;
    if (recordHolds && !recompute && StateHolds(chart))
        return std::nullopt;
    std::optional<TypedFields> typed;
    if (!recordHolds) {
        if (port.typing())
            typed = record;
        port.writeRecord(chart.fields, chart.carries);
    }
    if (chart.use == ChartUse::AsShown) {
        const std::int16_t afetikaMode = core::Chart().AfetikaMode;
        core::Chart() = chart.state;
        core::Chart().AfetikaMode = afetikaMode;
        port.showPanels({ chart.chartMode, chart.title, chart.place });
        return typed;
    }
    try {
        platform::WaitCursor wait;
        port.buildNatal();
    } catch (...) {
        PutBackTyped(chart.fields, typed);
        throw;
    }
    chart.state = core::Chart();
    chart.computedWith = port.computingSettings();
    const ChartPanels panels = port.panels();
    chart.chartMode = panels.chartMode;
    chart.title = panels.title;
    chart.place = panels.place;
    return typed;
}

// The chart made current as the window last took it, judging no latitude and computing nothing,
// so that no setting changes.
std::optional<TypedFields> MakeCurrentAsTaken(const ShownChart& chart)
{
    ShownChart shown = chart;
    shown.use = ChartUse::AsShown;
    return MakeCurrent(shown, false);
}

void ShowAsTaken(const ShownChart& chart)
{
    PutBackTyped(chart.fields, MakeCurrentAsTaken(chart));
}

// The program's own activation of a natal window (not a click of the user's) judges no latitude.
// At the latitude judged last the polar rule would change nothing, so the natal chart is computed
// with the settings of the moment as the user's activation computes it; at another it is shown as
// the window last took it. Raises when the natal chart cannot be computed.
void ActivateByProgram(ShownChart& chart)
{
    if (Port().judgedLatitude() == chart.fields.latDeg.trimmed())
        PutBackTyped(chart.fields, MakeCurrent(chart, true));
    else
        ShowAsTaken(chart);
}

} // namespace

void InstallChartRecordPort(ChartRecordPort port)
{
    Port() = std::move(port);
}

ShownChart LiveChart(ChartUse use)
{
    if (!Installed())
        return { {}, {}, core::Chart(), {}, {}, {}, use };
    const ChartRecordPort& port = Port();
    const TypedFields record = port.record();
    const ChartPanels panels = port.panels();
    return { record.fields, record.carries, core::Chart(), panels.chartMode, panels.title,
        panels.place, use, MadeCurrent::ByEveryHandler, port.computingSettings() };
}

bool SameChart(const ShownChart& a, const ShownChart& b)
{
    if (a.fields != b.fields || a.carries != b.carries || a.use != b.use)
        return false;
    // A natal chart is what its record makes of it.
    if (a.use == ChartUse::Natal)
        return true;
    return a.title == b.title && a.place == b.place && a.chartMode == b.chartMode
        && ChartOnly(a.state) == ChartOnly(b.state);
}

void OwnChart(QWidget* window, const ShownChart& chart)
{
    if (ChartHolder* holder = Holders().value(window)) {
        holder->chart = chart;
        return;
    }
    new ChartHolder(window, chart);
}

const ShownChart* OwnedChart(const QWidget* window)
{
    const ChartHolder* holder = HolderOf(window);
    return holder ? &holder->chart : nullptr;
}

std::optional<TypedFields> MakeChartCurrent(ShownChart& chart)
{
    if (!Installed())
        return std::nullopt;
    return MakeCurrent(chart, false);
}

void PutBackTyped(const ChartFields& written, const std::optional<TypedFields>& typed)
{
    if (!typed || !Installed() || !Port().recordLoaded())
        return;
    // A command that wrote the record on purpose (the composite, into a closed dialog) keeps what
    // it wrote.
    if (Port().record().fields == written)
        Port().writeRecord(typed->fields, typed->carries);
}

OwnChartScope::OwnChartScope(const QWidget* window, Door door)
{
    const bool outermost = running++ == 0;
    // A handler run from inside another's changes nothing. Asked before the holder is looked for:
    // every row a base reads in runs one.
    if ((door == Door::EveryHandler && !outermost) || !Installed())
        return;
    ChartHolder* holder = HolderOf(WorkingWindow(window));
    if (!holder)
        return;
    try {
        if (holder->chart.made != MadeCurrent::AsTaken)
            typed_ = MakeChartCurrent(holder->chart);
        else if (door == Door::EveryHandler)
            typed_ = MakeCurrentAsTaken(holder->chart);
        else
            // A dialog's OK builds from the chart computed afresh, its latitude judged: its other
            // handlers judged none.
            typed_ = MakeCurrent(holder->chart, true);
    } catch (...) {
        --running;
        throw;
    }
    fields_ = holder->chart.fields;
    owned_ = true;
    atTheDoor = holder;
}

OwnChartScope::~OwnChartScope()
{
    if (--running == 0)
        atTheDoor = nullptr;
    if (owned_)
        PutBackTyped(fields_, typed_);
    if (running > 0 || !activatedMeanwhile)
        return;
    // The window the handler left active, if it is the one activated on the way, shows its chart.
    const QPointer<QWidget> activated = std::exchange(activatedMeanwhile, nullptr);
    const QMdiArea* area = platform::Forms::MdiArea();
    const QMdiSubWindow* child = area ? area->currentSubWindow() : nullptr;
    if (!child || child->widget() != activated)
        return;
    ChartHolder* holder = HolderOf(activated);
    if (!holder)
        return;
    try {
        ActivateByProgram(holder->chart);
    } catch (...) {
        // No handler is left to report to: the window's next handler, finding its chart not
        // current, computes it again and reports what fails.
    }
}

void ActivateOwnChart(QWidget* window)
{
    ChartHolder* holder = HolderOf(window);
    if (!holder || !Installed())
        return;
    // Inside a running command no activation changes the chart.
    if (running > 0) {
        activatedMeanwhile = window;
        return;
    }
    if (platform::UserActivates())
        PutBackTyped(holder->chart.fields, MakeCurrent(holder->chart, true));
    else
        ActivateByProgram(holder->chart);
}

bool JudgeOwnChart()
{
    ChartHolder* holder = atTheDoor.data();
    if (!holder)
        return false;
    if (holder->chart.use != ChartUse::Natal || holder->chart.made != MadeCurrent::ByEveryHandler
        || Port().judgedLatitude() == holder->chart.fields.latDeg.trimmed())
        return true;
    PutBackTyped(holder->chart.fields, MakeCurrent(holder->chart, true));
    return true;
}

QWidget* MadeForChart(ShownChart chart, const std::function<QWidget*()>& make)
{
    if (!Installed()) {
        QWidget* made = make();
        OwnChart(made, chart);
        return made;
    }
    // A derived dialog made again works on its chart as it took it, as its handlers do: the
    // latitude is judged by its OK alone.
    const std::optional<TypedFields> typed
        = chart.made == MadeCurrent::AsTaken ? MakeCurrentAsTaken(chart) : MakeChartCurrent(chart);
    QWidget* made = nullptr;
    try {
        made = make();
    } catch (...) {
        PutBackTyped(chart.fields, typed);
        throw;
    }
    OwnChart(made, chart);
    PutBackTyped(chart.fields, typed);
    return made;
}

} // namespace shell
