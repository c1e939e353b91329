// A box that a click or a double-click into a grid or a list raises, shown as the user sees it: a
// real modal box with its own event loop, closed by a key from a timer, never answered by the
// test responder, which has no loop. The box must come after the mouse event has been delivered,
// and the window must take the mouse again afterwards. Run under the sanitizers, this is where a
// field or a list destroyed inside its own mouse event shows.

#include "common/Fixture.h"

#include "SampleChart.h"
#include "databases/RecordGrid.h"
#include "databases/ZbsFr.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "shell/FormRegistry.h"
#include "shell/NewHoro.h"
#include "tables/aspects/MultSel.h"
#include "tables/common/TableWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class ClickBoxesTest : public SampleChartTest {
public:
    QString File(const QString& name) const { return AppFile(name); }
};

// The widget the window delivers a mouse event at this point of `area` to: the deepest child
// under it, as Qt's window finds it.
QWidget* UnderMouse(QWidget* area, QPoint at)
{
    QWidget* child = area->childAt(at);
    return child ? child : area;
}

// A click of the left button at a point of `area`, to the widget under the mouse.
void Click(QWidget* area, QPoint at)
{
    QWidget* target = UnderMouse(area, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area, at));
}

// A double click as the window delivers it: the first click goes to the widget under the mouse
// (a grid's cell, which opens its field there), the second press and the double click to what is
// under the mouse then (that field).
void DoubleClick(QWidget* area, QPoint at)
{
    Click(area, at);
    QPointer<QWidget> target = UnderMouse(area, at);
    const QPoint local = target->mapFrom(area, at);
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    // A widget destroyed while its own event is delivered to it is read by Qt after it is gone:
    // a crash where its memory is taken again, silence under the sanitizers, which do not see
    // into Qt.
    ASSERT_TRUE(target) << "the field was destroyed inside the delivery of its double click";
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

// Closes every modal message box the program shows with the key, keeping its text and whether
// the mouse event that led to it was still being delivered.
class BoxCloser {
public:
    explicit BoxCloser(Qt::Key key)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The box stands a while, as it does before a user answers: its loop delivers what
            // its showing set going (the focus leaving the field, the field's deletion).
            if (box != shown_) {
                shown_ = box;
                standing_.start();
                shownInsideClick = shownInsideClick || clicking;
                return;
            }
            if (standing_.elapsed() < kStanding)
                return;
            texts.append(box->text());
            QTest::keyClick(box, key);
        });
        timer_.start();
    }

    // Runs the user's mouse action; a box shown before it returns was shown inside it.
    void Mouse(const std::function<void()>& action)
    {
        clicking = true;
        action();
        clicking = false;
    }

    // Lets the program go on until a box has come and gone, or a while has passed.
    bool WaitForBox()
    {
        return QTest::qWaitFor(
            [this] { return !texts.isEmpty() && !QApplication::activeModalWidget(); }, 5000);
    }

    QStringList texts;
    bool shownInsideClick = false;
    bool clicking = false;

private:
    static constexpr int kStanding = 200; // milliseconds

    QTimer timer_;
    QPointer<QMessageBox> shown_;
    QElapsedTimer standing_;
};

QWidget* OpenForm(const char* form)
{
    const shell::FormRecord* record = shell::FindForm(QString::fromLatin1(form));
    if (!record)
        return nullptr;
    record->open(QString());
    QApplication::processEvents();
    for (QWidget* w : platform::Forms::Loaded())
        if (w->objectName() == QLatin1String(form))
            return w;
    return nullptr;
}

struct Case {
    const char* what;
    Qt::Key key; // how the user dismisses the box
    // Opens the window; returns the area the mouse acts on (null when it cannot be opened).
    std::function<QWidget*(ClickBoxesTest&)> open;
    // The click or double-click that raises the box, at a point of the area.
    std::function<void(QWidget*)> raise;
    const char* box; // a part of the box's text
    // A further click once the box is gone, and what it must have done.
    std::function<void(QWidget*)> clickAfter;
    std::function<bool()> after;
};

// "Плохая дата;31.02.1999;10:00:00;+3:00;Москва;55°45'N;37°37'E;" and a good record, in code
// page 1251.
const QByteArray kZetBase = "\xCF\xEB\xEE\xF5\xE0\xFF \xE4\xE0\xF2\xE0;31.02.1999;10:00:00;+3:00;"
                            "\xCC\xEE\xF1\xEA\xE2\xE0;55\xB0"
                            "45'N;37\xB0"
                            "37'E;\r\n"
                            "Good;05.03.1975;07:30:00;+3:00;P;55\xB0"
                            "45'N;37\xB0"
                            "37'E;\r\n";

// The centre of a record's name cell in the Zet grid's viewport.
QPoint ZetNameCell(QWidget* viewport, int record)
{
    auto* grid = static_cast<databases::RecordGrid*>(viewport->parentWidget());
    return grid->visualRect(grid->model()->index(record - 1, databases::kZetName)).center();
}

TEST_F(ClickBoxesTest, ABoxRaisedByAClickComesAfterTheClickAndTheWindowGoesOn)
{
    const Case cases[] {
        { "Zet base: double click on a refused record", Qt::Key_Return,
            [](ClickBoxesTest& t) -> QWidget* {
                const QString path = t.File(QStringLiteral("test.zbs"));
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(kZetBase) != kZetBase.size())
                    return nullptr;
                f.close();
                QWidget* w = OpenForm("ZbsFr");
                auto* zet = qobject_cast<databases::ZbsFr*>(w);
                if (!zet)
                    return nullptr;
                platform::ScopedDialogResponder choose([path](const platform::DialogRequest&) {
                    return platform::DialogAnswer { true, path, 0 };
                });
                zet->mnuBaseOpen_Click();
                zet->show();
                QApplication::processEvents();
                return zet->Count() == 2 ? zet->grid->viewport() : nullptr;
            },
            [](QWidget* viewport) { DoubleClick(viewport, ZetNameCell(viewport, 1)); },
            "в этом месяце нет дня 31",
            [](QWidget* viewport) { Click(viewport, ZetNameCell(viewport, 2)); },
            [] {
                auto* zet = platform::Forms::DefaultIfLoaded<databases::ZbsFr>();
                return zet && zet->CurrentRow() == 2 && !shell::NewHoro::Instance().isVisible();
            } },
        { "painted table: click on the print picture", Qt::Key_Escape,
            [](ClickBoxesTest&) -> QWidget* {
                auto* table = qobject_cast<tables::TableWindow*>(OpenForm("Parsy"));
                return table && table->imgPrint ? table->imgPrint->parentWidget() : nullptr;
            },
            [](QWidget* client) {
                for (auto* picture : client->findChildren<QLabel*>(QStringLiteral("imgPrint")))
                    Click(client, picture->geometry().center());
            },
            "принтер",
            [](QWidget* client) {
                for (auto* picture : client->findChildren<QLabel*>(QStringLiteral("imgPrint")))
                    Click(client, picture->geometry().center() + QPoint(0, 60));
            },
            [] {
                // The picture, hidden while the question stands, is back.
                for (QWidget* w : platform::Forms::Loaded())
                    if (w->objectName() == QLatin1String("Parsy"))
                        return !static_cast<tables::TableWindow*>(w)->imgPrint->isHidden();
                return false;
            } },
        { "comparison list: click on a listed chart", Qt::Key_Return,
            [](ClickBoxesTest& t) -> QWidget* {
                // A reference whose year no number holds cannot be computed again when a listed
                // chart is handed on.
                shell::NewHoro& record = shell::NewHoro::Instance();
                shell::ChartFields reference = record.Fields();
                reference.year = QStringLiteral("1e999");
                record.SetFields(reference);
                tables::ShowMultSel();
                auto* w = platform::Forms::DefaultIfLoaded<tables::MultSel>();
                const QString path = t.File(QStringLiteral("boris.vlm"));
                if (!w
                    || !platform::WriteTextFile(path,
                        { "Борис", "1975", "9", "2", "6", "30", "59", "57", "30", "19", "3",
                            "Петербург" })
                            .ok)
                    return nullptr;
                platform::ScopedDialogResponder choose([path](const platform::DialogRequest&) {
                    return platform::DialogAnswer { true, path, 0 };
                });
                w->mnuRecAddVlm_Click();
                return w->List().Count() == 2 ? w->lblName[1]->parentWidget() : nullptr;
            },
            [](QWidget* list) {
                auto* w = platform::Forms::DefaultIfLoaded<tables::MultSel>();
                Click(list, w->lblName[1]->geometry().center());
            },
            "Число вне допустимого диапазона",
            [](QWidget* list) { Click(list, QPoint(list->width() / 2, list->height() - 2)); },
            [] { return platform::Forms::DefaultIfLoaded<tables::MultSel>() != nullptr; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* area = c.open(*this);
        ASSERT_NE(area, nullptr);
        const platform::ScopedModalMsgBoxes realBoxes;
        BoxCloser closer(c.key);
        closer.Mouse([&] { c.raise(area); });
        ASSERT_TRUE(closer.WaitForBox());
        ASSERT_EQ(closer.texts.size(), 1) << closer.texts.join(" | ").toStdString();
        EXPECT_TRUE(closer.texts[0].contains(QString::fromUtf8(c.box)))
            << closer.texts[0].toStdString();
        EXPECT_FALSE(closer.shownInsideClick);
        // The window takes the mouse again: a click elsewhere raises no second box.
        closer.Mouse([&] { c.clickAfter(area); });
        QTest::qWait(50);
        EXPECT_EQ(closer.texts.size(), 1) << closer.texts.join(" | ").toStdString();
        EXPECT_TRUE(c.after());
    }
}

} // namespace
