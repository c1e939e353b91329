/*
 * Builds the thematic-chart dialog: an editable list of the bodies' glyphs plus OK, Cancel and "?"
 * buttons, each placed from design twips. OK runs inside shell::ChangeChart under a wait cursor.
 * It checks the picture code first, then maps the chosen text to a body, builds thematic houses
 * from that body's natal longitude, sets the chart mode and panel title, and shows the natal
 * chart. The dialog unloads only when the change went through.
 */
#include "dialogs/Tema.h"

#include "core/ChartState.h"
#include "core/DerivedCharts.h"
#include "core/Lookups.h"
#include "dialogs/DerivedDialog.h"
#include "platform/Glyphs.h"
#include "platform/PictureBox.h"
#include "shell/ChartStateCopy.h"
#include "shell/Dispatch.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"

#include <QComboBox>
#include <QPushButton>

namespace dialogs {

namespace {

constexpr int kHelpTopic = 67;
// The chart kind the thematic chart leaves in the main window's hidden label.
const char* const kChartMode = "1";
constexpr double kListFontSize = 8.25;

// Twips of the design.
constexpr platform::TwipsRect kListPlace = { 240, 240, 735, 340 };
constexpr platform::TwipsRect kOkPlace = { 1320, 240, 975, 340 };
constexpr platform::TwipsRect kCancelPlace = { 240, 720, 975, 340 };
constexpr platform::TwipsRect kHelpPlace = { 1320, 720, 975, 340 };

QString BodyLetter(int body)
{
    // Bodies are numbered from 1 while the glyph table starts at 0, so body 1 reads element 0; the
    // body must lie in 1..kBodyCount.
    return QString::fromLatin1(core::kBodyGlyphs[static_cast<std::size_t>(body - 1)]);
}

} // namespace

Tema::Tema()
    : platform::Dialog(&shell::MainWindow(), kDerivedDialogFlags)
{
    SetUpDerivedDialog(*this, "Tema", "Тема планеты", kClientWidth, kClientHeight);

    lstPlan = new QComboBox(this);
    lstPlan->setObjectName(QStringLiteral("lstPlan"));
    lstPlan->setEditable(true);
    // Typed text is never added as an item; PlanText interprets it instead.
    lstPlan->setInsertPolicy(QComboBox::NoInsert);
    lstPlan->setGeometry(platform::TwipsToPixels(kListPlace));
    lstPlan->setFont(platform::DisplayFont(platform::kGlyphFont, kListFontSize, true));
    // The list shows the painted symbols; PlanText reads a choice back as its letter.
    for (int body = 1; body <= core::kBodyCount; ++body)
        lstPlan->addItem(platform::GlyphText(BodyLetter(body)), BodyLetter(body));
    // Index 0 is body 1, the first item added.
    lstPlan->setCurrentIndex(0);

    const DerivedButtons buttons = AddDerivedButtons(*this, kOkPlace, kCancelPlace, kHelpPlace);
    btnOk = buttons.ok;
    btnCancel = buttons.cancel;
    btnHelp = buttons.help;
    // As designed, Esc presses "?", not "Отмена".
    SetCancelButton(btnHelp);

    connect(btnOk, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnOk_Click(); }));
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnCancel, this, [this] { btnCancel_Click(); }, shell::kNoChart));
    connect(btnHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnHelp, this, [this] { btnHelp_Click(); }, shell::kNoChart));
}

QString Tema::PlanText() const
{
    const QString text = lstPlan->currentText();
    for (int body = 1; body <= core::kBodyCount; ++body) {
        const QString letter = BodyLetter(body);
        // A match is either the bare letter, as typed, or its painted form, as the list shows it;
        // both give the plain letter.
        if (text == letter || text == platform::GlyphText(letter))
            return letter;
    }
    return text;
}

bool Tema::btnOk_Click()
{
    platform::WaitCursor wait;
    const bool changed = shell::ChangeChart(this, [this] {
        // A picture code that is not a number is reported before the chart state changes.
        shell::ChartPictureCode();
        const int body = core::BodyOfGlyph(PlanText().toStdString());
        core::ThematicChart(body == 0 ? 0.0 : core::Chart().NatalLon(body));
        shell::MainWindow().SetChartMode(QString::fromLatin1(kChartMode));
        shell::Main& main = shell::MainWindow();
        // The panel keeps its current text, passed through ThematicTitle.
        main.SetPanel(1, ThematicTitle(main.Panel(1)));
        shell::ShowNatalChart();
    });
    // When ChangeChart reports no change, the dialog stays open with its choice intact.
    if (changed)
        platform::Forms::Unload(this);
    return changed;
}

void Tema::btnCancel_Click()
{
    platform::Forms::Unload(this);
}

void Tema::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

} // namespace dialogs
