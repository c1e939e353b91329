#include "shell/OwnChart.h"

#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"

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

// The settings a natal chart is computed with: houses, ayanamsa and chart kind.
QString ComputingSettings()
{
    if (!Options::Loaded())
        return {};
    const Options& options = Options::Instance();
    return options.HouseCodeText() + QLatin1Char('|') + options.AyanamsaCodeText()
        + QLatin1Char('|') + options.ChartCodeText();
}

bool StateHolds(const ShownChart& chart)
{
    if (chart.use == ChartUse::Natal && chart.computedWith != ComputingSettings())
        return false;
    const Main& main = MainWindow();
    return ChartOnly(core::Chart()) == ChartOnly(chart.state) && main.Panel(1) == chart.title
        && main.Panel(2) == chart.place
        && (chart.use == ChartUse::Natal || main.ChartMode() == chart.chartMode);
}

// Handlers running now, the outermost first: only the outermost makes its window's chart current.
int running = 0;

// The holder whose chart the outermost running handler made current.
QPointer<ChartHolder> atTheDoor;

// A natal window activated while a handler ran (minimise-all, "<<<", a window closed or opened):
// its chart is made current once the handler is done, as the program's own activations are.
QPointer<QWidget> activatedMeanwhile;

// The window a handler works for: its own, or for the main window (its menus and toolbar) the
// chart window the user works in, the MDI area's current child, an icon among them.
const QWidget* WorkingWindow(const QWidget* window)
{
    if (!dynamic_cast<const Main*>(window))
        return window;
    const QMdiArea* area = platform::Forms::MdiArea();
    const QMdiSubWindow* child = area ? area->currentSubWindow() : nullptr;
    return child && child->isVisible() ? child->widget() : nullptr;
}

// What MakeChartCurrent does, with the natal chart recomputed even when it stands (a natal
// window's activation recomputes it with the settings of the moment).
std::optional<TypedFields> MakeCurrent(ShownChart& chart, bool recompute)
{
    NewHoro& record = NewHoro::Instance();
    const bool recordHolds = record.Fields() == chart.fields && record.Carried() == chart.carries;
    if (recordHolds && !recompute && StateHolds(chart))
        return std::nullopt;
    std::optional<TypedFields> typed;
    if (!recordHolds) {
        if (NewHoro::OnScreen())
            typed = TypedFields { record.Fields(), record.Carried() };
        record.SetFields(chart.fields, chart.carries);
    }
    Main& main = MainWindow();
    if (chart.use == ChartUse::AsShown) {
        const std::int16_t afetikaMode = core::Chart().AfetikaMode;
        core::Chart() = chart.state;
        core::Chart().AfetikaMode = afetikaMode;
        main.SetChartMode(chart.chartMode);
        main.SetPanel(1, chart.title);
        main.SetPanel(2, chart.place);
        return typed;
    }
    // A table opened now heads itself with the status bar, which another chart opened since has
    // rewritten, and shows the natal chart computed here.
    main.SetPanel(1, NatalTitle(chart.fields.name));
    main.SetPanel(2, PlaceAndMomentText(chart.fields));
    try {
        platform::WaitCursor wait;
        record.PolarRule();
        record.RecalcNatal();
    } catch (...) {
        PutBackTyped(chart.fields, typed);
        throw;
    }
    chart.state = core::Chart();
    chart.computedWith = ComputingSettings();
    chart.chartMode = main.ChartMode();
    chart.title = main.Panel(1);
    chart.place = main.Panel(2);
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
    if (Options::Instance().judgedLatitude == chart.fields.latDeg.trimmed())
        PutBackTyped(chart.fields, MakeCurrent(chart, true));
    else
        ShowAsTaken(chart);
}

} // namespace

ShownChart LiveChart(ChartUse use)
{
    const NewHoro& record = NewHoro::Instance();
    const Main& main = MainWindow();
    return { record.Fields(), record.Carried(), core::Chart(), main.ChartMode(), main.Panel(1),
        main.Panel(2), use, MadeCurrent::ByEveryHandler, ComputingSettings() };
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
    return MakeCurrent(chart, false);
}

void PutBackTyped(const ChartFields& written, const std::optional<TypedFields>& typed)
{
    if (!typed || !NewHoro::Loaded())
        return;
    NewHoro& record = NewHoro::Instance();
    // A command that wrote the record on purpose (the composite, into a closed dialog) keeps what
    // it wrote.
    if (record.Fields() == written)
        record.SetFields(typed->fields, typed->carries);
}

OwnChartScope::OwnChartScope(const QWidget* window, Door door)
{
    const bool outermost = running++ == 0;
    // A handler run from inside another's changes nothing. Asked before the holder is looked for:
    // every row a base reads in runs one.
    if (door == Door::EveryHandler && !outermost)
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
    if (!holder)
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

void JudgeOwnChart()
{
    ChartHolder* holder = atTheDoor.data();
    if (!holder || holder->chart.use != ChartUse::Natal
        || holder->chart.made != MadeCurrent::ByEveryHandler
        || Options::Instance().judgedLatitude == holder->chart.fields.latDeg.trimmed())
        return;
    PutBackTyped(holder->chart.fields, MakeCurrent(holder->chart, true));
}

QWidget* MadeForChart(ShownChart chart, const std::function<QWidget*()>& make)
{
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
