#include "shell/FormRegistry.h"

#include "platform/Forms.h"

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>

namespace shell {

namespace {

std::vector<FormRecord>& Records()
{
    static std::vector<FormRecord> records;
    return records;
}

std::map<QString, ShownChart>& LastAsked()
{
    static std::map<QString, ShownChart> charts;
    return charts;
}

// The loaded window of a form that the program keeps one of; null when none.
QWidget* LoadedSingle(const QString& form)
{
    for (QWidget* w : platform::Forms::Loaded())
        if (w->objectName() == form && platform::Forms::IsDefaultInstance(w))
            return w;
    return nullptr;
}

// A form's command when the form shows a chart: the chart current now (the asking window's, made
// current by the door its command passed) is given to the window the command opens.
CommandFn OpeningForChart(const QString& form, const FormRecord& record, CommandFn open)
{
    return [form, shows = record.shows, takeChart = record.takeChart, keepTyped = record.keepTyped,
               open = std::move(open)](const QString& argument) {
        ShownChart asked
            = LiveChart(shows == ShowsChart::AsShown ? ChartUse::AsShown : ChartUse::Natal);
        if (shows == ShowsChart::Asked)
            asked.made = MadeCurrent::AsTaken;
        std::function<void(QWidget*)> typed;
        if (QWidget* single = LoadedSingle(form)) {
            const ShownChart* shown = OwnedChart(single);
            // Asked from another chart's window: opened afresh for it, as a first opening is,
            // with what the user put into it.
            if (shown && !SameChart(*shown, asked)) {
                if (takeChart) {
                    takeChart(single);
                } else {
                    if (keepTyped)
                        typed = keepTyped(single);
                    if (!platform::Forms::Unload(single))
                        return;
                }
            }
        }
        LastAsked()[form] = asked;
        const QList<QWidget*> before = platform::Forms::Loaded();
        open(argument);
        if (typed)
            if (QWidget* made = LoadedSingle(form))
                typed(made);
        // A window that took its chart at its load (a chart window, once its second set is in
        // the chart state) keeps that.
        for (QWidget* w : platform::Forms::Loaded())
            if (w->objectName() == form
                && (before.contains(w) ? platform::Forms::IsDefaultInstance(w) : !OwnedChart(w)))
                OwnChart(w, asked);
    };
}

} // namespace

void RegisterForm(FormRecord record)
{
    const QString name = QString::fromLatin1(record.form);
    if (record.shows != ShowsChart::None)
        record.open = OpeningForChart(name, record, std::move(record.open));
    if (record.command)
        SetCommand(name, record.open);
    if (record.pictureCode != 0)
        RegisterChartWindow(
            record.chartKind, record.pictureCode, [open = record.open] { open({}); });
    std::vector<FormRecord>& records = Records();
    const auto same = std::find_if(records.begin(), records.end(),
        [&record](const FormRecord& r) { return std::strcmp(r.form, record.form) == 0; });
    if (same != records.end())
        *same = std::move(record);
    else
        records.push_back(std::move(record));
}

const std::vector<FormRecord>& RegisteredForms()
{
    return Records();
}

const FormRecord* FindForm(const QString& form)
{
    for (const FormRecord& r : Records())
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

const ShownChart* LastAskedChart(const char* form)
{
    const auto it = LastAsked().find(QString::fromLatin1(form));
    return it == LastAsked().end() ? nullptr : &it->second;
}

void OpenForChart(QWidget* window, const ShownChart& chart)
{
    LastAsked()[window->objectName()] = chart;
    OwnChart(window, chart);
}

void ClearFormsForTests()
{
    Records().clear();
    LastAsked().clear();
}

} // namespace shell
