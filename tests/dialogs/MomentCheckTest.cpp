// The one input check of every dialog that builds a chart: what the user types must be a moment
// and a place, while the values the program's own steps write past the calendar on purpose (a
// composite's hour past 24, a return's day 0 or 32 after a change of zone, the Gemma import's
// hour carried into the day) are built at the instant the Julian day makes of them.

#include "common/ShellFixture.h"

#include "core/CalcError.h"
#include "core/ChartState.h"
#include "core/Returns.h"
#include "databases/TownEdit.h"
#include "dialogs/ChartSourceDialog.h"
#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/DialogWindows.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Synastry.h"
#include "dialogs/Transit.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Dispatch.h"
#include "shell/ShellCommands.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using dialogs::SecondMomentDialog;
using platform::DialogAnswer;
using platform::DialogRequest;
using shell::ChartFields;
using shell::NewHoro;

// Types text into a field as the keyboard does, over what the field holds: each key is one
// change of the text, as the field handlers see it.
void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
        return;
    }
    // Key by key with the character's text, so that Cyrillic letters are typed as well.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Type(QComboBox* list, const QString& text)
{
    Type(list->lineEdit(), text);
}

// Chooses an item of a list, or pastes a text the list does not offer: one change either way.
void Choose(QComboBox* list, const QString& text)
{
    const int item = list->findText(text);
    if (item >= 0)
        list->setCurrentIndex(item);
    else
        list->setEditText(text);
}

// Types the date and time fields, day first.
void TypeMoment(shell::ChartFieldControls& d, const QString& day, const QString& month,
    const QString& year, const QString& hour, const QString& minute)
{
    Type(d.lstDay, day);
    Type(d.lstMonth, month);
    Type(d.lstYear, year);
    Type(d.lstHour, hour);
    Type(d.lstMin, minute);
}

// A calendar moment in a zone (hours east).
struct Instant {
    int year, month, day, hour, minute;
    double zone = 0;
};

double JDOf(const Instant& i)
{
    return core::MomentJD(i.year, i.month, i.day, i.hour, i.minute, i.zone);
}

// Day, month, hour and minute as the fields show them, without the leading blanks.
QString Shown(const ChartFields& f)
{
    return f.day.trimmed() + "." + f.month.trimmed() + " " + f.hour.trimmed() + ":"
        + f.minute.trimmed();
}

// What a case leaves for its OK: the fields it shows and the OK to press.
struct Driven {
    const shell::ChartFieldControls* fields;
    std::function<bool()> ok;
};

template <class D> Driven OkOf(D& d)
{
    return { &d, [&d] { return d.btnOK_Click(); } };
}

class MomentCheckTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        shell::ClearChartWindowsForTests();
        for (shell::ChartKind kind : { shell::ChartKind::Natal, shell::ChartKind::Second,
                 shell::ChartKind::ArcMoved, shell::ChartKind::Directed })
            shell::RegisterChartWindow(kind, shell::kWheel, [this] { ++opened_; });
        dialogs::RegisterDialogWindows();
        Natal(Moscow());
    }

    // The current chart: the record built as a natal chart window's activation builds it.
    static void Natal(const ChartFields& f)
    {
        NewHoro::Instance().SetFields(f);
        NewHoro::Instance().PolarRule();
        NewHoro::Instance().RecalcNatal();
        NewHoro::Instance().hide();
    }

    QString WriteChart(const ChartFields& f, const QString& name = QStringLiteral("b.vlm"))
    {
        const QString path = AppFile(name);
        EXPECT_TRUE(platform::WriteTextFile(path, ChartFileLines(f)).ok);
        return path;
    }

    // A chart file read into the new-chart dialog, as "Открыть" reads it; its OK to press.
    Driven ReadBack(const ChartFields& f) { return Open(WriteChart(f)); }

    QString WriteGemma(const QStringList& lines)
    {
        const QString path = AppFile(QStringLiteral("chart.ast"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            file.write(platform::EncodeText(line, platform::CodePage::Cp866) + "\r\n");
        return path;
    }

    // Chart B of a composite from a chart file, as the composite dialog's file button reads it.
    static void Compose(const QString& path)
    {
        platform::ScopedDialogResponder files([path](const DialogRequest&) {
            return DialogAnswer { true, path, 0 };
        });
        shell::RunCommand(QStringLiteral("Composit"));
        dialogs::Composit::Instance().btnFile_Click();
    }

    // The town base holding one town at 60° N 30° E in the zone: the dialog's town button opens
    // it, a click into the town's name makes it current and "<<<" hands it over.
    void TakeTown(shell::MomentFrames& d, const QString& zone)
    {
        const QString path = AppFile(QStringLiteral("zone.twn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0\r\nTown\r\n60\r\n0\r\n30\r\n0\r\n" + zone.toLatin1() + "\r\n");
        file.close();
        databases::TownFile() = path;
        QTest::mouseClick(d.btnTownEdit, Qt::LeftButton);
        databases::LoadTownBase();
        databases::TownEdit& town = databases::TownEdit::Shared();
        town.txtTown_Click(0);
        QTest::mouseClick(town.btnIn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        databases::TownFile().clear();
    }

    // "Сохранить" of the new-chart dialog pressed, the file dialog answered with path; whether
    // the file dialog was asked.
    static bool SaveWithTheButton(const QString& path)
    {
        platform::ScopedDialogResponder files([path](const DialogRequest&) {
            return DialogAnswer { true, path, 0 };
        });
        QTest::mouseClick(NewHoro::Instance().btnSave, Qt::LeftButton);
        return !platform::DialogLog().empty();
    }

    // A chart file read into the new-chart dialog as "Открыть" reads it; its OK to press.
    static Driven Open(const QString& path)
    {
        platform::ScopedDialogResponder files([path](const DialogRequest&) {
            return DialogAnswer { true, path, 0 };
        });
        EXPECT_TRUE(shell::ReadChartFile());
        return OkOf(NewHoro::Instance());
    }

    static void Import(const QString& path)
    {
        platform::ScopedDialogResponder files([path](const DialogRequest&) {
            return DialogAnswer { true, path, 0 };
        });
        ASSERT_TRUE(shell::ImportGemma());
    }

    // Destroys every chart dialog, so that the next case opens each from its defaults.
    static void CloseDialogs()
    {
        for (QWidget* w : platform::Forms::Loaded()) {
            if (qobject_cast<dialogs::ChartDialog*>(w)
                || qobject_cast<dialogs::ChartSourceDialog*>(w))
                delete w;
        }
    }

    int opened_ = 0;
};

// Every value a step writes past the calendar is built as the instant the Julian day makes of
// it; the same digits typed by the user are refused, and so is what a step makes of them.
TEST_F(MomentCheckTest, MomentsTheProgramWritesAreBuiltAtTheirInstant)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // "Сохранить", the town button and "<<<" run by their commands.
    shell::RegisterShellCommands();
    databases::RegisterTownEdit();
    // A stored hour is refused with the times a record may hold, not those of a typed hour.
    const char* const storedRange = "«ЧЧ»: время должно быть не меньше -24:00 и меньше 48:00.";
    auto stored = [this](const char* day, const char* month, const char* hour, const char* minute) {
        return ReadBack(
            { "Н", "2023", month, day, hour, minute, "55", "45", "37", "30", "3", "Москва" });
    };
    // A typed UT moment in a return dialog, then one zone chosen from the list (or pasted).
    auto zoneAfter = [](SecondMomentDialog& d, const char* day, const char* month, const char* year,
                         const char* hour, const char* minute, const char* zone) {
        TypeMoment(d, day, month, year, hour, minute);
        Choose(d.lstGr, QString::fromUtf8(zone));
        return Driven { &d, [&d] { return d.btnOK_Click(); } };
    };
    auto solar = []() -> SecondMomentDialog& { return dialogs::Solar::Instance(); };
    auto lunar = []() -> SecondMomentDialog& { return dialogs::Lunar::Instance(); };
    auto lunatio = []() -> SecondMomentDialog& { return dialogs::Lunatio::Instance(); };
    struct Case {
        const char* what;
        std::function<Driven()> drive;
        const char* shown; // day.month hour:minute the steps leave in the fields
        Instant at; // where the chart must stand
        const char* refused = nullptr; // the field the refusal names, for input that is no moment
    };
    const Case cases[] = {
        { "composite: mean UT hour 22 + zone 3, no carry into the day",
            [this] {
                Natal(
                    { "А", "1985", "03", "09", "13", "00", "55", "45", "37", "30", "3", "Москва" });
                Compose(WriteChart({ "Б", "1983", "07", "21", "14", "00", "55", "45", "37", "30",
                    "3", "Москва" }));
                return OkOf(NewHoro::Instance());
            },
            "14.5 25:30", { 1984, 5, 14, 22, 30 } },
        { "solar return, zone 10 chosen after the search",
            [this] {
                Natal({ "В", "1988", "05", "01", "05", "30", "43", "07", "131", "54", "10",
                    "Владивосток" });
                dialogs::Solar& d = dialogs::Solar::Instance();
                Type(d.lstYear, "2025");
                EXPECT_TRUE(d.btnTime_Click());
                EXPECT_EQ(Shown(d.Fields()), "30.4 18:24");
                Choose(d.lstGr, " 10");
                return OkOf(d);
            },
            "31.4 4:24", { 2025, 4, 30, 18, 24 } },
        { "solar return, zone 10 typed key by key after the search",
            [this] {
                Natal({ "В", "1988", "05", "01", "05", "30", "43", "07", "131", "54", "10",
                    "Владивосток" });
                dialogs::Solar& d = dialogs::Solar::Instance();
                Type(d.lstYear, "2025");
                EXPECT_TRUE(d.btnTime_Click());
                Type(d.lstGr, "10");
                return OkOf(d);
            },
            "31.4 4:24", { 2025, 4, 30, 18, 24 } },
        { "zone 3 at a month's end",
            [&] { return zoneAfter(lunar(), "30", "04", "2025", "23", "10", " 3"); }, "31.04 2:10",
            { 2025, 4, 30, 23, 10 } },
        { "zone 3 at a year's end",
            [&] { return zoneAfter(lunatio(), "31", "12", "2024", "22", "10", " 3"); },
            "32.12 1:10", { 2024, 12, 31, 22, 10 } },
        { "zone 10 at a month's end",
            [&] { return zoneAfter(solar(), "30", "06", "2025", "14", "0", " 10"); }, "31.06 0:0",
            { 2025, 6, 30, 14, 0 } },
        { "zone 10 at a year's end",
            [&] { return zoneAfter(lunar(), "31", "12", "2025", "19", "30", " 10"); }, "32.12 5:30",
            { 2025, 12, 31, 19, 30 } },
        { "zone -5 back over a month's end: day 0",
            [&] { return zoneAfter(lunatio(), "1", "05", "2025", "3", "0", "-5"); }, "0.05 22:0",
            { 2025, 5, 1, 3, 0 } },
        { "zone -5 back over a year's end",
            [&] { return zoneAfter(solar(), "1", "01", "2025", "4", "59", "-5"); }, "0.01 23:59",
            { 2025, 1, 1, 4, 59 } },
        { "zone 5.5 at a month's end: the half hour becomes minutes",
            [&] { return zoneAfter(lunar(), "28", "02", "2025", "20", "0", "5.5"); }, "29.02 1:30",
            { 2025, 2, 28, 20, 0 } },
        { "zone 5.5 at a year's end: the minute carry reaches 24:15",
            [&] { return zoneAfter(lunatio(), "31", "12", "2024", "18", "45", "5.5"); },
            "31.12 24:15", { 2024, 12, 31, 18, 45 } },
        { "the Gemma sample: 25.30 on 31 March",
            [this] {
                Import(WriteGemma({ "Семёнов", "Год 1987", "Месяц 03", "День 31", "Время 25.30 ч",
                    "Пояс 3 E+", "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
                return OkOf(NewHoro::Instance());
            },
            "32.03 1:30", { 1987, 4, 1, 1, 30, 3 } },
        { "a composite's record read back from its chart file",
            [this] {
                return ReadBack({ "Композит А Б", " 1984", " 5", " 14", " 25", " 30", " 55", " 45",
                    " 37", " 30", " 3", "" });
            },
            "14.5 25:30", { 1984, 5, 14, 22, 30 } },
        { "a Gemma import's record read back from its chart file",
            [this] {
                return ReadBack({ "Семёнов", "1987", "03", " 32", " 1", "30", " 55", "45", " 37",
                    "30", "+3", "Москва" });
            },
            "32.03 1:30", { 1987, 4, 1, 1, 30, 3 } },
        { "the Gemma import's 49.00 on 31 March: one carry leaves hour 25 of day 32",
            [this] {
                Import(WriteGemma({ "Семёнов", "Год 1987", "Месяц 03", "День 31", "Время 49.00 ч",
                    "Пояс 3 E+", "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
                return OkOf(NewHoro::Instance());
            },
            "32.03 25:00", { 1987, 4, 2, 1, 0, 3 } },
        { "a return's day 0 read back from a chart file",
            [this] {
                return ReadBack(
                    { "Н", "2025", "05", " 0", "12", "00", "55", "45", "37", "30", "3", "Москва" });
            },
            "0.05 12:00", { 2025, 4, 30, 12, 0, 3 } },
        { "hour 99 in a chart file", [&] { return stored("10", "04", "99", "00"); }, "10.04 99:00",
            {}, storedRange },
        { "hour -30 in a chart file", [&] { return stored("10", "04", "-30", "00"); },
            "10.04 -30:00", {}, storedRange },
        // The edges of the times a record may hold, the minutes counted with the hour.
        { "hour -24 in a chart file", [&] { return stored("10", "04", "-24", "00"); },
            "10.04 -24:00", { 2023, 4, 9, 0, 0, 3 } },
        { "47:59 in a chart file", [&] { return stored("10", "04", "47", "59"); }, "10.04 47:59",
            { 2023, 4, 11, 23, 59, 3 } },
        { "hour 48 in a chart file", [&] { return stored("10", "04", "48", "00"); }, "10.04 48:00",
            {}, storedRange },
        { "hour 47.99 and 59 minutes in a chart file: 48:58",
            [&] { return stored("10", "04", "47.99", "59"); }, "10.04 47.99:59", {}, storedRange },
        // The days a record may carry: one past the month's end or 0, no other.
        { "day 32 of April in a chart file: two past the month's end",
            [&] { return stored("32", "04", "12", "00"); }, "32.04 12:00", {}, "«День»" },
        { "day -1 in a chart file", [&] { return stored("-1", "05", "12", "00"); }, "-1.05 12:00",
            {}, "«День»" },
        { "31 March read from a chart file, then April typed over the month",
            [&] {
                Driven d = stored("31", "03", "12", "00");
                Type(NewHoro::Instance().lstMonth, "04");
                return d;
            },
            "31.04 12:00", {}, "«День»" },
        { "a composite of charts west of Greenwich saved with «Сохранить» and read back",
            [this] {
                Natal({ "А", "1985", "03", "08", "10", "00", "40", "43", "-74", "0", "-5",
                    "Нью-Йорк" });
                Compose(WriteChart({ "Б", "1983", "07", "20", "11", "00", "40", "43", "-74", "0",
                    "-5", "Нью-Йорк" }));
                EXPECT_EQ(Shown(NewHoro::Instance().Fields()), "14.5 -2:30");
                const QString path = AppFile(QStringLiteral("composite.vlm"));
                SaveWithTheButton(path);
                return Open(path);
            },
            "14.5 -2:30", { 1984, 5, 14, 3, 30 } },
        // "<<<" puts back the carries the fields held, and no others.
        { "32 April typed, then a town handed over with «<<<»",
            [this] {
                shell::ShowNewHoro();
                NewHoro& d = NewHoro::Instance();
                TypeMoment(d, "32", "04", "2023", "10", "00");
                TakeTown(d, "3");
                EXPECT_EQ(d.Fields().town, "Town");
                return OkOf(d);
            },
            "32.04 10:00", {}, "«День»" },
        { "a day 0 carried by the zone, then 0 typed over it",
            [&] {
                Driven d = zoneAfter(lunatio(), "1", "05", "2025", "3", "0", "-5");
                Type(lunatio().lstDay, "0");
                return d;
            },
            "0.05 22:0", {}, "«День»" },
        { "31 February typed",
            [] {
                NewHoro& d = NewHoro::Instance();
                TypeMoment(d, "31", "02", "1999", "10", "00");
                return OkOf(d);
            },
            "31.02 10:00", {}, "«День»" },
        { "25:61 typed",
            [] {
                NewHoro& d = NewHoro::Instance();
                TypeMoment(d, "5", "07", "2024", "25", "61");
                return OkOf(d);
            },
            "5.07 25:61", {}, "«ММ»" },
        { "31 February typed, then a zone that moves the day",
            [&] { return zoneAfter(lunar(), "31", "02", "2025", "23", "0", " 3"); }, "32.02 2:0",
            {}, "«День»" },
        { "25:61 typed into a return dialog: the minute carry makes 26:01",
            [&] { return zoneAfter(solar(), "5", "07", "2024", "25", "61", "0"); }, "5.07 26:1", {},
            "«ЧЧ»" },
    };
    for (const Case& c : cases) {
        platform::ClearMsgBoxLog();
        const Driven d = c.drive();
        EXPECT_EQ(Shown(d.fields->Fields()), QString::fromUtf8(c.shown)) << c.what;
        const double before = core::Chart().JD;
        const int built = opened_;
        const bool ok = d.ok();
        if (c.refused) {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
            for (const auto& box : platform::MsgBoxLog())
                EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(c.refused)))
                    << c.what << ": " << box.prompt.toStdString();
            EXPECT_EQ(core::Chart().JD, before) << c.what;
            EXPECT_EQ(opened_, built) << c.what;
        } else {
            EXPECT_TRUE(ok) << c.what;
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << c.what << ": " << box.prompt.toStdString();
            EXPECT_EQ(opened_, built + 1) << c.what;
            EXPECT_NEAR(core::Chart().JD, JDOf(c.at), 1e-7) << c.what;
        }
        CloseDialogs();
        Natal(Moscow());
    }
}

// "Сохранить" refuses what OK refuses, naming the field in OK's words, before a file is asked
// for: read back, such a record would build another moment without a word. What the program wrote
// past the calendar stays savable, from the dialog and from a chart window (whose activation
// writes its record back first), and the file read back builds the chart OK built.
TEST_F(MomentCheckTest, SaveRefusesWhatOkRefusesAndKeepsWhatTheProgramWrote)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::RegisterShellCommands();
    struct Case {
        const char* what;
        std::function<void(NewHoro&)> fill; // the dialog shown
        const char* refused = nullptr; // the field OK and "Сохранить" name
    };
    const Case cases[] = {
        { "31.04.2023 typed", [](NewHoro& d) { TypeMoment(d, "31", "04", "2023", "10", "00"); },
            "«День»" },
        { "24:30 typed", [](NewHoro& d) { TypeMoment(d, "5", "07", "2024", "24", "30"); }, "«ЧЧ»" },
        { "a zone of 25 typed", [](NewHoro& d) { Type(d.lstGr, "25"); }, "«Часовой пояс»" },
        { "a composite's hour 25:30",
            [this](NewHoro&) {
                Natal(
                    { "А", "1985", "03", "09", "13", "00", "55", "45", "37", "30", "3", "Москва" });
                Compose(WriteChart({ "Б", "1983", "07", "21", "14", "00", "55", "45", "37", "30",
                    "3", "Москва" }));
            } },
        { "the Gemma import's 25.30 on 31 March, carried into day 32",
            [this](NewHoro&) {
                Import(WriteGemma({ "Семёнов", "Год 1987", "Месяц 03", "День 31", "Время 25.30 ч",
                    "Пояс 3 E+", "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
            } },
        { "a return's day 0 read from a chart file",
            [this](NewHoro&) {
                ReadBack(
                    { "Н", "2025", "05", " 0", "12", "00", "55", "45", "37", "30", "3", "Москва" });
            } },
    };
    const QString path = AppFile(QStringLiteral("saved.vlm"));
    const QString fromWindow = AppFile(QStringLiteral("window.vlm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QFile::remove(fromWindow);
        platform::ClearMsgBoxLog();
        shell::ShowNewHoro();
        NewHoro& d = NewHoro::Instance();
        c.fill(d);
        ASSERT_TRUE(d.isVisible());
        const ChartFields before = d.Fields();
        const bool asked = SaveWithTheButton(path);
        if (c.refused) {
            EXPECT_FALSE(asked);
            EXPECT_FALSE(QFile::exists(path));
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
            const platform::MsgBoxRequest said = platform::MsgBoxLog()[0];
            EXPECT_TRUE(said.prompt.contains(QString::fromUtf8(c.refused)))
                << said.prompt.toStdString();
            EXPECT_EQ(d.Fields(), before);
            EXPECT_TRUE(d.isVisible());
            platform::ClearMsgBoxLog();
            EXPECT_FALSE(d.btnOK_Click());
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
            EXPECT_EQ(platform::MsgBoxLog()[0].prompt, said.prompt);
            EXPECT_EQ(platform::MsgBoxLog()[0].title, said.title);
        } else {
            EXPECT_TRUE(asked);
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << box.prompt.toStdString();
            const platform::TextReadResult file = platform::ReadTextFile(path);
            EXPECT_EQ(file.lines, ChartFileLines(before));
            ASSERT_TRUE(d.btnOK_Click());
            const double built = core::Chart().JD;
            // A chart window's "Сохранить": its activation writes its record back, then the
            // command runs.
            d.SetFields(d.Fields());
            {
                platform::ScopedDialogResponder files([fromWindow](const DialogRequest&) {
                    return DialogAnswer { true, fromWindow, 0 };
                });
                shell::RunCommand(QString::fromLatin1(shell::cmd::kWriteChartFile));
                EXPECT_EQ(platform::DialogLog().size(), 1u);
            }
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << box.prompt.toStdString();
            for (const QString& saved : { path, fromWindow }) {
                Natal(Moscow());
                const Driven read = Open(saved);
                EXPECT_TRUE(read.ok()) << saved.toStdString();
                EXPECT_NEAR(core::Chart().JD, built, 1e-9) << saved.toStdString();
            }
        }
        CloseDialogs();
        Natal(Moscow());
    }
}

// Keys typed into a field over what it holds, as the keyboard types them.
void KeyIn(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

void KeyIn(QComboBox* list, const QString& text)
{
    KeyIn(list->lineEdit(), text);
}

// A day the program wrote past the calendar (one past the month's end, or 0) is a carry only in
// the month and year it was written in: a month or a year typed over it makes it a day as typed,
// which OK and "Сохранить" refuse alike, naming the day. Where nothing of its date is typed over,
// every carry the program writes on purpose is built, saved by "Сохранить" (before OK and from
// the chart window after it) and read back at its instant.
TEST_F(MomentCheckTest, ACarriedDayStandsOnlyInTheDateItWasWrittenIn)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::RegisterShellCommands();
    NewHoro& record = NewHoro::Instance();
    // A chart file read with "Открыть", or a Gemma file imported, then keys typed into the
    // new-chart dialog.
    auto chartFile = [this, &record](const char* day, const char* month, const char* year,
                         std::function<void()> typed = {}) {
        return [=, this, &record] {
            Open(WriteChart(
                { "Н", year, month, day, "12", "00", "55", "45", "37", "30", "3", "Москва" }));
            if (typed)
                typed();
            return OkOf(record);
        };
    };
    auto gemma = [this, &record](const char* day, const char* month, const char* year,
                     const char* time, std::function<void()> typed = {}) {
        return [=, this, &record] {
            Import(WriteGemma(
                { "Гемма", QStringLiteral("Год ") + year, QStringLiteral("Месяц ") + month,
                    QStringLiteral("День ") + day, QStringLiteral("Время ") + time + " ч",
                    "Пояс 3 E+", "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
            shell::ShowNewHoro();
            if (typed)
                typed();
            return OkOf(record);
        };
    };
    auto month = [&record](const char* text) {
        return [&record, text] { KeyIn(record.lstMonth, QString::fromLatin1(text)); };
    };
    auto year = [&record](const char* text) {
        return [&record, text] { KeyIn(record.lstYear, QString::fromLatin1(text)); };
    };
    // The lunation dialog's clock after a UT moment typed and zone 3 chosen: 31.12.2024 22:10 UT
    // shows as day 32, 1:10.
    auto lunation = [](std::function<void(SecondMomentDialog&)> typed = {}) {
        return [typed] {
            SecondMomentDialog& d = dialogs::Lunatio::Instance();
            TypeMoment(d, "31", "12", "2024", "22", "10");
            Choose(d.lstGr, " 3");
            EXPECT_EQ(Shown(d.Fields()), "32.12 1:10");
            if (typed)
                typed(d);
            return OkOf(d);
        };
    };
    struct Case {
        const char* what;
        std::function<Driven()> drive;
        Instant at; // where the chart stands
        const char* refusedDay = nullptr; // the day OK refuses, for a carry typed over
    };
    const Case cases[] = {
        { "chart file 32.01.2000, month 06 typed", chartFile("32", "01", "2000", month("06")), {},
            "32" },
        { "chart file 32.01.2023, month 02 typed", chartFile("32", "01", "2023", month("02")), {},
            "32" },
        { "chart file 30.02.2024, year 2023 typed", chartFile("30", "02", "2024", year("2023")), {},
            "30" },
        { "Gemma 31.10.1987 25.16, month 09 typed", gemma("31", "10", "1987", "25.16", month("09")),
            {}, "32" },
        { "Gemma 31.03.1987 25.30, month 04 typed", gemma("31", "03", "1987", "25.30", month("04")),
            {}, "32" },
        { "Gemma 29.02.2024 24.00, year 2023 typed",
            gemma("29", "02", "2024", "24.00", year("2023")), {}, "30" },
        { "a return's day 32, year 2025 typed",
            lunation([](SecondMomentDialog& d) { KeyIn(d.lstYear, "2025"); }), {}, "32" },
        // What the program writes on purpose, nothing of its date typed over.
        { "chart file 32.01.2000", chartFile("32", "01", "2000"), { 2000, 2, 1, 12, 0, 3 } },
        { "chart file 32.01.2000, the hour typed",
            chartFile("32", "01", "2000", [&record] { KeyIn(record.lstHour, "10"); }),
            { 2000, 2, 1, 10, 0, 3 } },
        { "chart file 0.03.2024", chartFile("0", "03", "2024"), { 2024, 2, 29, 12, 0, 3 } },
        { "Gemma 31.03.1987 25.30", gemma("31", "03", "1987", "25.30"), { 1987, 4, 1, 1, 30, 3 } },
        { "Gemma 31.10.1987 25.16, the minutes typed",
            gemma("31", "10", "1987", "25.16", [&record] { KeyIn(record.lstMin, "20"); }),
            { 1987, 11, 1, 1, 20, 3 } },
        { "a composite's hour 25:30",
            [this, &record] {
                Natal(
                    { "А", "1985", "03", "09", "13", "00", "55", "45", "37", "30", "3", "Москва" });
                Compose(WriteChart({ "Б", "1983", "07", "21", "14", "00", "55", "45", "37", "30",
                    "3", "Москва" }));
                EXPECT_EQ(Shown(record.Fields()), "14.5 25:30");
                return OkOf(record);
            },
            { 1984, 5, 14, 22, 30 } },
        { "a return's day 32 after a change of zone", lunation(), { 2024, 12, 31, 22, 10 } },
    };
    const QString path = AppFile(QStringLiteral("saved.vlm"));
    const QString fromWindow = AppFile(QStringLiteral("window.vlm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QFile::remove(fromWindow);
        platform::ClearMsgBoxLog();
        const Driven d = c.drive();
        // "Сохранить" before OK, where the dialog has it: the new-chart dialog.
        const bool saves = d.fields == &record;
        const bool asked = saves && SaveWithTheButton(path);
        const std::size_t saveBoxes = platform::MsgBoxLog().size();
        const double before = core::Chart().JD;
        const int built = opened_;
        const bool ok = d.ok();
        if (c.refusedDay) {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(asked);
            EXPECT_EQ(opened_, built);
            EXPECT_EQ(core::Chart().JD, before);
            EXPECT_EQ(platform::MsgBoxLog().size(), saves ? 2u : 1u);
            const QString said
                = "Поле «День»: в этом месяце нет дня " + QString::fromLatin1(c.refusedDay) + ".";
            for (const auto& box : platform::MsgBoxLog())
                EXPECT_EQ(box.prompt, said);
        } else {
            EXPECT_TRUE(ok);
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << box.prompt.toStdString();
            EXPECT_EQ(opened_, built + 1);
            EXPECT_NEAR(core::Chart().JD, JDOf(c.at), 1e-7);
            if (saves) {
                EXPECT_TRUE(asked);
                EXPECT_EQ(saveBoxes, 0u);
                // A chart window's "Сохранить": its activation writes its record back, then the
                // command runs.
                record.SetFields(record.Fields());
                {
                    platform::ScopedDialogResponder files([fromWindow](const DialogRequest&) {
                        return DialogAnswer { true, fromWindow, 0 };
                    });
                    shell::RunCommand(QString::fromLatin1(shell::cmd::kWriteChartFile));
                }
                for (const auto& box : platform::MsgBoxLog())
                    ADD_FAILURE() << box.prompt.toStdString();
                for (const QString& saved : { path, fromWindow }) {
                    Natal(Moscow());
                    EXPECT_TRUE(Open(saved).ok()) << saved.toStdString();
                    EXPECT_NEAR(core::Chart().JD, JDOf(c.at), 1e-7) << saved.toStdString();
                }
            }
        }
        CloseDialogs();
        Natal(Moscow());
    }
}

// Whatever is typed over a record the program wrote with a carried day, OK, "Сохранить" and
// reading the saved file agree: a record OK builds is saved and read back to the same Julian day,
// one OK refuses is refused by "Сохранить" in the same words. VELMAR_RANDOM_CHARTS sets the number
// of runs, VELMAR_RANDOM_SEED the start.
TEST_F(MomentCheckTest, EveryRecordOkBuildsIsSavedAndReadBackToTheSameDay)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::RegisterShellCommands();
    int count = 40;
    if (const char* n = std::getenv("VELMAR_RANDOM_CHARTS"))
        count = std::atoi(n);
    unsigned seed = 63;
    if (const char* n = std::getenv("VELMAR_RANDOM_SEED"))
        seed = static_cast<unsigned>(std::strtoul(n, nullptr, 10));
    std::mt19937 rng(seed);
    auto pick
        = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    auto two = [](int n) { return QString::asprintf("%02d", n); };
    const QString path = AppFile(QStringLiteral("saved.vlm"));
    NewHoro& record = NewHoro::Instance();
    int built = 0;
    for (int n = 0; n < count; ++n) {
        const int year = pick(1900, 2100);
        const int month = pick(1, 12);
        const int last = QDate(year, month, 1).daysInMonth();
        // The carried starts: a chart file with day 0 or one past the month's end, or a Gemma
        // file whose hour of 24 and more carries its month's last day.
        std::string what;
        switch (pick(0, 2)) {
        case 0:
        case 1: {
            const int day = pick(0, 1) ? last + 1 : 0;
            Open(WriteChart({ "Н", QString::number(year), two(month), QString::number(day),
                two(pick(0, 23)), two(pick(0, 59)), "55", "45", "37", "30", "3", "Москва" }));
            what = "chart file " + std::to_string(day);
            break;
        }
        default:
            Import(WriteGemma({ "Гемма", "Год " + QString::number(year), "Месяц " + two(month),
                "День " + two(last), "Время " + two(pick(24, 29)) + "." + two(pick(0, 59)) + " ч",
                "Пояс 3 E+", "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
            shell::ShowNewHoro();
            what = "Gemma " + std::to_string(last);
        }
        what += "." + std::to_string(month) + "." + std::to_string(year);
        // One to three fields typed over.
        for (int k = pick(1, 3); k > 0; --k) {
            QString typed;
            switch (pick(0, 4)) {
            case 0:
                KeyIn(record.lstDay, typed = QString::number(pick(0, 32)));
                what += ", day ";
                break;
            case 1:
                KeyIn(record.lstMonth, typed = two(pick(1, 12)));
                what += ", month ";
                break;
            case 2:
                KeyIn(record.lstYear, typed = QString::number(pick(1900, 2100)));
                what += ", year ";
                break;
            case 3:
                KeyIn(record.lstHour, typed = QString::number(pick(0, 24)));
                what += ", hour ";
                break;
            default:
                KeyIn(record.lstMin, typed = two(pick(0, 59)));
                what += ", minutes ";
            }
            what += typed.toStdString();
        }
        SCOPED_TRACE(what);
        platform::ClearMsgBoxLog();
        QFile::remove(path);
        const bool saved = SaveWithTheButton(path);
        const QStringList saveSaid = [] {
            QStringList said;
            for (const auto& box : platform::MsgBoxLog())
                said << box.prompt;
            return said;
        }();
        platform::ClearMsgBoxLog();
        const bool ok = record.btnOK_Click();
        EXPECT_EQ(saved, ok);
        if (!ok) {
            ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
            EXPECT_EQ(saveSaid, QStringList(platform::MsgBoxLog()[0].prompt));
        } else {
            ++built;
            EXPECT_TRUE(saveSaid.isEmpty()) << saveSaid.join('\n').toStdString();
            const double jd = core::Chart().JD;
            Natal(Moscow());
            EXPECT_TRUE(Open(path).ok());
            EXPECT_NEAR(core::Chart().JD, jd, 1e-9);
        }
        for (const auto& box : platform::MsgBoxLog())
            if (ok)
                ADD_FAILURE() << box.prompt.toStdString();
        CloseDialogs();
        Natal(Moscow());
    }
    // A run of any length reaches both outcomes.
    if (count >= 20) {
        EXPECT_GT(built, 0);
        EXPECT_LT(built, count);
    }
}

// A return dialog's clock fields show the found moment in the zone the zone field holds, whatever
// the order of the search, the zone, the town and the keys: OK builds the chart at the instant
// the search found, also with day 0 or 32, an hour of 24 and the half-hour zone on the way.
TEST_F(MomentCheckTest, ReturnsAreBuiltAtTheFoundInstantInAnyZoneAndOrder)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::RegisterShellCommands();
    databases::RegisterTownEdit();
    Natal({ "В", "1988", "05", "01", "05", "30", "43", "07", "131", "54", "10", "Владивосток" });
    // The town base holds one town in the zone; its button and "<<<" hand it over.
    const auto takeTown = [this](SecondMomentDialog& d, const QString& zone) { TakeTown(d, zone); };
    using Step = std::function<void(SecondMomentDialog&, const QString& zone)>;
    const Step none = [](SecondMomentDialog&, const QString&) {};
    const Step typed = [](SecondMomentDialog& d, const QString& zone) { Type(d.lstGr, zone); };
    const Step chosen = [](SecondMomentDialog& d, const QString& zone) {
        Choose(d.lstGr, platform::NumberText(platform::TextValue(zone)));
    };
    struct Way {
        const char* what;
        Step before, after; // around the search
    };
    const Way ways[] = {
        { "typed key by key after the search", none, typed },
        { "chosen from the list after the search", none, chosen },
        { "chosen before the search", chosen, none },
        // The half-hour zone and back: 5.5 then 3, 3 then 5.5.
        { "changed from another zone after the search", none,
            [&](SecondMomentDialog& d, const QString& zone) {
                chosen(d, zone == "5.5" ? "3" : "5.5");
                typed(d, zone);
            } },
        { "changed from another zone before the search",
            [&](SecondMomentDialog& d, const QString& zone) {
                typed(d, zone == "-10" ? "12" : "-10");
                typed(d, zone);
            },
            none },
        { "taken from a town after the search", none, takeTown },
        { "taken from a town before the search", takeTown, none },
        // Slips on the way that leave no zone for a key or two ("100", "25", "99" beyond 24): the
        // clock moves from the moment it showed before them.
        { "typed with a digit too many after the search, then Backspace", none,
            [&](SecondMomentDialog& d, const QString& zone) {
                typed(d, zone + "0");
                QTest::keyClick(d.lstGr->lineEdit(), Qt::Key_Backspace);
            } },
        { "typed over 25 after the search", none,
            [&](SecondMomentDialog& d, const QString& zone) {
                typed(d, "25");
                typed(d, zone);
            } },
        { "typed over 99 after the search", none,
            [&](SecondMomentDialog& d, const QString& zone) {
                typed(d, "99");
                typed(d, zone);
            } },
    };
    struct Dialog {
        const char* name;
        std::function<SecondMomentDialog&()> open;
    };
    const Dialog returns[] = {
        { "solar",
            []() -> SecondMomentDialog& {
                dialogs::Solar::ShowDialog();
                dialogs::Solar& d = dialogs::Solar::Instance();
                Type(d.lstYear, "2025");
                return d;
            } },
        { "lunar",
            []() -> SecondMomentDialog& {
                dialogs::Lunar::ShowDialog();
                dialogs::Lunar& d = dialogs::Lunar::Instance();
                TypeMoment(d, "15", "03", "2025", "12", "00");
                return d;
            } },
        { "lunation",
            []() -> SecondMomentDialog& {
                dialogs::Lunatio::ShowDialog();
                dialogs::Lunatio& d = dialogs::Lunatio::Instance();
                TypeMoment(d, "15", "03", "2025", "12", "00");
                return d;
            } },
    };
    const char* const zones[] = { "3", "-5", "5.5", "10", "-10", "12" };
    int n = 0;
    for (const Way& way : ways) {
        for (const char* zone : zones) {
            const Dialog& dialog = returns[n++ % std::size(returns)];
            const std::string what = std::string(dialog.name) + ", zone " + zone + " " + way.what;
            platform::ClearMsgBoxLog();
            SecondMomentDialog& d = dialog.open();
            way.before(d, QString::fromLatin1(zone));
            ASSERT_TRUE(d.btnTime_Click()) << what;
            const core::ChartState& s = core::Chart();
            const double found
                = core::MomentJD(s.CalYear, s.CalMonth, s.CalDay, s.CalHour, s.CalMin, 0);
            way.after(d, QString::fromLatin1(zone));
            EXPECT_EQ(platform::TextValue(d.lstGr->currentText()), platform::TextValue(zone))
                << what;
            const int built = opened_;
            EXPECT_TRUE(d.btnOK_Click()) << what << ", fields " << Shown(d.Fields()).toStdString();
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << what << ": " << box.prompt.toStdString();
            EXPECT_EQ(opened_, built + 1) << what;
            EXPECT_NEAR(core::Chart().JD, found, 1e-7)
                << what << ": " << (core::Chart().JD - found) * 24 << " hours away";
            CloseDialogs();
            Natal({ "В", "1988", "05", "01", "05", "30", "43", "07", "131", "54", "10",
                "Владивосток" });
        }
    }
}

// Types a whole record into a dialog as a user would: the zone first (a return dialog's zone
// handler moves the clock fields it finds), then the place, the date and the time. A dialog
// without a field leaves that value out.
void TypeRecord(shell::ChartFieldControls& d, const ChartFields& f)
{
    if (d.lstGr)
        Type(d.lstGr, f.zone);
    if (d.txtTown)
        Type(d.txtTown, f.town);
    for (auto [field, text] : { std::pair { d.lstLatDeg, f.latDeg }, { d.lstLatMin, f.latMin },
             { d.lstLonDeg, f.lonDeg }, { d.lstLonMin, f.lonMin } }) {
        if (field)
            Type(field, text);
    }
    Type(d.lstDay, f.day);
    Type(d.lstMonth, f.month);
    Type(d.lstYear, f.year);
    if (d.lstHour) {
        Type(d.lstHour, f.hour);
        Type(d.lstMin, f.minute);
    }
}

// The date and time fields of a dialog that has no place, as the record controls see them.
template <class D> shell::ChartFieldControls DateTimeOf(D& d)
{
    shell::ChartFieldControls c;
    c.lstYear = d.lstYear;
    c.lstMonth = d.lstMonth;
    c.lstDay = d.lstDay;
    if constexpr (requires(D & x) { x.lstHour; }) {
        c.lstHour = d.lstHour;
        c.lstMin = d.lstMin;
    }
    return c;
}

// Every dialog that builds a chart refuses a field that is no moment or no place, naming it,
// and changes nothing: the chart state, the windows, the status panels and the fields stay.
TEST_F(MomentCheckTest, EveryChartDialogRefusesInputThatIsNoMomentOrPlace)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const ChartFields good
        = { "Петров", "2026", "03", "15", "12", "30", "55", "45", "37", "30", "3", "Москва" };
    struct Fault {
        const char* what;
        std::function<void(ChartFields&)> change;
        const char* field;
        bool placed; // only dialogs with place and zone fields have it
        bool timed; // only dialogs with a clock time have it
        bool stored = false; // a chart file may hold it: read from one, it is built
        bool carriedMinutes = false; // a return dialog's minute handler carries it into the hour
    };
    const Fault faults[] = {
        { "year 20z6", [](ChartFields& f) { f.year = "20z6"; }, "«Год»", false, false },
        { "year abcd", [](ChartFields& f) { f.year = "abcd"; }, "«Год»", false, false },
        { "31 February", [](ChartFields& f) { f.day = "31", f.month = "02"; }, "«День»", false,
            false },
        // The composite's hours run from -24 to under 48; a chart file holds no others.
        { "hour 27", [](ChartFields& f) { f.hour = "27"; }, "«ЧЧ»", false, true, true },
        { "hour 99", [](ChartFields& f) { f.hour = "99"; }, "«ЧЧ»", false, true },
        { "hour -30", [](ChartFields& f) { f.hour = "-30"; }, "«ЧЧ»", false, true },
        { "minute 60", [](ChartFields& f) { f.minute = "60"; }, "«ММ»", false, true, false, true },
        { "latitude 55, minutes 99", [](ChartFields& f) { f.latMin = "99"; }, "«Широта, Мин»", true,
            false },
        { "latitude minutes 60", [](ChartFields& f) { f.latMin = "60"; }, "«Широта, Мин»", true,
            false },
        { "latitude 90° 30'", [](ChartFields& f) { f.latDeg = "90", f.latMin = "30"; }, "«Широта»",
            true, false },
        { "longitude minutes 60", [](ChartFields& f) { f.lonMin = "60"; }, "«Долгота, Мин»", true,
            false },
        { "zone 99999999999", [](ChartFields& f) { f.zone = "99999999999"; }, "«Часовой пояс»",
            true, false },
        { "zone -24.5", [](ChartFields& f) { f.zone = "-24.5"; }, "«Часовой пояс»", true, false },
    };
    // How each dialog takes the input: typed, or read from a chart file as chart B or as the
    // partner; the OK that would build the chart.
    struct Form {
        const char* name;
        bool placed, timed;
        std::function<Driven(const ChartFields&)> enter;
        bool fromFile = false;
        bool carriesMinutes = false; // the return dialogs' minute handler
    };
    auto typed = [](auto open) {
        return [open](const ChartFields& f) {
            auto& d = open();
            TypeRecord(d, f);
            return OkOf(d);
        };
    };
    auto moved = [](auto open) {
        return [open](const ChartFields& f) {
            auto& d = open();
            shell::ChartFieldControls c = DateTimeOf(d);
            TypeRecord(c, f);
            return Driven { nullptr, [&d] { return d.btnOK_Click(); } };
        };
    };
    const Form forms[] = {
        { "NewHoro", true, true, typed([]() -> NewHoro& { return NewHoro::Instance(); }) },
        { "Transit", true, true,
            typed([]() -> dialogs::Transit& { return dialogs::Transit::Instance(); }) },
        { "Solar", true, true,
            typed([]() -> dialogs::Solar& { return dialogs::Solar::Instance(); }), false, true },
        { "Lunar", true, true,
            typed([]() -> dialogs::Lunar& { return dialogs::Lunar::Instance(); }), false, true },
        { "Lunatio", true, true,
            typed([]() -> dialogs::Lunatio& { return dialogs::Lunatio::Instance(); }), false,
            true },
        { "Synastry", true, true,
            [this](const ChartFields& f) {
                const QString path = WriteChart(f);
                platform::ScopedDialogResponder files([path](const DialogRequest&) {
                    return DialogAnswer { true, path, 0 };
                });
                shell::RunCommand(QStringLiteral("Synastry"));
                dialogs::Synastry::Instance().btnFile_Click();
                return OkOf(dialogs::Transit::Instance());
            },
            true },
        { "Composit", true, true,
            [this](const ChartFields& f) {
                const QString path = WriteChart(f);
                // The composite is refused as chart B is read: there is no OK after it.
                return Driven { nullptr, [this, path] {
                                   Compose(path);
                                   return !dialogs::Composit::Loaded();
                               } };
            },
            true },
        // Chart A of a composite is the record as the user typed it into the new-chart dialog.
        { "Composit, chart A typed", true, true,
            [this](const ChartFields& f) {
                TypeRecord(NewHoro::Instance(), f);
                const QString path = WriteChart(Moscow());
                return Driven { &NewHoro::Instance(), [this, path] {
                                   Compose(path);
                                   return !dialogs::Composit::Loaded();
                               } };
            } },
        { "Chorar", false, false,
            [](const ChartFields& f) {
                dialogs::Chorar& d = dialogs::Chorar::Instance();
                shell::ChartFieldControls c = DateTimeOf(d);
                TypeRecord(c, f);
                return Driven { nullptr, [&d] { return d.btnOK_Click(); } };
            } },
        { "Progress", false, true, moved([]() -> dialogs::Progress& {
             return platform::Forms::DefaultInstance<dialogs::Progress>();
         }) },
        { "Prefect", false, true, moved([]() -> dialogs::Prefect& {
             return platform::Forms::DefaultInstance<dialogs::Prefect>();
         }) },
        { "SutDir", false, true, moved([]() -> dialogs::SutDir& {
             return platform::Forms::DefaultInstance<dialogs::SutDir>();
         }) },
    };
    for (const Form& form : forms) {
        for (const Fault& fault : faults) {
            if ((fault.placed && !form.placed) || (fault.timed && !form.timed))
                continue;
            const std::string what = std::string(form.name) + ", " + fault.what;
            platform::ClearMsgBoxLog();
            ChartFields f = good;
            fault.change(f);
            const ChartFields record = NewHoro::Instance().Fields();
            const QString caption = NewHoro::Instance().windowTitle();
            const Driven d = form.enter(f);
            const ChartFields shown = d.fields ? d.fields->Fields() : ChartFields {};
            const core::ChartState before = core::Chart();
            const QString panel1 = shell::MainWindow().Panel(1);
            const QString panel2 = shell::MainWindow().Panel(2);
            const int built = opened_;
            const bool builds
                = (form.fromFile && fault.stored) || (form.carriesMinutes && fault.carriedMinutes);
            EXPECT_EQ(d.ok(), builds) << what;
            if (builds) {
                for (const auto& box : platform::MsgBoxLog())
                    ADD_FAILURE() << what << ": " << box.prompt.toStdString();
            } else {
                EXPECT_EQ(platform::MsgBoxLog().size(), 1u) << what;
                for (const auto& box : platform::MsgBoxLog())
                    EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(fault.field)))
                        << what << ": " << box.prompt.toStdString();
                EXPECT_EQ(core::Chart().JD, before.JD) << what;
                EXPECT_EQ(core::Chart().Asc, before.Asc) << what;
                EXPECT_EQ(core::Chart().Sun, before.Sun) << what;
                EXPECT_EQ(opened_, built) << what;
                EXPECT_EQ(shell::MainWindow().Panel(1), panel1) << what;
                EXPECT_EQ(shell::MainWindow().Panel(2), panel2) << what;
                if (d.fields) {
                    EXPECT_EQ(d.fields->Fields(), shown) << what;
                }
                if (std::string(form.name) == "Composit") {
                    EXPECT_EQ(NewHoro::Instance().Fields(), record) << what;
                    EXPECT_FALSE(NewHoro::Instance().isVisible()) << what;
                    EXPECT_EQ(NewHoro::Instance().windowTitle(), caption) << what;
                }
            }
            CloseDialogs();
            Natal(Moscow());
        }
    }

    // The lunar and lunation searches read the chosen date: one that is no moment is refused
    // before the search, and the fields stay as typed. The solar search reads the year only.
    struct Search {
        const char* what;
        std::function<SecondMomentDialog&()> open;
        std::function<void(SecondMomentDialog&)> type;
        const char* field;
    };
    const Search searches[] = {
        { "Lunar, 31 February", []() -> SecondMomentDialog& { return dialogs::Lunar::Instance(); },
            [](SecondMomentDialog& d) { TypeMoment(d, "31", "02", "2026", "10", "00"); },
            "«День»" },
        { "Lunatio, year 20x6",
            []() -> SecondMomentDialog& { return dialogs::Lunatio::Instance(); },
            [](SecondMomentDialog& d) { Type(d.lstYear, "20x6"); }, "«Год»" },
        { "Lunatio, 24:30", []() -> SecondMomentDialog& { return dialogs::Lunatio::Instance(); },
            [](SecondMomentDialog& d) { TypeMoment(d, "5", "05", "2026", "24", "30"); }, "«ЧЧ»" },
        { "Solar, year 20x6", []() -> SecondMomentDialog& { return dialogs::Solar::Instance(); },
            [](SecondMomentDialog& d) { Type(d.lstYear, "20x6"); }, "«Год»" },
    };
    for (const Search& c : searches) {
        platform::ClearMsgBoxLog();
        SecondMomentDialog& d = c.open();
        c.type(d);
        const ChartFields asTyped = d.Fields();
        EXPECT_FALSE(d.btnTime_Click()) << c.what;
        EXPECT_EQ(platform::MsgBoxLog().size(), 1u) << c.what;
        for (const auto& box : platform::MsgBoxLog())
            EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(c.field)))
                << c.what << ": " << box.prompt.toStdString();
        EXPECT_EQ(d.Fields(), asTyped) << c.what;
        CloseDialogs();
    }
}

// The polar rule judges the latitude a chart is built with: a latitude typed by mistake and
// corrected before OK leaves no trace, one built with switches the houses for good, and one the
// program writes (a chart file, a town) switches them when its chart is built.
TEST_F(MomentCheckTest, PolarRuleJudgesTheLatitudeTheChartIsBuiltWith)
{
    shell::Options& options = shell::Options::Instance();
    options.SetHome(1);
    NewHoro& d = NewHoro::Instance();
    d.show();
    Type(d.lstLatDeg, "70");
    Type(d.lstLatDeg, "55");
    ASSERT_TRUE(d.btnOK_Click());
    EXPECT_EQ(options.HouseCodeText(), "1");
    EXPECT_TRUE(options.HouseOptionEnabled(1));

    d.show();
    Type(d.lstLatDeg, "70");
    ASSERT_TRUE(d.btnOK_Click());
    EXPECT_EQ(options.HouseCodeText(), "15");
    EXPECT_FALSE(options.HouseOptionEnabled(1));
    // Back at 55 the options come back; the equal houses from the MC stay chosen.
    d.show();
    Type(d.lstLatDeg, "55");
    ASSERT_TRUE(d.btnOK_Click());
    EXPECT_EQ(options.HouseCodeText(), "15");
    EXPECT_TRUE(options.HouseOptionEnabled(1));

    options.SetHome(1);
    ChartFields polar = Moscow();
    polar.latDeg = "70";
    d.SetFields(polar);
    EXPECT_EQ(options.HouseCodeText(), "1");
    ASSERT_TRUE(d.btnOK_Click());
    EXPECT_EQ(options.HouseCodeText(), "15");
}

// A polar rule switches the houses only with the chart it is built for: a latitude typed and then
// cancelled, refused at OK or built into a chart that fails (a year beyond the planetary theory,
// a chart window that cannot be made) leaves the user's house system and options as they were.
TEST_F(MomentCheckTest, PolarRulesLeaveNoTraceWithoutAChart)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    shell::Options& options = shell::Options::Instance();
    static constexpr int kCodes[] = { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 20, 30 };
    const auto enabled = [&options] {
        std::vector<bool> on;
        for (int code : kCodes)
            on.push_back(options.HouseOptionEnabled(code));
        return on;
    };
    const auto failingWindow = [] { throw core::CalcError("окно не построено"); };
    struct Dialog {
        const char* name;
        std::function<shell::ChartFieldControls&()> open;
        std::function<bool()> ok;
        std::function<void()> cancel;
        shell::ChartKind kind;
    };
    const Dialog forms[] = {
        { "new chart",
            []() -> shell::ChartFieldControls& {
                shell::ShowNewHoro();
                return NewHoro::Instance();
            },
            [] { return NewHoro::Instance().btnOK_Click(); },
            [] { NewHoro::Instance().btnCancel_Click(); }, shell::ChartKind::Natal },
        { "transit",
            []() -> shell::ChartFieldControls& {
                dialogs::Transit::ShowDialog();
                return dialogs::Transit::Instance();
            },
            [] { return dialogs::Transit::Instance().btnOK_Click(); },
            [] { dialogs::Transit::Instance().btnCancel_Click(); }, shell::ChartKind::Second },
    };
    struct End {
        const char* what;
        std::function<void(shell::ChartFieldControls&)> before; // what else the user types
        bool cancel = false;
        bool failingWindow = false;
    };
    const End ends[] = {
        { "Cancel", [](shell::ChartFieldControls&) {}, true },
        { "OK refused for the latitude minutes",
            [](shell::ChartFieldControls& d) { Type(d.lstLatMin, "99"); } },
        { "OK refused for the year",
            [](shell::ChartFieldControls& d) { Type(d.lstYear, "20x6"); } },
        { "OK failing in year 5800",
            [](shell::ChartFieldControls& d) { Type(d.lstYear, "5800"); } },
        { "OK whose chart window fails", [](shell::ChartFieldControls&) {}, false, true },
    };
    // Where the user stands when the dialog opens: a house system of their own with every option
    // open, or the state a polar natal chart left (equal houses from the MC, eight options shut).
    struct Start {
        const char* what;
        std::function<void()> make;
        const char* code;
    };
    const Start starts[] = {
        { "Porphyry chosen", [&options] { options.SetHome(3); }, "3" },
        { "after a polar natal chart",
            [this] {
                ChartFields polar = Moscow();
                polar.latDeg = "70";
                Natal(polar);
            },
            "15" },
    };
    for (const Start& start : starts) {
        for (const Dialog& form : forms) {
            for (const End& end : ends) {
                // The transit dialog's rule chose Placidus for any latitude short of the polar
                // circle.
                for (const char* latitude : { "70", "-67", "55" }) {
                    const std::string what = std::string(start.what) + ", " + form.name
                        + ", latitude " + latitude + ", " + end.what;
                    platform::ClearMsgBoxLog();
                    start.make();
                    const std::vector<bool> before = enabled();
                    const double jd = core::Chart().JD;
                    if (end.failingWindow)
                        shell::RegisterChartWindow(form.kind, shell::kWheel, failingWindow);
                    shell::ChartFieldControls& d = form.open();
                    Type(d.lstLatDeg, QString::fromLatin1(latitude));
                    end.before(d);
                    if (end.cancel)
                        form.cancel();
                    else
                        EXPECT_FALSE(form.ok()) << what;
                    EXPECT_EQ(options.HouseCodeText(), start.code) << what;
                    EXPECT_TRUE(options.HouseOptionChecked(QString::fromLatin1(start.code).toInt()))
                        << what;
                    EXPECT_EQ(enabled(), before) << what;
                    EXPECT_EQ(core::Chart().JD, jd) << what;
                    EXPECT_EQ(platform::MsgBoxLog().size(), end.cancel ? 0u : 1u) << what;
                    shell::RegisterChartWindow(form.kind, shell::kWheel, [this] { ++opened_; });
                    CloseDialogs();
                    Natal(Moscow());
                }
            }
        }
    }
}

// A calendar moment near midnight or at the end of a month or a year, in a zone east or west
// with the half and three-quarter hours some zones have.
struct RandomMoment {
    Instant at;

    explicit RandomMoment(std::mt19937& rng, int fromYear = 1900, int toYear = 2060)
    {
        auto pick = [&rng](int from, int to) {
            return std::uniform_int_distribution<int>(from, to)(rng);
        };
        static constexpr double kZones[] = { -12, -11, -10, -9.5, -9, -8, -7, -6, -5, -4, -3.5, -3,
            -2, -1, 0, 1, 2, 3, 3.5, 4, 4.5, 5, 5.5, 5.75, 6, 6.5, 7, 8, 9, 9.5, 10, 10.5, 11, 12 };
        at.year = pick(fromYear, toYear);
        at.month = pick(0, 3) == 0 ? 12 : pick(1, 12);
        const int last = QDate(at.year, at.month, 1).daysInMonth();
        const int days[] = { 1, 2, last - 1, last, pick(1, last) };
        at.day = days[pick(0, 4)];
        const int hours[] = { 0, 1, 22, 23, pick(0, 23) };
        at.hour = hours[pick(0, 4)];
        at.minute = pick(0, 59);
        at.zone = kZones[pick(0, static_cast<int>(std::size(kZones)) - 1)];
    }

    // The record of this moment at Moscow's place, each field as the dialogs' lists write it.
    ChartFields Record(const QString& name) const
    {
        auto two = [](int n) { return QString::asprintf("%02d", n); };
        return { name, QString::number(at.year), two(at.month), two(at.day), two(at.hour),
            two(at.minute), "55", "45", "37", "30", platform::NumberText(at.zone), "Москва" };
    }
};

// Julian day of the moment a return dialog's fields name, read as universal time.
double FieldsJD(const ChartFields& f)
{
    auto v = [](const QString& t) { return platform::TextValue(t); };
    return core::MomentJD(v(f.year), v(f.month), v(f.day), v(f.hour), v(f.minute), 0);
}

// A random run of every derived chart through its dialog, with moments near midnight and at the
// ends of months and years, zones east and west: each chart stands at the instant its steps name
// and none is refused. VELMAR_RANDOM_CHARTS sets the number of cases of each kind,
// VELMAR_RANDOM_SEED the start of the run.
TEST_F(MomentCheckTest, RandomDerivedChartsAreBuiltWhereTheirStepsPutThem)
{
    platform::ScopedMsgBoxResponder answer(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    int count = 12;
    if (const char* n = std::getenv("VELMAR_RANDOM_CHARTS"))
        count = std::atoi(n);
    unsigned seed = 47;
    if (const char* n = std::getenv("VELMAR_RANDOM_SEED"))
        seed = static_cast<unsigned>(std::strtoul(n, nullptr, 10));
    std::mt19937 rng(seed);
    auto pick
        = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    // A return dialog after its search: the zone chosen once or a few times, then OK. Each
    // change moves the clock to the found moment in the new zone, so the chart stands at the
    // found moment.
    auto zonesAndOk = [&](SecondMomentDialog& d, double& expected) {
        expected = FieldsJD(d.Fields());
        const int changes = pick(0, 3) == 0 ? pick(2, 3) : 1;
        for (int k = 0; k < changes; ++k)
            Choose(d.lstGr, platform::NumberText(RandomMoment(rng).at.zone));
        return d.btnOK_Click();
    };
    auto returnOf = [&](auto open, bool chosenDate) {
        return [&, open, chosenDate](double& expected) {
            const RandomMoment birth(rng);
            Natal(birth.Record("Натал"));
            SecondMomentDialog& d = open();
            const RandomMoment chosen(rng, birth.at.year, birth.at.year + 80);
            if (chosenDate) {
                const ChartFields f = chosen.Record({});
                TypeMoment(d, f.day, f.month, f.year, f.hour, f.minute);
            } else {
                Type(d.lstYear, QString::number(chosen.at.year));
            }
            EXPECT_TRUE(d.btnTime_Click());
            return zonesAndOk(d, expected);
        };
    };
    auto movedOf = [&](auto open) {
        return [&, open](double& expected) {
            const RandomMoment birth(rng);
            Natal(birth.Record("Натал"));
            auto& d = open();
            const RandomMoment target(rng, birth.at.year - 10, birth.at.year + 90);
            shell::ChartFieldControls c = DateTimeOf(d);
            TypeRecord(c, target.Record({}));
            Instant at = target.at;
            at.zone = birth.at.zone;
            expected = JDOf(at);
            return d.btnOK_Click();
        };
    };
    struct Kind {
        const char* name;
        std::function<bool(double& expected)> build;
        // How far the chart may stand from expected: the composite's mean moment is cut to the
        // minute, which either side of a whole minute may fall to the minute before.
        double tolerance = 1e-7;
    };
    const Kind kinds[] = {
        { "natal",
            [&](double& expected) {
                const RandomMoment m(rng);
                NewHoro& d = NewHoro::Instance();
                TypeRecord(d, m.Record("Натал"));
                expected = JDOf(m.at);
                return d.btnOK_Click();
            } },
        { "transit",
            [&](double& expected) {
                const RandomMoment m(rng);
                dialogs::Transit& d = dialogs::Transit::Instance();
                TypeRecord(d, m.Record({}));
                expected = JDOf(m.at);
                return d.btnOK_Click();
            } },
        { "solar",
            returnOf([]() -> SecondMomentDialog& { return dialogs::Solar::Instance(); }, false) },
        { "lunar",
            returnOf([]() -> SecondMomentDialog& { return dialogs::Lunar::Instance(); }, true) },
        { "lunation",
            returnOf([]() -> SecondMomentDialog& { return dialogs::Lunatio::Instance(); }, true) },
        { "synastry",
            [&](double& expected) {
                const RandomMoment m(rng);
                const QString path = WriteChart(m.Record("Партнёр"));
                platform::ScopedDialogResponder files([path](const DialogRequest&) {
                    return DialogAnswer { true, path, 0 };
                });
                shell::RunCommand(QStringLiteral("Synastry"));
                dialogs::Synastry::Instance().btnFile_Click();
                expected = JDOf(m.at);
                return dialogs::Transit::Instance().btnOK_Click();
            } },
        { "composite",
            [&](double& expected) {
                const RandomMoment a(rng);
                const RandomMoment b(rng);
                Natal(a.Record("А"));
                Compose(WriteChart(b.Record("Б")));
                // The mean moment, cut to the minute.
                expected = (JDOf(a.at) + JDOf(b.at)) / 2 - 0.5 / 1440;
                return NewHoro::Instance().btnOK_Click();
            },
            0.5 / 1440 + 1e-7 },
        { "Gemma import",
            [&](double& expected) {
                // Gemma writes a time past midnight as 24 hours and more of the day before.
                const RandomMoment m(rng);
                const int hour = m.at.hour < 6 && pick(0, 1) ? m.at.hour + 24 : m.at.hour;
                const QDate date = QDate(m.at.year, m.at.month, m.at.day).addDays(hour / 24);
                const double zone = m.at.zone;
                Import(WriteGemma({ "Гемма", QString::asprintf("Год %04d", m.at.year),
                    QString::asprintf("Месяц %02d", m.at.month),
                    QString::asprintf("День %02d", m.at.day),
                    QString::asprintf("Время %2d.%02d ч", hour, m.at.minute),
                    "Пояс " + platform::NumberText(std::fabs(zone)).trimmed() + " E"
                        + (zone < 0        ? "-"
                                : zone > 0 ? "+"
                                           : "0"),
                    "Город Москва;", "Широта 55.45 N", "Долгота 37.30 E" }));
                expected
                    = JDOf({ date.year(), date.month(), date.day(), hour % 24, m.at.minute, zone });
                return NewHoro::Instance().btnOK_Click();
            } },
        { "progression", movedOf([]() -> dialogs::Progress& {
             return platform::Forms::DefaultInstance<dialogs::Progress>();
         }) },
        { "profection", movedOf([]() -> dialogs::Prefect& {
             return platform::Forms::DefaultInstance<dialogs::Prefect>();
         }) },
        { "direction", movedOf([]() -> dialogs::SutDir& {
             return platform::Forms::DefaultInstance<dialogs::SutDir>();
         }) },
        { "horary",
            [&](double& expected) {
                const RandomMoment m(rng);
                dialogs::Chorar& d = dialogs::Chorar::Instance();
                shell::ChartFieldControls c = DateTimeOf(d);
                TypeRecord(c, m.Record({}));
                expected = JDOf({ m.at.year, m.at.month, m.at.day, 12, 0 });
                return d.btnOK_Click();
            } },
    };
    for (const Kind& kind : kinds) {
        int refused = 0;
        for (int n = 0; n < count; ++n) {
            platform::ClearMsgBoxLog();
            const int built = opened_;
            double expected = 0;
            const bool ok = kind.build(expected);
            const std::string what = std::string(kind.name) + " #" + std::to_string(n);
            EXPECT_TRUE(ok) << what;
            for (const auto& box : platform::MsgBoxLog())
                ADD_FAILURE() << what << ": " << box.prompt.toStdString();
            refused += !ok;
            EXPECT_EQ(opened_, built + 1) << what;
            EXPECT_NEAR(core::Chart().JD, expected, kind.tolerance) << what;
            CloseDialogs();
        }
        EXPECT_EQ(refused, 0) << kind.name << ": " << count << " cases";
    }
}

} // namespace
