/*
 * Tests the wheel's glyph size items, surface presses, aspect panel buttons and panel drag and
 * drop on a wheel opened from the fixed record. Each widget gets a synchronous event, click or
 * trigger, so its effect can be checked as soon as the call returns. A redraw is detected by
 * recording on the surface first and then finding a recording that starts with a Cls operation.
 */
#include "WheelFixture.h"

#include "platform/MsgBox.h"

#include <QAction>
#include <QDropEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

// The wheel's controls driven through the widgets (events, clicks, menu items), so a handler that
// is never connected fails here even where the handler's own test passes.

namespace {

using charts::CirChart;

class WheelWiringTest : public WheelTest {
protected:
    // Sends a left-button press at the widget's centre with the given modifier keys. sendEvent
    // delivers it at once, so the panel's state can be checked on the next line.
    static void Press(QWidget* target, Qt::KeyboardModifiers keys)
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, keys);
        QCoreApplication::sendEvent(target, &press);
    }
};

// Goes through the sizes out of order, so each trigger moves the check mark away from a different
// item.
TEST_F(WheelWiringTest, GlyphSizeItemsTakeTheirSizeAndMoveTheMark)
{
    CirChart* w = OpenIvanovWheel();
    ASSERT_NE(w, nullptr);
    for (const int points : { 13, 8, 11, 9, 12 }) {
        const QString name = QStringLiteral("mnuSetFont%1").arg(points);
        QAction* item = w->menuBar->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << points;
        // Recording starts just before the trigger, so the recording holds only the redraw that
        // the item causes.
        w->Surface()->StartRecording();
        item->trigger();
        EXPECT_EQ(w->GlyphSize(), points);
        // Only the triggered item may be checked; every other size item must be clear.
        for (QAction* other : w->mnuSetFont)
            EXPECT_EQ(other->isChecked(), other == item)
                << points << " " << other->text().toStdString();
        ASSERT_FALSE(w->Surface()->Recording().empty()) << points;
        EXPECT_EQ(w->Surface()->Recording().front().kind, DrawOp::Kind::Cls) << points;
    }
}

TEST_F(WheelWiringTest, PressingTheSurfaceWithAKeyOpensTheAspectPanelAndItsButtonsWork)
{
    CirChart* w = OpenIvanovWheel();
    ASSERT_NE(w, nullptr);
    // A plain press leaves the panel hidden; Shift and Control each open it.
    Press(w->Surface(), Qt::NoModifier);
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    Press(w->Surface(), Qt::ShiftModifier);
    EXPECT_TRUE(w->frAsp->isVisibleTo(w));

    w->Surface()->StartRecording();
    w->btnAspCancel->click();
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    // Cancel closes the panel without drawing anything.
    EXPECT_TRUE(w->Surface()->Recording().empty());

    Press(w->Surface(), Qt::ControlModifier);
    ASSERT_TRUE(w->frAsp->isVisibleTo(w));
    w->btnAspOk->click();
    EXPECT_FALSE(w->frAsp->isVisibleTo(w));
    ASSERT_FALSE(w->Surface()->Recording().empty());
    // OK closes the panel and redraws, and the redraw starts by clearing the surface.
    EXPECT_EQ(w->Surface()->Recording().front().kind, DrawOp::Kind::Cls);

    platform::ScopedMsgBoxResponder ok(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // Reset to 0 so that any other value afterwards comes from the help button.
    shell::MainWindow().dlgHelp.SetHelpContext(0);
    w->btnAspHelp->click();
    EXPECT_NE(shell::MainWindow().dlgHelp.HelpContext(), 0);
}

TEST_F(WheelWiringTest, PanelsDroppedOnTheSurfaceMoveThere)
{
    CirChart* w = OpenIvanovWheel();
    ASSERT_NE(w, nullptr);
    platform::PictureBox* surface = w->Surface();
    // The aspect panel is shown first so that both panels can be moved by a drop.
    w->ShowAspectPanel();
    const struct {
        QWidget* panel;
        QPoint at;
    } cases[] = { { w->frAsp, QPoint(37, 21) }, { w->picTools, QPoint(5, 60) } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel->objectName().toStdString());
        auto* mime = new QMimeData();
        // The data holds the panel's object name under the wheel's own format, and the drop
        // handler finds the panel by that name.
        mime->setData(
            QStringLiteral("application/x-velmar-wheel-panel"), c.panel->objectName().toUtf8());
        QDragEnterEvent enter(c.at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &enter);
        // The enter event must be accepted, or the surface would not receive the drop.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(c.at), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The drop point goes through the user scale and back: within a pixel of it.
        EXPECT_LE((c.panel->pos() - c.at).manhattanLength(), 2)
            << c.panel->pos().x() << "," << c.panel->pos().y();
        // The events do not own the data, so it is deleted here after both have been sent.
        delete mime;
    }
}

} // namespace
