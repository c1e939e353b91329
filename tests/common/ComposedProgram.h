#pragma once

// The composed program as the tests of tests/app drive it: started with its main window shown and
// a town base of one town ("Казань", 55°47' N 49°07' E, zone 3) on disk, and the user's steps
// that these tests share: typing into a field, choosing a file in the program's file dialog,
// building a chart through the new-chart dialog, handing the town back with "<<<" and clicking
// a window of the MDI area.

#include "common/Fixture.h"
#include "common/TownHandOff.h"

#include "app/Composition.h"
#include "charts/wheel/CirChart.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

inline const shell::ChartFields kIvanov { QStringLiteral("Иванов"), "1988", "05", "01", "05", "30",
    "43", "07", "131", "54", "10", QStringLiteral("Владивосток") };
inline const shell::ChartFields kPetrov { QStringLiteral("Петров"), "1975", "11", "20", "14", "10",
    "55", "45", "37", "37", "3", QStringLiteral("Москва") };
// Beyond the polar circle.
inline const shell::ChartFields kMurmansk { QStringLiteral("Мурманск"), "1980", "06", "15", "12",
    "00", "68", "58", "33", "05", "3", QStringLiteral("Мурманск") };

// The only town of the town base the fixture writes, as "<<<" hands it over.
inline const shell::ChartFields kKazan { {}, {}, {}, {}, {}, {}, "55", "47", "49", "07", "3",
    QStringLiteral("Казань") };

// Lets the program finish what the last step posted: deferred deletions, activations, repaints.
// A program that keeps posting (a busy loop of the window area) is given half a second a round.
inline void Settle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    }
}

// The program's file dialogs choose this file while the scope lives.
inline platform::ScopedDialogResponder Choosing(const QString& path)
{
    return platform::ScopedDialogResponder([path](const platform::DialogRequest&) {
        return platform::DialogAnswer { true, path, 0 };
    });
}

// What the user types over the whole text of a field, key by key.
inline void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // A letter beyond ASCII comes as the keyboard layout gives it: a key with its text.
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &key);
        }
    }
}

// A chart file of the program: the twelve fields, one a line, in code page 1251.
inline bool WriteChart(const QString& path, const shell::ChartFields& f)
{
    return platform::WriteTextFile(path,
        { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin, f.lonDeg, f.lonMin,
            f.zone, f.town },
        platform::CodePage::Cp1251)
        .ok;
}

class ComposedProgramTest : public VelmarTest {
public:
    void SetUp() override
    {
        VelmarTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        databases::TownFile().clear();
        VelmarTest::TearDown();
    }

    // The program composed and started afresh in the test's application folder, every window but
    // the main one gone and the town base written.
    void Start()
    {
        databases::TownFile().clear();
        ComposeProgram();
        shell::MainWindow().Startup(appDir_.path());
        shell::MainWindow().show();
        townPath_ = AppFile("kazan.twn");
        QFile file(townPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "Казань" in code page 1251.
        file.write("0\r\n\xCA\xE0\xE7\xE0\xED\xFC\r\n55\r\n47\r\n49\r\n07\r\n3\r\n");
    }

    // Every window but the main one closed.
    static void CloseWindows()
    {
        for (QWidget* w : platform::Forms::Loaded())
            if (w != &shell::MainWindow())
                delete platform::Forms::WindowOf(w);
        Settle();
    }

    // The chart built by the new-chart dialog's OK from these fields: the wheel it opened.
    static charts::CirChart* Build(const shell::ChartFields& fields)
    {
        shell::NewHoro& d = shell::NewHoro::Instance();
        d.SetFields(fields);
        d.btnOK->click();
        Settle();
        charts::CirChart* made = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (auto* chart = qobject_cast<charts::CirChart*>(w))
                made = chart;
        EXPECT_NE(made, nullptr);
        return made;
    }

    // The town base opened from a dialog's button and the town file opened in it.
    void OpenTownBase(QPushButton* townButton)
    {
        townButton->click();
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        const auto files = Choosing(townPath_);
        town->mnuDatabaseOpen->trigger();
    }

    // The first town clicked and handed back by "<<<": every window is minimised and restored on
    // the way.
    static void HandTownBack()
    {
        databases::TownEdit* town = databases::TownEdit::SharedIfLoaded();
        ASSERT_NE(town, nullptr);
        ClickFirstTown(*town);
        town->btnIn->click();
        Settle();
    }

    // The town base opened from the dialog's button and its town handed back by "<<<".
    void HandTownBack(QPushButton* townButton)
    {
        OpenTownBase(townButton);
        HandTownBack();
    }

    // A window of the MDI area made the active one by the user's click on it (none: nothing): the
    // button is down on its frame while it takes the activation.
    static void Activate(QWidget* window)
    {
        auto* frame
            = window ? qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window)) : nullptr;
        if (!frame)
            return;
        const QPoint caption(frame->width() / 2,
            frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) / 2 + 1);
        QTest::mousePress(frame, Qt::LeftButton, {}, caption);
        platform::Forms::MdiArea()->setActiveSubWindow(frame);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, caption);
        Settle();
    }

    // The centre of a part of a child window's title bar: its close box, its window icon.
    static QPoint TitleBarPart(QMdiSubWindow* frame, QStyle::SubControl part)
    {
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        bar.subControls = QStyle::SC_All;
        // A frame whose hints are not customised shows every box, as the platform's default.
        bar.titleBarFlags = frame->windowFlags();
        if (!(bar.titleBarFlags & Qt::CustomizeWindowHint))
            bar.titleBarFlags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        bar.titleBarState = frame->windowState();
        // As the frame lays out its title bar: inside a border of four pixels, a title bar high
        // (the boxes are as wide as the bar is high, so a lower bar puts them elsewhere).
        const int border = 4;
        const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame);
        bar.rect = QRect(border, border, frame->width() - 2 * border, height);
        return frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, part, frame).center();
    }

    // A window of the MDI area closed as the user closes it: a click on its close box, a
    // double-click on its window icon at the left end of its title bar.
    static void CloseByBox(QWidget* window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window));
        ASSERT_NE(frame, nullptr);
        const QPointer<QMdiSubWindow> closing = frame;
        // The box is the rightmost part of the title bar, found as the pointer finds it: moved in
        // from the right edge along the bar's middle, clicked where it stands (the frame knows the
        // box under the pointer from its moves). The style's own geometry of the bar is the
        // frame's private business.
        const int middle = std::max(1, frame->contentsRect().top() / 2);
        const int width = frame->width();
        for (int x = width - 2; x > width / 2 && !closing.isNull(); --x) {
            const QPoint at(x, middle);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(frame->mapToGlobal(at)),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(frame, &move);
            QTest::mouseClick(frame, Qt::LeftButton, {}, at);
            Settle();
        }
        ASSERT_TRUE(closing.isNull()) << "no close box on the title bar";
    }
    // A window of the MDI area minimised by a click on its minimise box. The mouse rests on the box
    // first: a frame sized a moment ago takes the box for the title the user drags it by (its
    // cursor set for moving) until its layout timer has run.
    static void MinimiseByBox(QWidget* window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window));
        ASSERT_NE(frame, nullptr);
        const QPoint box = TitleBarPart(frame, QStyle::SC_TitleBarMinButton);
        const auto rest = [frame, box] {
            QMouseEvent move(QEvent::MouseMove, QPointF(box), QPointF(frame->mapToGlobal(box)),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(frame, &move);
        };
        rest();
        for (int k = 0; k < 20 && frame->testAttribute(Qt::WA_SetCursor); ++k) {
            QTest::qWait(50);
            rest();
        }
        QTest::mouseClick(frame, Qt::LeftButton, {}, box);
        Settle();
        ASSERT_TRUE(frame->isMinimized()) << "the minimise box left the window as it was";
    }
    static void CloseByIcon(QWidget* window)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window));
        ASSERT_NE(frame, nullptr);
        const QPoint icon = TitleBarPart(frame, QStyle::SC_TitleBarSysMenu);
        // The second press closes the window while the button is still down.
        QTest::mousePress(frame, Qt::LeftButton, {}, icon);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, icon);
        const QPointer<QMdiSubWindow> closing = frame;
        QTest::mouseDClick(frame, Qt::LeftButton, {}, icon);
        Settle();
        ASSERT_TRUE(closing.isNull()) << "the window icon's double-click left the window open";
    }

    // The keyboard's window switch: Ctrl+Tab (back: Ctrl+Shift+Tab) pressed in the window that
    // has the keyboard, the window highlighted taking the activation when Ctrl is let go.
    static void SwitchWindowByKeyboard(bool back = false)
    {
        QWidget* at = QApplication::focusWidget();
        if (!at) {
            const QMdiSubWindow* active = platform::Forms::MdiArea()->activeSubWindow();
            at = active ? active->widget() : platform::Forms::MdiArea();
        }
        const Qt::KeyboardModifiers held
            = back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(at, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(at, back ? Qt::Key_Backtab : Qt::Key_Tab, held);
        QTest::keyRelease(at, back ? Qt::Key_Backtab : Qt::Key_Tab, held);
        QTest::keyRelease(at, Qt::Key_Control, Qt::NoModifier);
        Settle();
    }

    QString townPath_;
};
