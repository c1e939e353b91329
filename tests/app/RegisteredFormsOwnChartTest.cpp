// Every registered form that shows a chart of its own works on the chart it was opened for. Each is
// opened for Петров as the program opens it from his window (the item of a window bound to its
// command, the derived dialog's OK for a second-chart window, the new-chart dialog for a natal
// window); then Иванов's chart is made current (his window opened and clicked, the record left
// with him), and each command of the form gives what it gives with Петров's chart alone: the items
// of the menus the user has while it is active (its own, or the main window's for a window of the
// area without menus), its buttons, an entry chosen in each of its lists, a move over its picture
// and a click on it. The forms come from the registry and their commands from the windows
// themselves, so that a form or an item added later is covered without a row of its own: a form
// the loop cannot open fails by name, and so do a form that shows a chart while its registration
// declares none (FormRecord::shows), a form that gives the loop no command to run, and one that
// gives it only one unless its design offers no other (listed with the reasons); the forms that
// show no chart are listed with their reasons. The items excused from the loop as working on no
// chart (tests/common/MenuCommands.h) are items of the windows read, and each shows, chosen, that
// it works on none. A form opened in the main window's area shows the main window's icon at the
// left of its title bar.

#include "common/ComposedProgram.h"
#include "common/MenuCommands.h"

#include "charts/common/NatalHub.h"
#include "dialogs/Chorar.h"
#include "dialogs/MovedChartDialog.h"
#include "dialogs/Transit.h"
#include "platform/Forms.h"
#include "platform/Mdi.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/TextFile.h"
#include "shell/CommandIds.h"
#include "shell/Door.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/StarFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using shell::ChartFields;
using shell::FormRecord;
using shell::NewHoro;

// The partner of the synastries, the composite and the comparison, read from a chart file.
const ChartFields kPartner { QStringLiteral("Сидоров"), "1990", "02", "03", "08", "00", "55", "47",
    "49", "07", "3", QStringLiteral("Казань") };

// The windows that hold the items opening the other forms: the natal wheel, the European square
// (whose menus show the comparisons) and the transit bi-wheel (the second set's tables and map).
enum class Host { Wheel, EuropeanSquare, TransitWheel };
const Host kHosts[] = { Host::Wheel, Host::EuropeanSquare, Host::TransitWheel };

// The forms that show no chart of their own, each with the reason.
struct NoChart {
    const char* form;
    const char* reason;
};
const NoChart kShowNoChart[] = {
    { "OpenFile", "reads a chart file into the new-chart dialog: it starts another chart" },
    { "NewHoro", "the record the user is making: another chart" },
    { "Options", "the settings" },
    { "TownEdit", "the town base" },
    { "StarEdit", "the star base" },
    { "ZbsFr", "the Zet base" },
    { "AspEdit", "the aspect settings" },
    { "NewEph", "asks the dates of the ephemerides" },
    { "Ephemer", "the ephemerides of dates" },
    { "EphBeta", "the ephemerides of dates" },
};

bool ShowsNoChart(const char* form)
{
    return std::any_of(std::begin(kShowNoChart), std::end(kShowNoChart),
        [form](const NoChart& no) { return std::string_view(no.form) == form; });
}

// The forms no control of the program opens: they are opened as their registration opens them,
// in the window that gives them the chart they need.
struct ByRecord {
    const char* form;
    Host host;
};
const ByRecord kOpenedByTheirRecord[] = {
    { "LivPoint", Host::Wheel },
    { "TransTab", Host::TransitWheel },
    { "frmLP", Host::Wheel },
    { "frmAzimut", Host::Wheel },
};

// The forms whose design offers the loop one command alone, each with the reason.
struct OneCommand {
    const char* form;
    const char* reason;
};
const OneCommand kOfferingOne[] = {
    { "TransTab", "a window of its own with neither menus nor buttons: a click on it is all" },
    { "frmHelio", "its one menu, \"Окна\", arranges the windows: a click on it is all" },
};

const OneCommand* OffersOne(const char* form)
{
    const auto* one = std::find_if(std::begin(kOfferingOne), std::end(kOfferingOne),
        [form](const OneCommand& o) { return std::string_view(o.form) == form; });
    return one == std::end(kOfferingOne) ? nullptr : one;
}

// Buttons that by design work on no chart: they cancel, close, quit, call help, or open a tool (a
// form that shows no chart: the town base, the aspect base).
bool NotAChartsButton(const QAbstractButton* button)
{
    const QString name = button->objectName();
    for (const char* part : { "Cancel", "Close", "Exit", "Help", "Town" })
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    const QString caption = button->text().remove(QLatin1Char('&'));
    for (const char* text : { "Отмена", "Справка", "Помощь", "Закрыть", "Выход", "?" })
        if (caption == QString::fromUtf8(text))
            return true;
    const FormRecord* opens = shell::FindForm(shell::BoundCommand(button));
    return opens && opens->shows == shell::ShowsChart::None;
}

// A button by its name, or by its caption when it has none.
QString ButtonKey(const QAbstractButton* button)
{
    return button->objectName().isEmpty()
        ? QStringLiteral("«") + button->text() + QStringLiteral("»")
        : button->objectName();
}

// Another control by its name, or by its kind when it has none.
QString ControlKey(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// The user's controls of a kind that the form shows, a row of one name standing for all of it.
template <class Control> QList<Control*> ShownControls(const QWidget* form)
{
    QList<Control*> shown;
    QStringList keys;
    for (Control* control : form->findChildren<Control*>())
        if (OwnPart(control) && control->isVisible() && control->isEnabled()
            && !keys.contains(ControlKey(control))) {
            keys << ControlKey(control);
            shown << control;
        }
    return shown;
}

// Another entry of the list chosen as the user does, by the arrow key: the next, or the one before
// at the end.
void ChooseAnotherEntry(QComboBox* list)
{
    QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
}

// The pointer moved across the picture, without a button.
void MoveOver(QWidget* picture)
{
    for (const QPoint at : { QPoint(picture->width() / 3, picture->height() / 3),
             QPoint(picture->width() * 2 / 3, picture->height() * 2 / 3) }) {
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &move);
    }
}

void TypeInto(QLineEdit* field, const char* text)
{
    if (field && field->isVisibleTo(field->window()))
        Type(field, QString::fromLatin1(text));
}

void TypeInto(QComboBox* list, const char* text)
{
    if (!list || !list->isVisibleTo(list->window()))
        return;
    if (list->lineEdit())
        Type(list->lineEdit(), QString::fromLatin1(text));
    else
        list->setCurrentIndex(list->findText(QString::fromLatin1(text)));
}

template <class Fields> void TypeMoment(Fields& f)
{
    TypeInto(f.lstDay, "10");
    TypeInto(f.lstMonth, "03");
    TypeInto(f.lstYear, "2024");
    TypeInto(f.lstHour, "12");
    TypeInto(f.lstMin, "00");
}

// The moment fields a dialog has, typed with one moment, so that no result depends on the clock
// the dialog took its fields from.
void TypeFixedMoment(QWidget* dialog)
{
    if (auto* fields = dynamic_cast<shell::ChartFieldControls*>(dialog))
        TypeMoment(*fields);
    else if (auto* moved = qobject_cast<dialogs::MovedChartDialog*>(dialog))
        TypeMoment(*moved);
}

// The derived dialogs that open the second-chart windows of each kind from a natal window.
struct SecondChartDialog {
    shell::ChartKind kind;
    const char* item;
    std::function<QWidget*()> dialog;
    std::function<QPushButton*()> ok;
};
const SecondChartDialog kSecondChartDialogs[] = {
    { shell::ChartKind::Second, "mnuChartTransit", [] { return &dialogs::Transit::Instance(); },
        [] { return dialogs::Transit::Instance().btnOK; } },
    { shell::ChartKind::ArcMoved, "mnuCharProgress",
        [] { return &platform::SingleInstance<dialogs::Progress>::Instance(); },
        [] { return platform::SingleInstance<dialogs::Progress>::Instance().btnOK; } },
    { shell::ChartKind::Directed, "mnuChartSutDir",
        [] { return &platform::SingleInstance<dialogs::SutDir>::Instance(); },
        [] { return platform::SingleInstance<dialogs::SutDir>::Instance().btnOK; } },
};

// A command of a form: an item of its menus (or of the main window's, which it shows while it is
// active), a button, an entry of a list, a move over its picture, or a click on the form.
struct FormCommand {
    enum class Kind { Item, FrameItem, Button, List, Picture, Click };
    Kind kind;
    QString name;
    QString what;
};

class RegisteredFormsTest : public ComposedProgramTest {
public:
    void SetUp() override
    {
        ComposedProgramTest::SetUp();
        ASSERT_TRUE(WriteChart(AppFile("partner.vlm"), kPartner));
        // The same partner as the Gemma import reads it, in code page 866.
        QStringList gemma { kPartner.name, "Год 1990", "Месяц 02", "День 03", "Время 8.00 ч",
            "Пояс 3 E+", "Город Казань;", "Широта 55.47 N", "Долгота 49.07 E" };
        ASSERT_TRUE(
            platform::WriteTextFile(AppFile("partner.ast"), gemma, platform::CodePage::Cp866).ok);
        QList<shell::StarRecord> stars;
        for (int k = 0; k < 18; ++k)
            stars.append({ QStringLiteral("Star%1").arg(k), QString::number(20 * k), "12" });
        ASSERT_TRUE(shell::WriteStarFile(AppFile(shell::DefaultStarFileName()), stars).ok);
        // The main window's own menus, read before any window lends it its own.
        frameCommands_ = MenuCommands(shell::MainWindow().menuBar());
    }

    // The newest loaded window of the form.
    static QWidget* Newest(const QString& form)
    {
        QWidget* found = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (w->objectName() == form)
                found = w;
        return found;
    }

    // The chart built by the new-chart dialog's OK in the style of that picture code: its window.
    static QWidget* BuildChart(const ChartFields& fields, int pictureCode)
    {
        shell::Options::Instance().txtChar->setText(QString::number(pictureCode));
        NewHoro& d = NewHoro::Instance();
        d.SetFields(fields);
        d.btnOK->click();
        Settle();
        QWidget* made = nullptr;
        for (QWidget* w : platform::Forms::Loaded())
            if (dynamic_cast<charts::NatalHub*>(w))
                made = w;
        EXPECT_NE(made, nullptr);
        return made;
    }

    // The second-chart window of that kind, built by its derived dialog from the natal window
    // with the dialog's moment typed.
    static QWidget* BuildSecond(QWidget* natal, shell::ChartKind kind, const QString& form)
    {
        for (const SecondChartDialog& second : kSecondChartDialogs) {
            if (second.kind != kind)
                continue;
            const auto* hub = dynamic_cast<const charts::NatalHub*>(natal);
            QAction* action = hub ? hub->Item(second.item) : nullptr;
            EXPECT_NE(action, nullptr) << second.item;
            if (!action)
                return nullptr;
            action->trigger();
            Settle();
            TypeFixedMoment(second.dialog());
            second.ok()->click();
            Settle();
            QWidget* made = Newest(form);
            EXPECT_NE(made, nullptr) << form.toStdString();
            return made;
        }
        return nullptr;
    }

    // A host window for the chart.
    static QWidget* OpenHost(Host host, const ChartFields& chart)
    {
        switch (host) {
        case Host::Wheel:
            return BuildChart(chart, shell::kWheel);
        case Host::EuropeanSquare:
            return BuildChart(chart, shell::kEuropean);
        case Host::TransitWheel:
            if (QWidget* natal = BuildChart(chart, shell::kWheel))
                return BuildSecond(natal, shell::ChartKind::Second, QStringLiteral("CirChar2"));
            return nullptr;
        }
        return nullptr;
    }

    // The items of a window's own menus.
    static std::vector<MenuCommand> OwnItemsOf(const QWidget* window)
    {
        const QMenuBar* bar = platform::ChildMenuBar(window);
        if (!bar)
            bar = window->findChild<QMenuBar*>();
        return MenuCommands(bar);
    }

    // Whether the window shows the main window's menus while it is active: a window of the area
    // without menus of its own.
    static bool ShowsFrameMenus(QWidget* window)
    {
        return qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(window))
            && OwnItemsOf(window).empty();
    }

    // The items of the menus the user has while the window is active that work on a chart.
    std::vector<MenuCommand> ItemsOf(QWidget* window) const
    {
        std::vector<MenuCommand> items
            = ShowsFrameMenus(window) ? frameCommands_ : OwnItemsOf(window);
        std::erase_if(
            items, [](const MenuCommand& item) { return NotRunBecause(item) != nullptr; });
        return items;
    }

    // Opens the form for the chart as the program does; returns it, null when the loop has no
    // way to open it (reported by name).
    QWidget* OpenFor(const FormRecord& record, const ChartFields& chart)
    {
        CloseWindows();
        shell::Options::Instance().SetHome(1);
        const QString form = QString::fromLatin1(record.form);
        if (record.pictureCode != 0 && !record.command) {
            if (record.chartKind == shell::ChartKind::Natal)
                return BuildChart(chart, record.pictureCode);
            QWidget* natal = BuildChart(chart, record.pictureCode);
            return natal ? BuildSecond(natal, record.chartKind, form) : nullptr;
        }
        for (const ByRecord& by : kOpenedByTheirRecord) {
            if (form != QLatin1String(by.form))
                continue;
            QWidget* host = OpenHost(by.host, chart);
            if (!host)
                return nullptr;
            shell::RunGuarded(host, [&record] { record.open({}); });
            Settle();
            return Newest(form);
        }
        for (const Host host : kHosts) {
            CloseWindows();
            QWidget* window = OpenHost(host, chart);
            if (!window)
                continue;
            for (const MenuCommand& item : MenuCommands(platform::ChildMenuBar(window)))
                if (shell::BoundCommand(item.item) == form) {
                    const QString partner = AppFile("partner.vlm");
                    const auto files = Choosing(partner);
                    item.Run();
                    Settle();
                    if (QWidget* opened = Newest(form)) {
                        if (record.kind == shell::FormKind::Dialog)
                            TypeFixedMoment(opened);
                        // The horary's Ascendant is drawn at random: one number for both runs.
                        if (auto* horary = qobject_cast<dialogs::Chorar*>(opened))
                            horary->Random = [] { return 0.35; };
                        return opened;
                    }
                }
        }
        return nullptr;
    }

    // The commands of the form: the items of its menus, its buttons, an entry of each list, a move
    // over each picture, a click on it.
    std::vector<FormCommand> CommandsOf(QWidget* form) const
    {
        using Kind = FormCommand::Kind;
        std::vector<FormCommand> commands;
        const Kind items = ShowsFrameMenus(form) ? Kind::FrameItem : Kind::Item;
        for (const MenuCommand& item : ItemsOf(form))
            if (item.Enabled())
                commands.push_back({ items, item.name, "«" + item.path + "»" });
        // Buttons of one name (a row of them) work alike: the first stands for them.
        QStringList keys;
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            const QString key = ButtonKey(button);
            if (OwnPart(button) && button->isVisible() && button->isEnabled()
                && !NotAChartsButton(button) && !keys.contains(key)) {
                keys << key;
                commands.push_back({ Kind::Button, key, "the button " + key });
            }
        }
        for (const QComboBox* list : ShownControls<QComboBox>(form))
            if (list->count() > 1)
                commands.push_back({ Kind::List, ControlKey(list),
                    "another entry of the list " + ControlKey(list) });
        for (const platform::PictureBox* picture : ShownControls<platform::PictureBox>(form))
            commands.push_back({ Kind::Picture, ControlKey(picture),
                "a move over the picture " + ControlKey(picture) });
        commands.push_back({ Kind::Click, {}, QStringLiteral("a click on it") });
        return commands;
    }

    // The command of the form as the user chooses it; none when the form no longer has it.
    MenuCommand Find(QWidget* form, const FormCommand& command) const
    {
        using Kind = FormCommand::Kind;
        MenuCommand chosen;
        switch (command.kind) {
        case Kind::Item:
        case Kind::FrameItem:
            for (const MenuCommand& item : ItemsOf(form))
                if (item.name == command.name)
                    chosen = item;
            break;
        case Kind::Button:
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
                if (!chosen.button && ButtonKey(button) == command.name)
                    chosen = { command.name, command.what, nullptr, button };
            break;
        case Kind::List:
            for (QComboBox* list : ShownControls<QComboBox>(form))
                if (ControlKey(list) == command.name)
                    chosen = { command.name, command.what, nullptr, nullptr, list,
                        [list] { ChooseAnotherEntry(list); } };
            break;
        case Kind::Picture:
            for (platform::PictureBox* picture : ShownControls<platform::PictureBox>(form))
                if (ControlKey(picture) == command.name)
                    chosen = { command.name, command.what, nullptr, nullptr, picture,
                        [picture] { MoveOver(picture); } };
            break;
        case Kind::Click:
            break;
        }
        return chosen;
    }

    // A click on the form: on the caption of a window of the area, into a window of its own.
    static void ClickOn(QWidget* form)
    {
        if (qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(form))) {
            Activate(form);
            return;
        }
        QWidget* window = form->window();
        window->activateWindow();
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(1, 1));
        Settle();
    }

    // The command run on the form opened for Петров, Иванов's chart made current first or not:
    // what it left on the screen and what the form shows after it, a window a line. The status
    // bar is not read: a control that runs no handler (a button without one, a click on a table)
    // leaves it with the chart made current last.
    CommandShown Run(const FormRecord& record, const FormCommand& command, bool ivanovCurrent)
    {
        QWidget* form = OpenFor(record, kPetrov);
        EXPECT_NE(form, nullptr);
        if (!form)
            return {};
        const QPointer<QWidget> kept = form;
        if (ivanovCurrent) {
            // In the style the form's own chart was built in.
            const int style = shell::Options::Instance().ChartCodeText().toInt();
            Activate(BuildChart(kIvanov, style));
        }
        if (!kept)
            return {};
        CommandShown shown;
        if (command.kind == FormCommand::Kind::Click) {
            ClickOn(form);
        } else {
            // The main window's menus are the form's once the user has clicked it.
            if (command.kind == FormCommand::Kind::FrameItem)
                Activate(form);
            const MenuCommand chosen = Find(form, command);
            EXPECT_TRUE(chosen.item || chosen.button || chosen.control)
                << command.what.toStdString();
            if (!chosen.item && !chosen.button && !chosen.control)
                return {};
            shown = ChooseAndRead(form, chosen, appDir_.path(), {},
                { AppFile("partner.vlm"), AppFile("partner.ast") });
        }
        if (const QWidget* after = kept.data(); after && after->isVisible())
            shown.windows << QStringLiteral("after: ") + ShownBy(after).join(QLatin1Char('\n'));
        shown.panel.clear();
        return shown;
    }

    std::vector<MenuCommand> frameCommands_;
};

// The forms of the registry that declare a chart, in registration order, taken in parts, each a
// test of its own.
constexpr std::size_t kParts = 8;

class EveryRegisteredChartForm : public RegisteredFormsTest,
                                 public ::testing::WithParamInterface<std::size_t> { };

std::string Difference(const CommandShown& got, const CommandShown& want)
{
    std::string out;
    if (got.panel != want.panel)
        out += "status: «" + got.panel.toStdString() + "», alone «" + want.panel.toStdString()
            + "»\n";
    if (got.boxes != want.boxes)
        out += "boxes: «" + got.boxes.join('|').toStdString() + "», alone «"
            + want.boxes.join('|').toStdString() + "»\n";
    if (got.files != want.files)
        out += "files: «" + got.files.join('|').toStdString() + "», alone «"
            + want.files.join('|').toStdString() + "»\n";
    // The lines of the windows one shows and the other does not, a few of each.
    const auto lines = [](const QStringList& windows) {
        QStringList all;
        for (const QString& window : windows)
            all += window.split(QLatin1Char('\n'));
        return all;
    };
    const QStringList now = lines(got.windows);
    const QStringList alone = lines(want.windows);
    int listed = 0;
    for (const QString& line : now)
        if (!alone.contains(line) && listed++ < 4)
            out += "shown only now: «" + line.toStdString() + "»\n";
    listed = 0;
    for (const QString& line : alone)
        if (!now.contains(line) && listed++ < 4)
            out += "shown alone only: «" + line.toStdString() + "»\n";
    if (out.empty() && got.windows != want.windows)
        out += "the same lines in other windows or another order\n";
    return out;
}

std::string PartName(const ::testing::TestParamInfo<std::size_t>& part)
{
    return "Part" + std::to_string(part.param);
}

// The window icon at the left of the title bar of a window of the area is the main window's: the
// bar stands the same when the frame is given that icon outright.
void ExpectTheMainWindowsIcon(QWidget* form)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(platform::Forms::WindowOf(form));
    if (!frame || frame->isMaximized())
        return;
    const QRect bar(0, 0, frame->width(), frame->contentsRect().top());
    const QImage shown = frame->grab(bar).toImage();
    frame->setWindowIcon(shell::MainWindow().windowIcon());
    EXPECT_TRUE(shown == frame->grab(bar).toImage())
        << "the title bar shows another icon than the main window's";
}

QString ClockMinute()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
}

} // namespace

TEST_P(EveryRegisteredChartForm, WorksOnTheChartItWasOpenedFor)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    // Every form but those that show no chart by design: a form whose registration lost its
    // declaration is run as well (and fails by name below).
    std::vector<const FormRecord*> forms;
    for (const FormRecord& record : shell::RegisteredForms())
        if (!ShowsNoChart(record.form))
            forms.push_back(&record);
    ASSERT_FALSE(forms.empty());
    for (std::size_t i = GetParam(); i < forms.size(); i += kParts) {
        const FormRecord& record = *forms[i];
        SCOPED_TRACE(record.form);
        EXPECT_NE(record.shows, shell::ShowsChart::None)
            << record.form << " shows a chart and its registration does not declare it (shows)";
        QWidget* opened = OpenFor(record, kPetrov);
        if (!opened) {
            ADD_FAILURE() << record.form
                          << " declares a chart, and no window's item nor the table of forms "
                             "opened by their registration opens it";
            continue;
        }
        ExpectTheMainWindowsIcon(opened);
        const std::vector<FormCommand> commands = CommandsOf(opened);
        const OneCommand* one = OffersOne(record.form);
        if (commands.empty()) {
            ADD_FAILURE() << record.form << " gives the loop no command to run";
        } else if (commands.size() == 1 && !one) {
            ADD_FAILURE() << record.form << " gives the loop one command alone ("
                          << commands[0].what.toStdString()
                          << "): the others are not read, or its design offers no other (list it "
                             "with the reason)";
        } else if (one && commands.size() != 1) {
            ADD_FAILURE() << record.form << " is listed as offering one command (" << one->reason
                          << ") and offers " << commands.size();
        }
        for (const FormCommand& command : commands) {
            SCOPED_TRACE(command.what.toStdString());
            // A dialog a command opens takes the clock's minute: a minute passing between the two
            // runs is no difference.
            for (int attempt = 0; attempt < 2; ++attempt) {
                const QString minute = ClockMinute();
                const CommandShown alone = Run(record, command, false);
                const CommandShown shown = Run(record, command, true);
                if (shown == alone)
                    break;
                if (attempt == 0 && ClockMinute() != minute)
                    continue;
                ADD_FAILURE() << Difference(shown, alone);
                break;
            }
        }
        platform::ClearMsgBoxLog();
    }
}

INSTANTIATE_TEST_SUITE_P(
    RegisteredForms, EveryRegisteredChartForm, ::testing::Range<std::size_t>(0, kParts), PartName);

// The forms listed as showing no chart are registered so, and are no longer registered otherwise
// than the list says.
TEST_F(RegisteredFormsTest, TheFormsThatShowNoChartAreRegisteredSo)
{
    for (const NoChart& no : kShowNoChart) {
        const FormRecord* record = shell::FindForm(QString::fromLatin1(no.form));
        ASSERT_NE(record, nullptr) << no.form << " is no longer registered";
        EXPECT_EQ(record->shows, shell::ShowsChart::None)
            << no.form << " declares a chart: it is no longer one that " << no.reason;
    }
}

// Every entry of the items excused as working on no chart names an item of the windows the loop or
// the own-chart table reads (the main window's menus and toolbar, the menus of every form that
// shows a chart), with its reason; and an excused item the user can choose shows, chosen in its
// form, that it works on no chart (see ShowsItWorksOnNoChart; but for those that arrange the
// windows), tried once for each kind of window that has it. So that the list cannot swallow an
// item that works on a chart. The buttons the loop leaves out as none of a chart's
// (NotAChartsButton) are, button by button, those the program marks as working on no chart.
TEST_F(RegisteredFormsTest, EveryExcusedItemIsAWindowsAndWorksOnNoChart)
{
    const platform::ScopedMsgBoxResponder answers(
        [](const platform::MsgBoxRequest&) { return platform::MsgResult::OK; });
    QSet<QString> names;
    std::vector<MenuCommand> main = frameCommands_;
    for (const MenuCommand& button : ToolbarCommands(shell::MainWindow().tlbMain))
        main.push_back(button);
    for (const MenuCommand& item : main) {
        names << item.name;
        const std::string disagreement = ExcusedOtherwiseThanRun(item);
        EXPECT_TRUE(disagreement.empty()) << disagreement;
    }
    QSet<QString> tried;
    for (const FormRecord& record : shell::RegisteredForms()) {
        if (ShowsNoChart(record.form))
            continue;
        SCOPED_TRACE(record.form);
        QWidget* opened = OpenFor(record, kPetrov);
        if (!opened)
            continue; // the loop names it
        const QString kind = QString::fromLatin1(opened->metaObject()->className());
        // The buttons the loop excuses as working on no chart are those the program runs so, the
        // hidden ones too (a panel's).
        for (const QAbstractButton* button : opened->findChildren<QAbstractButton*>()) {
            if (!OwnPart(button))
                continue;
            const std::string what
                = "the button " + ButtonKey(button).toStdString() + " of " + record.form;
            if (NotAChartsButton(button)) {
                EXPECT_TRUE(shell::WorksOnNoChart(button))
                    << what << " works on no chart, and the program runs it on the chart";
            } else {
                EXPECT_FALSE(shell::WorksOnNoChart(button))
                    << what
                    << " runs on no chart in the program, and the loop runs it as a chart's";
            }
        }
        std::vector<QString> toTry;
        for (const MenuCommand& item : OwnItemsOf(opened)) {
            names << item.name;
            // The list and the program's own mark agree on it.
            const std::string disagreement = ExcusedOtherwiseThanRun(item);
            EXPECT_TRUE(disagreement.empty()) << disagreement;
            if (NotRunBecause(item) && item.Enabled() && !ArrangesTheWindows(item)
                && !tried.contains(kind + item.name))
                toTry.push_back(item.name);
        }
        for (const QString& name : toTry) {
            tried << kind + name;
            // Chosen in the form opened afresh: the item may close it.
            QWidget* form = OpenFor(record, kPetrov);
            ASSERT_NE(form, nullptr);
            for (const MenuCommand& item : OwnItemsOf(form)) {
                if (item.name != name)
                    continue;
                const std::string failure = ExcusedYetOnAChart(item.path, name, NotRunBecause(item))
                    + " (in " + record.form + ")";
                EXPECT_TRUE(ShowsItWorksOnNoChart(form, item)) << failure;
                break;
            }
        }
    }
    for (const NotOnTheChart& excused : ItemsNotOnTheChart()) {
        EXPECT_TRUE(excused.reason && *excused.reason)
            << excused.item << " is excused for no reason";
        EXPECT_TRUE(names.contains(QString::fromLatin1(excused.item)))
            << excused.item << " is excused as working on no chart and names no item of a window";
    }
}
