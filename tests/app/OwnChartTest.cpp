// Every command of a chart window works on that window's chart, and every dialog builds the chart
// it was asked for from, however the one record of the program was left before: the new-chart
// dialog cancelled, a synastry or composite hand-off from a file cancelled, a chart file read into
// the new-chart dialog and cancelled, the same dialog or one-instance window asked for from another
// chart window and left open, a return's search cancelled, another chart window taking the
// activation (and the record) while a dialog or window is open, a dialog brought back by the town
// base's "<<<" after its "Отмена", and the new-chart dialog left open with what the user typed,
// which no command may overwrite. Driven through the composed program's windows, menus and
// buttons; the house system is left alone by every path that builds no chart, and a house system
// the user picks after a polar latitude is the one the chart is built with and keeps.

#include "common/ComposedProgram.h"
#include "common/Fixture.h"
#include "common/TownHandOff.h"

#include "app/Composition.h"
#include "charts/wheel/CirChar2.h"
#include "charts/wheel/CirChar3.h"
#include "charts/wheel/CirChart.h"
#include "charts/wheel/CirHelio.h"
#include "core/ChartState.h"
#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"
#include "dialogs/Amsas.h"
#include "dialogs/ChartDialog.h"
#include "dialogs/Composit.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Solar.h"
#include "dialogs/Synastry.h"
#include "dialogs/Tema.h"
#include "dialogs/Transit.h"
#include "maps/FrmBlank.h"
#include "maps/MapTable.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/FlexGrid.h"
#include "platform/Forms.h"
#include "platform/MenuTable.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "shell/ChartFiles.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/OpenFile.h"
#include "shell/Options.h"
#include "shell/StarFile.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/MultSel.h"
#include "tables/aspects/TransAsp.h"
#include "tables/dignity/Status.h"
#include "tables/points/Equator.h"
#include "tables/points/StarList.h"
#include "tables/points/TocTab.h"
#include "tables/points/frmCosmos.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using shell::ChartFields;
using shell::NewHoro;

// A partner and a chart file beyond the polar circle: reading them must not choose the houses.
const ChartFields kPolarPartner { QStringLiteral("Сидоров"), "1990", "02", "03", "08", "00", "70",
    "00", "30", "00", "3", QStringLiteral("Полюс") };
// The partner the synastries, the composite and the comparison take from a chart file.
const ChartFields kPartner { QStringLiteral("Сидоров"), "1990", "02", "03", "08", "00", "55", "47",
    "49", "07", "3", QStringLiteral("Казань") };

// A moment typed into a dialog's five date and time fields.
struct Moment {
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    const char* minute;
};
const Moment kMarch2024 { "2024", "03", "10", "12", "00" };
const Moment kPartnerMoment { "1990", "02", "03", "08", "00" };
const Moment kMovedTarget { "2020", "06", "15", "12", "00" };

// The stages of a command at which a way may act: before it, with the dialog or window it opened
// just on the screen, and after that dialog's own step ("Момент", or the synastry's hand-off to
// the partner's dialog) or with the second window it opened.
constexpr unsigned kBefore = 1;
constexpr unsigned kOpened = 2;
constexpr unsigned kStepped = 4;

platform::ScopedDialogResponder Cancelling()
{
    return platform::ScopedDialogResponder(
        [](const platform::DialogRequest&) { return platform::DialogAnswer {}; });
}

using ::Type;

void Type(QComboBox* list, const QString& text)
{
    Type(list->lineEdit(), text);
}

// Day, month, year, hour and minute, in the order the user fills them.
template <class Dialog> void TypeMoment(Dialog& d, const Moment& m)
{
    Type(d.lstDay, QString::fromLatin1(m.day));
    Type(d.lstMonth, QString::fromLatin1(m.month));
    Type(d.lstYear, QString::fromLatin1(m.year));
    Type(d.lstHour, QString::fromLatin1(m.hour));
    Type(d.lstMin, QString::fromLatin1(m.minute));
}

QString FieldsText(const ChartFields& f)
{
    return QStringList { f.name, f.day + "." + f.month + "." + f.year, f.hour + ":" + f.minute,
        f.latDeg + "°" + f.latMin, f.lonDeg + "°" + f.lonMin, f.zone, f.town }
        .join(' ');
}

// The newest loaded window of a kind.
template <class T> T* Newest()
{
    T* found = nullptr;
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* window = qobject_cast<T*>(w))
            found = window;
    return found;
}

// A digest of the picture a window shows.
QString Digest(const charts::PictureWindow& window)
{
    const QImage& image = window.Surface()->Image();
    return QString::fromLatin1(QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5)
                                   .toHex());
}

QStringList GridTexts(const platform::FlexGrid& grid)
{
    QStringList texts;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(r, c);
    return texts;
}

QAction* ItemOf(const QWidget* window, const char* name)
{
    QAction* item = platform::MenuItem(window, QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
}

// What a command left behind that tells whose chart it worked on.
struct Outcome {
    QString title; // status panel 1 after the command
    QString caption; // the caption of the window it opened
    double jd = 0; // the chart state's Julian day
    double natalAsc = 0; // the natal ascendant a second-moment chart keeps
    double asc = 0; // the ascendant of the chart built
    ChartFields found; // a dialog's fields before its OK: a return's found moment, a composite
    QStringList lines; // a written chart file
    ChartFields kept; // the record the report prints
    QStringList cells; // the texts of the tables it opened, at opening and after their commands
    QString picture; // digests of the pictures it drew
    bool operator==(const Outcome&) const = default;
};

// What an OK built: the status title, the chart state's moment and rings.
Outcome BuiltBy(QAbstractButton* ok, const ChartFields& found = {})
{
    Outcome o;
    o.found = found;
    ok->click();
    Settle();
    o.title = shell::MainWindow().Panel(1);
    o.jd = core::Chart().JD;
    o.natalAsc = core::Chart().AscNat;
    o.asc = core::Chart().Asc;
    // The window the OK opened: what it is captioned and what it draws.
    if (const charts::PictureWindow* window = Newest<charts::PictureWindow>()) {
        o.caption = window->windowTitle();
        o.picture = Digest(*window);
    }
    return o;
}

std::string Differences(const Outcome& got, const Outcome& want)
{
    std::string out;
    const auto differ = [&out](const char* what, const QString& g, const QString& w) {
        if (g != w)
            out += std::string(what) + ": got «" + g.toStdString() + "», expected «"
                + w.toStdString() + "»\n";
    };
    const auto number = [](double v) { return QString::number(v, 'f', 6); };
    differ("title", got.title, want.title);
    differ("caption", got.caption, want.caption);
    differ("JD", number(got.jd), number(want.jd));
    differ("natal Asc", number(got.natalAsc), number(want.natalAsc));
    differ("Asc", number(got.asc), number(want.asc));
    differ("dialog fields", FieldsText(got.found), FieldsText(want.found));
    differ("file", got.lines.join(','), want.lines.join(','));
    differ("report record", FieldsText(got.kept), FieldsText(want.kept));
    differ("picture", got.picture, want.picture);
    if (got.cells.size() != want.cells.size())
        out += "cells: " + std::to_string(got.cells.size()) + " against "
            + std::to_string(want.cells.size()) + "\n";
    int shown = 0;
    for (qsizetype i = 0; i < std::min(got.cells.size(), want.cells.size()) && shown < 4; ++i) {
        if (got.cells[i] == want.cells[i])
            continue;
        ++shown;
        differ("cell", got.cells[i], want.cells[i]);
    }
    return out;
}

// What the command has on the screen when a way may act: the town button of its dialog (none
// when it has none) and the window it works in, which the user clicks to go on with it.
struct OnScreen {
    QPushButton* townButton = nullptr;
    QWidget* window = nullptr;
};
// Calls a way back at a stage of the command.
using Meanwhile = std::function<void(unsigned stage, const OnScreen&)>;

class OwnChartTest;

struct Command {
    const char* id; // the test's name
    const char* what;
    // The natal window's item that opens the dialog or one-instance window the command works in:
    // the other window may have asked for it first.
    const char* item = nullptr;
    unsigned stages = 0; // kOpened, kStepped: where the command waits with something on the screen
    unsigned townStages = 0; // where the dialog on the screen has a town button
    // Where the command reads a chart through the new-chart dialog later, so that what the user
    // typed there is not left alone by design.
    unsigned readsIntoNewChart = 0;
    std::function<Outcome(OwnChartTest&, charts::CirChart* own, const Meanwhile&)> run;
};

class OwnChartTest : public ComposedProgramTest {
public:
    using VelmarTest::AppFile;

    void SetUp() override
    {
        ComposedProgramTest::SetUp();
        ASSERT_TRUE(WriteChart(AppFile("polar-partner.vlm"), kPolarPartner));
        ASSERT_TRUE(WriteChart(AppFile("murmansk.vlm"), kMurmansk));
        ASSERT_TRUE(WriteChart(AppFile("partner.vlm"), kPartner));
        // Stars every 20°, each with an orb of 12°: every body and cusp has a star or two.
        QList<shell::StarRecord> stars;
        for (int k = 0; k < 18; ++k)
            stars.append({ QStringLiteral("Star%1").arg(k), QString::number(20 * k), "12" });
        ASSERT_TRUE(shell::WriteStarFile(AppFile(shell::DefaultStarFileName()), stars).ok);
    }

    // Every window but the main one closed; the charts opened afresh, the last one active.
    charts::CirChart* OpenCharts(bool withOther)
    {
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        other_ = withOther ? Build(kIvanov) : nullptr;
        own_ = Build(kPetrov);
        // The main window active with its windows, as the user comes back to it.
        shell::MainWindow().activateWindow();
        Settle();
        return own_;
    }

    // The town base opened from the dialog's button, a town chosen and handed back by "<<<":
    // every window is minimised and restored on the way.
    void HandTownBack(QPushButton* townButton, bool cancelDialog = false)
    {
        ASSERT_NE(townButton, nullptr);
        auto* dialog = qobject_cast<dialogs::ChartDialog*>(townButton->window());
        OpenTownBase(townButton);
        if (cancelDialog) {
            // The dialog's "Отмена" while the town base stays open: "<<<" brings it back.
            ASSERT_NE(dialog, nullptr);
            dialog->btnCancel->click();
            Settle();
        }
        ComposedProgramTest::HandTownBack();
    }

    // "Новый" of the window, and "Sidorov", 1999 typed over its name and year; left open.
    void TypeNewChart()
    {
        own_->Item("mnuChartNew")->trigger();
        Settle();
        NewHoro& d = NewHoro::Instance();
        ASSERT_TRUE(NewHoro::OnScreen());
        Type(d.txtName, QStringLiteral("Sidorov"));
        Type(d.lstYear, QStringLiteral("1999"));
        typed_ = d.Fields();
    }

    // The new-chart dialog still open with exactly what the user typed.
    void ExpectTypingKept() const
    {
        EXPECT_TRUE(NewHoro::OnScreen()) << "the new-chart dialog the user was typing into went";
        if (NewHoro::Loaded()) {
            EXPECT_EQ(FieldsText(NewHoro::Instance().Fields()).toStdString(),
                FieldsText(typed_).toStdString())
                << "what the user typed was overwritten";
        }
    }

    // A house system chosen in "Опции" as the user clicks it, and the window closed by its OK.
    static void PickHouses(const char* option)
    {
        shell::Options& options = shell::Options::Instance();
        ASSERT_TRUE(options.isVisible());
        auto* button = options.findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << option;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        ASSERT_TRUE(button->isChecked()) << option;
        options.btnOK->click();
        Settle();
    }

    charts::CirChart* own_ = nullptr;
    charts::CirChart* other_ = nullptr;
    ChartFields typed_;
};

struct Way {
    const char* what;
    bool withOther = false;
    // Before the command, from the window's menus.
    std::function<void(OwnChartTest&, charts::CirChart* own, const Command&)> before = {};
    // While a dialog or window the command opened is on the screen.
    std::function<void(OwnChartTest&, const OnScreen&)> meanwhile = {};
    bool needsTown = false; // meanwhile works through the dialog's town button
    bool needsItem = false; // before asks for the command's dialog or window from the other window
    // The way means to leave the record holding another chart (a check of the way itself).
    bool movesRecord = false;
    // Leaves the new-chart dialog open with the user's typing, which must stay as typed.
    bool typing = false;
    // The command is expected to give what it gives with the window's chart alone and the same
    // steps taken (a town handed over stays in the dialog); otherwise what it gives untouched.
    bool sameSteps = false;
};

const std::vector<Way>& Ways()
{
    static const std::vector<Way> ways = {
        { .what = "record intact" },
        { .what = "«Новый» → «Отмена»",
            .before =
                [](OwnChartTest&, charts::CirChart* own, const Command&) {
                    own->Item("mnuChartNew")->trigger();
                    NewHoro::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "«Синастрии» → «Из *.vlm-файла» (70° N) → «Отмена»",
            .before =
                [](OwnChartTest& t, charts::CirChart* own, const Command&) {
                    own->Item("mnuSynSynastry")->trigger();
                    const auto files = Choosing(t.AppFile("polar-partner.vlm"));
                    dialogs::Synastry::Instance().btnFile->click();
                    ASSERT_TRUE(dialogs::Transit::Loaded());
                    dialogs::Transit::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "«Композит» → «Из *.vlm-файла» → «Отмена»",
            .before =
                [](OwnChartTest& t, charts::CirChart* own, const Command&) {
                    own->Item("mnuSynComposit")->trigger();
                    const auto files = Choosing(t.AppFile("polar-partner.vlm"));
                    dialogs::Composit::Instance().btnFile->click();
                    ASSERT_TRUE(NewHoro::OnScreen());
                    NewHoro::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "«Открыть» a chart at 68°58′ N → «Отмена»",
            .before =
                [](OwnChartTest& t, charts::CirChart* own, const Command&) {
                    own->Item("mnuChartOpen")->trigger();
                    const auto files = Choosing(t.AppFile("murmansk.vlm"));
                    ASSERT_TRUE(shell::ReadChartFile());
                    ASSERT_TRUE(NewHoro::OnScreen());
                    NewHoro::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "the same asked for from the second chart window and left open, then a click "
                  "back on this one",
            .withOther = true,
            .before =
                [](OwnChartTest& t, charts::CirChart* own, const Command& command) {
                    OwnChartTest::Activate(t.other_);
                    t.other_->Item(command.item)->trigger();
                    Settle();
                    OwnChartTest::Activate(own);
                },
            .needsItem = true },
        { .what = "«Соляр» 2025, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, charts::CirChart* own, const Command&) {
                    own->Item("mnuChartSolar")->trigger();
                    dialogs::Solar& d = dialogs::Solar::Instance();
                    Type(d.lstYear, "2025");
                    d.btnTime->click();
                    d.btnCancel->click();
                } },
        { .what = "«Лунар» from 10.03.2024 12:00, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, charts::CirChart* own, const Command&) {
                    own->Item("mnuChartLunar")->trigger();
                    dialogs::Lunar& d = dialogs::Lunar::Instance();
                    TypeMoment(d, kMarch2024);
                    d.btnTime->click();
                    d.btnCancel->click();
                } },
        { .what = "«Лунация» from 10.03.2024 12:00, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, charts::CirChart* own, const Command&) {
                    own->Item("mnuChartLunatio")->trigger();
                    dialogs::Lunatio& d = dialogs::Lunatio::Instance();
                    TypeMoment(d, kMarch2024);
                    d.btnTime->click();
                    d.btnCancel->click();
                } },
        { .what = "«Новый», «Sidorov», 1999 typed and left open",
            .before = [](OwnChartTest& t, charts::CirChart*, const Command&) { t.TypeNewChart(); },
            .movesRecord = true,
            .typing = true },
        { .what = "«Новый», «Sidorov», 1999 typed and left open, a click on the second chart "
                  "window and back",
            .withOther = true,
            .before =
                [](OwnChartTest& t, charts::CirChart* own, const Command&) {
                    t.TypeNewChart();
                    OwnChartTest::Activate(t.other_);
                    OwnChartTest::Activate(own);
                },
            .typing = true },
        { .what = "«<<<» with a second chart window open",
            .withOther = true,
            .meanwhile = [](OwnChartTest& t, const OnScreen& on) { t.HandTownBack(on.townButton); },
            .needsTown = true,
            .movesRecord = true,
            .sameSteps = true },
        { .what = "a click on the second chart window",
            .withOther = true,
            .meanwhile =
                [](OwnChartTest& t, const OnScreen& on) {
                    OwnChartTest::Activate(t.other_);
                    OwnChartTest::Activate(on.window);
                },
            .movesRecord = true,
            .sameSteps = true },
        { .what = "the town base from the dialog, the dialog's «Отмена», a town and «<<<» with a "
                  "second chart window open",
            .withOther = true,
            .meanwhile
            = [](OwnChartTest& t, const OnScreen& on) { t.HandTownBack(on.townButton, true); },
            .needsTown = true,
            .movesRecord = true,
            .sameSteps = true },
        { .what = "«Новый», «Sidorov», 1999 typed and left open, «<<<» with a second chart window "
                  "open",
            .withOther = true,
            .before = [](OwnChartTest& t, charts::CirChart*, const Command&) { t.TypeNewChart(); },
            .meanwhile = [](OwnChartTest& t, const OnScreen& on) { t.HandTownBack(on.townButton); },
            .needsTown = true,
            .typing = true,
            .sameSteps = true },
        { .what = "«Новый», «Sidorov», 1999 typed and left open meanwhile",
            .meanwhile =
                [](OwnChartTest& t, const OnScreen& on) {
                    t.TypeNewChart();
                    OwnChartTest::Activate(on.window);
                },
            .typing = true },
        { .what = "«Новый» → «Отмена» meanwhile",
            .meanwhile =
                [](OwnChartTest& t, const OnScreen& on) {
                    t.own_->Item("mnuChartNew")->trigger();
                    NewHoro::Instance().btnCancel->click();
                    Settle();
                    OwnChartTest::Activate(on.window);
                } },
    };
    return ways;
}

// A moment dialog on the screen: the way acts, the user types (and searches where the dialog
// has "Момент"), the way acts again, then OK. A dialog that a way closed and "<<<" brought back
// afresh is typed into (and searched) again.
template <class D>
Outcome MomentOK(const Meanwhile& meanwhile, unsigned stage, const Moment* moment, bool search,
    const std::function<void(D&)>& type = {})
{
    meanwhile(stage, { D::Instance().btnTownEdit });
    const auto fill = [&] {
        D& d = D::Instance();
        if (type)
            type(d);
        if (moment)
            TypeMoment(d, *moment);
        if (search)
            d.btnTime->click();
    };
    fill();
    if (search) {
        D& shown = D::Instance();
        const QPointer<D> searched = &shown;
        meanwhile(kStepped, { shown.btnTownEdit });
        if (!searched)
            fill();
    }
    D& d = D::Instance();
    return BuiltBy(d.btnOK, d.Fields());
}

template <class D>
Outcome MovedOK(charts::CirChart* own, const char* item, const Meanwhile& meanwhile)
{
    own->Item(item)->trigger();
    meanwhile(kOpened, {});
    D& d = platform::SingleInstance<D>::Instance();
    TypeMoment(d, kMovedTarget);
    return BuiltBy(d.btnOK);
}

// A table a command opened, then what it shows after a command of its own.
template <class T> Outcome TableThen(const Meanwhile& meanwhile, const std::function<void(T&)>& act)
{
    Settle();
    const QPointer<T> table = Newest<T>();
    EXPECT_FALSE(table.isNull());
    if (!table)
        return {};
    Outcome o;
    o.title = shell::MainWindow().Panel(1);
    o.caption = table->windowTitle();
    o.cells = table->CellTexts();
    meanwhile(kOpened, { .window = table });
    act(*table);
    Settle();
    EXPECT_FALSE(table.isNull());
    if (table)
        o.cells += table->CellTexts();
    return o;
}

// The natal chart's solar return of 2025, built from the window's "Соляр".
charts::CirChar2* SolarReturn(charts::CirChart* own)
{
    own->Item("mnuChartSolar")->trigger();
    dialogs::Solar& d = dialogs::Solar::Instance();
    Type(d.lstYear, "2025");
    d.btnTime->click();
    d.btnOK->click();
    Settle();
    charts::CirChar2* wheel = Newest<charts::CirChar2>();
    EXPECT_NE(wheel, nullptr);
    return wheel;
}

Outcome SavedChart(OwnChartTest& t, const std::function<void()>& save)
{
    const QString path = t.AppFile("saved.vlm");
    QFile::remove(path);
    const auto files = Choosing(path);
    save();
    Outcome o;
    o.lines = platform::ReadTextFile(path, platform::CodePage::Cp1251).lines;
    return o;
}

// The report for the window's chart, its "Создать " with the PDF saved or its save cancelled.
Outcome ReportMade(OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile, bool save)
{
    own->Item("mnuBlankCreate")->trigger();
    Settle();
    meanwhile(kOpened, {});
    {
        const auto files = save ? Choosing(t.AppFile("report.pdf")) : Cancelling();
        maps::FrmBlank::Instance().btnGenerate->click();
    }
    Settle();
    Outcome o;
    o.jd = core::Chart().JD;
    o.asc = core::Chart().Asc;
    if (save)
        o.lines << QString::number(PdfPageCount(t.AppFile("report.pdf")));
    if (maps::FrmBlank::Loaded() && maps::FrmBlank::Instance().isVisible())
        maps::FrmBlank::Instance().btnCancel->click();
    return o;
}

const std::vector<Command>& Commands()
{
    using dialogs::Lunar;
    using dialogs::Lunatio;
    using dialogs::Solar;
    using dialogs::Transit;
    static const std::vector<Command> commands = {
        { "Solar", "«Соляр» 2025, «Момент», OK", "mnuChartSolar", kOpened | kStepped,
            kOpened | kStepped, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartSolar")->trigger();
                return MomentOK<Solar>(
                    meanwhile, kOpened, nullptr, true, [](Solar& d) { Type(d.lstYear, "2025"); });
            } },
        { "Lunar", "«Лунар» from 10.03.2024 12:00, «Момент», OK", "mnuChartLunar",
            kOpened | kStepped, kOpened | kStepped, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartLunar")->trigger();
                return MomentOK<Lunar>(meanwhile, kOpened, &kMarch2024, true);
            } },
        { "Lunation", "«Лунация» from 10.03.2024 12:00, «Момент», OK", "mnuChartLunatio",
            kOpened | kStepped, kOpened | kStepped, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartLunatio")->trigger();
                return MomentOK<Lunatio>(meanwhile, kOpened, &kMarch2024, true);
            } },
        { "Transit", "«Транзит» 10.03.2024 12:00, OK", "mnuChartTransit", kOpened, kOpened, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartTransit")->trigger();
                return MomentOK<Transit>(meanwhile, kOpened, &kMarch2024, false);
            } },
        { "Progression", "«Прогрессия» to 15.06.2020 12:00, OK", "mnuCharProgress", kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::Progress>(own, "mnuCharProgress", meanwhile);
            } },
        { "Profection", "«Префекция» to 15.06.2020 12:00, OK", "mnuChartPrefect", kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::Prefect>(own, "mnuChartPrefect", meanwhile);
            } },
        { "Direction", "«Дирекция» to 15.06.2020 12:00, OK", "mnuChartSutDir", kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::SutDir>(own, "mnuChartSutDir", meanwhile);
            } },
        { "Harmonic", "«Амсы (гармоники)» 9, OK", "mnuChartAmsas", kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartAmsas")->trigger();
                meanwhile(kOpened, {});
                return BuiltBy(dialogs::Amsas::Instance().btnOk);
            } },
        { "Thematic", "«Тематическая карта» of the Sun, OK", "mnuChartTema", kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartTema")->trigger();
                meanwhile(kOpened, {});
                return BuiltBy(dialogs::Tema::Instance().btnOk);
            } },
        { "SynastryFromFile", "«Синастрии» → «Из *.vlm-файла», OK", "mnuSynSynastry",
            kOpened | kStepped, kStepped, kBefore | kOpened,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuSynSynastry")->trigger();
                meanwhile(kOpened, {});
                {
                    const auto files = Choosing(t.AppFile("partner.vlm"));
                    dialogs::Synastry::Instance().btnFile->click();
                }
                Settle();
                // The partner's moment as the file gives it (typed again into a dialog that a
                // way brought back afresh).
                return MomentOK<Transit>(meanwhile, kStepped, &kPartnerMoment, false);
            } },
        { "SynastryByHand", "«Синастрии» → «Вручную», the partner typed, OK", "mnuSynSynastry",
            kOpened | kStepped, kStepped, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuSynSynastry")->trigger();
                meanwhile(kOpened, {});
                dialogs::Synastry::Instance().btnHandle->click();
                Settle();
                return MomentOK<Transit>(meanwhile, kStepped, &kPartnerMoment, false);
            } },
        { "Composite", "«Композит» → «Из *.vlm-файла», OK", "mnuSynComposit", kOpened, 0,
            kBefore | kOpened,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuSynComposit")->trigger();
                meanwhile(kOpened, {});
                {
                    const auto files = Choosing(t.AppFile("partner.vlm"));
                    dialogs::Composit::Instance().btnFile->click();
                }
                Settle();
                EXPECT_TRUE(NewHoro::OnScreen());
                NewHoro& record = NewHoro::Instance();
                // The composite of the window's chart and the partner, as the dialog handed it to
                // the new-chart dialog for its OK.
                EXPECT_EQ(record.txtName->text().toStdString(),
                    dialogs::CompositeName(kPetrov.name, kPartner.name, true).toStdString());
                return BuiltBy(record.btnOK, record.Fields());
            } },
        { "Save", "«Сохранить»", nullptr, 0, 0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile&) {
                return SavedChart(t, [own] { own->Item("mnuChartSaveAs")->trigger(); });
            } },
        { "SaveFromToolStrip", "«Сохранить данные» of the wheel's tool strip", nullptr, 0, 0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile&) {
                return SavedChart(
                    t, [own] { own->ToolButtonOf(charts::ToolButton::Save)->click(); });
            } },
        { "Report", "«Бланк для печати» → «Создать»", "mnuBlankCreate", 0, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile&) {
                own->Item("mnuBlankCreate")->trigger();
                Outcome o;
                o.kept = maps::FrmBlank::Instance().KeptChart();
                o.jd = core::Chart().JD;
                maps::FrmBlank::Instance().btnCancel->click();
                return o;
            } },
        { "ReportMade", "«Бланк для печати» → «Создать», its «Создать » saved", "mnuBlankCreate",
            kOpened, 0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                return ReportMade(t, own, meanwhile, true);
            } },
        { "ReportSaveCancelled",
            "«Бланк для печати» → «Создать», its «Создать », the save cancelled", "mnuBlankCreate",
            kOpened, 0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                return ReportMade(t, own, meanwhile, false);
            } },
        { "EclipticPositions", "«Эклиптические координаты планет»", "mnuTabTocTab", 0, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile&) {
                own->Item("mnuTabTocTab")->trigger();
                Settle();
                Outcome o;
                o.title = shell::MainWindow().Panel(1);
                const tables::TocTab& table = tables::TocTab::Instance();
                o.caption = table.windowTitle();
                o.cells = table.CellTexts();
                return o;
            } },
        { "Heliocentric", "«Гелиоцентрическая схема»", nullptr, 0, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile&) {
                own->Item("mnuChartHelio")->trigger();
                Settle();
                Outcome o;
                if (const charts::CirHelio* helio = Newest<charts::CirHelio>()) {
                    o.caption = helio->windowTitle();
                    o.picture = Digest(*helio);
                }
                o.jd = core::Chart().JD;
                return o;
            } },
        { "NatalAspects", "«Аспекты натала», then its «Аспекты в орбисе»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuTabAsp")->trigger();
                return TableThen<tables::CosAsp>(meanwhile,
                    [](tables::CosAsp& table) { ItemOf(&table, "mnuTabOrb")->trigger(); });
            } },
        { "Status", "«Ядро и статус космограммы», then its two options", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuTabYadro")->trigger();
                return TableThen<tables::Status>(meanwhile, [](tables::Status& table) {
                    table.optCosmo->click();
                    table.optHoro->click();
                });
            } },
        { "FixedStars", "«Неподвижные звезды», then the star file chosen again", nullptr, kOpened,
            0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuTabStarlist")->trigger();
                const QString stars = t.AppFile(shell::DefaultStarFileName());
                return TableThen<tables::StarList>(meanwhile, [&stars](tables::StarList& table) {
                    const auto files = Choosing(stars);
                    table.btnBrowse->click();
                });
            } },
        { "SkyMap", "«Звездная карта», then its «Галактическая»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartCosmos")->trigger();
                Settle();
                const QPointer<tables::frmCosmos> map = Newest<tables::frmCosmos>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                Outcome o;
                o.picture = Digest(*map);
                meanwhile(kOpened, { .window = map });
                map->mnuChartGalaxis->trigger();
                Settle();
                o.caption = map->windowTitle();
                o.picture += ' ' + Digest(*map);
                return o;
            } },
        { "SkyMapTable", "«Звездная карта», then its «Таблица координат»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuChartCosmos")->trigger();
                Settle();
                const QPointer<tables::frmCosmos> map = Newest<tables::frmCosmos>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                meanwhile(kOpened, { .window = map });
                ItemOf(map, "mnuChartTable")->trigger();
                Settle();
                Outcome o;
                if (const tables::Equator* table = Newest<tables::Equator>()) {
                    o.caption = table->windowTitle();
                    o.cells = table->CellTexts();
                }
                return o;
            } },
        { "WorldMap", "«Карта мира», then the Moon's lines taken off", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuMapMap")->trigger();
                Settle();
                const QPointer<maps::MapWindow> map = Newest<maps::MapWindow>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                Outcome o;
                o.caption = map->windowTitle();
                o.picture = Digest(*map);
                meanwhile(kOpened, { .window = map });
                map->bodyItems.at(1)->trigger();
                Settle();
                o.picture += ' ' + Digest(*map);
                return o;
            } },
        { "WorldMapLines", "«Карта мира», then its «Планетные линии»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuMapMap")->trigger();
                Settle();
                const QPointer<maps::MapWindow> map = Newest<maps::MapWindow>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                meanwhile(kOpened, { .window = map });
                ItemOf(map->menuBar, "mnuTablePlan")->trigger();
                Settle();
                Outcome o;
                if (const maps::MapTable* table = Newest<maps::MapTable>()) {
                    o.caption = table->windowTitle();
                    o.cells = GridTexts(*table->grdPlan);
                }
                return o;
            } },
        { "MapTable", "«Таблица астрокартограммы»", nullptr, 0, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile&) {
                own->Item("mnuMapTable")->trigger();
                Settle();
                Outcome o;
                if (const maps::MapTable* table = Newest<maps::MapTable>()) {
                    o.caption = table->windowTitle();
                    o.cells = GridTexts(*table->grdPlan);
                }
                return o;
            } },
        { "ReturnMap", "the solar return's «Карта мира»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                const QPointer<charts::CirChar2> wheel = SolarReturn(own);
                if (!wheel)
                    return Outcome {};
                meanwhile(kOpened, { .window = wheel });
                wheel->ItemNamed("mnuAstroMapMap")->trigger();
                Settle();
                Outcome o;
                if (const maps::MapWindow* map = Newest<maps::MapWindow>()) {
                    o.caption = map->windowTitle() + " | " + wheel->windowTitle();
                    o.picture = Digest(*map);
                }
                return o;
            } },
        { "ReturnAspects",
            "the solar return's «Аспекты разворота», then its glyphs and «Численные значения»",
            nullptr, kOpened | kStepped, 0, 0,
            [](OwnChartTest&, charts::CirChart* own, const Meanwhile& meanwhile) {
                const QPointer<charts::CirChar2> wheel = SolarReturn(own);
                if (!wheel)
                    return Outcome {};
                meanwhile(kOpened, { .window = wheel });
                wheel->ItemNamed("mnuTabTocTab")->trigger();
                Outcome o = TableThen<tables::TransAsp>(
                    [&meanwhile](unsigned, const OnScreen& on) { meanwhile(kStepped, on); },
                    [](tables::TransAsp& table) {
                        ItemOf(&table, "mnuTabZnaki")->trigger();
                        ItemOf(&table, "mnuTabNumbers")->trigger();
                    });
                o.caption += " | " + wheel->windowTitle();
                return o;
            } },
        { "Comparison",
            "«Кама-Мультивыбор» (kept off the wheel's menu), a chart added from a file, a click on "
            "its name, OK",
            "mnuSynKama", kOpened, 0, 0,
            [](OwnChartTest& t, charts::CirChart* own, const Meanwhile& meanwhile) {
                own->Item("mnuSynKama")->trigger();
                Settle();
                const QPointer<tables::MultSel> list = Newest<tables::MultSel>();
                EXPECT_FALSE(list.isNull());
                if (!list)
                    return Outcome {};
                {
                    const auto files = Choosing(t.AppFile("partner.vlm"));
                    list->mnuRecAddVlm->trigger();
                }
                Settle();
                EXPECT_GE(list->lblName.size(), 2U);
                if (list->lblName.size() < 2)
                    return Outcome {};
                meanwhile(kOpened, { .window = list });
                QWidget* name = list->lblName[1];
                const QPoint at = name->rect().center();
                QMouseEvent press(QEvent::MouseButtonPress, at, name->mapToGlobal(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(name, &press);
                Settle();
                EXPECT_TRUE(Transit::Loaded() && Transit::Instance().isVisible());
                Transit& d = Transit::Instance();
                return BuiltBy(d.btnOK, d.Fields());
            } },
    };
    return commands;
}

const char* StageText(unsigned stage)
{
    switch (stage) {
    case kOpened:
        return " with the dialog or window just opened";
    case kStepped:
        return " after «Момент», the hand-off or the second window";
    default:
        return "";
    }
}

class EveryCommandOfAChartWindow : public OwnChartTest,
                                   public ::testing::WithParamInterface<std::size_t> {
public:
    // One run of the command after a way (acting at a stage), with or without the second chart
    // window.
    Outcome Run(const Command& command, const Way& way, unsigned stage, bool withOther)
    {
        charts::CirChart* own = OpenCharts(withOther);
        EXPECT_NE(own, nullptr);
        const QString houses = shell::Options::Instance().HouseCodeText();
        if (way.before) {
            way.before(*this, own, command);
            Settle();
        }
        bool acted = !way.meanwhile;
        bool tookRecord = !withOther || !way.movesRecord;
        const Outcome outcome = command.run(*this, own, [&](unsigned at, const OnScreen& on) {
            if (!way.meanwhile || at != stage)
                return;
            way.meanwhile(*this, on);
            acted = true;
            tookRecord = tookRecord || NewHoro::Instance().Fields() == kIvanov;
        });
        EXPECT_TRUE(acted) << "the command gave the way no moment to act";
        EXPECT_TRUE(tookRecord) << "the second window took the record on the way";
        if (way.typing)
            ExpectTypingKept();
        for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
            ADD_FAILURE() << box.prompt.toStdString();
        platform::ClearMsgBoxLog();
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), houses.toStdString());
        return outcome;
    }
};

std::string CommandName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return Commands()[info.param].id;
}

} // namespace

TEST_P(EveryCommandOfAChartWindow, WorksOnThatWindowsChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const Command& command = Commands()[GetParam()];
    const std::vector<Way>& ways = Ways();
    const Outcome intact = Run(command, ways[0], 0, false);
    for (const Way& way : ways) {
        if (&way == &ways[0] || (way.needsItem && !command.item))
            continue;
        for (const unsigned stage : { kBefore, kOpened, kStepped }) {
            if (way.meanwhile ? !(command.stages & stage) : stage != kBefore)
                continue;
            if (way.needsTown && !(command.townStages & stage))
                continue;
            // Where the way types into the new-chart dialog.
            const unsigned typedAt = way.before ? kBefore : stage;
            if (way.typing && (command.readsIntoNewChart & typedAt))
                continue;
            SCOPED_TRACE(std::string(command.what) + " after " + way.what + StageText(stage));
            const Outcome expected = way.sameSteps ? Run(command, way, stage, false) : intact;
            const Outcome outcome = Run(command, way, stage, way.withOther);
            EXPECT_TRUE(outcome == expected) << Differences(outcome, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OwnChart, EveryCommandOfAChartWindow,
    ::testing::Range<std::size_t>(0, Commands().size()), CommandName);

// A house system the user picks in "Опции" after a polar latitude was entered into the new-chart
// dialog (typed, or read from a chart file) is the one OK builds the chart with; with none
// picked the polar rule chooses the equal houses from the MC. While the dialog holds the polar
// latitude the page shows what OK builds: the options the rule disables disabled (Плацидус picked
// there is no pick) and the option it leaves chosen, also when the latitude is typed with the
// page open. Cancel and a refused OK leave the settings, and the page, as the user left them.
TEST_F(OwnChartTest, AHouseSystemPickedAfterAPolarLatitudeIsTheOneTheChartIsBuiltWith)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Source {
        const char* what;
        std::function<void(OwnChartTest&)> enter;
        QString name; // of the chart OK builds
    };
    const Source sources[] = {
        { "70° typed into «Новый»",
            [](OwnChartTest& t) {
                t.own_->Item("mnuChartNew")->trigger();
                Type(NewHoro::Instance().lstLatDeg, "70");
            },
            kPetrov.name },
        { "«Открыть» a chart at 68°58′ N",
            [](OwnChartTest& t) {
                t.own_->Item("mnuChartOpen")->trigger();
                auto* open = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
                ASSERT_NE(open, nullptr);
                const auto files = Choosing(t.AppFile("murmansk.vlm"));
                open->btnTvr->click();
            },
            kMurmansk.name },
    };
    struct Pick {
        const char* option; // null: none
        const char* code;
        bool polarEnabled; // left enabled by the polar rule
    };
    const Pick picks[] = { { nullptr, nullptr, false }, { "optMorin", "7", true },
        { "optKoch", "30", true }, { "optPlacid", "1", false } };
    struct Opening {
        const char* what;
        std::function<void(OwnChartTest&)> open;
    };
    const Opening openings[] = {
        { "the new-chart dialog's «Настройки»",
            [](OwnChartTest&) { NewHoro::Instance().btnHouses->click(); } },
        { "the window's «Настройки» → «Опции»",
            [](OwnChartTest& t) { t.own_->Item("mnuOptionOpt")->trigger(); } },
        { "the new-chart dialog's «Настройки» at 55°, the latitude typed back with the page open",
            [](OwnChartTest&) {
                NewHoro& d = NewHoro::Instance();
                const QString polar = d.lstLatDeg->text();
                Type(d.lstLatDeg, "55");
                d.btnHouses->click();
                Settle();
                Type(d.lstLatDeg, polar);
            } },
    };
    static constexpr int kCodes[] = { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 20, 30 };
    static constexpr int kPolarDisabled[] = { 13, 14, 1, 2, 3, 11, 10, 8 };
    // The options as the page shows them: enabled and chosen, code by code.
    const auto page = [] {
        std::vector<std::pair<bool, bool>> shown;
        for (int code : kCodes)
            shown.emplace_back(shell::Options::Instance().HouseOptionEnabled(code),
                shell::Options::Instance().HouseOptionChecked(code));
        return shown;
    };
    const auto shownChoice = [] {
        for (int code : kCodes)
            if (shell::Options::Instance().HouseOptionChecked(code))
                return QString::number(code);
        return QString();
    };
    enum class End { OK, Cancel, Refused };
    for (const Source& source : sources)
        for (const Pick& pick : picks)
            for (const Opening& opening : openings)
                for (const End end : { End::OK, End::Cancel, End::Refused }) {
                    if (!pick.option && &opening != &openings[0])
                        continue;
                    SCOPED_TRACE(std::string(source.what) + ", "
                        + (pick.option ? pick.option : "nothing") + " picked through "
                        + opening.what + ", "
                        + (end == End::OK            ? "OK"
                                : end == End::Cancel ? "«Отмена»"
                                                     : "an OK refused"));
                    OpenCharts(false);
                    shell::Options& options = shell::Options::Instance();
                    const shell::Options::HouseChoice before = options.Houses();
                    const auto pageBefore = page();
                    source.enter(*this);
                    Settle();
                    ASSERT_TRUE(NewHoro::OnScreen());
                    QString shown; // the option the page showed chosen when it was left
                    if (pick.option) {
                        opening.open(*this);
                        Settle();
                        ASSERT_TRUE(options.isVisible());
                        // Nothing is judged by showing the page.
                        EXPECT_EQ(options.HouseCodeText().toStdString(), before.code.toStdString());
                        EXPECT_EQ(options.judgedLatitude, before.judgedLatitude);
                        for (int code : kPolarDisabled)
                            EXPECT_FALSE(options.HouseOptionEnabled(code))
                                << "the page shows option " << code << " enabled";
                        EXPECT_EQ(shownChoice().toStdString(), "15");
                        auto* button
                            = options.findChild<QRadioButton*>(QString::fromLatin1(pick.option));
                        ASSERT_NE(button, nullptr);
                        // On the option's round mark: its caption is shorter than the button.
                        QTest::mouseClick(
                            button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
                        shown = shownChoice();
                        options.btnOK->click();
                        Settle();
                    }
                    const bool picked = pick.option && pick.polarEnabled;
                    NewHoro& d = NewHoro::Instance();
                    switch (end) {
                    case End::OK:
                        d.btnOK->click();
                        EXPECT_FALSE(NewHoro::OnScreen());
                        EXPECT_EQ(shell::MainWindow().Panel(1).toStdString(),
                            shell::NatalTitle(source.name).toStdString());
                        break;
                    case End::Cancel:
                        d.btnCancel->click();
                        break;
                    case End::Refused:
                        Type(d.lstMonth, "13");
                        d.btnOK->click();
                        EXPECT_TRUE(NewHoro::OnScreen());
                        EXPECT_EQ(platform::MsgBoxLog().size(), 1U);
                        platform::ClearMsgBoxLog();
                        d.btnCancel->click();
                        break;
                    }
                    Settle();
                    const QString expected = picked ? QString::fromLatin1(pick.code)
                        : end == End::OK            ? QStringLiteral("15")
                                                    : before.code;
                    EXPECT_EQ(options.HouseCodeText().toStdString(), expected.toStdString());
                    if (end == End::OK && pick.option) {
                        EXPECT_EQ(options.HouseCodeText().toStdString(), shown.toStdString())
                            << "the page showed another house system than OK built";
                    }
                    if (end != End::OK && !picked) {
                        EXPECT_EQ(options.Houses().enabled, before.enabled);
                        EXPECT_EQ(options.Houses().chosen, before.chosen);
                        EXPECT_EQ(options.judgedLatitude, before.judgedLatitude);
                        EXPECT_TRUE(page() == pageBefore) << "the page shows other options";
                    }
                    EXPECT_TRUE(platform::MsgBoxLog().empty());
                    platform::ClearMsgBoxLog();
                }
}

// The comparison's add reads its file into its own row. With the new-chart dialog open and typed
// into, the dialog stays on the screen with what was typed whatever the file gives (a chart, the
// file dialog's «Отмена», a damaged file); with it closed, the added chart is built through its
// record as before. Either way a good file lists its own chart, name and longitudes.
TEST_F(OwnChartTest, TheComparisonsAddLeavesTheNewChartDialogAsTyped)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // A Gemma file (code page 866) and the fields its import reads: the degrees keep the blank
    // before them, the zone takes its sign.
    const QStringList gemmaLines { "Кузнецов", "Год 1990", "Месяц 03", "День 12", "Время 10.30 ч",
        "Пояс 3 E+", "Город Тула;", "Широта 55.45 N", "Долгота 37.30 E" };
    const ChartFields gemmaChart { QStringLiteral("Кузнецов"), "1990", "03", "12", "10", "30",
        " 55", "45", " 37", "30", "+3", QStringLiteral("Тула") };
    const auto writeBytes = [this](const char* name, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += platform::EncodeText(line, platform::CodePage::Cp866) + "\r\n";
        QFile file(AppFile(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return AppFile(name);
    };
    const QString gemma = writeBytes("kuznetsov.ast", gemmaLines);
    const QString gemmaDamaged = writeBytes("damaged.ast", gemmaLines.mid(0, 4));
    const QString vlmDamaged = AppFile("damaged.vlm");
    ASSERT_TRUE(platform::WriteTextFile(vlmDamaged, { QStringLiteral("Сидоров") }).ok);

    struct File {
        const char* what;
        bool gemma;
        QString path; // empty: the file dialog's «Отмена»
        const ChartFields* chart; // what a good file holds; null: nothing is listed
    };
    const File files[] = {
        { "«Из Vlm-файла», a good file", false, AppFile("partner.vlm"), &kPartner },
        { "«Из Vlm-файла», «Отмена»", false, {}, nullptr },
        { "«Из Vlm-файла», a damaged file", false, vlmDamaged, nullptr },
        { "«Из Ast-файла», a good file", true, gemma, &gemmaChart },
        { "«Из Ast-файла», «Отмена»", true, {}, nullptr },
        { "«Из Ast-файла», a damaged file", true, gemmaDamaged, nullptr },
    };
    for (const File& file : files)
        for (const bool typing : { true, false }) {
            SCOPED_TRACE(std::string(file.what) + (typing ? ", «Новый» open and typed into" : ""));
            // The row the file's chart gives when it is built alone.
            tables::CompareRow alone;
            if (file.chart) {
                OpenCharts(false);
                ASSERT_NE(Build(*file.chart), nullptr);
                alone = tables::Comparison(tables::KamaDescription()).CurrentRow(*file.chart, {});
            }
            OpenCharts(false);
            own_->Item("mnuSynKama")->trigger();
            Settle();
            const QPointer<tables::MultSel> list = Newest<tables::MultSel>();
            ASSERT_FALSE(list.isNull());
            if (typing)
                TypeNewChart();
            platform::ClearMsgBoxLog();
            {
                const auto chosen = file.path.isEmpty() ? Cancelling() : Choosing(file.path);
                (file.gemma ? list->mnuRecAddAst : list->mnuRecAddVlm)->trigger();
            }
            Settle();
            if (typing) {
                ExpectTypingKept();
            } else {
                EXPECT_FALSE(NewHoro::OnScreen());
            }
            ASSERT_FALSE(list.isNull());
            EXPECT_EQ(platform::MsgBoxLog().size(), !file.path.isEmpty() && !file.chart ? 1U : 0U)
                << "one report of the damaged file";
            platform::ClearMsgBoxLog();
            if (!file.chart) {
                EXPECT_EQ(list->List().Count(), 1);
                if (!typing) {
                    EXPECT_EQ(FieldsText(NewHoro::Instance().Fields()).toStdString(),
                        FieldsText(kPetrov).toStdString());
                }
                continue;
            }
            ASSERT_EQ(list->List().Count(), 2);
            const tables::CompareRow& row = list->List().Row(1);
            EXPECT_EQ(FieldsText(row.fields).toStdString(), FieldsText(*file.chart).toStdString());
            EXPECT_EQ(row.longitudes, alone.longitudes);
            EXPECT_EQ(row.path, file.path);
            ASSERT_EQ(list->lblName.size(), 2U);
            EXPECT_EQ(list->lblName[1]->text(), file.chart->name);
            if (!typing) {
                EXPECT_EQ(FieldsText(NewHoro::Instance().Fields()).toStdString(),
                    FieldsText(*file.chart).toStdString());
            }
            // «Сравнить» and «Автосравнение» make the reference the current chart again; an open
            // new-chart dialog stays on the screen as typed.
            for (QAction* compare : { list->mnuRecCompare, list->mnuRecAutoCompare }) {
                SCOPED_TRACE(compare->text().toStdString());
                compare->trigger();
                Settle();
                if (typing) {
                    ExpectTypingKept();
                } else {
                    EXPECT_EQ(FieldsText(NewHoro::Instance().Fields()).toStdString(),
                        FieldsText(kPetrov).toStdString());
                }
                EXPECT_EQ(shell::MainWindow().Panel(1).toStdString(),
                    shell::NatalTitle(kPetrov.name).toStdString());
            }
        }
}

// A house system the user picks for a polar chart stays while the chart's latitude stays: a table
// of the window opened and the window clicked again leave it.
TEST_F(OwnChartTest, AHouseSystemPickedForAPolarChartStaysWithItsWindow)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const std::pair<const char*, const char*> picks[]
        = { { "optKoch", "30" }, { "optMorin", "7" } };
    const char* const tables[] = { "mnuTabTocTab", "mnuTabAsp", "mnuTabYadro" };
    for (const auto& [option, code] : picks)
        for (const char* table : tables) {
            SCOPED_TRACE(std::string(option) + " picked, then " + table
                + " opened and the window clicked again");
            OpenCharts(false);
            charts::CirChart* polar = Build(kMurmansk);
            ASSERT_NE(polar, nullptr);
            ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "15");
            polar->Item("mnuOptionOpt")->trigger();
            Settle();
            PickHouses(option);
            polar->Item(table)->trigger();
            Settle();
            EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), code)
                << "at the table";
            Activate(polar);
            EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), code)
                << "at the click";
            EXPECT_TRUE(platform::MsgBoxLog().empty());
            platform::ClearMsgBoxLog();
        }
}

// A bi-wheel of a moved chart saves the record it was built from, also after its own "Новый" and
// "Отмена" discarded the record.
TEST_F(OwnChartTest, AMovedChartSavesTheRecordItWasBuiltFrom)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    charts::CirChart* own = OpenCharts(true);
    ASSERT_NE(own, nullptr);
    own->Item("mnuCharProgress")->trigger();
    platform::SingleInstance<dialogs::Progress>::Instance().btnOK->click();
    Settle();
    charts::CirChar3* moved = Newest<charts::CirChar3>();
    ASSERT_NE(moved, nullptr);
    moved->ItemNamed("mnuChartNew")->trigger();
    NewHoro::Instance().btnCancel->click();
    Settle();
    const QString path = AppFile("moved.vlm");
    {
        const auto files = Choosing(path);
        moved->ItemNamed("mnuChartSaveAs")->trigger();
    }
    const QStringList lines = platform::ReadTextFile(path, platform::CodePage::Cp1251).lines;
    EXPECT_EQ(lines,
        QStringList({ kPetrov.name, kPetrov.year, kPetrov.month, kPetrov.day, kPetrov.hour,
            kPetrov.minute, kPetrov.latDeg, kPetrov.latMin, kPetrov.lonDeg, kPetrov.lonMin,
            kPetrov.zone, kPetrov.town }));
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}

// The world map's read-out shows where the pointer is and reads no chart: moving over another
// chart's map leaves the current chart, the status bar and the open new-chart dialog as they
// stand, the cursor in the field the user is typing into included.
TEST_F(OwnChartTest, AMoveOverAWorldMapLeavesTheChartAndTheTypingAlone)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    charts::CirChart* own = OpenCharts(true);
    ASSERT_NE(own, nullptr);
    Activate(other_);
    other_->Item("mnuMapMap")->trigger();
    Settle();
    auto* map = Newest<maps::MapWindow>();
    ASSERT_NE(map, nullptr);
    Activate(own);
    TypeNewChart();
    NewHoro& d = NewHoro::Instance();
    d.txtName->setCursorPosition(2);
    const QString title = shell::MainWindow().Panel(1);
    ASSERT_EQ(title.toStdString(), shell::NatalTitle(kPetrov.name).toStdString());
    const double jd = core::Chart().JD;

    QWidget* surface = map->Surface();
    for (const QPoint at : { QPoint(100, 100), QPoint(300, 200) }) {
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
    }
    Settle();
    EXPECT_FALSE(map->lblLonLat->text().isEmpty());
    EXPECT_EQ(shell::MainWindow().Panel(1).toStdString(), title.toStdString());
    EXPECT_EQ(core::Chart().JD, jd);
    ExpectTypingKept();
    EXPECT_EQ(d.txtName->cursorPosition(), 2);
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}
