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
//
// The commands are the items of the wheel's and the European square's menus and of the main
// window's menus and toolbar (run with the chart window the active one of the window area), read
// from the windows: the commands that need typing or hand a chart on have runners written here,
// keyed by their items and run after every way; every other item is chosen and read back by one
// runner after the most telling ways, and an item neither run nor excluded with its reason
// (tests/common/MenuCommands.h) fails by name.

#include "common/ComposedProgram.h"
#include "common/Fixture.h"
#include "common/MenuCommands.h"
#include "common/TownHandOff.h"

#include "app/Composition.h"
#include "charts/common/NatalHub.h"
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
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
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

// The square names the printable report's item otherwise than the wheel.
const char* const kReportItems[] = { "mnuBlankCreate", "mnuReport" };

// An item of a natal chart window's menus.
QAction* Item(const QWidget* window, const char* name)
{
    const auto* hub = dynamic_cast<const charts::NatalHub*>(window);
    QAction* item = hub ? hub->Item(name) : nullptr;
    if (!item && hub && std::string_view(name) == kReportItems[0])
        item = hub->Item(kReportItems[1]);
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
        o.picture = PictureDigest(*window);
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
    differ("report record", FieldsText(got.kept), FieldsText(want.kept));
    differ("picture", got.picture, want.picture);
    differ("boxes and files", got.lines.join(','), want.lines.join(','));
    if (got.cells.size() != want.cells.size()) {
        out += "cells: " + std::to_string(got.cells.size()) + " against "
            + std::to_string(want.cells.size()) + "\n";
        // The cells one of them shows and the other does not, a few of each.
        const auto only
            = [&out](const QStringList& in, const QStringList& notIn, const char* what) {
                  int listed = 0;
                  for (const QString& cell : in)
                      if (!notIn.contains(cell) && listed++ < 4)
                          out += std::string(what) + " «" + cell.toStdString() + "»\n";
              };
        only(got.cells, want.cells, "shown only now:");
        only(want.cells, got.cells, "not shown now:");
    }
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
    std::function<Outcome(OwnChartTest&, QWidget* own, const Meanwhile&)> run;
    // The item of the natal windows' menus the runner chooses for the user (none: the runner
    // works in a window the item opened, or in a tool strip); no other runner chooses it.
    const char* covers = nullptr;
    bool wheelOnly = false; // it works in a window only the wheel has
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
        SetUpMainCommands();
    }

    // The main window's commands as its menus and toolbar offer them: the chart windows lend the
    // frame their menus while they are active, so the frame's own items are read before any is
    // opened.
    void SetUpMainCommands()
    {
        mainCommands_ = MenuCommands(shell::MainWindow().menuBar());
        for (const MenuCommand& button : ToolbarCommands(shell::MainWindow().tlbMain))
            mainCommands_.push_back(button);
    }

    QString Folder() const { return appDir_.path(); }

    // The newest natal chart window (the wheel or a square, as the settings' picture code says).
    static QWidget* NewestChartWindow()
    {
        QWidget* found = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (dynamic_cast<charts::NatalHub*>(w))
                found = w;
        return found;
    }

    // The chart built by the new-chart dialog's OK from these fields: the window it opened.
    static QWidget* BuildChart(const ChartFields& fields)
    {
        NewHoro& d = NewHoro::Instance();
        d.SetFields(fields);
        d.btnOK->click();
        Settle();
        QWidget* made = NewestChartWindow();
        EXPECT_NE(made, nullptr);
        return made;
    }

    // Every window but the main one closed; the charts opened afresh, the last one active.
    QWidget* OpenCharts(bool withOther)
    {
        CloseWindows();
        shell::Options::Instance().SetHome(houses_);
        shell::Options::Instance().txtChar->setText(QString::fromLatin1(pictureCode_));
        other_ = withOther ? BuildChart(kIvanov) : nullptr;
        own_ = BuildChart(kPetrov);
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
        Item(own_, "mnuChartNew")->trigger();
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

    QWidget* own_ = nullptr;
    QWidget* other_ = nullptr;
    ChartFields typed_;
    // A way that moved the record to the second window's chart and back before the command read
    // it.
    bool recordMoved_ = false;
    // The chart windows' picture code in the settings: 1 the wheel, 3 the European square.
    const char* pictureCode_ = "1";
    // The house system the charts are built with.
    int houses_ = 1;
    std::vector<MenuCommand> mainCommands_;
};

struct Way {
    const char* what;
    bool withOther = false;
    // Before the command, from the window's menus.
    std::function<void(OwnChartTest&, QWidget* own, const Command&)> before = {};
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
    // Run for every item of the menus too, not only for the commands written out here.
    bool forEveryItem = false;
};

const std::vector<Way>& Ways()
{
    static const std::vector<Way> ways = {
        { .what = "record intact" },
        { .what = "«Новый» → «Отмена»",
            .before =
                [](OwnChartTest&, QWidget* own, const Command&) {
                    Item(own, "mnuChartNew")->trigger();
                    NewHoro::Instance().btnCancel->click();
                },
            .movesRecord = true,
            .forEveryItem = true },
        { .what = "«Синастрии» → «Из *.vlm-файла» (70° N) → «Отмена»",
            .before =
                [](OwnChartTest& t, QWidget* own, const Command&) {
                    Item(own, "mnuSynSynastry")->trigger();
                    const auto files = Choosing(t.AppFile("polar-partner.vlm"));
                    dialogs::Synastry::Instance().btnFile->click();
                    ASSERT_TRUE(dialogs::Transit::Loaded());
                    dialogs::Transit::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "«Композит» → «Из *.vlm-файла» → «Отмена»",
            .before =
                [](OwnChartTest& t, QWidget* own, const Command&) {
                    Item(own, "mnuSynComposit")->trigger();
                    const auto files = Choosing(t.AppFile("polar-partner.vlm"));
                    dialogs::Composit::Instance().btnFile->click();
                    ASSERT_TRUE(NewHoro::OnScreen());
                    NewHoro::Instance().btnCancel->click();
                },
            .movesRecord = true },
        { .what = "«Открыть» a chart at 68°58′ N → «Отмена»",
            .before =
                [](OwnChartTest& t, QWidget* own, const Command&) {
                    Item(own, "mnuChartOpen")->trigger();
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
                [](OwnChartTest& t, QWidget* own, const Command& command) {
                    OwnChartTest::Activate(t.other_);
                    {
                        // What the item asks of the user there: a file, a page printed.
                        const auto files = Choosing(t.AppFile("asked.jpg"));
                        platform::Printer::SetOutputPdfForTests(t.AppFile("asked.pdf"));
                        Item(t.other_, command.item)->trigger();
                        platform::Printer::SetOutputPdfForTests({});
                    }
                    Settle();
                    OwnChartTest::Activate(own);
                },
            .needsItem = true,
            .forEveryItem = true },
        { .what = "«Соляр» 2025, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, QWidget* own, const Command&) {
                    Item(own, "mnuChartSolar")->trigger();
                    dialogs::Solar& d = dialogs::Solar::Instance();
                    Type(d.lstYear, "2025");
                    d.btnTime->click();
                    d.btnCancel->click();
                },
            .forEveryItem = true },
        { .what = "«Лунар» from 10.03.2024 12:00, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, QWidget* own, const Command&) {
                    Item(own, "mnuChartLunar")->trigger();
                    dialogs::Lunar& d = dialogs::Lunar::Instance();
                    TypeMoment(d, kMarch2024);
                    d.btnTime->click();
                    d.btnCancel->click();
                } },
        { .what = "«Лунация» from 10.03.2024 12:00, «Момент» → «Отмена»",
            .before =
                [](OwnChartTest&, QWidget* own, const Command&) {
                    Item(own, "mnuChartLunatio")->trigger();
                    dialogs::Lunatio& d = dialogs::Lunatio::Instance();
                    TypeMoment(d, kMarch2024);
                    d.btnTime->click();
                    d.btnCancel->click();
                } },
        { .what = "«Новый», «Sidorov», 1999 typed and left open",
            .before = [](OwnChartTest& t, QWidget*, const Command&) { t.TypeNewChart(); },
            .movesRecord = true,
            .typing = true,
            .forEveryItem = true },
        { .what = "«Новый», «Sidorov», 1999 typed and left open, a click on the second chart "
                  "window and back",
            .withOther = true,
            .before =
                [](OwnChartTest& t, QWidget* own, const Command&) {
                    t.TypeNewChart();
                    OwnChartTest::Activate(t.other_);
                    OwnChartTest::Activate(own);
                },
            .typing = true,
            .forEveryItem = true },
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
                    t.recordMoved_ = NewHoro::Instance().Fields() == kIvanov;
                    OwnChartTest::Activate(on.window);
                },
            .movesRecord = true,
            .sameSteps = true,
            .forEveryItem = true },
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
            .before = [](OwnChartTest& t, QWidget*, const Command&) { t.TypeNewChart(); },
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
                    Item(t.own_, "mnuChartNew")->trigger();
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

template <class D> Outcome MovedOK(QWidget* own, const char* item, const Meanwhile& meanwhile)
{
    Item(own, item)->trigger();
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
charts::CirChar2* SolarReturn(QWidget* own)
{
    Item(own, "mnuChartSolar")->trigger();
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
Outcome ReportMade(OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile, bool save)
{
    Item(own, "mnuBlankCreate")->trigger();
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
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartSolar")->trigger();
                return MomentOK<Solar>(
                    meanwhile, kOpened, nullptr, true, [](Solar& d) { Type(d.lstYear, "2025"); });
            },
            "mnuChartSolar" },
        { "Lunar", "«Лунар» from 10.03.2024 12:00, «Момент», OK", "mnuChartLunar",
            kOpened | kStepped, kOpened | kStepped, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartLunar")->trigger();
                return MomentOK<Lunar>(meanwhile, kOpened, &kMarch2024, true);
            },
            "mnuChartLunar" },
        { "Lunation", "«Лунация» from 10.03.2024 12:00, «Момент», OK", "mnuChartLunatio",
            kOpened | kStepped, kOpened | kStepped, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartLunatio")->trigger();
                return MomentOK<Lunatio>(meanwhile, kOpened, &kMarch2024, true);
            },
            "mnuChartLunatio" },
        { "Transit", "«Транзит» 10.03.2024 12:00, OK", "mnuChartTransit", kOpened, kOpened, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartTransit")->trigger();
                return MomentOK<Transit>(meanwhile, kOpened, &kMarch2024, false);
            },
            "mnuChartTransit" },
        { "Progression", "«Прогрессия» to 15.06.2020 12:00, OK", "mnuCharProgress", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::Progress>(own, "mnuCharProgress", meanwhile);
            },
            "mnuCharProgress" },
        { "Profection", "«Префекция» to 15.06.2020 12:00, OK", "mnuChartPrefect", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::Prefect>(own, "mnuChartPrefect", meanwhile);
            },
            "mnuChartPrefect" },
        { "Direction", "«Дирекция» to 15.06.2020 12:00, OK", "mnuChartSutDir", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                return MovedOK<dialogs::SutDir>(own, "mnuChartSutDir", meanwhile);
            },
            "mnuChartSutDir" },
        { "Harmonic", "«Амсы (гармоники)» 9, OK", "mnuChartAmsas", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartAmsas")->trigger();
                meanwhile(kOpened, {});
                return BuiltBy(dialogs::Amsas::Instance().btnOk);
            },
            "mnuChartAmsas" },
        { "Thematic", "«Тематическая карта» of the Sun, OK", "mnuChartTema", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartTema")->trigger();
                meanwhile(kOpened, {});
                return BuiltBy(dialogs::Tema::Instance().btnOk);
            },
            "mnuChartTema" },
        { "SynastryFromFile", "«Синастрии» → «Из *.vlm-файла», OK", "mnuSynSynastry",
            kOpened | kStepped, kStepped, kBefore | kOpened,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuSynSynastry")->trigger();
                meanwhile(kOpened, {});
                {
                    const auto files = Choosing(t.AppFile("partner.vlm"));
                    dialogs::Synastry::Instance().btnFile->click();
                }
                Settle();
                // The partner's moment as the file gives it (typed again into a dialog that a
                // way brought back afresh).
                return MomentOK<Transit>(meanwhile, kStepped, &kPartnerMoment, false);
            },
            "mnuSynSynastry" },
        { "SynastryByHand", "«Синастрии» → «Вручную», the partner typed, OK", "mnuSynSynastry",
            kOpened | kStepped, kStepped, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuSynSynastry")->trigger();
                meanwhile(kOpened, {});
                dialogs::Synastry::Instance().btnHandle->click();
                Settle();
                return MomentOK<Transit>(meanwhile, kStepped, &kPartnerMoment, false);
            },
            "mnuSynSynastry" },
        { "Composite", "«Композит» → «Из *.vlm-файла», OK", "mnuSynComposit", kOpened, 0,
            kBefore | kOpened,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuSynComposit")->trigger();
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
            },
            "mnuSynComposit" },
        { "Save", "«Сохранить»", nullptr, 0, 0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile&) {
                return SavedChart(t, [own] { Item(own, "mnuChartSaveAs")->trigger(); });
            },
            "mnuChartSaveAs" },
        { "SaveFromToolStrip", "«Сохранить данные» of the wheel's tool strip", nullptr, 0, 0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile&) {
                auto* wheel = qobject_cast<charts::CirChart*>(own);
                EXPECT_NE(wheel, nullptr);
                if (!wheel)
                    return Outcome {};
                return SavedChart(
                    t, [wheel] { wheel->ToolButtonOf(charts::ToolButton::Save)->click(); });
            },
            nullptr, true },
        { "Report", "«Бланк для печати» → «Создать»", "mnuBlankCreate", 0, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile&) {
                Item(own, "mnuBlankCreate")->trigger();
                Outcome o;
                o.kept = maps::FrmBlank::Instance().KeptChart();
                o.jd = core::Chart().JD;
                maps::FrmBlank::Instance().btnCancel->click();
                return o;
            },
            kReportItems[0] },
        { "ReportMade", "«Бланк для печати» → «Создать», its «Создать » saved", "mnuBlankCreate",
            kOpened, 0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                return ReportMade(t, own, meanwhile, true);
            },
            kReportItems[0] },
        { "ReportSaveCancelled",
            "«Бланк для печати» → «Создать», its «Создать », the save cancelled", "mnuBlankCreate",
            kOpened, 0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                return ReportMade(t, own, meanwhile, false);
            },
            kReportItems[0] },
        { "EclipticPositions", "«Эклиптические координаты планет»", "mnuTabTocTab", 0, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile&) {
                Item(own, "mnuTabTocTab")->trigger();
                Settle();
                Outcome o;
                o.title = shell::MainWindow().Panel(1);
                const tables::TocTab& table = tables::TocTab::Instance();
                o.caption = table.windowTitle();
                o.cells = table.CellTexts();
                return o;
            },
            "mnuTabTocTab" },
        { "Heliocentric", "«Гелиоцентрическая схема»", nullptr, 0, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile&) {
                Item(own, "mnuChartHelio")->trigger();
                Settle();
                Outcome o;
                if (const charts::CirHelio* helio = Newest<charts::CirHelio>()) {
                    o.caption = helio->windowTitle();
                    o.picture = PictureDigest(*helio);
                }
                o.jd = core::Chart().JD;
                return o;
            },
            "mnuChartHelio" },
        { "NatalAspects", "«Аспекты натала», then its «Аспекты в орбисе»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuTabAsp")->trigger();
                return TableThen<tables::CosAsp>(meanwhile,
                    [](tables::CosAsp& table) { ItemOf(&table, "mnuTabOrb")->trigger(); });
            },
            "mnuTabAsp" },
        { "Status", "«Ядро и статус космограммы», then its two options", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuTabYadro")->trigger();
                return TableThen<tables::Status>(meanwhile, [](tables::Status& table) {
                    table.optCosmo->click();
                    table.optHoro->click();
                });
            },
            "mnuTabYadro" },
        { "FixedStars", "«Неподвижные звезды», then the star file chosen again", nullptr, kOpened,
            0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuTabStarlist")->trigger();
                const QString stars = t.AppFile(shell::DefaultStarFileName());
                const Outcome o
                    = TableThen<tables::StarList>(meanwhile, [&stars](tables::StarList& table) {
                          const auto files = Choosing(stars);
                          table.btnBrowse->click();
                      });
                // The same file read again lists what it listed: its stars in place of the
                // earlier ones, not after them.
                const qsizetype half = o.cells.size() / 2;
                for (qsizetype i = 0; i < half; ++i)
                    if (o.cells[half + i] != o.cells[i]) {
                        ADD_FAILURE()
                            << "the star file read again lists «" << o.cells[half + i].toStdString()
                            << "», first «" << o.cells[i].toStdString() << "»";
                        break;
                    }
                return o;
            },
            "mnuTabStarlist" },
        { "SkyMap", "«Звездная карта», then its «Галактическая»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartCosmos")->trigger();
                Settle();
                const QPointer<tables::frmCosmos> map = Newest<tables::frmCosmos>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                Outcome o;
                o.picture = PictureDigest(*map);
                meanwhile(kOpened, { .window = map });
                map->mnuChartGalaxis->trigger();
                Settle();
                o.caption = map->windowTitle();
                o.picture += ' ' + PictureDigest(*map);
                return o;
            },
            "mnuChartCosmos" },
        { "SkyMapTable", "«Звездная карта», then its «Таблица координат»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartCosmos")->trigger();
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
            },
            "mnuChartCosmos" },
        { "WorldMap", "«Карта мира», then the Moon's lines taken off", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuMapMap")->trigger();
                Settle();
                const QPointer<maps::MapWindow> map = Newest<maps::MapWindow>();
                EXPECT_FALSE(map.isNull());
                if (!map)
                    return Outcome {};
                Outcome o;
                o.caption = map->windowTitle();
                o.picture = PictureDigest(*map);
                meanwhile(kOpened, { .window = map });
                map->bodyItems.at(1)->trigger();
                Settle();
                o.picture += ' ' + PictureDigest(*map);
                return o;
            },
            "mnuMapMap", true },
        { "WorldMapLines", "«Карта мира», then its «Планетные линии»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuMapMap")->trigger();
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
            },
            "mnuMapMap", true },
        { "MapTable", "«Таблица астрокартограммы»", nullptr, 0, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile&) {
                Item(own, "mnuMapTable")->trigger();
                Settle();
                Outcome o;
                if (const maps::MapTable* table = Newest<maps::MapTable>()) {
                    o.caption = table->windowTitle();
                    o.cells = GridTexts(*table->grdPlan);
                }
                return o;
            },
            "mnuMapTable", true },
        { "ReturnMap", "the solar return's «Карта мира»", nullptr, kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                const QPointer<charts::CirChar2> wheel = SolarReturn(own);
                if (!wheel)
                    return Outcome {};
                meanwhile(kOpened, { .window = wheel });
                wheel->ItemNamed("mnuAstroMapMap")->trigger();
                Settle();
                Outcome o;
                if (const maps::MapWindow* map = Newest<maps::MapWindow>()) {
                    o.caption = map->windowTitle() + " | " + wheel->windowTitle();
                    o.picture = PictureDigest(*map);
                }
                return o;
            },
            nullptr, true },
        { "ReturnAspects",
            "the solar return's «Аспекты разворота», then its glyphs and «Численные значения»",
            nullptr, kOpened | kStepped, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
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
            },
            nullptr, true },
        { "Comparison",
            "«Кама-Мультивыбор» (kept off the wheel's menu), a chart added from a file, a click on "
            "its name, OK",
            "mnuSynKama", kOpened | kStepped, kStepped, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuSynKama")->trigger();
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
                // The hand-off's dialog on the screen: another window clicked, a town handed in.
                meanwhile(kStepped, { Transit::Instance().btnTownEdit, list });
                Transit& d = Transit::Instance();
                return BuiltBy(d.btnOK, d.Fields());
            },
            "mnuSynKama" },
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

// The chart windows the commands run in, as the settings' chart picture code opens them.
struct Style {
    const char* name;
    const char* pictureCode;
};
constexpr Style kWheel { "Wheel", "1" };
constexpr Style kEuropeanSquare { "EuropeanSquare", "3" };

// Whether a runner chooses the item for the user.
bool Covers(const Command& command, const QString& item, bool wheel)
{
    if (!command.covers || (command.wheelOnly && !wheel))
        return false;
    if (item == QLatin1String(command.covers))
        return true;
    return command.covers == kReportItems[0] && item == QLatin1String(kReportItems[1]);
}

bool CoveredByARunner(const QString& item, bool wheel)
{
    return std::any_of(Commands().begin(), Commands().end(),
        [&](const Command& command) { return Covers(command, item, wheel); });
}

class ChartWindowCommands : public OwnChartTest {
public:
    // One run of the command after a way (acting at a stage), with or without the second chart
    // window.
    Outcome Run(const Command& command, const Way& way, unsigned stage, bool withOther,
        bool keepsTyping = true)
    {
        QWidget* own = OpenCharts(withOther);
        EXPECT_NE(own, nullptr);
        const QString houses = shell::Options::Instance().HouseCodeText();
        if (way.before) {
            way.before(*this, own, command);
            Settle();
        }
        bool acted = !way.meanwhile;
        bool tookRecord = !withOther || !way.movesRecord;
        recordMoved_ = false;
        const Outcome outcome = command.run(*this, own, [&](unsigned at, const OnScreen& on) {
            if (!way.meanwhile || at != stage)
                return;
            way.meanwhile(*this, on);
            acted = true;
            tookRecord = tookRecord || recordMoved_ || NewHoro::Instance().Fields() == kIvanov;
        });
        EXPECT_TRUE(acted) << "the command gave the way no moment to act";
        EXPECT_TRUE(tookRecord) << "the second window took the record on the way";
        if (way.typing && keepsTyping)
            ExpectTypingKept();
        for (const platform::MsgBoxRequest& box : platform::MsgBoxLog())
            ADD_FAILURE() << box.prompt.toStdString();
        platform::ClearMsgBoxLog();
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), houses.toStdString());
        return outcome;
    }

    // The command after each way at each stage where the way may act (every way, or those run for
    // every item), against what it gives with the record intact or, for a way whose steps give
    // something of their own, with the same steps and the window's chart alone.
    void RunWays(const Command& command, bool everyWay)
    {
        const std::vector<Way>& ways = Ways();
        const Outcome intact = Run(command, ways[0], 0, false);
        for (const Way& way : ways) {
            if (&way == &ways[0] || (way.needsItem && !command.item)
                || !(everyWay || way.forEveryItem))
                continue;
            for (const unsigned stage : { kBefore, kOpened, kStepped }) {
                if (way.meanwhile ? !(command.stages & stage) : stage != kBefore)
                    continue;
                if (way.needsTown && !(command.townStages & stage))
                    continue;
                // Where the way types into the new-chart dialog: a command that reads a chart
                // into it replaces the typing on purpose.
                const unsigned typedAt = way.before ? kBefore : stage;
                const bool keepsTyping = !(command.readsIntoNewChart & typedAt);
                SCOPED_TRACE(std::string(command.what) + " after " + way.what + StageText(stage));
                const Outcome expected
                    = way.sameSteps ? Run(command, way, stage, false, keepsTyping) : intact;
                const Outcome outcome = Run(command, way, stage, way.withOther, keepsTyping);
                EXPECT_TRUE(outcome == expected) << Differences(outcome, expected);
            }
        }
    }
};

struct HandWritten {
    std::size_t command;
    Style style;
};

std::vector<HandWritten> HandWrittenCases()
{
    std::vector<HandWritten> cases;
    for (std::size_t i = 0; i < Commands().size(); ++i)
        for (const Style& style : { kWheel, kEuropeanSquare })
            if (!Commands()[i].wheelOnly || &style == &kWheel)
                cases.push_back({ i, style });
    return cases;
}

class EveryCommandOfAChartWindow : public ChartWindowCommands,
                                   public ::testing::WithParamInterface<HandWritten> { };

void PrintTo(const HandWritten& c, std::ostream* out)
{
    *out << Commands()[c.command].id << " in the " << c.style.name;
}

std::string HandWrittenName(const ::testing::TestParamInfo<HandWritten>& info)
{
    return std::string(Commands()[info.param.command].id) + "_" + info.param.style.name;
}

// The menus whose other items run through the one runner: the two chart windows' and the main
// window's (its menus and toolbar, with the chart window the active one of the window area).
enum class Menus { Wheel, EuropeanSquare, Main };
// The items of a window's menus are run in this many parts, each a test of its own.
constexpr std::size_t kParts = 4;

struct OtherItems {
    Menus menus;
    std::size_t part;
};

class EveryOtherItemOfTheMenus : public ChartWindowCommands,
                                 public ::testing::WithParamInterface<OtherItems> {
public:
    // The window's items that no runner chooses and that work on the chart, in menu order.
    std::vector<MenuCommand> Items(Menus menus)
    {
        std::vector<MenuCommand> items;
        if (menus == Menus::Main) {
            items = mainCommands_;
        } else if (const auto* hub = dynamic_cast<const charts::NatalHub*>(OpenCharts(false))) {
            items = MenuCommands(hub->menuBar);
        }
        std::erase_if(items, [menus](const MenuCommand& item) {
            return NotRunBecause(item)
                || (menus != Menus::Main && CoveredByARunner(item.name, menus == Menus::Wheel));
        });
        return items;
    }
};

void PrintTo(const OtherItems& items, std::ostream* out)
{
    const char* const names[] = { "wheel's", "European square's", "main window's" };
    *out << "part " << items.part << " of the " << names[static_cast<int>(items.menus)] << " items";
}

std::vector<OtherItems> OtherItemParts()
{
    std::vector<OtherItems> parts;
    for (const Menus menus : { Menus::Wheel, Menus::EuropeanSquare, Menus::Main })
        for (std::size_t part = 0; part < kParts; ++part)
            parts.push_back({ menus, part });
    return parts;
}

std::string OtherItemsName(const ::testing::TestParamInfo<OtherItems>& info)
{
    const char* const names[] = { "Wheel", "EuropeanSquare", "Main" };
    return std::string(names[static_cast<int>(info.param.menus)]) + "_"
        + std::to_string(info.param.part);
}

// The house system under which an item is enabled: each afetics table is allowed by a mode, which
// the house system brings.
int HousesFor(const QString& item)
{
    if (item == QLatin1String("mnuTabAfetBrh"))
        return 10;
    if (item == QLatin1String("mnuTabAfetMed"))
        return 11;
    return 1;
}

// The runner of an item no runner is written for: the item chosen (a main window's with this
// window the active one of the window area) and what it left on the screen read.
std::function<Outcome(OwnChartTest&, QWidget*, const Meanwhile&)> ChosenItem(
    const QString& name, bool main)
{
    return [name, main](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
        MenuCommand command;
        if (main) {
            OwnChartTest::Activate(own);
            for (const MenuCommand& c : t.mainCommands_)
                if (c.name == name)
                    command = c;
        } else if (const auto* hub = dynamic_cast<const charts::NatalHub*>(own)) {
            for (const MenuCommand& c : MenuCommands(hub->menuBar))
                if (c.name == name)
                    command = c;
        }
        EXPECT_NE(command.item, nullptr) << name.toStdString();
        if (!command.item)
            return Outcome {};
        const QPointer<QWidget> window = own;
        // The user goes on in the window the item opened, or in this one when it opened none in
        // the window area (a dialog stands beside the windows).
        const CommandShown shown = ChooseAndRead(own, command, t.Folder(), [&](QWidget* opened) {
            const bool inArea
                = opened && qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(opened));
            meanwhile(kOpened, { .window = inArea ? opened : own });
        });
        Outcome o;
        o.title = shown.panel;
        for (const QString& block : shown.windows)
            o.cells += block.split(QLatin1Char('\n'));
        o.lines = shown.boxes + shown.files;
        if (const auto* picture = qobject_cast<const charts::PictureWindow*>(window.data()))
            o.picture = PictureDigest(*picture);
        return o;
    };
}

} // namespace

TEST_P(EveryCommandOfAChartWindow, WorksOnThatWindowsChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    pictureCode_ = GetParam().style.pictureCode;
    RunWays(Commands()[GetParam().command], true);
}

INSTANTIATE_TEST_SUITE_P(
    OwnChart, EveryCommandOfAChartWindow, ::testing::ValuesIn(HandWrittenCases()), HandWrittenName);

// Every other item of the chart windows' menus, and of the main window's menus and toolbar, works
// on the chart of the window it was chosen in (the main window's on the active chart window's),
// after the most telling ways; an item that neither runs nor is excluded with its reason fails by
// name.
TEST_P(EveryOtherItemOfTheMenus, WorksOnThatWindowsChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const Menus menus = GetParam().menus;
    pictureCode_
        = menus == Menus::EuropeanSquare ? kEuropeanSquare.pictureCode : kWheel.pictureCode;
    const std::vector<MenuCommand> items = Items(menus);
    for (std::size_t i = GetParam().part; i < items.size(); i += kParts) {
        const QString name = items[i].name;
        const std::string id = name.toStdString();
        const std::string what = "«" + items[i].path.toStdString() + "» (" + id + ")";
        SCOPED_TRACE(what);
        houses_ = HousesFor(name);
        bool enabled = false;
        if (menus == Menus::Main) {
            enabled = items[i].Enabled();
        } else if (const auto* hub = dynamic_cast<const charts::NatalHub*>(OpenCharts(false))) {
            for (const MenuCommand& c : MenuCommands(hub->menuBar))
                enabled = enabled || (c.name == name && c.Enabled());
        }
        if (!enabled) {
            ADD_FAILURE() << what << " is disabled: it is neither run nor excluded";
            continue;
        }
        const bool main = menus == Menus::Main;
        const Command command { id.c_str(), what.c_str(), main ? nullptr : id.c_str(), kOpened, 0,
            0, ChosenItem(name, main) };
        RunWays(command, false);
        houses_ = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OwnChart, EveryOtherItemOfTheMenus, ::testing::ValuesIn(OtherItemParts()), OtherItemsName);

// Every key of the table names an item the chart windows have: a runner's item, an item given a
// house system of its own; so that a renamed item cannot leave its runner behind while the item
// itself goes unrun.
TEST_F(OwnChartTest, EveryKeyOfTheCommandTablesNamesAnItem)
{
    QStringList names;
    for (const MenuCommand& c : mainCommands_)
        names << c.name;
    for (const char* code : { kWheel.pictureCode, kEuropeanSquare.pictureCode }) {
        pictureCode_ = code;
        if (const auto* hub = dynamic_cast<const charts::NatalHub*>(OpenCharts(false)))
            for (const MenuCommand& c : MenuCommands(hub->menuBar))
                names << c.name;
    }
    for (const Command& command : Commands())
        if (command.covers) {
            EXPECT_TRUE(names.contains(QLatin1String(command.covers))) << command.id;
        }
    for (const char* item : kReportItems)
        EXPECT_TRUE(names.contains(QLatin1String(item))) << item;
    for (const char* item : { "mnuTabAfetBrh", "mnuTabAfetMed" })
        EXPECT_TRUE(names.contains(QLatin1String(item))) << item;
}

// The main toolbar's buttons the table runs are every button the toolbar shows: a reader that lost
// them would leave the toolbar unrun with every row passing.
TEST_F(OwnChartTest, TheTableReadsEveryButtonTheMainToolbarShows)
{
    const QToolBar* toolbar = shell::MainWindow().tlbMain;
    ASSERT_TRUE(toolbar->isVisible());
    int shown = 0;
    for (const QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        // The arrow a toolbar too narrow for its buttons shows is none of them.
        if (!button->isVisible() || !button->defaultAction())
            continue;
        ++shown;
        EXPECT_TRUE(std::any_of(mainCommands_.begin(), mainCommands_.end(),
            [button](const MenuCommand& c) { return c.button == button; }))
            << "the main toolbar's «" << PlainCaption(button->defaultAction()).toStdString()
            << "» (" << button->defaultAction()->objectName().toStdString()
            << ") is not among the commands the table reads";
    }
    EXPECT_GT(shown, 0) << "the main toolbar shows no button";
}

// An item of the chart windows' menus and of the main window's menus and toolbar that the table
// excuses as working on no chart shows it when chosen there (it starts another chart, closes the
// window, quits, calls help, shows the About box, or shows or hides the main toolbar; but for those
// that arrange the windows): an entry of the list that swallows an item working on the chart fails
// by the item's name.
TEST_F(OwnChartTest, AnItemExcusedFromTheTableWorksOnNoChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    for (const Menus menus : { Menus::Wheel, Menus::EuropeanSquare, Menus::Main }) {
        pictureCode_
            = menus == Menus::EuropeanSquare ? kEuropeanSquare.pictureCode : kWheel.pictureCode;
        // The excused items the user can choose, read before any is chosen: one may close it.
        QStringList excused;
        std::vector<MenuCommand> items = mainCommands_;
        if (menus != Menus::Main)
            if (const auto* hub = dynamic_cast<const charts::NatalHub*>(OpenCharts(false)))
                items = MenuCommands(hub->menuBar);
        for (const MenuCommand& item : items)
            if (NotRunBecause(item) && item.Enabled() && !ArrangesTheWindows(item))
                excused << item.name;
        for (const QString& name : excused) {
            // Chosen in the window opened afresh.
            QWidget* own = OpenCharts(false);
            ASSERT_NE(own, nullptr);
            QWidget* window = &shell::MainWindow();
            if (menus != Menus::Main) {
                window = own;
                items = MenuCommands(dynamic_cast<charts::NatalHub*>(own)->menuBar);
            }
            for (const MenuCommand& item : items) {
                if (item.name != name)
                    continue;
                const std::string failure
                    = ExcusedYetOnAChart(item.path, item.name, NotRunBecause(item));
                EXPECT_TRUE(ShowsItWorksOnNoChart(window, item)) << failure;
                break;
            }
        }
    }
}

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
                Item(t.own_, "mnuChartNew")->trigger();
                Type(NewHoro::Instance().lstLatDeg, "70");
            },
            kPetrov.name },
        { "«Открыть» a chart at 68°58′ N",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuChartOpen")->trigger();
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
            [](OwnChartTest& t) { Item(t.own_, "mnuOptionOpt")->trigger(); } },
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
            Item(own_, "mnuSynKama")->trigger();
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
            Item(polar, "mnuOptionOpt")->trigger();
            Settle();
            PickHouses(option);
            Item(polar, table)->trigger();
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
    QWidget* own = OpenCharts(true);
    ASSERT_NE(own, nullptr);
    Item(own, "mnuCharProgress")->trigger();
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
    QWidget* own = OpenCharts(true);
    ASSERT_NE(own, nullptr);
    Activate(other_);
    Item(other_, "mnuMapMap")->trigger();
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
}

namespace {

// The heliocentric table the window's item opens: its caption and cells.
Outcome HelioTableOf(QWidget* window)
{
    Item(window, "mnuTabHelio")->trigger();
    Settle();
    Outcome o;
    if (const auto* table = Newest<tables::TableWindow>()) {
        o.caption = table->windowTitle();
        o.cells = table->CellTexts();
    }
    return o;
}

// The house system «Эклиптические координаты планет» names.
std::string HousesShown()
{
    const QStringList cells
        = tables::TocTab::Instance().CellTexts().filter(QStringLiteral("Дома: "));
    if (cells.size() != 1)
        return "(" + std::to_string(cells.size()) + " cells)";
    return cells.front().mid(cells.front().indexOf(QStringLiteral("Дома: "))).toStdString();
}

} // namespace

// The heliocentric table is captioned with the chart whose values it shows, the chart of the
// window it was asked from, whatever the new-chart dialog holds: typed into in another window and
// left open, cancelled, or rewritten by another window's search.
TEST_F(OwnChartTest, TheHeliocentricTableIsCaptionedWithItsWindowsChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        // Leaves the program as the row says; returns the window whose table is asked for.
        std::function<QWidget*(OwnChartTest&)> before;
        const ChartFields* chart; // of that window
    };
    const Row rows[] = {
        { "«Новый» in Петров's window, «Сидоров» typed and left open, Иванов's window clicked",
            [](OwnChartTest& t) {
                Activate(t.own_);
                Item(t.own_, "mnuChartNew")->trigger();
                Settle();
                Type(NewHoro::Instance().txtName, QStringLiteral("Сидоров"));
                Activate(t.other_);
                return t.other_;
            },
            &kIvanov },
        { "Петров's own «Новый» → «Отмена»",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuChartNew")->trigger();
                NewHoro::Instance().btnCancel->click();
                Settle();
                return t.own_;
            },
            &kPetrov },
        { "Иванов's «Соляр» searched («Момент») while Петров's window is the active one",
            [](OwnChartTest& t) {
                Activate(t.other_);
                Item(t.other_, "mnuChartSolar")->trigger();
                Settle();
                Activate(t.own_);
                dialogs::Solar::Instance().btnTime->click();
                Settle();
                return t.own_;
            },
            &kPetrov },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        const Outcome alone = HelioTableOf(BuildChart(*row.chart));
        EXPECT_EQ(alone.caption.toStdString(),
            charts::NatalHub::HelioTableCaption(row.chart->name).toStdString());
        OpenCharts(true);
        const Outcome shown = HelioTableOf(row.before(*this));
        EXPECT_TRUE(shown == alone) << Differences(shown, alone);
        platform::ClearMsgBoxLog();
    }
}

// The main window's menu items and toolbar buttons work on the chart of the active chart window:
// a house system picked through them after another window's dialog searched is picked for the
// active window's polar chart, which its tables then show.
TEST_F(OwnChartTest, TheMainWindowsOptionsPickForTheActiveChartWindow)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    for (const char* options : { "tlbMain/mnuOptions", "mnuOptions" }) {
        SCOPED_TRACE(options);
        OpenCharts(true);
        QWidget* polar = BuildChart(kMurmansk);
        ASSERT_NE(polar, nullptr);
        ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "15");
        // Петров's «Соляр», Мурманск's window clicked, «Момент» in the dialog.
        Activate(own_);
        Item(own_, "mnuChartSolar")->trigger();
        Settle();
        Activate(polar);
        dialogs::Solar::Instance().btnTime->click();
        Settle();
        const auto main = std::find_if(mainCommands_.begin(), mainCommands_.end(),
            [options](const MenuCommand& c) { return c.name == QLatin1String(options); });
        ASSERT_NE(main, mainCommands_.end());
        main->Run();
        Settle();
        PickHouses("optMorin");
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        Item(polar, "mnuTabTocTab")->trigger();
        Settle();
        EXPECT_EQ(HousesShown(), "Дома: Моринус") << "Мурманск's «Эклиптические координаты»";
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

namespace {

QString TextOf(const QLineEdit* field)
{
    return field->text();
}

QString TextOf(const QComboBox* list)
{
    return list->currentText();
}

// The moment a dialog's fields hold: day, month, year, hour and minute.
template <class Dialog> QString MomentIn(const Dialog& d)
{
    return QStringList { TextOf(d.lstDay), TextOf(d.lstMonth), TextOf(d.lstYear), TextOf(d.lstHour),
        TextOf(d.lstMin) }
        .join(' ');
}

} // namespace

// A derived dialog left open with a moment typed into it and asked for from another window keeps
// the moment typed (date and time; a return's year) and builds the asking window's chart.
TEST_F(OwnChartTest, ADerivedDialogAskedFromAnotherWindowKeepsTheMomentTyped)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    using dialogs::Solar;
    using dialogs::Transit;
    using Progress = platform::SingleInstance<dialogs::Progress>;
    struct Row {
        const char* item;
        std::function<void()> type; // into the dialog on the screen
        std::function<QString()> moment; // what the user typed, as the dialog holds it
        std::function<Outcome()> build; // its OK (a return searched first)
    };
    const Row rows[] = {
        { "mnuChartTransit",
            [] {
                Transit& d = Transit::Instance();
                Type(d.lstDay, "07");
                Type(d.lstMonth, "08");
                Type(d.lstYear, "2021");
            },
            [] { return MomentIn(Transit::Instance()); },
            [] { return BuiltBy(Transit::Instance().btnOK); } },
        { "mnuChartSolar", [] { Type(Solar::Instance().lstYear, "2025"); },
            [] { return TextOf(Solar::Instance().lstYear); },
            [] {
                Solar::Instance().btnTime->click();
                return BuiltBy(Solar::Instance().btnOK);
            } },
        { "mnuCharProgress", [] { TypeMoment(Progress::Instance(), kMovedTarget); },
            [] { return MomentIn(Progress::Instance()); },
            [] { return BuiltBy(Progress::Instance().btnOK); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Иванов's, the moment typed into the dialog his window asked for.
        CloseWindows();
        Item(BuildChart(kIvanov), row.item)->trigger();
        Settle();
        row.type();
        const Outcome alone = row.build();
        // Петров's dialog typed into and left open; Иванов's asked for.
        OpenCharts(true);
        Activate(own_);
        Item(own_, row.item)->trigger();
        Settle();
        row.type();
        const QString typed = row.moment();
        Activate(other_);
        Item(other_, row.item)->trigger();
        Settle();
        EXPECT_EQ(row.moment().toStdString(), typed.toStdString()) << "the moment typed";
        const Outcome built = row.build();
        EXPECT_TRUE(built == alone) << Differences(built, alone);
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

// The program's own activations judge no polar latitude: with a polar chart's window open and
// «Моринус» picked for a chart at 55°, minimising every window («Окна» → «Свернуть все», or the
// town base's «<<<», which minimises them on its way) leaves the house system the user picked, and
// the next chart built at 55° is built with it.
TEST_F(OwnChartTest, TheProgramsOwnActivationsLeaveTheHouseSystemPicked)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        std::function<void(OwnChartTest&)> minimise;
    };
    const Row rows[] = {
        { "«Окна» → «Свернуть все»",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuWindowMinAll")->trigger();
                Settle();
            } },
        { "a town handed into «Соляр» by «<<<», the dialog cancelled",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuChartSolar")->trigger();
                Settle();
                t.HandTownBack(dialogs::Solar::Instance().btnTownEdit);
                if (dialogs::Solar::Loaded())
                    dialogs::Solar::Instance().btnCancel->click();
                Settle();
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        ASSERT_NE(BuildChart(kMurmansk), nullptr);
        own_ = BuildChart(kPetrov);
        ASSERT_NE(own_, nullptr);
        Activate(own_);
        Item(own_, "mnuOptionOpt")->trigger();
        Settle();
        PickHouses("optMorin");
        ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        row.minimise(*this);
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        // The next chart at 55°.
        QWidget* next = BuildChart(kPartner);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        Item(next, "mnuTabTocTab")->trigger();
        Settle();
        EXPECT_EQ(HousesShown(), "Дома: Моринус") << "the chart built at 55° after";
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

// "Кама-мультивыбор" asked for again from another chart window comes forward with the charts the
// user added and compares them with the asking window's chart.
TEST_F(OwnChartTest, TheComparisonAskedFromAnotherWindowKeepsItsList)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    pictureCode_ = kEuropeanSquare.pictureCode;
    const auto addTwo = [this](tables::MultSel& list) {
        for (const char* file : { "partner.vlm", "murmansk.vlm" }) {
            const auto files = Choosing(AppFile(QString::fromLatin1(file)));
            list.mnuRecAddVlm->trigger();
            Settle();
        }
    };
    const auto names = [](const tables::MultSel& list) {
        QStringList shown;
        for (int i = 0; i < list.List().Count(); ++i)
            shown << list.List().Row(i).fields.name;
        return shown.join(',').toStdString();
    };
    // Иванов's comparison of the two charts.
    CloseWindows();
    shell::Options::Instance().txtChar->setText(QString::fromLatin1(pictureCode_));
    Item(BuildChart(kIvanov), "mnuSynKama")->trigger();
    Settle();
    tables::MultSel* alone = Newest<tables::MultSel>();
    ASSERT_NE(alone, nullptr);
    addTwo(*alone);
    alone->mnuRecCompare->trigger();
    Settle();
    const QStringList compared = ShownBy(alone);
    // The two charts added in Петров's, the comparison asked for again from Иванов's window.
    OpenCharts(true);
    Activate(own_);
    Item(own_, "mnuSynKama")->trigger();
    Settle();
    const QPointer<tables::MultSel> list = Newest<tables::MultSel>();
    ASSERT_FALSE(list.isNull());
    addTwo(*list);
    Activate(other_);
    Item(other_, "mnuSynKama")->trigger();
    Settle();
    const QPointer<tables::MultSel> again = Newest<tables::MultSel>();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(names(*again), "Иванов,Сидоров,Мурманск");
    again->mnuRecCompare->trigger();
    Settle();
    const QStringList shown = ShownBy(again);
    EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(),
        compared.join(QStringLiteral(" | ")).toStdString());
    EXPECT_TRUE(platform::MsgBoxLog().empty());
}
