/*
 * Builds what every wheel window adds to the picture window: a tool strip and an initially hidden
 * aspect panel, both made as children of the drawing surface from the variant's WheelDescription,
 * with their handlers wrapped by shell::Guarded. The panel's groups are kept in aspectGroups in
 * layout order, and Choice reads a group's controls each time a drawing asks. The panel's OK
 * button and the glyph-size items redraw through Redraw, which reports a failure instead of
 * passing it on. Either panel can be dragged: the event filter starts a drag from the panel and,
 * on a drop on the surface, moves the panel there. The glyph-size rows are made first as a table
 * and bound to actions once the bar exists.
 */
#include "charts/wheel/WheelBase.h"

#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Glyphs.h"
#include "platform/Icons.h"
#include "platform/PictureBox.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/Failure.h"
#include "shell/Help.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <exception>

namespace charts {

namespace {

// Desktop scheme colours of the panels: the active title bar and highlighted text.
constexpr platform::Color kTitleBarColor = 0x80000002u;
constexpr platform::Color kHighlightTextColor = 0x8000000Eu;

// The only drag format the surface takes. Its payload is the panel's object name, so only drags
// started by StartPanelDrag are accepted.
const char* const kPanelMime = "application/x-velmar-wheel-panel";
// Index k here, in mnuSetFont and in the name tables of GlyphSizeRows always refers to the same
// item.
constexpr std::array<int, 5> kGlyphSizes = { 8, 9, 11, 12, 13 };
// The size checked in a freshly built menu. It equals glyphSize_'s initial 9, so the mark and the
// first drawing agree.
constexpr int kDesignGlyphSize = 9;
const QString kGroupCaptionStyle
    = QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 8px; }");

// autoFillBackground is what makes a plain child widget paint its Window colour. Without it the
// surface would show through the strip and the panel.
void Paint(QWidget* w, platform::Color background, platform::Color text)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(background));
    palette.setColor(QPalette::WindowText, platform::ToQColor(text));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The design names of a group's controls, by the name of its frame.
struct GroupNames {
    // The pointer-to-member fields let one table store controls into the named members of
    // whichever WheelBase is being built.
    const char* frame;
    QCheckBox* WheelBase::*chkDraw;
    QRadioButton* WheelBase::*optOrb;
    QRadioButton* WheelBase::*optToc;
};
// A panel frame not named here still gets its entry in aspectGroups but binds no named members. If
// two layout groups share a frame name, the later one wins.
constexpr GroupNames kGroupNames[] = {
    { "frToPlanetes", &WheelBase::chkDrawPlan, &WheelBase::optOrbPlan, &WheelBase::optTocPlan },
    { "frToCusp", &WheelBase::chkDrawCusp, &WheelBase::optOrbCusp, &WheelBase::optTocCusp },
    { "frTranCusNatPl", &WheelBase::chkTranCusNatPl, &WheelBase::optOrbTranCusNatPl,
        &WheelBase::optTocTranCusNatPl },
    { "frTranNat", &WheelBase::chkTranNat, &WheelBase::optOrbTranNat, &WheelBase::optTocTranNat },
    { "frTranPl", &WheelBase::chkTranPl, &WheelBase::optOrbTranPl, &WheelBase::optTocTranPl },
};

// The return after the switch is reached only for a value outside the enum, which no case covers.
QStyle::StandardPixmap PictureOf(ToolButton id)
{
    switch (id) {
    case ToolButton::Save:
        return QStyle::SP_DialogSaveButton;
    case ToolButton::SaveImg:
        return QStyle::SP_DesktopIcon;
    case ToolButton::Print:
        return QStyle::SP_FileDialogListView;
    case ToolButton::Asp:
        return QStyle::SP_FileDialogDetailedView;
    case ToolButton::Help:
        return QStyle::SP_DialogHelpButton;
    case ToolButton::Exit:
        return QStyle::SP_DialogCloseButton;
    }
    return QStyle::SP_FileIcon;
}

const char* ButtonName(ToolButton id)
{
    switch (id) {
    case ToolButton::Save:
        return "picSave";
    case ToolButton::SaveImg:
        return "picSaveImg";
    case ToolButton::Print:
        return "picPrint";
    case ToolButton::Asp:
        return "picAsp";
    case ToolButton::Help:
        return "picHelp";
    case ToolButton::Exit:
        return "picExit";
    }
    return "";
}

} // namespace

// The surface accepts drops and is filtered here so that panel drops reach eventFilter. The
// mouse-press coordinates are ignored. The strip is built before the panel, so the panel, a later
// sibling, stacks above it where they overlap.
WheelBase::WheelBase(const WheelDescription& description, QWidget* parent)
    : PictureWindow(parent)
    , description_(description)
    , surface_(Surface())
{
    surface_->setAcceptDrops(true);
    surface_->installEventFilter(this);
    connect(surface_, &platform::PictureBox::MouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double, double) {
            shell::RunGuarded(this, [&] { Form_MouseDown(button, modifiers); });
        });

    BuildToolStrip(description.tools);
    BuildAspectPanel(description.panel);
}

WheelBase::~WheelBase() = default;

void WheelBase::BuildToolStrip(const ToolStripLayout& layout)
{
    // The strip is a child of the surface, not of the window. Its position is therefore in surface
    // pixels, which is what Form_DragDrop converts a drop point into.
    picTools = new QWidget(surface_);
    picTools->setObjectName(QStringLiteral("picTools"));
    picTools->setGeometry(platform::TwipsToPixels(layout.place));
    Paint(picTools, kTitleBarColor, platform::kBlack);
    // Only the strip itself is filtered. A press on one of its buttons goes to the button, so a
    // drag starts only from the strip's free area.
    picTools->installEventFilter(this);
    for (const ToolButtonLayout& b : layout.buttons) {
        auto* button = new QToolButton(picTools);
        button->setObjectName(QString::fromLatin1(ButtonName(b.id)));
        button->setGeometry(platform::TwipsToPixels(b.place));
        button->setIcon(platform::StandardIcon(PictureOf(b.id)));
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(b.tip));
        const ToolButton id = b.id;
        // Help and closing the window work on no chart of it.
        const bool onChart = id != ToolButton::Help && id != ToolButton::Exit;
        connect(button, &QToolButton::clicked, this,
            shell::Guarded(
                button, this, [this, id] { ToolButtonClicked(id); }, onChart));
        // Each button is recorded under its id. If a layout lists an id twice, ToolButtonOf finds
        // the first.
        toolButtons_.emplace_back(b.id, button);
    }
    btnCloseTools = new QToolButton(picTools);
    btnCloseTools->setObjectName(QStringLiteral("btnCloseTools"));
    btnCloseTools->setGeometry(platform::TwipsToPixels(layout.close));
    btnCloseTools->setIcon(platform::StandardIcon(QStyle::SP_TitleBarCloseButton));
    btnCloseTools->setIconSize(QSize(10, 10));
    btnCloseTools->setAutoRaise(true);
    connect(btnCloseTools, &QToolButton::clicked, this,
        shell::Guarded(
            btnCloseTools, this, [this] { btnCloseTools_Click(); }, shell::kNoChart));
}

void WheelBase::BuildAspectPanel(const AspectPanelLayout& layout)
{
    const QFont font = platform::ControlFont(QStringLiteral("MS Sans Serif"), 8.25);
    frAsp = new QGroupBox(QStringLiteral("Параметры аспектов"), surface_);
    frAsp->setObjectName(QStringLiteral("frAsp"));
    frAsp->setFont(font);
    frAsp->setGeometry(platform::TwipsToPixels(layout.place));
    Paint(frAsp, kTitleBarColor, kHighlightTextColor);
    frAsp->installEventFilter(this);
    frAsp->hide();
    // Each layout group becomes the entry of aspectGroups at the same index, so Choice(i) answers
    // for layout.groups[i].
    for (const AspectGroupLayout& g : layout.groups) {
        AspectGroup group;
        group.frame = new QGroupBox(QString::fromUtf8(g.caption), frAsp);
        group.frame->setObjectName(QString::fromLatin1(g.name));
        group.frame->setGeometry(platform::TwipsToPixels(g.frame));
        Paint(group.frame, platform::kWhite, platform::kBlack);
        group.chkDraw = new QCheckBox(QStringLiteral("Рисовать"), group.frame);
        group.chkDraw->setGeometry(platform::TwipsToPixels(g.chkDraw));
        group.chkDraw->setChecked(g.drawOn);
        group.optOrb = new QRadioButton(QStringLiteral("С учетом орбисов"), group.frame);
        group.optOrb->setGeometry(platform::TwipsToPixels(g.optOrb));
        group.optToc = new QRadioButton(QStringLiteral("Точные"), group.frame);
        group.optToc->setGeometry(platform::TwipsToPixels(g.optToc));
        (g.orbSelected ? group.optOrb : group.optToc)->setChecked(true);
        // The group frames start a little left of the panel's edge; the caption is indented,
        // as a frame caption is, so that its first letter is not cut off there. Set once the
        // controls exist: controls made under a style sheet lose the panel's font.
        group.frame->setStyleSheet(kGroupCaptionStyle);
        aspectGroups.push_back(group);
        for (const GroupNames& names : kGroupNames) {
            if (qstrcmp(names.frame, g.name) == 0) {
                this->*names.chkDraw = group.chkDraw;
                this->*names.optOrb = group.optOrb;
                this->*names.optToc = group.optToc;
            }
        }
    }
    auto button = [this](const char* caption, const TwipsRect& place) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frAsp);
        b->setGeometry(platform::TwipsToPixels(place));
        return b;
    };
    btnAspOk = button("OK", layout.ok);
    btnAspCancel = button("Отмена", layout.cancel);
    btnOrb = button("Орбисы", layout.orb);
    btnAspHelp = button("?", layout.help);
    // OK is the panel's only button guarded without kNoChart, since it redraws the window's chart.
    connect(
        btnAspOk, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnAspOk_Click(); }));
    // Closing the panel, help and the aspect base (a tool) work on no chart of the window.
    connect(btnAspCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnAspCancel, this, [this] { btnAspCancel_Click(); }, shell::kNoChart));
    connect(btnOrb, &QPushButton::clicked, this,
        shell::Guarded(
            btnOrb, this, [this] { btnOrb_Click(); }, shell::kNoChart));
    shell::BindCommand(btnOrb, QString::fromLatin1(shell::cmd::kAspEdit));
    connect(btnAspHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnAspHelp, this,
            [topic = description_.panelHelpTopic] { shell::ShowHelpTopic(topic); },
            shell::kNoChart));
}

// A linear search that returns null for an id the variant's strip does not have.
QToolButton* WheelBase::ToolButtonOf(ToolButton id) const
{
    for (const auto& [key, button] : toolButtons_) {
        if (key == id)
            return button;
    }
    return nullptr;
}

// Save and Help go to virtual members each wheel supplies; the other four are shared.
void WheelBase::ToolButtonClicked(ToolButton id)
{
    switch (id) {
    case ToolButton::Save:
        SaveChartRecord();
        break;
    case ToolButton::SaveImg:
        SaveImage();
        break;
    case ToolButton::Print:
        PrintChart();
        break;
    case ToolButton::Asp:
        ShowAspectPanel();
        break;
    case ToolButton::Help:
        ShowToolHelp();
        break;
    case ToolButton::Exit:
        CloseWindow();
        break;
    }
}

// at() throws for an index past the groups. Worked example: Рисовать checked with Точные selected
// gives Exact. With Рисовать checked but neither option selected, the result is None.
GroupChoice WheelBase::Choice(std::size_t group) const
{
    const AspectGroup& g = aspectGroups.at(group);
    if (!g.chkDraw->isChecked())
        return GroupChoice::None;
    if (g.optOrb->isChecked())
        return GroupChoice::Orb;
    if (g.optToc->isChecked())
        return GroupChoice::Exact;
    return GroupChoice::None;
}

void WheelBase::DrawLoadedChart()
{
    // The result is kept in a named variable so that it lives until DrawHoro has run. An unnamed
    // temporary would end with the statement, before the drawing.
    const auto copy = LoadedChart().Apply();
    DrawHoro();
}

void WheelBase::Redraw()
{
    try {
        DrawLoadedChart();
    } catch (...) {
        shell::ReportPipelineFailure(this, std::current_exception());
    }
}

void WheelBase::PrintChart()
{
    // The window stays maximised after printing.
    if (description_.maximizeForPrint) {
        QWidget* window = platform::Forms::WindowOf(this);
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    picTools->hide();
    PrintPicture(QString::fromUtf8(kPrintChartTitle));
    // The strip comes back only when the local-toolbar item exists and is checked. With no item
    // set, it stays hidden.
    if (localToolbarItem_ && localToolbarItem_->isChecked())
        picTools->show();
}

void WheelBase::CheckGlyphSize(int points)
{
    // Checked access: a bound one past the five items would otherwise read the next member of
    // this window, which no sanitizer sees.
    static_assert(std::tuple_size_v<decltype(mnuSetFont)> == kGlyphSizes.size());
    // Worked example: points 11 checks the item at k = 2 and clears the other four. A size not in
    // the list clears all five marks, yet glyphSize_ still takes it. A missing item is skipped.
    for (std::size_t k = 0; k < kGlyphSizes.size(); ++k) {
        if (QAction* item = mnuSetFont.at(k))
            item->setChecked(kGlyphSizes.at(k) == points);
    }
    glyphSize_ = points;
}

void WheelBase::SetGlyphSize(int points)
{
    // The size is stored before the redraw, because the drawing reads it through GlyphSize.
    CheckGlyphSize(points);
    Redraw();
}

void WheelBase::ShowAspectPanel()
{
    frAsp->show();
    // raise lifts the panel above the tool strip and the surface's other children.
    frAsp->raise();
}

// The panel's choices take effect only at a redraw, where Choice reads them. Cancel only hides the
// panel, so whatever was changed in it is used at the next redraw from any cause.
void WheelBase::btnAspOk_Click()
{
    frAsp->hide();
    Redraw();
}

void WheelBase::btnAspCancel_Click()
{
    frAsp->hide();
}

void WheelBase::btnOrb_Click()
{
    shell::RunCommand(QString::fromLatin1(shell::cmd::kAspEdit));
}

// The mark and the strip's visibility are each reversed on their own. They stay in step only while
// they start in step.
void WheelBase::ToggleLocalToolbar()
{
    localToolbarItem_->setChecked(!localToolbarItem_->isChecked());
    picTools->setHidden(!picTools->isHidden());
}

void WheelBase::btnCloseTools_Click()
{
    if (localToolbarItem_)
        localToolbarItem_->setChecked(false);
    picTools->hide();
}

void WheelBase::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt count. Example: Ctrl+Shift opens the panel when panelOnShiftOnly is
    // false, but not when it is true, since the keys then differ from Shift alone.
    const Qt::KeyboardModifiers keys
        = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool opens = description_.panelOnShiftOnly ? keys == Qt::ShiftModifier : keys != 0;
    if (opens)
        ShowAspectPanel();
}

// Only the two panels move. The drop point is turned from the surface's scale into pixels and
// floored, and the panel's top-left corner goes there.
void WheelBase::Form_DragDrop(QWidget* source, double x, double y)
{
    if (source != picTools && source != frAsp)
        return;
    source->setCursor(Qt::SizeAllCursor);
    source->move(static_cast<int>(std::floor(surface_->ToPixelX(x))),
        static_cast<int>(std::floor(surface_->ToPixelY(y))));
}

void WheelBase::StartPanelDrag(QWidget* panel)
{
    // The drag is owned by the panel and carries the panel's picture under the cursor. exec
    // returns once the drag ends, by a drop or by being cancelled.
    auto* drag = new QDrag(panel);
    auto* mime = new QMimeData();
    mime->setData(QString::fromLatin1(kPanelMime), panel->objectName().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(panel->grab());
    drag->exec(Qt::MoveAction);
}

bool WheelBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picTools || watched == frAsp) {
        auto* panel = static_cast<QWidget*>(watched);
        // A left press records where a drag may start. A move far enough with the button still
        // held starts it; a release forgets it.
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                dragPanel_ = panel;
                dragStart_ = e->position().toPoint();
            }
        } else if (event->type() == QEvent::MouseMove && dragPanel_ == panel) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Example: with a start distance of 10 pixels, a move of (6, 5) from the press gives a
            // Manhattan length of 11 and starts the drag.
            if ((e->buttons() & Qt::LeftButton)
                && (e->position().toPoint() - dragStart_).manhattanLength()
                    >= QApplication::startDragDistance()) {
                dragPanel_ = nullptr;
                StartPanelDrag(panel);
                // Only the move that starts a drag is consumed. Every other event on a panel goes
                // on to its normal handling.
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            dragPanel_ = nullptr;
        }
        return false;
    }
    if (watched == surface_) {
        // Enter and move must both be accepted, or the surface refuses the drop.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasFormat(QString::fromLatin1(kPanelMime))) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasFormat(QString::fromLatin1(kPanelMime))) {
                const QString name
                    = QString::fromUtf8(e->mimeData()->data(QString::fromLatin1(kPanelMime)));
                // Any name other than the strip's is taken for frAsp.
                QWidget* source = name == picTools->objectName() ? picTools : frAsp;
                const QPointF at = e->position();
                Form_DragDrop(source, surface_->FromPixelX(at.x()), surface_->FromPixelY(at.y()));
                e->acceptProposedAction();
                return true;
            }
        }
    }
    return PictureWindow::eventFilter(watched, event);
}

std::vector<platform::MenuEntry> WheelBase::GlyphSizeRows(int depth, const char* caption)
{
    static const char* const names[]
        = { "mnuSetFont8", "mnuSetFont9", "mnuSetFont11", "mnuSetFont12", "mnuSetFont13" };
    static const char* const captions[] = { "8", "9", "11", "12", "13" };
    // The rows need no window, so any wheel can put them in its table. The parent row is named
    // mnuSetFont, and its five children are one level deeper.
    std::vector<platform::MenuEntry> rows { { depth, "mnuSetFont", caption } };
    for (std::size_t k = 0; k < kGlyphSizes.size(); ++k) {
        // The handler finds its window through the item, so the rows serve any wheel.
        rows.push_back({ .depth = depth + 1,
            .name = names[k],
            .caption = captions[k],
            .checkable = true,
            .checked = kGlyphSizes[k] == kDesignGlyphSize });
    }
    return rows;
}

void WheelBase::AdoptGlyphSizeItems(const QWidget* menus)
{
    for (std::size_t k = 0; k < kGlyphSizes.size(); ++k) {
        const int points = kGlyphSizes[k];
        // The name is built from the size. For example, 11 gives "mnuSetFont11", the same name
        // GlyphSizeRows gave captions[2].
        QAction* item = platform::MenuItem(menus, QStringLiteral("mnuSetFont%1").arg(points));
        mnuSetFont[k] = item;
        if (!item)
            continue;
        connect(item, &QAction::triggered, this, shell::Guarded(this, [this, item, points] {
            // The platform has already flipped the mark; SetGlyphSize sets the marks itself.
            item->setChecked(!item->isChecked());
            SetGlyphSize(points);
        }));
    }
}

// SetUpFrame, with the wheel's menu bar and a sizable border, runs before load, so load draws in
// the framed window.
void OpenWheel(WheelBase* wheel, QMenuBar* menus, const std::function<void()>& load)
{
    platform::Forms::Open(wheel, [menus, &load](WheelBase& w) {
        w.SetUpFrame(menus, platform::ChildBorder::Sizable);
        load();
    });
}

} // namespace charts
