#pragma once

// One registration record per window and dialog: its form name, how it opens for the chart of
// the moment, its design size and whether it is a window or a dialog. A folder registers its
// records in its RegisterXxx() function; the record is all it takes for the form's command to
// exist (under the form name), for the chart-window dispatch to reach it (a chart window gives its
// kind and picture code) and for tools that open every form (windowshot) to find it.

#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/OwnChart.h"

#include <QString>

class QWidget;

#include <functional>
#include <vector>

namespace shell {

enum class FormKind { Window, Dialog };

// What the design size measures: the whole window with its frame, or the client area inside it.
enum class DesignSize { Outer, Client };

// What a form needs of the chart state beyond the natal chart to show what it is made for: a
// second moment (the transit dialog's OK), an arc (the arc-moved charts) or a directed set.
enum class ChartNeeds { Natal, SecondMoment, Arc, Direction };

// Whether the form shows a chart of its own (see shell/OwnChart.h), and how that chart is made
// current again for its handlers: as a natal window's activation does (the natal windows, the
// report form, the comparison), as the form took it (tables, maps, bi-wheels), or, for a
// derived-chart dialog, which builds from the natal chart of the window it was asked from: every
// handler of it works on that chart as the dialog took it, judging no latitude, and its OK builds
// from it computed afresh, its latitude judged (MadeCurrent::AsTaken).
enum class ShowsChart { None, Natal, AsShown, Asked };

struct FormRecord {
    const char* form = ""; // the form name; the command id unless command is false
    // Opens the form for the chart of the moment, as its menu item does; the argument is the
    // command's (a caption, a picture path), empty when the form takes none.
    CommandFn open;
    int widthTwips = 0; // design size; 0 when the form sizes itself
    int heightTwips = 0;
    DesignSize size = DesignSize::Outer;
    FormKind kind = FormKind::Window;
    ChartNeeds needs = ChartNeeds::Natal;
    // A form that shows a chart takes, each time its command opens it, the chart current then:
    // the chart of the window that asked for it. A form the program keeps one of that shows
    // another chart than the asking window's is opened afresh for it.
    ShowsChart shows = ShowsChart::None;
    // A form the program keeps one of, asked for from another chart's window, is opened afresh
    // for that chart; what the user put into it stays. With takeChart the window stays and takes
    // the asking chart (current when it is called) in place, as the comparison keeps its list;
    // otherwise keepTyped reads what the user typed (a dialog's moment and place) from the window
    // before it goes and returns how to write it into the window made afresh.
    std::function<void(QWidget*)> takeChart = {};
    std::function<std::function<void(QWidget*)>(const QWidget*)> keepTyped = {};
    // False for a form no command opens (the chart-window dispatch opens it, or nothing does).
    bool command = true;
    // A chart window: the dispatch opens it for this kind under this picture code (0: none).
    ChartKind chartKind = ChartKind::Natal;
    int pictureCode = 0;
};

// Registers the record (replacing one of the same form name) and, as the record says, the
// command and the chart window.
void RegisterForm(FormRecord record);
// Every record, in registration order.
const std::vector<FormRecord>& RegisteredForms();
// The record of a form name; null when none is registered.
const FormRecord* FindForm(const QString& form);
// The chart a form that shows one was last opened for; null when none.
const ShownChart* LastAskedChart(const char* form);
// Gives the window of a form a chart as its command would (a hand-off from another dialog).
void OpenForChart(QWidget* window, const ShownChart& chart);

// Forgets every record (tests start from none); commands and chart windows are cleared by their
// own registries.
void ClearFormsForTests();

} // namespace shell
