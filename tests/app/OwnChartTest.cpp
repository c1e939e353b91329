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
#include "common/WindowList.h"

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
#include "dialogs/ChartSourceDialog.h"
#include "dialogs/Chorar.h"
#include "dialogs/Composit.h"
#include "dialogs/Lunar.h"
#include "dialogs/Lunatio.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/SecondMomentDialog.h"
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
#include "shell/CommandMenus.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/OpenFile.h"
#include "shell/Options.h"
#include "shell/OwnChart.h"
#include "shell/StarFile.h"
#include "tables/aspects/CosAsp.h"
#include "tables/aspects/MultSel.h"
#include "tables/aspects/TransAsp.h"
#include "tables/dignity/Status.h"
#include "tables/points/Equator.h"
#include "tables/points/NewEph.h"
#include "tables/points/StarList.h"
#include "tables/points/TocTab.h"
#include "tables/points/frmCosmos.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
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

// What was just built: the status title, the chart state's moment and rings.
Outcome Built(const ChartFields& found)
{
    Outcome o;
    o.found = found;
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

Outcome BuiltBy(QAbstractButton* ok, const ChartFields& found = {})
{
    ok->click();
    Settle();
    return Built(found);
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

    // The second chart's files of the file buttons: a Gemma file (code page 866) with the fields
    // its import reads (the degrees keep the blank before them, the zone takes its sign), and a
    // damaged file of each kind.
    struct PartnerFiles {
        QString gemma;
        QString gemmaDamaged;
        QString vlmDamaged;
        ChartFields gemmaChart;
    };
    PartnerFiles WritePartnerFiles()
    {
        const QStringList lines { "Кузнецов", "Год 1990", "Месяц 03", "День 12", "Время 10.30 ч",
            "Пояс 3 E+", "Город Тула;", "Широта 55.45 N", "Долгота 37.30 E" };
        const auto writeGemma = [this](const char* name, const QStringList& gemmaLines) {
            QByteArray bytes;
            for (const QString& line : gemmaLines)
                bytes += platform::EncodeText(line, platform::CodePage::Cp866) + "\r\n";
            QFile file(AppFile(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            return AppFile(name);
        };
        PartnerFiles files { writeGemma("kuznetsov.ast", lines),
            writeGemma("damaged.ast", lines.mid(0, 4)), AppFile("damaged.vlm"),
            { QStringLiteral("Кузнецов"), "1990", "03", "12", "10", "30", " 55", "45", " 37", "30",
                "+3", QStringLiteral("Тула") } };
        EXPECT_TRUE(platform::WriteTextFile(files.vlmDamaged, { QStringLiteral("Сидоров") }).ok);
        return files;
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

// The horary chart of 1 January 2000 built by the dialog on the screen, its Ascendant drawn as one
// number.
Outcome HoraryOK()
{
    dialogs::Chorar& d = dialogs::Chorar::Instance();
    d.Random = [] { return 0.35; };
    Type(d.lstYear, "2000");
    Outcome o = BuiltBy(d.btnOK);
    // The natal cusps a second-moment chart keeps are none of the horary's: whatever the last
    // search left there.
    o.natalAsc = 0;
    return o;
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
        { "Horary", "«Хорар неизвестного момента» of 1.1.2000, OK", "mnuChartChorar", kOpened, 0, 0,
            [](OwnChartTest&, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuChartChorar")->trigger();
                Settle();
                meanwhile(kOpened, {});
                return HoraryOK();
            },
            "mnuChartChorar" },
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
            kOpened | kStepped, kStepped, 0,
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
        { "Composite", "«Композит» → «Из *.vlm-файла», OK", "mnuSynComposit", kOpened, 0, 0,
            [](OwnChartTest& t, QWidget* own, const Meanwhile& meanwhile) {
                Item(own, "mnuSynComposit")->trigger();
                meanwhile(kOpened, {});
                const bool typing = NewHoro::OnScreen();
                {
                    const auto files = Choosing(t.AppFile("partner.vlm"));
                    dialogs::Composit::Instance().btnFile->click();
                }
                Settle();
                EXPECT_TRUE(NewHoro::OnScreen());
                const std::string name
                    = dialogs::CompositeName(kPetrov.name, kPartner.name, true).toStdString();
                // Beside what the user is typing into the new-chart dialog, the composite is
                // built at once, as that dialog's OK builds it.
                if (typing) {
                    const QWidget* built = OwnChartTest::NewestChartWindow();
                    const shell::ShownChart* chart = built ? shell::OwnedChart(built) : nullptr;
                    EXPECT_NE(chart, nullptr);
                    if (!chart)
                        return Outcome {};
                    EXPECT_EQ(chart->fields.name.toStdString(), name);
                    return Built(chart->fields);
                }
                NewHoro& record = NewHoro::Instance();
                // The composite of the window's chart and the partner, as the dialog handed it to
                // the new-chart dialog for its OK.
                EXPECT_EQ(record.txtName->text().toStdString(), name);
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
// excuses as working on no chart shows it when chosen there (see ShowsItWorksOnNoChart; but for
// those that arrange the windows): an entry of the list that swallows an item working on the chart
// fails by the item's name.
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

// The items the table excuses are those the program runs with no door to the window's chart: an
// item excused (but while disabled) is one the program runs on no chart, and one the program runs
// on no chart is excused or chosen by a runner written here; each failing by the item's name.
TEST_F(OwnChartTest, TheItemsExcusedAreThoseTheProgramRunsOnNoChart)
{
    for (const Menus menus : { Menus::Wheel, Menus::EuropeanSquare, Menus::Main }) {
        pictureCode_
            = menus == Menus::EuropeanSquare ? kEuropeanSquare.pictureCode : kWheel.pictureCode;
        std::vector<MenuCommand> items = mainCommands_;
        if (menus != Menus::Main)
            if (const auto* hub = dynamic_cast<const charts::NatalHub*>(OpenCharts(false)))
                items = MenuCommands(hub->menuBar);
        for (const MenuCommand& item : items) {
            const bool runner
                = menus != Menus::Main && CoveredByARunner(item.name, menus == Menus::Wheel);
            const std::string disagreement = ExcusedOtherwiseThanRun(item, runner);
            EXPECT_TRUE(disagreement.empty()) << disagreement;
        }
    }
}

// A house system the user picks on the new-chart dialog's page ("Настройки") after a polar
// latitude was entered into the dialog (typed, or read from a chart file) is the one OK builds the
// chart with (a chart window's own page is that window's); with none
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
    const auto [gemma, gemmaDamaged, vlmDamaged, gemmaChart] = WritePartnerFiles();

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

// The summer box as the user clicks it, on its mark.
void ClickSummer(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A place typed into a second-moment dialog as the user fills its frame, and the summer box
// clicked (in the transit it puts the zone on by an hour).
void TypePlace(dialogs::SecondMomentDialog& d)
{
    Type(d.txtTown, QStringLiteral("Ереван"));
    Type(d.lstLatDeg, "40");
    Type(d.lstLatMin, "11");
    Type(d.lstLonDeg, "44");
    Type(d.lstLonMin, "31");
    Type(d.lstGr, "4");
    ClickSummer(d.chkSummer);
}

// The place a dialog's fields hold, with the summer box.
QString PlaceIn(const dialogs::SecondMomentDialog& d)
{
    return QStringList { TextOf(d.txtTown), TextOf(d.lstLatDeg), TextOf(d.lstLatMin),
        TextOf(d.lstLonDeg), TextOf(d.lstLonMin), TextOf(d.lstGr),
        d.chkSummer->isChecked() ? QStringLiteral("летнее") : QStringLiteral("зимнее") }
        .join(' ');
}

} // namespace

// A derived dialog left open with a moment typed into it and asked for from another window keeps
// the moment typed (date and time; a return's year) and builds the asking window's chart; so does
// each of them but the moved charts with a place typed (town, latitude, longitude, zone, the
// summer box), and a moved chart with its summer box. A town the user picked from the town base
// by «<<<» is theirs as a town typed is: the dialog asked afresh still reads it.
TEST_F(OwnChartTest, ADerivedDialogAskedFromAnotherWindowKeepsTheMomentAndPlaceTyped)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    using dialogs::Lunar;
    using dialogs::Lunatio;
    using dialogs::Solar;
    using dialogs::Transit;
    using Progress = platform::SingleInstance<dialogs::Progress>;
    using Prefect = platform::SingleInstance<dialogs::Prefect>;
    using SutDir = platform::SingleInstance<dialogs::SutDir>;
    struct Row {
        const char* what;
        const char* item;
        std::function<void()> type; // into the dialog on the screen
        // What the user typed, as the dialog holds it: what the same typing gives in the dialog
        // the asking window's chart asked for alone.
        std::function<QString()> typed;
        std::function<Outcome()> build; // its OK (a return searched first)
        // Done in the dialog before the typing: in the first window's, and in the asking
        // window's asked for alone.
        std::function<void(OwnChartTest&)> first = {};
    };
    const auto searched = [](auto& d) {
        d.btnTime->click();
        return BuiltBy(d.btnOK);
    };
    // 31.03.2024 22:00 with zone 4 typed after it: 32.03.2024 02:00, a day the zone carried.
    const Moment lateMarch { "2024", "03", "31", "22", "00" };
    const Row rows[] = {
        { "«Транзит», the date", "mnuChartTransit",
            [] {
                Transit& d = Transit::Instance();
                Type(d.lstDay, "07");
                Type(d.lstMonth, "08");
                Type(d.lstYear, "2021");
                // A fresh transit shows the clock's time: typed too, so that the two builds
                // compared cannot fall in two minutes.
                Type(d.lstHour, "12");
                Type(d.lstMin, "00");
            },
            [] {
                const Transit& d = Transit::Instance();
                return QStringList { TextOf(d.lstDay), TextOf(d.lstMonth), TextOf(d.lstYear) }.join(
                    ' ');
            },
            [] { return BuiltBy(Transit::Instance().btnOK); } },
        { "«Соляр», the year", "mnuChartSolar", [] { Type(Solar::Instance().lstYear, "2025"); },
            [] { return TextOf(Solar::Instance().lstYear); },
            [searched] { return searched(Solar::Instance()); } },
        { "«Лунар», the moment", "mnuChartLunar", [] { TypeMoment(Lunar::Instance(), kMarch2024); },
            [] { return MomentIn(Lunar::Instance()); },
            [searched] { return searched(Lunar::Instance()); } },
        { "«Лунация», the moment", "mnuChartLunatio",
            [] { TypeMoment(Lunatio::Instance(), kMarch2024); },
            [] { return MomentIn(Lunatio::Instance()); },
            [searched] { return searched(Lunatio::Instance()); } },
        { "«Прогрессия», the target", "mnuCharProgress",
            [] { TypeMoment(Progress::Instance(), kMovedTarget); },
            [] { return MomentIn(Progress::Instance()); },
            [] { return BuiltBy(Progress::Instance().btnOK); } },
        { "«Префекция», the target", "mnuChartPrefect",
            [] { TypeMoment(Prefect::Instance(), kMovedTarget); },
            [] { return MomentIn(Prefect::Instance()); },
            [] { return BuiltBy(Prefect::Instance().btnOK); } },
        { "«Дирекция», the target", "mnuChartSutDir",
            [] { TypeMoment(SutDir::Instance(), kMovedTarget); },
            [] { return MomentIn(SutDir::Instance()); },
            [] { return BuiltBy(SutDir::Instance().btnOK); } },
        { "«Транзит», the moment and the place", "mnuChartTransit",
            [] {
                TypeMoment(Transit::Instance(), kMarch2024);
                TypePlace(Transit::Instance());
            },
            [] { return MomentIn(Transit::Instance()) + ' ' + PlaceIn(Transit::Instance()); },
            [] { return BuiltBy(Transit::Instance().btnOK); } },
        { "«Соляр», the year and the place", "mnuChartSolar",
            [] {
                Type(Solar::Instance().lstYear, "2025");
                TypePlace(Solar::Instance());
            },
            [] { return MomentIn(Solar::Instance()) + ' ' + PlaceIn(Solar::Instance()); },
            [searched] { return searched(Solar::Instance()); } },
        { "«Лунар», the moment and then the place", "mnuChartLunar",
            [lateMarch] {
                TypeMoment(Lunar::Instance(), lateMarch);
                TypePlace(Lunar::Instance());
            },
            [] { return MomentIn(Lunar::Instance()) + ' ' + PlaceIn(Lunar::Instance()); },
            [searched] { return searched(Lunar::Instance()); } },
        { "«Лунация», the place and then the moment", "mnuChartLunatio",
            [] {
                TypePlace(Lunatio::Instance());
                TypeMoment(Lunatio::Instance(), kMarch2024);
            },
            [] { return MomentIn(Lunatio::Instance()) + ' ' + PlaceIn(Lunatio::Instance()); },
            [searched] { return searched(Lunatio::Instance()); } },
        { "«Прогрессия», the target in summer time", "mnuCharProgress",
            [] {
                TypeMoment(Progress::Instance(), kMovedTarget);
                ClickSummer(Progress::Instance().chkSummer);
            },
            [] {
                return MomentIn(Progress::Instance())
                    + (Progress::Instance().chkSummer->isChecked() ? " летнее" : " зимнее");
            },
            [] { return BuiltBy(Progress::Instance().btnOK); } },
        { "«Транзит», Казань picked by «<<<»", "mnuChartTransit",
            [] {
                // The clock's time pinned, as in the first row.
                Type(Transit::Instance().lstHour, "12");
                Type(Transit::Instance().lstMin, "00");
            },
            [] { return PlaceIn(Transit::Instance()); },
            [] { return BuiltBy(Transit::Instance().btnOK); },
            [](OwnChartTest& t) { t.HandTownBack(Transit::Instance().btnTownEdit); } },
        { "«Соляр», Казань picked by «<<<»", "mnuChartSolar", [] {},
            [] { return MomentIn(Solar::Instance()) + ' ' + PlaceIn(Solar::Instance()); },
            [searched] { return searched(Solar::Instance()); },
            [](OwnChartTest& t) { t.HandTownBack(Solar::Instance().btnTownEdit); } },
        { "«Лунация», the moment typed after «<<<» Казань", "mnuChartLunatio",
            [] { TypeMoment(Lunatio::Instance(), kMarch2024); },
            [] { return MomentIn(Lunatio::Instance()) + ' ' + PlaceIn(Lunatio::Instance()); },
            [searched] { return searched(Lunatio::Instance()); },
            [](OwnChartTest& t) { t.HandTownBack(Lunatio::Instance().btnTownEdit); } },
        { "«Хорар», the date", "mnuChartChorar",
            [] {
                dialogs::Chorar& d = dialogs::Chorar::Instance();
                Type(d.lstDay, "07");
                Type(d.lstYear, "2001");
            },
            [] {
                const dialogs::Chorar& d = dialogs::Chorar::Instance();
                return QStringList { TextOf(d.lstDay), TextOf(d.lstMonth), TextOf(d.lstYear) }.join(
                    ' ');
            },
            [] {
                dialogs::Chorar::Instance().Random = [] { return 0.35; };
                return BuiltBy(dialogs::Chorar::Instance().btnOK);
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Иванов's, the same typed into the dialog his window asked for.
        CloseWindows();
        Item(BuildChart(kIvanov), row.item)->trigger();
        Settle();
        if (row.first)
            row.first(*this);
        row.type();
        const QString typedAlone = row.typed();
        const Outcome alone = row.build();
        // Петров's dialog typed into and left open; Иванов's asked for.
        OpenCharts(true);
        Activate(own_);
        Item(own_, row.item)->trigger();
        Settle();
        if (row.first)
            row.first(*this);
        row.type();
        Activate(other_);
        Item(other_, row.item)->trigger();
        Settle();
        EXPECT_EQ(row.typed().toStdString(), typedAlone.toStdString()) << "what the user typed";
        const Outcome built = row.build();
        EXPECT_TRUE(built == alone) << Differences(built, alone);
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

namespace {

// A zone chosen as the user chooses it from the zone list: the list's button clicked, then the
// zone's line in the list that opens.
void ChooseZone(QComboBox* list, const QString& zone)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    const QPoint button
        = list->style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list)
              .center();
    QTest::mouseClick(list, Qt::LeftButton, {}, button);
    QApplication::processEvents();
    QAbstractItemView* lines = list->view();
    ASSERT_TRUE(lines->isVisible()) << "the zone list did not open";
    int row = list->count() - 1;
    while (row >= 0 && list->itemText(row).trimmed() != zone)
        --row;
    const QModelIndex line = lines->model()->index(row, 0);
    ASSERT_TRUE(line.isValid()) << zone.toStdString() << " is no zone of the list";
    lines->scrollTo(line);
    const QPoint at = lines->visualRect(line).center();
    QTest::mouseMove(lines->viewport(), at);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at);
    Settle();
    ASSERT_FALSE(lines->isVisible()) << "the zone list stayed open";
}

} // namespace

// The place the user gave a derived dialog (typed, a zone chosen from its list, a town picked from
// the town base) stays on every ask from another window, not on the first alone: Иванов's dialog,
// asked again from Петров's window, then from Иванов's again, reads it each time.
TEST_F(OwnChartTest, ADerivedDialogKeepsThePlaceGivenOnEveryAsk)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    using dialogs::SecondMomentDialog;
    struct Row {
        const char* what;
        const char* item;
        std::function<SecondMomentDialog&()> dialog;
        std::function<void(OwnChartTest&, SecondMomentDialog&)> give;
    };
    const auto transit = []() -> SecondMomentDialog& { return dialogs::Transit::Instance(); };
    const auto lunar = []() -> SecondMomentDialog& { return dialogs::Lunar::Instance(); };
    const auto typed = [](OwnChartTest&, SecondMomentDialog& d) { TypePlace(d); };
    const auto chosen
        = [](OwnChartTest&, SecondMomentDialog& d) { ChooseZone(d.lstGr, QStringLiteral("5")); };
    const auto picked
        = [](OwnChartTest& t, SecondMomentDialog& d) { t.HandTownBack(d.btnTownEdit); };
    const Row rows[] = {
        { "«Транзит», a place typed and the summer box clicked", "mnuChartTransit", transit,
            typed },
        { "«Лунар», a place typed and the summer box clicked", "mnuChartLunar", lunar, typed },
        { "«Транзит», zone 5 chosen from the list", "mnuChartTransit", transit, chosen },
        { "«Лунар», zone 5 chosen from the list", "mnuChartLunar", lunar, chosen },
        { "«Транзит», Казань picked by «<<<»", "mnuChartTransit", transit, picked },
        { "«Лунар», Казань picked by «<<<»", "mnuChartLunar", lunar, picked },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OpenCharts(true);
        Activate(other_);
        Item(other_, row.item)->trigger();
        Settle();
        const QString fresh = PlaceIn(row.dialog());
        row.give(*this, row.dialog());
        const QString given = PlaceIn(row.dialog());
        ASSERT_NE(given.toStdString(), fresh.toStdString()) << "nothing was given";
        for (QWidget* asking : { own_, other_ }) {
            Activate(asking);
            Item(asking, row.item)->trigger();
            Settle();
            EXPECT_EQ(PlaceIn(row.dialog()).toStdString(), given.toStdString())
                << "asked from " << asking->windowTitle().toStdString();
        }
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

// «Синастрии» and «Композит» read the second chart's file into a record of their own: the
// new-chart dialog open with what the user typed stays so whatever the file gives (a chart, the
// file dialog's «Отмена», a damaged file). The synastry's partner goes to the transit dialog; the
// composite, which goes into the new-chart dialog when it is closed, is built at once beside the
// typing. Closed, the new-chart dialog goes as before after a synastry.
TEST_F(OwnChartTest, TheSynastryAndCompositeFileButtonsLeaveTheNewChartDialogAsTyped)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    const auto [gemma, gemmaDamaged, vlmDamaged, gemmaChart] = WritePartnerFiles();

    struct File {
        const char* what;
        bool gemma;
        QString path; // empty: the file dialog's «Отмена»
        const ChartFields* chart; // the second chart: the file's, Петров's own after «Отмена»
    };
    const File files[] = {
        { "«Из *.vlm-файла», a good file", false, AppFile("partner.vlm"), &kPartner },
        { "«Из *.vlm-файла», «Отмена»", false, {}, &kPetrov },
        { "«Из *.vlm-файла», a damaged file", false, vlmDamaged, nullptr },
        { "«Из *.ast-файла», a good file", true, gemma, &gemmaChart },
        { "«Из *.ast-файла», «Отмена»", true, {}, &kPetrov },
        { "«Из *.ast-файла», a damaged file", true, gemmaDamaged, nullptr },
    };
    const auto withoutName = [](ChartFields f) {
        f.name.clear();
        return FieldsText(f).toStdString();
    };
    for (const bool synastry : { true, false })
        for (const File& file : files) {
            // The composite the new-chart dialog shows when it is closed.
            ChartFields composite;
            for (const bool typing : { false, true }) {
                SCOPED_TRACE(std::string(synastry ? "«Синастрии» " : "«Композит» ") + file.what
                    + (typing ? ", «Новый» open and typed into" : ""));
                OpenCharts(false);
                if (typing)
                    TypeNewChart();
                Item(own_, synastry ? "mnuSynSynastry" : "mnuSynComposit")->trigger();
                Settle();
                auto* source = synastry
                    ? static_cast<dialogs::ChartSourceDialog*>(&dialogs::Synastry::Instance())
                    : &dialogs::Composit::Instance();
                const QPointer<QWidget> asked = source;
                const QWidget* before = NewestChartWindow();
                platform::ClearMsgBoxLog();
                {
                    const auto chosen = file.path.isEmpty() ? Cancelling() : Choosing(file.path);
                    (file.gemma ? source->btnAst : source->btnFile)->click();
                }
                Settle();
                if (typing)
                    ExpectTypingKept();
                EXPECT_EQ(platform::MsgBoxLog().size(), file.chart ? 0U : 1U)
                    << "one report of the damaged file";
                platform::ClearMsgBoxLog();
                if (!file.chart) {
                    // The dialog stays for another choice; nothing else moved.
                    EXPECT_FALSE(asked.isNull());
                    EXPECT_EQ(NewestChartWindow(), before);
                    EXPECT_FALSE(
                        dialogs::Transit::Loaded() && dialogs::Transit::Instance().isVisible());
                    if (!typing) {
                        EXPECT_EQ(FieldsText(NewHoro::Instance().Fields()).toStdString(),
                            FieldsText(kPetrov).toStdString());
                    }
                    continue;
                }
                EXPECT_TRUE(asked.isNull()) << "the dialog is done";
                if (synastry) {
                    ASSERT_TRUE(dialogs::Transit::Loaded());
                    const dialogs::Transit& partner = dialogs::Transit::Instance();
                    EXPECT_TRUE(partner.isVisible());
                    EXPECT_EQ(partner.windowTitle().toStdString(), "Синастрия");
                    EXPECT_EQ(withoutName(partner.Fields()), withoutName(*file.chart));
                    if (!typing) {
                        EXPECT_FALSE(NewHoro::Loaded()) << "the new-chart dialog goes";
                    }
                    continue;
                }
                const std::string name
                    = dialogs::CompositeName(kPetrov.name, file.chart->name, !file.gemma)
                          .toStdString();
                if (!typing) {
                    ASSERT_TRUE(NewHoro::OnScreen());
                    composite = NewHoro::Instance().Fields();
                    EXPECT_EQ(composite.name.toStdString(), name);
                    EXPECT_EQ(NewestChartWindow(), before) << "built before its OK";
                    continue;
                }
                const QWidget* built = NewestChartWindow();
                ASSERT_NE(built, before) << "the composite beside the typing is not built";
                const shell::ShownChart* chart = shell::OwnedChart(built);
                ASSERT_NE(chart, nullptr);
                EXPECT_EQ(
                    FieldsText(chart->fields).toStdString(), FieldsText(composite).toStdString());
                EXPECT_EQ(shell::MainWindow().Panel(1).toStdString(),
                    shell::NatalTitle(composite.name).toStdString());
            }
        }
}

// «Сохранить» on the settings page writes the house system the page shows, which the next start
// opens with: on the new-chart dialog's page, over a polar latitude typed into «Новый» (or read
// into it from a file), the one its OK builds with, the equal houses from the MC, or the one the
// user picked there; on a chart window's page, that window's. The settings in force stay until a
// chart is built, as the page's «ОК» leaves them.
TEST_F(OwnChartTest, TheSettingsPagesSaveWritesTheHouseSystemItShows)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        std::function<void(OwnChartTest&)> enter; // into the new-chart dialog, left open
        const char* pick; // on the page before «Сохранить»; null: none
        const char* saved; // the house code the file holds
        const char* inForce; // the settings' house code afterwards
    };
    const auto typed = [](const char* latitude) {
        return [latitude](OwnChartTest& t) {
            Item(t.own_, "mnuChartNew")->trigger();
            Settle();
            Type(NewHoro::Instance().lstLatDeg, QString::fromLatin1(latitude));
        };
    };
    const Row rows[] = {
        { "70° typed", typed("70"), nullptr, "15", "1" },
        { "70° typed, «Моринус» picked", typed("70"), "optMorin", "7", "7" },
        { "55° typed", typed("55"), nullptr, "1", "1" },
        { "«Открыть» a chart at 68°58′ N",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuChartOpen")->trigger();
                auto* open = platform::Forms::DefaultIfLoaded<shell::OpenFile>();
                ASSERT_NE(open, nullptr);
                const auto files = Choosing(t.AppFile("murmansk.vlm"));
                open->btnTvr->click();
            },
            nullptr, "15", "1" },
    };
    struct Opening {
        const char* what;
        std::function<void(OwnChartTest&)> open;
        bool typing; // the page is the dialog's: it shows the typed latitude's polar state
    };
    const Opening openings[] = {
        { "the new-chart dialog's «Настройки»",
            [](OwnChartTest&) { NewHoro::Instance().btnHouses->click(); }, true },
        { "the window's «Настройки» → «Опции»",
            [](OwnChartTest& t) { Item(t.own_, "mnuOptionOpt")->trigger(); }, false },
    };
    for (Row row : rows)
        for (const Opening& opening : openings) {
            SCOPED_TRACE(std::string(row.what) + ", the page from " + opening.what);
            // The window's own page shows Петров's chart at 55°45′: the settings as they are.
            if (!opening.typing && !row.pick)
                row.saved = "1";
            OpenCharts(false);
            ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "1");
            row.enter(*this);
            Settle();
            ASSERT_TRUE(NewHoro::OnScreen());
            opening.open(*this);
            Settle();
            shell::Options& options = shell::Options::Instance();
            ASSERT_TRUE(options.isVisible());
            if (row.pick) {
                auto* button = options.findChild<QRadioButton*>(QString::fromLatin1(row.pick));
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            }
            EXPECT_TRUE(options.HouseOptionChecked(QString::fromLatin1(row.saved).toInt()))
                << "the page shows another house system";
            options.btnSave->click();
            Settle();
            EXPECT_FALSE(options.isVisible());
            const platform::TextReadResult file
                = platform::ReadTextFile(AppFile(shell::Options::kSettingsFile));
            ASSERT_TRUE(file.ok);
            ASSERT_FALSE(file.lines.empty());
            EXPECT_EQ(file.lines.front().toStdString(), row.saved);
            EXPECT_EQ(options.HouseCodeText().toStdString(), row.inForce);
            NewHoro::Instance().btnCancel->click();
            Settle();
            EXPECT_EQ(options.HouseCodeText().toStdString(), row.inForce);
            // The next start reads the file.
            shell::Options::Unload();
            EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), row.saved);
            EXPECT_TRUE(shell::Options::Instance().HouseOptionChecked(
                QString::fromLatin1(row.saved).toInt()));
            EXPECT_TRUE(platform::MsgBoxLog().empty());
            platform::ClearMsgBoxLog();
            // The next row starts from the settings of a first start.
            QFile::remove(AppFile(shell::Options::kSettingsFile));
            shell::Options::Unload();
        }
}

// The program's own activations judge no polar latitude: with a polar chart's window open and
// «Моринус» picked for a chart at 55°, minimising every window («Окна» → «Свернуть все», or the
// town base's «<<<», which minimises them on its way) leaves the house system the user picked, and
// the next chart built at 55° is built with it; so do the tools of the polar chart's window when
// closing the other brought it forward, as they work on no chart.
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
        { "the window closed, then the tools of the one that came forward («Эфемериды», the town "
          "and star bases)",
            [](OwnChartTest& t) {
                Item(t.own_, "mnuChartClose")->trigger();
                Settle();
                const auto cancel = Cancelling();
                for (const char* tool : { "mnuEphemer", "mnuToolsTownEdit", "mnuStarEdit" }) {
                    Item(t.other_, tool)->trigger();
                    Settle();
                    for (const QPointer<QWidget>& opened : NoChartWindowsOnScreen())
                        opened->close();
                    Settle();
                }
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        other_ = BuildChart(kMurmansk);
        ASSERT_NE(other_, nullptr);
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

// "Кама-мультивыбор" and "Артха-мультивыбор" asked for again from another chart window come
// forward with the charts the user added and compare them with the asking window's chart.
TEST_F(OwnChartTest, TheComparisonAskedFromAnotherWindowKeepsItsList)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    pictureCode_ = kEuropeanSquare.pictureCode;
    const auto addTwo = [this](tables::CompareWindow& list) {
        for (const char* file : { "partner.vlm", "murmansk.vlm" }) {
            const auto files = Choosing(AppFile(QString::fromLatin1(file)));
            list.mnuRecAddVlm->trigger();
            Settle();
        }
    };
    const auto names = [](const tables::CompareWindow& list) {
        QStringList shown;
        for (int i = 0; i < list.List().Count(); ++i)
            shown << list.List().Row(i).fields.name;
        return shown.join(',').toStdString();
    };
    for (const char* item : { "mnuSynKama", "mnuSynArtha" }) {
        SCOPED_TRACE(item);
        // Иванов's comparison of the two charts.
        CloseWindows();
        shell::Options::Instance().txtChar->setText(QString::fromLatin1(pictureCode_));
        Item(BuildChart(kIvanov), item)->trigger();
        Settle();
        tables::CompareWindow* alone = Newest<tables::CompareWindow>();
        ASSERT_NE(alone, nullptr);
        addTwo(*alone);
        alone->mnuRecCompare->trigger();
        Settle();
        const QStringList compared = ShownBy(alone);
        // The two charts added in Петров's, the comparison asked for again from Иванов's window.
        OpenCharts(true);
        Activate(own_);
        Item(own_, item)->trigger();
        Settle();
        const QPointer<tables::CompareWindow> list = Newest<tables::CompareWindow>();
        ASSERT_FALSE(list.isNull());
        addTwo(*list);
        Activate(other_);
        Item(other_, item)->trigger();
        Settle();
        const QPointer<tables::CompareWindow> again = Newest<tables::CompareWindow>();
        ASSERT_FALSE(again.isNull());
        EXPECT_EQ(names(*again), "Иванов,Сидоров,Мурманск");
        again->mnuRecCompare->trigger();
        Settle();
        const QStringList shown = ShownBy(again);
        EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(),
            compared.join(QStringLiteral(" | ")).toStdString());
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

namespace {

// The main window's item or toolbar button, chosen as the user chooses it.
void ChooseMainItem(const OwnChartTest& t, const char* name)
{
    const auto main = std::find_if(t.mainCommands_.begin(), t.mainCommands_.end(),
        [name](const MenuCommand& c) { return c.name == QLatin1String(name); });
    ASSERT_NE(main, t.mainCommands_.end()) << name;
    main->Run();
    Settle();
}

// "Новый" from the main toolbar, «Сидоров» and 1999 typed and left open.
void TypeSidorov(const OwnChartTest& t)
{
    ChooseMainItem(t, "tlbMain/mnuChartNew");
    ASSERT_TRUE(NewHoro::OnScreen());
    Type(NewHoro::Instance().txtName, QStringLiteral("Сидоров"));
    Type(NewHoro::Instance().lstYear, QStringLiteral("1999"));
}

// The horary chart built by the dialog on the screen; then, after `after`, what its window gives
// once clicked: its «Эклиптические координаты планет» and the caption of its «Соляр» 2025.
Outcome HoraryAndItsWindow(const std::function<void()>& after)
{
    Outcome o = HoraryOK();
    QWidget* horary = OwnChartTest::NewestChartWindow();
    EXPECT_NE(horary, nullptr);
    if (!horary)
        return o;
    if (after)
        after();
    OwnChartTest::Activate(horary);
    Item(horary, "mnuTabTocTab")->trigger();
    Settle();
    o.cells = tables::TocTab::Instance().CellTexts();
    if (const charts::CirChar2* solar = SolarReturn(horary))
        o.cells << solar->windowTitle();
    return o;
}

// Петров's tool opened from his window and minimised; «Новый», «Сидоров» 1999 typed
// and left open; the tool's icon clicked (it holds no chart: the status bar still names Петров);
// the main window's «Хорар».
void HoraryWithAToolsIconInFront(OwnChartTest& t, const char* tool)
{
    const auto cancel = Cancelling();
    OwnChartTest::Activate(t.own_);
    Item(t.own_, tool)->trigger();
    Settle();
    // The ephemerides ask for their period first.
    if (tables::NewEph::Loaded() && tables::NewEph::Instance().isVisible()) {
        tables::NewEph::Instance().btnOK->click();
        Settle();
    }
    QMdiSubWindow* frame = platform::Forms::MdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame, platform::Forms::WindowOf(t.own_)) << "the tool opened no window of its own";
    QWidget* toolWindow = frame->widget();
    // The ephemerides open maximised, their boxes in the menu bar: the window menu minimises them.
    if (frame->isMaximized()) {
        frame->showMinimized();
        Settle();
    } else {
        OwnChartTest::MinimiseByBox(toolWindow);
    }
    TypeSidorov(t);
    OwnChartTest::Activate(toolWindow);
    ASSERT_EQ(platform::Forms::MdiArea()->activeSubWindow(), frame);
    ChooseMainItem(t, "mnuChartChorar");
}

} // namespace

// The horary window takes the chart of the window the dialog was asked from (from the main window:
// the active chart window's, an icon too), never what the open new-chart dialog shows: typed into
// and left open, cancelled after the OK, or opened while another window was active; nor the chart
// another window's dialog searched last.
TEST_F(OwnChartTest, TheHoraryIsBuiltOnTheChartOfTheWindowItWasAskedFrom)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        // Leaves the program as the row says and asks for the horary dialog.
        std::function<void(OwnChartTest&)> ask;
        // Once the horary window is built.
        std::function<void()> after;
        const ChartFields* chart; // the chart the horary is asked for
    };
    const auto cancelNew = [] {
        ASSERT_TRUE(NewHoro::OnScreen());
        NewHoro::Instance().btnCancel->click();
        Settle();
    };
    const Row rows[] = {
        { "«Новый», «Сидоров» 1999 typed and left open, Петров's window clicked, its «Хорар»",
            [](OwnChartTest& t) {
                TypeSidorov(t);
                Activate(t.own_);
                Item(t.own_, "mnuChartChorar")->trigger();
            },
            {}, &kPetrov },
        { "the same, then «Отмена» in «Новый»",
            [](OwnChartTest& t) {
                TypeSidorov(t);
                Activate(t.own_);
                Item(t.own_, "mnuChartChorar")->trigger();
            },
            cancelNew, &kPetrov },
        { "«Новый» opened while Иванов's window was active and left open, Петров's «Хорар»",
            [](OwnChartTest& t) {
                Activate(t.other_);
                ChooseMainItem(t, "tlbMain/mnuChartNew");
                Activate(t.own_);
                Item(t.own_, "mnuChartChorar")->trigger();
            },
            cancelNew, &kPetrov },
        { "«Новый», «Сидоров» 1999 typed and left open, Петров's window clicked, the main "
          "window's «Хорар»",
            [](OwnChartTest& t) {
                TypeSidorov(t);
                Activate(t.own_);
                ChooseMainItem(t, "mnuChartChorar");
            },
            cancelNew, &kPetrov },
        { "«Новый», «Сидоров» 1999 typed and left open, Петров's window minimised and its icon "
          "clicked, the main window's «Хорар»",
            [](OwnChartTest& t) {
                TypeSidorov(t);
                platform::Forms::WindowOf(t.own_)->showMinimized();
                Settle();
                Activate(t.own_);
                ASSERT_TRUE(platform::Forms::WindowOf(t.own_)->isMinimized());
                ChooseMainItem(t, "mnuChartChorar");
            },
            cancelNew, &kPetrov },
        { "Петров's «База данных по городам» minimised by its box, «Новый», «Сидоров» 1999 typed "
          "and left open, the town base's icon clicked, the main window's «Хорар»",
            [](OwnChartTest& t) { HoraryWithAToolsIconInFront(t, "mnuToolsTownEdit"); }, cancelNew,
            &kPetrov },
        { "the same with Петров's «Эфемериды»",
            [](OwnChartTest& t) { HoraryWithAToolsIconInFront(t, "mnuEphemer"); }, cancelNew,
            &kPetrov },
        { "Петров's «Соляр», Мурманск's window clicked, «Момент», the main window's «Хорар»",
            [](OwnChartTest& t) {
                QWidget* polar = BuildChart(kMurmansk);
                Activate(t.own_);
                Item(t.own_, "mnuChartSolar")->trigger();
                Settle();
                Activate(polar);
                dialogs::Solar::Instance().btnTime->click();
                Settle();
                ChooseMainItem(t, "mnuChartChorar");
            },
            {}, &kMurmansk },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        shell::Options::Instance().SetHome(houses_);
        Item(BuildChart(*row.chart), "mnuChartChorar")->trigger();
        Settle();
        const Outcome alone = HoraryAndItsWindow({});
        EXPECT_EQ(alone.caption.toStdString(), row.chart->name.toStdString());
        OpenCharts(true);
        row.ask(*this);
        Settle();
        ASSERT_TRUE(dialogs::Chorar::Loaded() && dialogs::Chorar::Instance().isVisible());
        const Outcome shown = HoraryAndItsWindow(row.after);
        EXPECT_TRUE(shown == alone) << Differences(shown, alone);
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

// A derived dialog brought back by the town base's "<<<" after its "Отмена" takes its chart as it
// took it and judges no latitude: with a polar chart's window clicked meanwhile, the house system
// stays the one its polar rule chose, Плацид disabled.
TEST_F(OwnChartTest, ADialogBroughtBackByTheTownBaseJudgesNoLatitude)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* item;
        std::function<dialogs::ChartDialog*()> dialog;
        std::function<QPushButton*()> townButton;
    };
    const Row rows[] = {
        { "mnuChartTransit", [] { return &dialogs::Transit::Instance(); },
            [] { return dialogs::Transit::Instance().btnTownEdit; } },
        { "mnuChartSolar", [] { return &dialogs::Solar::Instance(); },
            [] { return dialogs::Solar::Instance().btnTownEdit; } },
        { "mnuChartLunar", [] { return &dialogs::Lunar::Instance(); },
            [] { return dialogs::Lunar::Instance().btnTownEdit; } },
        { "mnuChartLunatio", [] { return &dialogs::Lunatio::Instance(); },
            [] { return dialogs::Lunatio::Instance().btnTownEdit; } },
    };
    const auto houses = [] {
        const shell::Options& options = shell::Options::Instance();
        return options.HouseCodeText().toStdString()
            + (options.HouseOptionEnabled(1) ? ", Плацид enabled" : ", Плацид disabled");
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        QWidget* polar = BuildChart(kMurmansk);
        ASSERT_NE(polar, nullptr);
        own_ = BuildChart(kPetrov);
        ASSERT_NE(own_, nullptr);
        Activate(own_);
        ASSERT_TRUE(shell::Options::Instance().HouseOptionEnabled(1));
        // Петров's dialog, the town base from it, the dialog's «Отмена».
        Item(own_, row.item)->trigger();
        Settle();
        OpenTownBase(row.townButton());
        row.dialog()->btnCancel->click();
        Settle();
        Activate(polar);
        ASSERT_EQ(houses(), "15, Плацид disabled");
        // A town and «<<<»: the dialog comes back for Петров.
        ComposedProgramTest::HandTownBack();
        EXPECT_EQ(houses(), "15, Плацид disabled");
        ASSERT_TRUE(row.dialog()->isVisible());
        row.dialog()->btnCancel->click();
        Settle();
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

namespace {

// How the polar chart's window comes to the front after Петров's, and whose activation that is.
struct Forward {
    const char* what;
    std::function<void(QWidget* petrov, QWidget* polar)> bring;
};

const Forward kForwards[] = {
    { "Ctrl+Tab", [](QWidget*, QWidget*) { ComposedProgramTest::SwitchWindowByKeyboard(); } },
    { "Ctrl+Shift+Tab",
        [](QWidget*, QWidget*) { ComposedProgramTest::SwitchWindowByKeyboard(true); } },
    { "a click on it", [](QWidget*, QWidget* polar) { ComposedProgramTest::Activate(polar); } },
    { "Петров's window closed by its close box",
        [](QWidget* petrov, QWidget*) { ComposedProgramTest::CloseByBox(petrov); } },
    { "Петров's window closed by a double-click on its window icon",
        [](QWidget* petrov, QWidget*) { ComposedProgramTest::CloseByIcon(petrov); } },
    { "Петров's window closed by «Закрыть»",
        [](QWidget* petrov, QWidget*) {
            Item(petrov, "mnuChartClose")->trigger();
            Settle();
        } },
    { "its icon double-clicked (put away by the program, Петров's window clicked after)",
        [](QWidget* petrov, QWidget* polar) {
            auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(polar));
            ASSERT_NE(frame, nullptr);
            // Put away, the icon takes the activation: Петров's window takes it back, so that
            // the double-click's restoring is what brings the polar window forward.
            frame->showMinimized();
            Settle();
            ComposedProgramTest::Activate(petrov);
            ASSERT_TRUE(frame->isMinimized());
            const QPoint title = ComposedProgramTest::TitleBarPart(frame, QStyle::SC_TitleBarLabel);
            QTest::mouseClick(frame, Qt::LeftButton, {}, title);
            QTest::mousePress(frame, Qt::LeftButton, {}, title);
            QTest::mouseDClick(frame, Qt::LeftButton, {}, title);
            QTest::mouseRelease(frame, Qt::LeftButton, {}, title);
            Settle();
            ASSERT_FALSE(frame->isMinimized()) << "the icon's double-click left it an icon";
        } },
    { "its line in the «Окна» list of Петров's window",
        [](QWidget* petrov, QWidget* polar) {
            QMenu* windowMenu = platform::SubMenu(petrov, QStringLiteral("mnuWindowS"));
            ASSERT_NE(windowMenu, nullptr);
            QAction* line = WindowListLine(
                windowMenu, qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(polar)));
            ASSERT_NE(line, nullptr);
            QTest::mouseClick(
                windowMenu, Qt::LeftButton, {}, windowMenu->actionGeometry(line).center());
            windowMenu->close();
            Settle();
        } },
};

} // namespace

// However a window came to the front (the user's keyboard switch or click, or the program's after
// another window closed), the settings page opened for it (its own «Опции» or the main toolbar's)
// shows the polar state of its chart, and a house system picked there is the one its next table
// shows: Мурманск's after Петров's window, Петров's after Мурманск's.
TEST_F(OwnChartTest, TheSettingsPageOfAWindowBroughtForwardShowsItsPolarState)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Pair {
        const ChartFields* first; // the window brought forward
        const ChartFields* second; // the window in front before
        bool polar; // the first one's
        const char* pick;
        const char* code;
        const char* shown;
    };
    const Pair pairs[] = {
        { &kMurmansk, &kPetrov, true, "optMorin", "7", "Дома: Моринус" },
        { &kPetrov, &kMurmansk, false, "optPlacid", "1", "Дома: Плацид" },
    };
    for (const Pair& pair : pairs)
        for (const Forward& forward : kForwards)
            for (const char* options : { "mnuOptionOpt", "tlbMain/mnuOptions" }) {
                SCOPED_TRACE(pair.first->name.toStdString() + " after "
                    + pair.second->name.toStdString() + ": " + forward.what + ", then " + options);
                CloseWindows();
                shell::Options::Instance().SetHome(1);
                QWidget* first = BuildChart(*pair.first);
                ASSERT_NE(first, nullptr);
                QWidget* second = BuildChart(*pair.second);
                ASSERT_NE(second, nullptr);
                Activate(second);
                forward.bring(second, first);
                const QMdiSubWindow* active = platform::Forms::MdiArea()->activeSubWindow();
                ASSERT_EQ(active, platform::Forms::WindowOf(first))
                    << (active ? active->windowTitle().toStdString() : "none")
                    << " is the active one";
                if (QLatin1String(options) == QLatin1String("mnuOptionOpt")) {
                    Item(first, options)->trigger();
                } else {
                    const auto main = std::find_if(mainCommands_.begin(), mainCommands_.end(),
                        [options](
                            const MenuCommand& c) { return c.name == QLatin1String(options); });
                    ASSERT_NE(main, mainCommands_.end());
                    main->Run();
                }
                Settle();
                const shell::Options& page = shell::Options::Instance();
                EXPECT_EQ(page.HouseOptionEnabled(1), !pair.polar) << "Плацид on the page";
                if (pair.polar) {
                    EXPECT_TRUE(page.HouseOptionChecked(15)) << "the equal houses from the MC";
                }
                PickHouses(pair.pick);
                Item(first, "mnuTabTocTab")->trigger();
                Settle();
                EXPECT_EQ(HousesShown(), pair.shown) << "«Эклиптические координаты»";
                EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), pair.code);
                EXPECT_TRUE(platform::MsgBoxLog().empty());
                platform::ClearMsgBoxLog();
            }
}

// A chart window's own settings page shows and keeps the picks for that window's chart, whatever
// latitude the open new-chart dialog holds; the dialog's typed polar state is its own page's.
// Мурманск's page beside «Новый» opened over Петров (55°): МС shown chosen, «Моринус» picked stays
// Мурманск's. Петров's page beside «Новый» opened over Мурманск (68°): Плацид free, «Кох» picked
// stays Петров's, and the dialog's own «Настройки» still shows what its OK would build with.
TEST_F(OwnChartTest, AWindowsSettingsPageBesideAnOpenNewChartDialogIsThatWindows)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const ChartFields* picked; // the window whose page is opened
        const ChartFields* typed; // the window active as «Новый» is opened
        bool polar; // the picked one's
        const char* pick;
        const char* code;
        const char* shown;
    };
    const Row rows[] = {
        { &kMurmansk, &kPetrov, true, "optMorin", "7", "Дома: Моринус" },
        { &kPetrov, &kMurmansk, false, "optKoch", "30", "Дома: Кох" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picked->name.toStdString() + "'s page, «Новый» over "
            + row.typed->name.toStdString());
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        QWidget* picked = BuildChart(*row.picked);
        ASSERT_NE(picked, nullptr);
        QWidget* typed = BuildChart(*row.typed);
        ASSERT_NE(typed, nullptr);
        Activate(typed);
        ChooseMainItem(*this, "tlbMain/mnuChartNew");
        ASSERT_TRUE(NewHoro::OnScreen());
        ASSERT_EQ(NewHoro::Instance().lstLatDeg->text().trimmed(), row.typed->latDeg.trimmed());
        Activate(picked);
        Item(picked, "mnuOptionOpt")->trigger();
        Settle();
        const shell::Options& page = shell::Options::Instance();
        EXPECT_EQ(page.HouseOptionEnabled(1), !row.polar) << "Плацид on the page";
        if (row.polar) {
            EXPECT_TRUE(page.HouseOptionChecked(15)) << "the equal houses from the MC";
        }
        PickHouses(row.pick);
        if (row.polar) {
            // Kept for the polar latitude it was picked at, not for the one typed.
            Activate(typed);
            Activate(picked);
        }
        Item(picked, "mnuTabTocTab")->trigger();
        Settle();
        EXPECT_EQ(HousesShown(), row.shown) << "«Эклиптические координаты»";
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), row.code);
        ASSERT_TRUE(NewHoro::OnScreen());
        NewHoro::Instance().btnHouses->click();
        Settle();
        if (!row.polar) {
            EXPECT_FALSE(page.HouseOptionEnabled(1)) << "Плацид on the dialog's own page";
            EXPECT_TRUE(page.HouseOptionChecked(15)) << "МС on the dialog's own page";
        }
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), row.code);
        shell::Options::Instance().hide();
        NewHoro::Instance().btnCancel->click();
        Settle();
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

// The user's activation of a polar chart's window judges its latitude, whichever way it came: the
// keyboard's window switch as a click. The program's after a window closed judges none.
TEST_F(OwnChartTest, OnlyTheProgramsOwnActivationsLeaveALatitudeUnjudged)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    for (const Forward& forward : kForwards) {
        SCOPED_TRACE(forward.what);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        QWidget* polar = BuildChart(kMurmansk);
        ASSERT_NE(polar, nullptr);
        own_ = BuildChart(kPetrov);
        ASSERT_NE(own_, nullptr);
        Activate(own_);
        Item(own_, "mnuOptionOpt")->trigger();
        Settle();
        PickHouses("optMorin");
        forward.bring(own_, polar);
        const bool closed = QString::fromUtf8(forward.what).contains(QStringLiteral("closed"));
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), closed ? "7" : "15");
        EXPECT_EQ(shell::Options::Instance().HouseOptionEnabled(1), closed);
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}

namespace {

// A chart beyond the polar circle, as the user meets it.
const ChartFields kNorilsk { QStringLiteral("Норильск"), "1985", "03", "05", "10", "00", "69", "20",
    "88", "13", "7", QStringLiteral("Норильск") };

// The buttons of a chart window, the tool strip's and the aspect panel's among them, as commands:
// a button by its name, or by its caption when it has none.
std::vector<MenuCommand> ButtonCommands(const QWidget* window)
{
    std::vector<MenuCommand> buttons;
    QStringList keys;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString key = button->objectName().isEmpty()
            ? QStringLiteral("«") + button->text() + QStringLiteral("»")
            : button->objectName();
        if (!OwnPart(button) || keys.contains(key))
            continue;
        keys << key;
        buttons.push_back({ key, QStringLiteral("the button ") + key, nullptr, button });
    }
    return buttons;
}

} // namespace

// The items and buttons that work on no chart judge nothing: after the program brought a polar
// chart's window forward, with «Моринус» picked at 55°, every item of that window's menus, every
// button of its own (its tool strip's, its aspect panel's, the panel open) and every item of the
// main window's menus and toolbar that, chosen, shows it works on no chart (ShowsItWorksOnNoChart,
// and those that arrange the windows) leaves the house system picked, in the wheel and in the
// square. The commands are chosen by what they do, not by the program's mark: a tool or button
// added later without the mark fails here by name.
TEST_F(OwnChartTest, TheItemsOnNoChartJudgeNoLatitude)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::No; });
    enum class From { Menus, Buttons, Main };
    // The polar chart's window with its aspect panel open, then Петров's with «Моринус» picked
    // and closed by its box: the program brings the polar one forward.
    const auto setUp = [this]() -> QWidget* {
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        shell::Options::Instance().txtChar->setText(QString::fromLatin1(pictureCode_));
        QWidget* polar = BuildChart(kNorilsk);
        if (!polar)
            return nullptr;
        if (QAction* panel = platform::MenuItem(polar, QStringLiteral("mnuOptionAsp"));
            panel && panel->isEnabled()) {
            panel->trigger();
            Settle();
        }
        own_ = BuildChart(kPetrov);
        Activate(own_);
        Item(own_, "mnuOptionOpt")->trigger();
        Settle();
        PickHouses("optMorin");
        CloseByBox(own_);
        return polar;
    };
    const auto commandsOf = [this](From from, const QWidget* polar) {
        switch (from) {
        case From::Menus:
            return MenuCommands(platform::ChildMenuBar(polar));
        case From::Buttons:
            return ButtonCommands(polar);
        case From::Main:
            break;
        }
        return mainCommands_;
    };
    for (const Style& style : { kWheel, kEuropeanSquare }) {
        SCOPED_TRACE(style.name);
        pictureCode_ = style.pictureCode;
        QWidget* polar = setUp();
        ASSERT_NE(polar, nullptr);
        std::vector<std::tuple<From, QString, QString>> commands;
        for (const From from : { From::Menus, From::Buttons, From::Main })
            for (const MenuCommand& c : commandsOf(from, polar))
                commands.emplace_back(from, c.name, c.path);
        int run = 0;
        for (const auto& [from, name, path] : commands) {
            SCOPED_TRACE(path.toStdString() + " (" + name.toStdString() + ")");
            polar = setUp();
            ASSERT_NE(polar, nullptr);
            ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
            const std::vector<MenuCommand> now = commandsOf(from, polar);
            const auto chosen = std::find_if(now.begin(), now.end(),
                [&](const MenuCommand& c) { return c.name == name && c.path == path; });
            ASSERT_NE(chosen, now.end());
            if (!chosen->Enabled())
                continue;
            bool onNoChart = ArrangesTheWindows(*chosen);
            if (onNoChart) {
                chosen->Run();
                Settle();
            } else {
                onNoChart = ShowsItWorksOnNoChart(polar, *chosen);
            }
            if (onNoChart) {
                ++run;
                EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7")
                    << "chosen, it works on no chart and judged the polar chart's latitude";
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &shell::MainWindow())
                    w->close();
            platform::ClearMsgBoxLog();
        }
        EXPECT_GT(run, 0) << "no item or button works on no chart";
    }
}

// A button of a chart window that works on no chart judges nothing, clicked after the program
// brought a polar chart's window forward: Петров's window, with «Моринус» picked in its «Опции»,
// closed by its box, then a button of Норильск's wheel clicked and what it opened closed; Сидоров's
// chart at 55° built next is built with «Моринус», not with the houses the polar rule chooses.
TEST_F(OwnChartTest, TheButtonsOnNoChartOfAPolarChartsWindowJudgeNoLatitude)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    using Wheel = charts::WheelBase;
    struct Row {
        const char* what;
        bool panel; // on the aspect panel, opened first
        std::function<QAbstractButton*(Wheel&)> button;
    };
    const auto strip = [](const char* name) {
        return [name](Wheel& w) { return w.picTools->findChild<QToolButton*>(name); };
    };
    const Row rows[] = {
        { "the tool strip's «Справка»", false, strip("picHelp") },
        { "the tool strip's «Выход»", false, strip("picExit") },
        { "the tool strip's close box", false, [](Wheel& w) { return w.btnCloseTools; } },
        { "the aspect panel's «?»", true, [](Wheel& w) { return w.btnAspHelp; } },
        { "the aspect panel's «Отмена»", true, [](Wheel& w) { return w.btnAspCancel; } },
        { "the aspect panel's «Орбисы»", true, [](Wheel& w) { return w.btnOrb; } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        shell::Options::Instance().txtChar->setText(QString::fromLatin1(kWheel.pictureCode));
        auto* polar = dynamic_cast<Wheel*>(BuildChart(kNorilsk));
        ASSERT_NE(polar, nullptr);
        if (row.panel) {
            Item(polar, "mnuOptionAsp")->trigger();
            Settle();
        }
        own_ = BuildChart(kPetrov);
        Activate(own_);
        Item(own_, "mnuOptionOpt")->trigger();
        Settle();
        PickHouses("optMorin");
        CloseByBox(own_);
        ASSERT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        QAbstractButton* button = row.button(*polar);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        // Help and the aspect base closed as the user closes them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &shell::MainWindow())
                w->close();
        for (const QPointer<QWidget>& w : NoChartWindowsOnScreen())
            if (w)
                w->close();
        Settle();
        EXPECT_EQ(shell::Options::Instance().HouseCodeText().toStdString(), "7");
        QWidget* next = BuildChart(kPartner);
        ASSERT_NE(next, nullptr);
        Item(next, "mnuTabTocTab")->trigger();
        Settle();
        EXPECT_EQ(HousesShown(), "Дома: Моринус") << "Сидоров's chart, built at 55° after";
        platform::ClearMsgBoxLog();
    }
}

namespace {

// A click on a part of a window's title bar as the platform delivers it: the press and the release
// come to the main window, which hands them to the frame under the pointer, and the press gives
// that frame the focus, and with it the activation, before the frame takes the press.
void ClickTitleBar(QWidget* window, QStyle::SubControl part)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window));
    ASSERT_NE(frame, nullptr);
    QWidget* top = frame->window();
    QWindow* screenWindow = top->windowHandle();
    ASSERT_NE(screenWindow, nullptr);
    const QPoint at = frame->mapTo(top, ComposedProgramTest::TitleBarPart(frame, part));
    // A frame finds its boxes anew only a while after it was resized (by the tiling): the user's
    // pointer comes later than that.
    QTest::qWait(300);
    QTest::mouseMove(screenWindow, at);
    QTest::mousePress(screenWindow, Qt::LeftButton, {}, at);
    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, at);
    Settle();
}

} // namespace

// A click on the close or minimise box of a polar chart's window in the background sends it away
// and judges nothing, though the platform activates that window before the box takes the click:
// with Мурманск's and Петров's windows side by side («Окна» → «Мозаика вертикальная») and
// «Моринус» picked in Петров's, his chart keeps «Моринус». A click on the caption or the maximise
// box of the window in the background brings it forward to stay: the user's choice, which judges
// its latitude.
TEST_F(OwnChartTest, ABoxOfAWindowInTheBackgroundJudgesNoLatitude)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    struct Row {
        const char* what;
        QStyle::SubControl part;
        bool judged;
    };
    const Row rows[] = {
        { "the close box", QStyle::SC_TitleBarCloseButton, false },
        { "the minimise box", QStyle::SC_TitleBarMinButton, false },
        { "the caption", QStyle::SC_TitleBarLabel, true },
        { "the maximise box", QStyle::SC_TitleBarMaxButton, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        QWidget* polar = BuildChart(kMurmansk);
        ASSERT_NE(polar, nullptr);
        own_ = BuildChart(kPetrov);
        ASSERT_NE(own_, nullptr);
        Item(own_, "mnuWindowTileVertical")->trigger();
        Settle();
        Activate(own_);
        Item(own_, "mnuOptionOpt")->trigger();
        Settle();
        PickHouses("optMorin");
        shell::MainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell::MainWindow()));
        QMdiArea* area = platform::Forms::MdiArea();
        QList<QMdiSubWindow*> activated;
        const QMetaObject::Connection seen = QObject::connect(area, &QMdiArea::subWindowActivated,
            [&activated](QMdiSubWindow* w) { activated << w; });
        QMdiSubWindow* polarFrame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(polar));
        ClickTitleBar(polar, row.part);
        QObject::disconnect(seen);
        ASSERT_FALSE(activated.isEmpty());
        ASSERT_EQ(activated.front(), polarFrame) << "the press activated the window first";
        EXPECT_EQ(
            shell::Options::Instance().HouseCodeText().toStdString(), row.judged ? "15" : "7");
        if (row.judged)
            continue;
        // The icon keeps the activation: the user clicks Петров's window to go on.
        Activate(own_);
        Item(own_, "mnuTabTocTab")->trigger();
        Settle();
        EXPECT_EQ(HousesShown(), "Дома: Моринус") << "Петров's «Эклиптические координаты»";
        EXPECT_TRUE(platform::MsgBoxLog().empty());
        platform::ClearMsgBoxLog();
    }
}
