/*
 * Builds the multi-choice comparison window: row 0 of list_ is the reference chart, and the charts
 * added from files follow it. The window mirrors list_ in name labels and per-pair mark labels on
 * picSel, which the scroll bar moves. list_ computes the marks when Compare or AutoCompare runs,
 * and ShowMarks copies them into the labels. After each comparison the reference becomes the
 * current chart again. A name click hands its chart to the installed partner callback.
 */
#include "tables/aspects/MultSel.h"

#include "core/ChartState.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/MenuTable.h"
#include "platform/PictureBox.h"
#include "platform/WindowGeometry.h"
#include "shell/ChartFiles.h"
#include "shell/CommandMenus.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/OwnChart.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>

namespace tables {

namespace {

const char* const kCaption = "Мультивыбор";
constexpr int kHelpTopic = 10;
constexpr int kClientHeight = 2775; // twips
constexpr int kListLeft = 360;
constexpr int kListTop = 240;
constexpr int kNameLeft = 240;
constexpr int kNameHeight = 200;
constexpr int kMarkWidth = 375;
constexpr int kMarkHeight = 260;
constexpr int kOptionTop[kComparePairs] = { 480, 840, 1200, 1560, 1920 };

// The port is a function-local static that InstallComparePort replaces. A callback that was never
// installed stays empty, and callers test it before use.
ComparePort& Installed()
{
    static ComparePort port;
    return port;
}

// Converts centimetres to twips, then to pixels; list_ gives row tops and heights in centimetres.
int CmToPx(double cm)
{
    return platform::TwipsToPixels(cm * platform::kTwipsPerCentimetre);
}

// Only the WindowText role changes, so the label's other palette colours stay.
void SetTextColor(QWidget* w, platform::Color color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, platform::ToQColor(color));
    w->setPalette(p);
}

} // namespace

void InstallComparePort(ComparePort port)
{
    Installed() = std::move(port);
}

// A window of its own owned by the main window, so the window manager keeps it above the main
// window instead of letting it drop behind while it is open. A plain window is not marked as
// owned on X11 (no WM_TRANSIENT_FOR): a tool window is.
CompareWindow::CompareWindow(const CompareDescription& description)
    : QWidget(&shell::MainWindow(), Qt::Tool)
    , list_(description)
{
    // The object name comes from the description, so the two window variants carry different
    // names.
    setObjectName(QString::fromLatin1(description.formName));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Closing deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client has a fixed size: width from the description, height from kClientHeight.
    client->setFixedSize(
        platform::TwipsToPixels(description.clientWidth), platform::TwipsToPixels(kClientHeight));
    platform::PaintClientWhite(client);
    layout->addWidget(client);
    // The layout must exist first, because BuildMenus puts the menu bar into it.
    BuildMenus(client);

    scrTop = new QScrollBar(Qt::Vertical, client);
    scrTop->setObjectName(QStringLiteral("scrTop"));
    scrTop->setGeometry(platform::TwipsToPixels(120), platform::TwipsToPixels(240),
        platform::TwipsToPixels(255), platform::TwipsToPixels(2540));
    // This range holds only until PlaceList sets the maximum from list_.ScrollMax().
    scrTop->setRange(0, kDesignScrollMax);
    scrTop->setSingleStep(1);
    // Every value change runs scrTop_Change under shell::RunGuarded.
    connect(scrTop, &QScrollBar::valueChanged, this,
        [this](int v) { shell::RunGuarded(this, [&] { scrTop_Change(v); }); });

    picSel = new QWidget(client);
    picSel->setObjectName(QStringLiteral("picSel"));
    platform::PaintClientWhite(picSel);
    picSel->setGeometry(platform::TwipsToPixels(kListLeft), platform::TwipsToPixels(kListTop),
        platform::TwipsToPixels(description.listWidth), platform::TwipsToPixels(2540));
    // picSel is lowered beneath its siblings, so the scroll bar and the pairs frame stay on top of
    // it.
    picSel->lower();

    const QFont headerFont = platform::DisplayFont(platform::kGlyphFont, 8.25, true);
    for (int p = 0; p < kComparePairs; ++p) {
        const ComparePair& pair = description.pairs[static_cast<std::size_t>(p)];
        // Header p shows pair p's caption at the same left edge as that pair's mark column.
        QLabel* header = new QLabel(platform::GlyphText(QString::fromLatin1(pair.caption)), picSel);
        header->setObjectName(QStringLiteral("Label%1").arg(p + 1));
        header->setFont(headerFont);
        header->setGeometry(
            platform::TwipsToPixels(description.markLeft[static_cast<std::size_t>(p)]),
            platform::TwipsToPixels(120), platform::TwipsToPixels(kMarkWidth),
            platform::TwipsToPixels(kMarkHeight));
        Label[static_cast<std::size_t>(p)] = header;
    }

    Frame1 = new QGroupBox(QStringLiteral("Пары"), client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(platform::TwipsToPixels(description.frameLeft),
        platform::TwipsToPixels(120), platform::TwipsToPixels(1095), platform::TwipsToPixels(2660));
    const QFont optionFont = platform::DisplayFont(platform::kGlyphFont, 9, true);
    for (int p = 0; p < kComparePairs; ++p) {
        const ComparePair& pair = description.pairs[static_cast<std::size_t>(p)];
        auto* option
            = new QRadioButton(platform::GlyphText(QString::fromLatin1(pair.caption)), Frame1);
        option->setObjectName(QString::fromLatin1(pair.option));
        option->setFont(optionFont);
        option->setGeometry(platform::TwipsToPixels(120), platform::TwipsToPixels(kOptionTop[p]),
            platform::TwipsToPixels(855), platform::TwipsToPixels(260));
        // A click records the pair through opt_Click, under shell::Guarded.
        connect(option, &QRadioButton::clicked, this,
            shell::Guarded(this, [this, p] { opt_Click(p); }));
        opt[static_cast<std::size_t>(p)] = option;
    }
    // The first pair starts checked.
    opt[0]->setChecked(true);
    // Where the window manager finds room can leave the window below the screen's edge.
    platform::CentreOnFirstShow(this);
}

void CompareWindow::BuildMenus(QWidget* client)
{
    std::vector<shell::MenuRow> rows;
    shell::Append(rows,
        std::vector<platform::MenuEntry> {
            { 0, "mnuRec", "&Запись" },
            { 1, "mnuRecCompare", "&Сравнить", [this] { mnuRecCompare_Click(); }, "Ctrl+C" },
            { 1, "mnuRecAutoCompare", "&Автосравнение", [this] { mnuRecAutoCompare_Click(); },
                "Ctrl+A" },
            { 1, "mnuRecStep1", platform::kSeparator },
            { 1, "mnuRecAdd", "&Добавить" },
            { 2, "mnuRecAddVlm", "Из &Vlm-файла", [this] { mnuRecAddVlm_Click(); } },
            { 2, "mnuRecAddAst", "Из &Ast-файла", [this] { mnuRecAddAst_Click(); } },
            { 1, "mnuRecClear", "&Очистить", [this] { mnuRecClear_Click(); }, "Ctrl+L" },
            { 1, "mnuRecStep2", platform::kSeparator },
        });
    rows.push_back(shell::OnNoChart(
        shell::Row({ 1, "mnuRecHelp", "С&правка", [this] { mnuRecHelp_Click(); }, "Ctrl+H" })));
    rows.push_back(shell::Row({ 1, "mnuRecStep3", platform::kSeparator }));
    rows.push_back(shell::OnNoChart(
        shell::Row({ 1, "mnuRecClose", "&Закрыть", [this] { mnuRecClose_Click(); }, "Ctrl+Z" })));
    // Items are looked up by name after the bar is built, so each name here must match its entry
    // above.
    QMenuBar* bar = shell::BuildCommandMenus(this, rows, shell::MenuAdoption::None).bar;
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    auto item
        = [bar](const char* name) { return platform::MenuItem(bar, QString::fromLatin1(name)); };
    mnuRecCompare = item("mnuRecCompare");
    mnuRecAutoCompare = item("mnuRecAutoCompare");
    mnuRecAddVlm = item("mnuRecAddVlm");
    mnuRecAddAst = item("mnuRecAddAst");
    mnuRecClear = item("mnuRecClear");
    mnuRecHelp = item("mnuRecHelp");
    mnuRecClose = item("mnuRecClose");
    // The shortcuts work while the window is active, also with the menu closed.
    for (QAction* a : { mnuRecCompare, mnuRecAutoCompare, mnuRecClear, mnuRecHelp, mnuRecClose }) {
        a->setShortcutContext(Qt::WindowShortcut);
        // Each shortcut is added to the client as well as to the menu. That way it fires while the
        // window is active, even with the menu closed. The two add items have no shortcut and are
        // left out.
        client->addAction(a);
    }
    // Compare, auto-compare and clear stay disabled until Add lists a chart.
    EnableListCommands(false);
}

void CompareWindow::Form_Load()
{
    setWindowIcon(shell::MainWindow().windowIcon());
    // Row 0 is set from the current chart before anything else is listed.
    list_.SetReference(CurrentReference());
    // The reference is the chart the window shows: every handler of the window works on it.
    shell::OwnChart(this, shell::LiveChart(shell::ChartUse::Natal));
    // Sizes picSel and the scroll range for the list as it now stands.
    PlaceList();
}

CompareRow CompareWindow::CurrentReference() const
{
    const core::ChartState& s = core::Chart();
    // The chart file path is used when set, otherwise the Ast path.
    const std::string& path = s.ChartFile.empty() ? s.AstFile : s.ChartFile;
    return list_.CurrentRow(shell::NewHoro::Instance().Fields(), QString::fromStdString(path));
}

void CompareWindow::TakeReference()
{
    list_.ReplaceReference(CurrentReference());
    // Only rows from 1 onwards carry marks; row 0 is the reference.
    for (int i = 1; i < list_.Count(); ++i)
        ShowMarks(i);
    shell::OwnChart(this, shell::LiveChart(shell::ChartUse::Natal));
}

void CompareWindow::EnableListCommands(bool enabled)
{
    mnuRecCompare->setEnabled(enabled);
    mnuRecAutoCompare->setEnabled(enabled);
    mnuRecClear->setEnabled(enabled);
}

void CompareWindow::Add(bool gemma)
{
    core::ChartState& s = core::Chart();
    std::string& pathVariable = gemma ? s.AstFile : s.ChartFile;
    // The path is cleared first, so the row records only a path that this read set, never one left
    // from an earlier chart.
    pathVariable.clear();
    // The file is read into the row, not into the new-chart dialog: cancelled, refused or
    // damaged, nothing is listed and the record is as it was.
    const std::optional<shell::ReadChart> read
        = gemma ? shell::ImportGemmaApart() : shell::ReadChartFileApart();
    if (!read)
        return;
    shell::NewHoro& record = shell::NewHoro::Instance();
    // Open, the dialog holds what the user is typing, which stays; closed, the record takes the
    // added chart, which is the current chart afterwards.
    bool built = false;
    if (shell::NewHoro::OnScreen()) {
        built = record.BuildBeside(read->fields, read->carries);
    } else {
        record.SetFields(read->fields, read->carries);
        built = record.btnOK_Click();
    }
    // The early return skips the row, the cells and the command enabling alike.
    if (!built)
        return; // reported by the dialog; a chart that was not computed is not listed
    // The new row's index comes back from list_ and places its cells.
    const int row = list_.Add(list_.CurrentRow(read->fields, QString::fromStdString(pathVariable)));
    MakeRowCells(row);
    EnableListCommands(true);
    PlaceList();
}

void CompareWindow::MakeRowCells(int row)
{
    const CompareDescription& d = list_.Description();
    // The row's top is given in centimetres by list_.
    const int top = CmToPx(list_.RowTop(row));
    auto* name = new QLabel(list_.Row(row).fields.name, picSel);
    name->setObjectName(QStringLiteral("lblName"));
    // The index property lets eventFilter find the row of a pressed name.
    name->setProperty("index", row);
    name->move(platform::TwipsToPixels(kNameLeft), top);
    name->adjustSize(); // the cell widens to fit its text
    // Keeps the widened width but fixes the height at kNameHeight.
    name->resize(name->width(), platform::TwipsToPixels(kNameHeight));
    name->installEventFilter(this);
    // The hand cursor appears only when a partner callback is installed; without one, clicks are
    // ignored.
    if (Installed().handPartner)
        name->setCursor(Qt::PointingHandCursor);
    name->show();
    // The label vectors grow to row + 1, so index row is valid below.
    if (static_cast<int>(lblName.size()) <= row) {
        lblName.resize(static_cast<std::size_t>(row) + 1, nullptr);
        chk.resize(static_cast<std::size_t>(row) + 1);
    }
    lblName[static_cast<std::size_t>(row)] = name;
    const QFont markFont = platform::DisplayFont(platform::kGlyphFont, 8.25);
    for (int p = 0; p < kComparePairs; ++p) {
        auto* mark = new QLabel(picSel);
        mark->setObjectName(QString::fromLatin1(d.pairs[static_cast<std::size_t>(p)].mark));
        mark->setProperty("index", row);
        mark->setFont(markFont);
        mark->setGeometry(platform::TwipsToPixels(d.markLeft[static_cast<std::size_t>(p)]), top,
            platform::TwipsToPixels(kMarkWidth), platform::TwipsToPixels(kMarkHeight));
        // Marks stay hidden until ShowMarks applies a comparison.
        mark->hide();
        chk[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)] = mark;
    }
}

void CompareWindow::ShowMarks(int row)
{
    for (int p = 0; p < kComparePairs; ++p) {
        const CompareMark& m = list_.Row(row).marks[static_cast<std::size_t>(p)];
        QLabel* mark = chk[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
        // The glyph is also stored as a property beside the shown text.
        mark->setText(platform::GlyphText(m.glyph));
        mark->setProperty("glyph", m.glyph);
        SetTextColor(mark, m.color);
        // Visibility follows the mark's shown flag from list_.
        mark->setVisible(m.shown);
    }
}

void CompareWindow::PlaceList()
{
    // Height comes from list_.ListHeight() in centimetres, and the scroll maximum from
    // list_.ScrollMax().
    picSel->resize(picSel->width(), CmToPx(list_.ListHeight()));
    scrTop->setMaximum(list_.ScrollMax());
}

void CompareWindow::RestoreReference()
{
    // The reference's own fields, whatever file (if any) it came from. An open new-chart dialog
    // holds what the user is typing, which stays on the screen as typed, as for an added chart.
    shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ChartFields& reference = list_.Row(0).fields;
    if (shell::NewHoro::OnScreen()) {
        // With the dialog open, the reference is built beside it, leaving the typed fields in
        // place.
        record.BuildBeside(reference, shell::StoredCarries(reference));
    } else {
        record.SetFields(reference);
        // With the dialog closed, it is hidden before btnOK_Click computes the reference as the
        // current chart.
        platform::Forms::Hide(&record);
        record.btnOK_Click();
    }
    // The comparison window is shown again after the chart is rebuilt.
    platform::Forms::Show(this);
}

void CompareWindow::mnuRecAddVlm_Click()
{
    Add(false);
}

void CompareWindow::mnuRecAddAst_Click()
{
    Add(true);
}

void CompareWindow::mnuRecCompare_Click()
{
    // A comparison needs the reference plus at least one listed chart.
    if (list_.Count() < 2)
        return;
    // The chosen pair comes from the last option click.
    list_.Compare(chosen_);
    for (int i = 1; i < list_.Count(); ++i)
        ShowMarks(i);
    // The reference is restored as the current chart after comparing.
    RestoreReference();
}

void CompareWindow::mnuRecAutoCompare_Click()
{
    if (list_.Count() < 2)
        return;
    list_.AutoCompare();
    for (int i = 1; i < list_.Count(); ++i)
        ShowMarks(i);
    RestoreReference();
}

void CompareWindow::mnuRecClear_Click()
{
    // Widgets of rows 1 onwards are deleted; slot 0 is kept, so the vectors keep length 1.
    for (std::size_t i = 1; i < lblName.size(); ++i) {
        delete lblName[i];
        for (QLabel* mark : chk[i])
            delete mark;
    }
    lblName.resize(1);
    chk.resize(1);
    // The list is cleared, and the compare and clear commands go off again.
    list_.Clear();
    EnableListCommands(false);
}

void CompareWindow::mnuRecHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

void CompareWindow::mnuRecClose_Click()
{
    platform::Forms::Unload(this);
}

void CompareWindow::lblName_Click(int row)
{
    // A click does nothing without a callback or outside rows 1..Count()−1; the reference row is
    // never handed off.
    if (!Installed().handPartner || row < 1 || row >= list_.Count())
        return;
    // The reference is the current chart while the click runs (the window shows it, see
    // shell/OwnChart.h); the listed chart goes to the transit dialog as it was listed.
    const shell::ChartFields& partner = list_.Row(row).fields;
    // The partner goes out with a caption made of the fixed prefix and its name.
    Installed().handPartner(QStringLiteral("Синастрия    ") + partner.name, partner);
}

void CompareWindow::opt_Click(int pair)
{
    // Only the choice is stored here; marks change at the next compare.
    chosen_ = pair;
    // Name colours go back to black when the pair changes.
    for (std::size_t i = 1; i < lblName.size(); ++i)
        SetTextColor(lblName[i], platform::kBlack);
}

void CompareWindow::scrTop_Change(int value)
{
    // Each scroll step moves the list by one centimetre: value 0 puts it at 1 cm, value 3 at −2
    // cm.
    picSel->move(picSel->x(), CmToPx(1 - value));
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && watched->objectName() == QLatin1String("lblName")) {
        // The hand-off runs once the press has been delivered: its failure box must not run its
        // loop inside the name's own mouse event.
        const int row = watched->property("index").toInt();
        // The handler runs after the press has been delivered, and returning true consumes the
        // press.
        shell::RunAfterEvent(this, [this, row] { lblName_Click(row); });
        return true;
    }
    // Every other event goes on to the default handling.
    return QWidget::eventFilter(watched, event);
}

// Same window as MultSel2, built from a different description.
MultSel::MultSel()
    : CompareWindow(KamaDescription())
{
}

MultSel2::MultSel2()
    : CompareWindow(ArthaDescription())
{
}

void ShowMultSel()
{
    // The default instance is shown, so repeated calls show the same window.
    platform::Forms::Show(&platform::Forms::DefaultInstance<MultSel>());
}

void ShowMultSel2()
{
    // Same for the second variant, through its own default instance.
    platform::Forms::Show(&platform::Forms::DefaultInstance<MultSel2>());
}

} // namespace tables
