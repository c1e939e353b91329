#include "dialogs/Composit.h"

#include "core/Composite.h"
#include "platform/Forms.h"
#include "shell/Failure.h"
#include "shell/MomentFrames.h"
#include "shell/NewHoro.h"

#include <exception>
#include <string>

namespace dialogs {

namespace {

const char* const kComposite = "Композит";

} // namespace

QString CompositeName(const QString& nameA, const QString& nameB, bool dropRepeat)
{
    const QString word = QString::fromUtf8(kComposite);
    QString name = word + QLatin1Char(' ') + nameA + QLatin1Char(' ') + nameB;
    if (dropRepeat) {
        if (const qsizetype again = name.indexOf(word, 1); again >= 0)
            name.remove(again, word.size() + 1);
    }
    return name;
}

Composit::Composit()
    : ChartSourceDialog("Composit", QString::fromUtf8(kComposite), false)
{
}

void Composit::btnFile_Click()
{
    Compose(Reader::ChartFile);
}

void Composit::btnAst_Click()
{
    Compose(Reader::Gemma);
}

void Composit::Compose(Reader reader)
{
    // Chart A is the chart the dialog was asked for (current while its handler runs); the record
    // then takes the composite on purpose, and nothing typed is put back over it.
    shell::NewHoro& record = shell::NewHoro::Instance();
    // The work store: chart A (the current chart) and chart B (the one read), each with the
    // carries its record holds (a composite's hour, the Gemma import's day).
    shell::ChartFields charts[2];
    shell::Carries carries[2];
    charts[0] = record.Fields();
    carries[0] = record.Carried();
    if (!shell::CheckMoment(charts[0], this, carries[0]))
        return;
    const bool shown = record.isVisible();
    if (!ReadSecondChart(reader))
        return;
    charts[1] = record.Fields();
    carries[1] = record.Carried();
    // A chart B that is no moment or place makes no composite: the record gets chart A back and
    // the dialog stays for another choice.
    if (shell::MomentFault(charts[1], carries[1])) {
        record.SetFields(charts[0], carries[0]);
        if (!shown)
            record.hide();
        shell::CheckMoment(charts[1], this, carries[1]);
        return;
    }

    core::MomentFields m;
    try {
        m = core::CompositeMoment(shell::MomentOf(charts[0]), MomentOf(charts[1]));
    } catch (...) {
        record.SetFields(charts[0], carries[0]);
        shell::ReportPipelineFailure(this, std::current_exception());
        return;
    }
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // The hour is the mean UT hour plus the zone, not carried into the day: a carry of its own.
    record.SetFields(
        { CompositeName(charts[0].name, charts[1].name, reader == Reader::ChartFile), text(m.year),
            text(m.month), text(m.day), text(m.hour), text(m.minute), text(m.latDeg),
            text(m.latMin), text(m.lonDeg), text(m.lonMin), text(m.zone), QString() },
        { .day = false, .hour = true });
    // The caption stays until the new-chart dialog is destroyed.
    record.setWindowTitle(QString::fromUtf8(kComposite));
    shell::ShowNewHoro();
    Finish();
}

} // namespace dialogs
