#include "dialogs/Composit.h"

#include "core/Composite.h"
#include "platform/Forms.h"
#include "shell/Failure.h"
#include "shell/MomentFrames.h"
#include "shell/NewHoro.h"

#include <exception>
#include <optional>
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
    // Chart A is the chart the dialog was asked for (current while its handler runs); chart B is
    // read into the work store, each with the carries its record holds (a composite's hour, the
    // Gemma import's day).
    shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ReadChart a { record.Fields(), record.Carried() };
    if (!shell::CheckMoment(a.fields, this, a.carries))
        return;
    const std::optional<shell::ReadChart> b = ReadSecondChart(reader);
    if (!b)
        return;
    // A chart B that is no moment or place makes no composite: the dialog stays for another
    // choice.
    if (!shell::CheckMoment(b->fields, this, b->carries))
        return;

    core::MomentFields m;
    try {
        m = core::CompositeMoment(shell::MomentOf(a.fields), MomentOf(b->fields));
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
        return;
    }
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const shell::ChartFields composite { CompositeName(a.fields.name, b->fields.name,
                                             reader == Reader::ChartFile),
        text(m.year), text(m.month), text(m.day), text(m.hour), text(m.minute), text(m.latDeg),
        text(m.latMin), text(m.lonDeg), text(m.lonMin), text(m.zone), QString() };
    // The hour is the mean UT hour plus the zone, not carried into the day: a carry of its own.
    const shell::Carries carries { .day = false, .hour = true };
    // Open, the new-chart dialog holds what the user is typing, which stays: the composite is
    // built beside it as its OK builds it (a failure reported there, this dialog staying).
    if (shell::NewHoro::OnScreen()) {
        if (record.BuildBeside(composite, carries))
            Finish();
        return;
    }
    // Closed, the record takes the composite on purpose, and its OK builds it. The caption stays
    // until the new-chart dialog is destroyed.
    record.SetFields(composite, carries);
    record.setWindowTitle(QString::fromUtf8(kComposite));
    shell::ShowNewHoro();
    Finish();
}

} // namespace dialogs
