/*
 * Builds the harmonic dialog at its design places: a label, an editable number box and the OK,
 * "Отмена" and "?" buttons. Every edit of the box goes through txtAmsa_Change, which puts "9" back
 * for a text out of range. OK reads the number and, inside shell::ChangeChart, computes the
 * harmonic chart, writes the status title and opens a natal window. The dialog hides only when
 * that succeeds, so it keeps its number for the next opening. Cancel unloads the dialog, and help
 * shows topic 10.
 */
#include "dialogs/Amsas.h"

#include "core/DerivedCharts.h"
#include "dialogs/DerivedDialog.h"
#include "platform/PictureBox.h"
#include "shell/ChartStateCopy.h"
#include "shell/Dispatch.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

namespace {

constexpr int kHelpTopic = 10;
const QString kFirstNumber = QStringLiteral("9");
constexpr int kLastListed = 40;

// Twips of the design.
constexpr platform::TwipsRect kLabelPlace = { 120, 0, 1335, 255 };
constexpr platform::TwipsRect kNumberPlace = { 120, 240, 1455, 315 };
constexpr platform::TwipsRect kOkPlace = { 1680, 240, 855, 380 };
constexpr platform::TwipsRect kCancelPlace = { 120, 600, 855, 380 };
constexpr platform::TwipsRect kHelpPlace = { 1080, 600, 495, 380 };

} // namespace

Amsas::Amsas()
    : platform::Dialog(&shell::MainWindow(), kDerivedDialogFlags)
{
    // Closing through the frame is "Отмена": the next opening starts from "9".
    SetUpDerivedDialog(*this, "Amsas", "Гармоники", kClientWidth, kClientHeight);

    Label1 = new QLabel(QStringLiteral("Коэффициент"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(platform::TwipsToPixels(kLabelPlace));

    txtAmsa = new QComboBox(this);
    txtAmsa->setObjectName(QStringLiteral("txtAmsa"));
    txtAmsa->setEditable(true);
    // A typed number is not added to the list.
    txtAmsa->setInsertPolicy(QComboBox::NoInsert);
    txtAmsa->setGeometry(platform::TwipsToPixels(kNumberPlace));
    // The list runs from core::kMinHarmonic to 40; any higher number has to be typed.
    for (int n = core::kMinHarmonic; n <= kLastListed; ++n)
        txtAmsa->addItem(QString::number(n));
    // This runs after the items are added, so the box shows "9" and not the first item. It also
    // runs before the connect, so it does not trigger the range check.
    txtAmsa->setEditText(kFirstNumber);
    connect(txtAmsa, &QComboBox::editTextChanged, this,
        shell::Guarded(this, [this] { txtAmsa_Change(); }));

    const DerivedButtons buttons = AddDerivedButtons(*this, kOkPlace, kCancelPlace, kHelpPlace);
    btnOk = buttons.ok;
    btnCancel = buttons.cancel;
    btnHelp = buttons.help;
    SetCancelButton(btnCancel);

    connect(btnOk, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOk_Click(); }));
    // Unlike OK, Cancel and help pass shell::kNoChart, because they work on no chart.
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnCancel, this, [this] { btnCancel_Click(); }, shell::kNoChart));
    connect(btnHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnHelp, this, [this] { btnHelp_Click(); }, shell::kNoChart));
}

void Amsas::txtAmsa_Change()
{
    // An out-of-range text is replaced at once. Setting "9" emits editTextChanged again, and "9"
    // passes the check.
    if (!core::HarmonicTextInRange(txtAmsa->currentText().toStdString()))
        txtAmsa->setEditText(kFirstNumber);
}

bool Amsas::btnOk_Click()
{
    // The number is read once, before the chart changes, and the lambda captures it by value.
    const int n = core::HarmonicNumber(txtAmsa->currentText().toStdString());
    const bool changed = shell::ChangeChart(this, [this, n] {
        // A picture code that is not a number is reported before the chart state changes.
        shell::ChartPictureCode();
        core::HarmonicChart(n);
        // The title is the name in the new-chart record followed by " (Гармоника N)", for example
        // "Иван (Гармоника 9)".
        shell::MainWindow().SetPanel(
            1, HarmonicTitle(shell::NewHoro::Instance().txtName->text(), n));
        shell::ShowNatalChart();
    });
    // The new window draws the harmonic chart at load; the dialog hides only afterwards, since
    // handing the activation back to an older chart window recomputes its natal chart.
    if (changed)
        hide();
    return changed;
}

void Amsas::btnCancel_Click()
{
    // Unloading destroys the dialog, so its number is lost.
    platform::Forms::Unload(this);
}

void Amsas::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

} // namespace dialogs
