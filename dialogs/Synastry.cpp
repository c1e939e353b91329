#include "dialogs/Synastry.h"

#include "dialogs/Transit.h"
#include "platform/Forms.h"
#include "shell/Door.h"
#include "shell/FormRegistry.h"
#include "shell/NewHoro.h"
#include "shell/OwnChart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace dialogs {

namespace {

const char* const kCaption = "Синастрия";

// The eleven place and moment fields into the partner record, with the carries the record holds;
// writing the latitude degrees runs its polar rule, also when the text stays the same.
void HandOver(const shell::ChartFields& f, shell::Carries carries)
{
    Transit& partner = Transit::Instance();
    partner.lstYear->setText(f.year);
    partner.WriteList(partner.lstMonth, f.month);
    partner.WriteList(partner.lstDay, f.day, carries.day);
    partner.WriteList(partner.lstHour, f.hour, carries.hour);
    partner.WriteList(partner.lstMin, f.minute);
    if (partner.lstLatDeg->text() == f.latDeg)
        partner.lstLatDeg_Change();
    else
        partner.lstLatDeg->setText(f.latDeg);
    partner.lstLatMin->setText(f.latMin);
    partner.lstLonDeg->setText(f.lonDeg);
    partner.lstLonMin->setText(f.lonMin);
    partner.WriteList(partner.lstGr, f.zone);
    partner.txtTown->setText(f.town);
}

} // namespace

Synastry::Synastry()
    : ChartSourceDialog("Synastry", QString::fromUtf8(kCaption), true)
{
    connect(btnHandle, &QPushButton::clicked, this,
        shell::Guarded(this, [this] { btnHandle_Click(); }));
}

void Synastry::btnHandle_Click()
{
    Transit::Instance().setWindowTitle(QString::fromUtf8(kCaption));
    HandChartToTransit();
    Transit::ShowDialog();
    Finish();
}

void Synastry::HandChartToTransit()
{
    // The partner is drawn around the chart the synastry was opened for.
    if (const shell::ShownChart* chart = shell::OwnedChart(this))
        shell::OpenForChart(&Transit::Instance(), *chart);
}

void Synastry::btnFile_Click()
{
    TakePartner(Reader::ChartFile);
}

void Synastry::btnAst_Click()
{
    TakePartner(Reader::Gemma);
}

void HandPartnerToTransit(const QString& name, const shell::ChartFields& partner)
{
    Transit::Instance().setWindowTitle(QString::fromUtf8(kCaption));
    // The comparison window's chart, current while its click runs: the natal chart under the
    // partner.
    shell::ShownChart chart = shell::LiveChart(shell::ChartUse::Natal);
    chart.made = shell::MadeCurrent::AsTaken;
    shell::OpenForChart(&Transit::Instance(), chart);
    HandOver(partner, shell::StoredCarries(partner));
    Transit::ShowKeepingName(name);
}

void Synastry::TakePartner(Reader reader)
{
    // The partner is read into the partner record itself. A damaged file has been reported; the
    // dialog stays for another choice.
    const std::optional<shell::ReadChart> partner = ReadSecondChart(reader);
    if (!partner)
        return;
    Transit::Instance().setWindowTitle(QString::fromUtf8(kCaption));
    HandOver(partner->fields, partner->carries);
    // Open, the new-chart dialog holds what the user is typing, which stays; closed, it goes, and
    // the record with it.
    if (!shell::NewHoro::OnScreen())
        platform::Forms::Unload(&shell::NewHoro::Instance());
    HandChartToTransit();
    Transit::ShowDialog();
    Finish();
}

} // namespace dialogs
