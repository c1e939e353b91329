#include "shell/Door.h"

#include "core/VectorState.h"
#include "shell/Failure.h"
#include "shell/OwnChart.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace shell {

void RunGuarded(QWidget* window, const std::function<void()>& handler, bool ownChart)
{
    // What the handler computes starts clean of the wide registers' state the event loop left.
    core::ClearUpperVectorState();
    try {
        std::optional<OwnChartScope> own;
        if (ownChart)
            own.emplace(window);
        handler();
    } catch (...) {
        ReportPipelineFailure(window, std::current_exception());
    }
}

std::function<void()> Guarded(QWidget* window, std::function<void()> handler)
{
    return [window, handler = std::move(handler)] { RunGuarded(window, handler); };
}

namespace {
constexpr const char* kOnNoChart = "velmarOnNoChart";
} // namespace

void MarkOnNoChart(QObject* control)
{
    control->setProperty(kOnNoChart, true);
}

bool WorksOnNoChart(const QObject* control)
{
    return control && control->property(kOnNoChart).toBool();
}

std::function<void()> Guarded(
    QObject* control, QWidget* window, std::function<void()> handler, bool ownChart)
{
    if (!ownChart)
        MarkOnNoChart(control);
    return [control = QPointer<QObject>(control), window, handler = std::move(handler), ownChart] {
        RunGuarded(window, handler, ownChart && !WorksOnNoChart(control));
    };
}

void RunAfterEvent(QWidget* window, std::function<void()> handler)
{
    // The window is the timer's context: a window destroyed before the call drops it.
    QTimer::singleShot(
        0, window, [window, handler = std::move(handler)] { RunGuarded(window, handler); });
}

} // namespace shell
