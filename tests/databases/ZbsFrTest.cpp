#include "common/ShellFixture.h"

#include "databases/RecordGrid.h"
#include "databases/ZbsFr.h"
#include "platform/CommonDialog.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

using databases::ZbsFr;
using platform::DialogAnswer;
using platform::DialogRequest;
using platform::MsgResult;

platform::MsgBoxResponder Answer(MsgResult result)
{
    return [result](const platform::MsgBoxRequest&) { return result; };
}

platform::DialogResponder Choose(const QString& path)
{
    return [path](const DialogRequest&) { return DialogAnswer { true, path, 0 }; };
}

class ZbsFrTest : public ShellTest {
protected:
    // The window with the file at path opened.
    ZbsFr& Opened(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        platform::ScopedDialogResponder dialogs(Choose(path));
        ZbsFr& w = ZbsFr::Instance();
        w.mnuBaseOpen_Click();
        return w;
    }

    static QStringList Names(const ZbsFr& w)
    {
        QStringList names;
        for (int r = 1; r <= w.Count(); ++r)
            names << w.Record(r)[databases::kZetName];
        return names;
    }

    static QByteArray Lines(int from, int to)
    {
        QByteArray bytes;
        for (int i = from; i <= to; ++i)
            bytes += QByteArray::number(i)
                + ";01.01.2000;12:00:00;+3:00;P;55"
                  "\xB0"
                  "45'N;37"
                  "\xB0"
                  "37'E;\r\n";
        return bytes;
    }
};

TEST_F(ZbsFrTest, ADoubleClickedRecordGoesToTheNewChartDialog)
{
    // "Пример;05.03.1975;07:30:00;+3:00;Москва;55°45'N;37°37'E;" in code page 1251, between empty
    // lines that the reader skips.
    ZbsFr& w = Opened(AppFile("one.zbs"),
        "\r\n\xCF\xF0\xE8\xEC\xE5\xF0;05.03.1975;07:30:00;+3:00;\xCC\xEE\xF1\xEA\xE2\xE0;55\xB0"
        "45'N;37\xB0"
        "37'E;\r\n\r\n");
    ASSERT_EQ(w.Count(), 1);
    EXPECT_EQ(w.lblMax->text(), " 1");
    w.Field_DblClick(1);
    shell::NewHoro& record = shell::NewHoro::Instance();
    EXPECT_TRUE(record.isVisible());
    EXPECT_EQ(record.Fields(),
        (shell::ChartFields { "Пример", "1975", "03", "05", "07", "30", " 55", " 45", " 37", " 37",
            " 3", "Москва" }));
    EXPECT_TRUE(ZbsFr::Loaded());
    EXPECT_EQ(w.lblModif->text(), "0");
}

// A record for a date or place that does not exist is refused on its way to the chart, naming
// the field; the new-chart dialog keeps what it had and does not come up.
TEST_F(ZbsFrTest, ARecordThatCannotMakeAChartStaysOutOfTheNewChartDialog)
{
    platform::ScopedMsgBoxResponder answers(Answer(MsgResult::OK));
    ZbsFr& w = Opened(AppFile("bad.zbs"),
        "A;31.02.1999;12:00:00;+3:00;P;55\xB0"
        "45'N;37\xB0"
        "37'E;\r\n"
        "B;01.03.1999;12:00:00;+3:00;P;99\xB0"
        "99'N;37\xB0"
        "37'E;\r\n"
        "C;01.03.1999;12:00:00;+3:00;P;55\xB0"
        "45'N;200\xB0"
        "70'E;\r\n");
    ASSERT_EQ(w.Count(), 3);
    shell::NewHoro& record = shell::NewHoro::Instance();
    const shell::ChartFields before = record.Fields();
    const char* const fields[] = { "«День»", "«Широта»", "«Долгота»" };
    for (int row = 1; row <= 3; ++row) {
        platform::ClearMsgBoxLog();
        w.Field_DblClick(row);
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << row;
        EXPECT_TRUE(platform::MsgBoxLog()[0].prompt.contains(QString::fromUtf8(fields[row - 1])))
            << row << ": " << platform::MsgBoxLog()[0].prompt.toStdString();
        EXPECT_FALSE(record.isVisible()) << row;
        EXPECT_EQ(record.Fields(), before) << row;
    }
}

// Every value and heading shows whole, the last column too: the columns are as wide as their
// texts, and the window as wide as its columns while the screen has room.
TEST_F(ZbsFrTest, TheColumnsShowEveryValueAndHeadingWhole)
{
    // "Пример;05.03.1975;07:30:00;+3:00;Москва;55°45'N;37°37'E;", a place of two words and the
    // other hemispheres, in code page 1251.
    ZbsFr& w = Opened(AppFile("columns.zbs"),
        "\xCF\xF0\xE8\xEC\xE5\xF0;05.03.1975;07:30:00;+3:00;\xCC\xEE\xF1\xEA\xE2\xE0;55\xB0"
        "45'N;37\xB0"
        "37'E;\r\n"
        "B;28.12.2008;23:59:59;-10:00;San Francisco;33\xB0"
        "52'S;122\xB0"
        "25'W;\r\n");
    w.mnuRecAdd_Click(); // a templated row
    w.show();
    QApplication::processEvents();
    databases::RecordGrid* grid = w.grid;
    const int cellMargin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const int headingMargin = 2
        * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    const QFontMetrics cells(grid->font());
    const QFontMetrics headings(grid->horizontalHeader()->font());
    int lastNeeds = 0;
    for (int c = 0; c < databases::kZetFieldCount; ++c) {
        const int has = grid->columnWidth(c);
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        int needs = headings.horizontalAdvance(heading) + headingMargin;
        EXPECT_GE(has, needs) << heading.toStdString();
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QString text = grid->model()->index(r, c).data().toString();
            needs = std::max(needs, cells.horizontalAdvance(text) + cellMargin);
            EXPECT_GE(has, cells.horizontalAdvance(text) + cellMargin)
                << r << "," << c << ": " << text.toStdString();
        }
        lastNeeds = needs;
    }
    // The last column ends inside the grid, with room for the vertical scroll bar a longer base
    // shows: nothing stands past the window's right edge.
    const int last = databases::kZetFieldCount - 1;
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    EXPECT_LE(grid->columnViewportPosition(last) + lastNeeds,
        grid->viewport()->width() - (grid->verticalScrollBar()->isVisible() ? 0 : scrollBar));
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
}

TEST_F(ZbsFrTest, RowsAreWrittenOneALineThenTwoEmptyLines)
{
    const QString path = AppFile("base.zbs");
    ZbsFr& w = Opened(path, Lines(1, 5));
    w.SetCurrentRow(3);
    w.mnuRecIns_Click();
    EXPECT_EQ(Names(w), QStringList({ "1", "2", "", "3", "4", "5" }));
    EXPECT_EQ(
        w.Record(3), (databases::ZetRecord { "", " . .", " : :", "+ :", "", " ° 'N", " ° 'E" }));
    EXPECT_EQ(w.lblMax->text(), " 6");
    EXPECT_EQ(w.lblModif->text(), "1");

    // With no row clicked the hidden row takes part: the template goes there, its text moves into
    // record 1.
    w.SetCurrentRow(0);
    w.mnuRecIns_Click();
    EXPECT_EQ(Names(w), QStringList({ "", "1", "2", "", "3", "4", "5" }));
    EXPECT_EQ(w.Record(1)[databases::kZetDate], "");

    // Two records written by the window: two record lines and two empty lines.
    ZbsFr::Unload();
    ZbsFr& two = Opened(path, Lines(1, 2) + "\r\n\r\n\r\n");
    two.SetCurrentRow(2);
    two.mnuRecUp_Click();
    ASSERT_TRUE(two.mnuBaseSave_Click());
    QByteArray swapped = Lines(2, 2) + Lines(1, 1) + "\r\n\r\n";
    EXPECT_EQ(ReadBytes(path), swapped);
}

TEST_F(ZbsFrTest, LeavingAskOnlyForAChangedBase)
{
    // An unchanged base is not written: a file in another shape stays byte for byte.
    const QString path = AppFile("keep.zbs");
    const QByteArray bytes = "\r\n" + Lines(1, 2);
    {
        platform::ScopedMsgBoxResponder messages(Answer(MsgResult::Yes));
        Opened(path, bytes).mnuBaseClose_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        EXPECT_FALSE(ZbsFr::Loaded());
        EXPECT_EQ(ReadBytes(path), bytes);
    }

    struct Case {
        const char* what;
        std::function<void(ZbsFr&)> leave;
        MsgResult answer;
        bool stays; // the records are still there
        bool written;
    };
    const Case cases[] {
        { "Close, Cancel", [](ZbsFr& w) { w.mnuBaseClose_Click(); }, MsgResult::Cancel, true,
            false },
        { "frame, No", [](ZbsFr& w) { w.close(); }, MsgResult::No, false, false },
        { "New, Yes", [](ZbsFr& w) { w.mnuBaseNew_Click(); }, MsgResult::Yes, false, true },
        { "Open, Cancel", [](ZbsFr& w) { w.mnuBaseOpen_Click(); }, MsgResult::Cancel, true, false },
    };
    for (const Case& c : cases) {
        ZbsFr& w = Opened(path, bytes);
        w.mnuRecAdd_Click();
        platform::ScopedMsgBoxResponder messages(Answer(c.answer));
        platform::ScopedDialogResponder dialogs(Choose(AppFile("other.zbs")));
        c.leave(w);
        ASSERT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        EXPECT_EQ(platform::MsgBoxLog()[0].title, "Данные не сохранены!") << c.what;
        EXPECT_TRUE(platform::DialogLog().empty()) << c.what;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool stays = ZbsFr::Loaded() && ZbsFr::Instance().Count() == 3;
        EXPECT_EQ(stays, c.stays) << c.what;
        EXPECT_EQ(ReadBytes(path) != bytes, c.written) << c.what;
        QFile(path).remove();
        ZbsFr::Unload();
    }

    // New forgets the file: the next Save asks for a name.
    ZbsFr& w = Opened(path, bytes);
    w.mnuBaseNew_Click();
    EXPECT_TRUE(w.FileName().isEmpty());
    EXPECT_EQ(w.Count(), 0);
    w.mnuRecAdd_Click();
    platform::ScopedDialogResponder dialogs(Choose(AppFile("new.zbs")));
    ASSERT_TRUE(w.mnuBaseSave_Click());
    ASSERT_EQ(platform::DialogLog().size(), 1u);
    EXPECT_EQ(platform::DialogLog()[0].kind, DialogRequest::Kind::Save);
    EXPECT_EQ(ReadBytes(AppFile("new.zbs")),
        QByteArray(" . .; : :;+ :;; \xB0 'N; \xB0 'E;\r\n\r\n\r\n").prepend(";"));
}

} // namespace
