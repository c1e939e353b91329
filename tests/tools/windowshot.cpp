// Opens one window of the program offscreen for a chart given on the command line, saves what it
// shows as a PNG and prints what it holds, so a window can be looked at and checked without
// driving the GUI.
//
//   windowshot WINDOW out=FILE.png date=YYYY-MM-DD time=HH:MM zone=Z lat=DEG lon=DEG
//              [house=CODE] [ayanamsa=1..4] [second=YYYY-MM-DD,HH:MM,ZONE,LAT,LON] [arc=DEG]
//              [direction=YYYY-MM-DD,HH:MM] [fit=1] [hold=SECONDS]
//
// WINDOW is a registered form name (CirChart, CirHelio, Transit, ...); --list prints them all. The
// chart is computed as the program does: the fields go into the new-chart dialog, its natal
// pipeline runs, then the second-moment pipeline when second= is given; arc= sets the arc of the
// arc-moved charts; direction= computes the set directed to that moment (clock time of the natal
// zone), as the direction dialog does, into the second body set. The window opens as its menu item
// opens it, and the PNG is the window at the size it opens with.
//
// Output: the caption on the first line; then every recorded drawing operation of the window's
// pictures, one a line, in user units; then the text of every control the window shows, one a
// line: name=text, or name(index)=text for an item of a control array (the "index" property),
// a list item or a table cell (row,column). fit=1 checks that every control shows its text whole
// (TextFit.h) and lists on stderr each one that does not, one a line after "cut: ".
// hold= keeps the window open that many seconds before the checks, so that it can be looked at on
// a display of its own (QT_QPA_PLATFORM=xcb under a window manager).
// Exit codes: 0 done, 1 unknown window or failure (message on stderr), 2 bad arguments, 3 a
// text is cut (fit=1).

#include "ChartArgs.h"
#include "TextFit.h"

#include "app/Composition.h"
#include "core/ChartState.h"
#include "core/NumberText.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "platform/WindowGeometry.h"
#include "shell/Failure.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "tables/common/TableWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVariant>

#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "error: %s\n", message.toUtf8().constData());
    return 1;
}

QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QString())
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

void PrintControl(const QString& name, const QString& index, const QString& text)
{
    const QString line = name
        + (index.isNull() ? QString() : QLatin1Char('(') + index + QLatin1Char(')'))
        + QLatin1Char('=') + OneLine(text);
    std::printf("%s\n", line.toUtf8().constData());
}

// A control inside another control (the editor of a combo box, the viewport of a list) is part
// of that control's text.
bool InsideAControl(QWidget* w, QWidget* form)
{
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p)
            || qobject_cast<QLineEdit*>(p) || qobject_cast<QTextEdit*>(p)
            || qobject_cast<QPlainTextEdit*>(p))
            return true;
    return false;
}

void PrintControls(QWidget* form)
{
    // A table's cells are painted, not widgets: printed from the table, the visible ones.
    auto* table = qobject_cast<tables::TableWindow*>(form);
    if (!table)
        table = form->findChild<tables::TableWindow*>();
    if (table)
        for (std::size_t k = 0; k < table->Cells().size(); ++k)
            if (const tables::TableWindow::Cell& cell = table->Cells()[k]; cell.visible
                && static_cast<int>(k) != table->EditedCell()) // the editor prints itself
                PrintControl(cell.array, QString::number(cell.index),
                    table->CellText(cell.array, cell.index));
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || InsideAControl(w, form))
            continue;
        const QString name = w->objectName().isEmpty()
            ? QString::fromLatin1(w->metaObject()->className())
            : w->objectName();
        const QVariant arrayIndex = w->property("index");
        const QString index = arrayIndex.isValid() ? arrayIndex.toString() : QString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            PrintControl(name, index, label->text());
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            PrintControl(name, index, field->text());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            PrintControl(name, index, list->currentText());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            PrintControl(name, index, button->text());
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* cell = grid->item(r, c))
                        PrintControl(name, QStringLiteral("%1,%2").arg(r).arg(c), cell->text());
        } else if (auto* view = qobject_cast<QTableView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    PrintControl(name, QStringLiteral("%1,%2").arg(r).arg(c),
                        model->index(r, c).data().toString());
        } else if (auto* items = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < items->count(); ++i)
                PrintControl(name, QString::number(i), items->item(i)->text());
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            PrintControl(name, index, text->toPlainText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            PrintControl(name, index, plain->toPlainText());
        }
    }
}

void PrintDrawing(QWidget* form)
{
    for (platform::PictureBox* picture : form->findChildren<platform::PictureBox*>()) {
        for (const platform::DrawOp& op : picture->Recording()) {
            std::ostringstream line;
            line << op;
            std::printf("%s\n", line.str().c_str());
        }
    }
}

// The form the command opened: the newest loaded window of that name.
QWidget* OpenedForm(const QString& name)
{
    const QList<QWidget*> loaded = platform::Forms::Loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->objectName() == name)
            return *it;
    return nullptr;
}

shell::ChartFields DialogFields(const core::MomentFields& m)
{
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    return { QString(), text(m.year), text(m.month), text(m.day), text(m.hour), text(m.minute),
        text(m.latDeg), text(m.latMin), text(m.lonDeg), text(m.lonMin), text(m.zone), QString() };
}

// "--list": one line per registered form: name, kind, what it needs of the chart, and the
// design size in pixels with what it measures ("0 0" when the form sizes itself).
int ListForms()
{
    for (const shell::FormRecord& r : shell::RegisteredForms()) {
        const char* kind = r.kind == shell::FormKind::Dialog ? "dialog" : "window";
        const char* needs = "natal";
        switch (r.needs) {
        case shell::ChartNeeds::Natal:
            break;
        case shell::ChartNeeds::SecondMoment:
            needs = "second";
            break;
        case shell::ChartNeeds::Arc:
            needs = "arc";
            break;
        case shell::ChartNeeds::Direction:
            needs = "direction";
            break;
        }
        const char* measure = r.size == shell::DesignSize::Outer ? "outer" : "client";
        std::printf("%s %s %s %d %d %s\n", r.form, kind, needs,
            platform::TwipsToPixels(r.widthTwips), platform::TwipsToPixels(r.heightTwips), measure);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto usage = [] {
        std::fprintf(stderr,
            "usage: windowshot WINDOW out=FILE.png %s\n"
            "       [arc=DEG] [direction=YYYY-MM-DD,HH:MM] [fit=1] [hold=SECONDS]\n"
            "       windowshot --list\n",
            tools::kChartArgumentsUsage);
        return 2;
    };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (args.size() == 1 && args.front() == "--list") {
        QApplication app(argc, argv);
        ComposeProgram();
        return ListForms();
    }
    if (args.empty() || args.front().find('=') != std::string::npos)
        return usage();
    const std::string windowName = args.front();
    args.erase(args.begin());
    const auto chart
        = tools::ParseChartArguments(args, { "out", "arc", "direction", "fit", "hold" });
    if (!chart || !chart->extra.count("out") || chart->extra.at("out").empty())
        return usage();
    bool fit = false;
    if (auto it = chart->extra.find("fit"); it != chart->extra.end()) {
        if (it->second != "1")
            return usage();
        fit = true;
    }
    int holdMs = 0;
    if (auto it = chart->extra.find("hold"); it != chart->extra.end()) {
        const auto value = core::StrictNumber(it->second);
        if (!value || *value < 0)
            return usage();
        holdMs = static_cast<int>(*value * 1000);
    }
    std::optional<double> arc;
    if (auto it = chart->extra.find("arc"); it != chart->extra.end()) {
        const auto value = core::StrictNumber(it->second);
        if (!value)
            return usage();
        arc = *value;
    }
    std::optional<core::TargetFields> direction;
    if (auto it = chart->extra.find("direction"); it != chart->extra.end()) {
        direction = tools::ParseTarget(it->second);
        if (!direction)
            return usage();
    }

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ComposeProgram();

    const shell::FormRecord* window = shell::FindForm(QString::fromStdString(windowName));
    if (!window)
        return Fail(QStringLiteral("no window named \"%1\" (registered: %2)")
                        .arg(QString::fromStdString(windowName), [] {
                            QStringList names;
                            for (const shell::FormRecord& r : shell::RegisteredForms())
                                names << QString::fromLatin1(r.form);
                            return names.join(QStringLiteral(", "));
                        }()));

    // A folder of its own: no settings file of the user is read and nothing is written there.
    QTemporaryDir appFolder;
    if (!appFolder.isValid())
        return Fail(QStringLiteral("no temporary folder"));
    shell::Main& frame = shell::MainWindow();
    frame.Startup(appFolder.path());
    frame.show();

    try {
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        dialog.SetFields(DialogFields(chart->natal));
        // After the fields: the polar rule of the latitude has had its say.
        shell::Options& options = shell::Options::Instance();
        options.txtHome->setText(QString::fromStdString(chart->houseCode));
        options.SetOptAyanam(static_cast<int>(chart->ayanamsa));
        dialog.RecalcNatal();
        if (chart->second)
            core::ComputeSecondMoment(*chart->second);
        if (arc)
            core::Chart().ProgArc = *arc;
        if (direction)
            core::ComputeDirection(
                *direction, core::Chart().TimeZone, platform::TextValue(dialog.lblA->text()));

        platform::PictureBox::RecordNewSurfaces(true);
        window->open(tools::OpeningArgument(QString::fromLatin1(window->form)));
        platform::PictureBox::RecordNewSurfaces(false);
    } catch (...) {
        return Fail(shell::FailureText(std::current_exception()));
    }
    QWidget* form = OpenedForm(QString::fromLatin1(window->form));
    if (!form)
        return Fail(QStringLiteral("the window \"%1\" did not open").arg(window->form));
    QApplication::processEvents();
    if (holdMs > 0) {
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < holdMs)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    const QString out = QString::fromStdString(chart->extra.at("out"));
    QWidget* shown = platform::Forms::WindowOf(form);
    QWidget* photographed = window->size == shell::DesignSize::Outer ? shown : form;
    if (!photographed->grab().save(out, "PNG"))
        return Fail(QStringLiteral("cannot write %1").arg(out));

    // The caption stands on the frame of an MDI child and on the form of a window of its own.
    const QString caption
        = shown->windowTitle().isEmpty() ? form->windowTitle() : shown->windowTitle();
    std::printf("%s\n", caption.toUtf8().constData());
    // A window is as wide as its caption needs in the title bar (the window manager's, or the
    // style's on an MDI child); the check lets such a window be wider than its design by that
    // much.
    if (auto* child = qobject_cast<QMdiSubWindow*>(shown); child && !child->windowTitle().isEmpty())
        std::fprintf(stderr, "caption needs: %d\n",
            platform::MdiCaptionWidth(child)
                - (photographed == child ? 0 : child->width() - form->width()));
    else if (shown->isWindow() && !shown->windowTitle().isEmpty())
        std::fprintf(stderr, "caption needs: %d\n",
            platform::CaptionWidth(shown) - (shown->frameGeometry().width() - shown->width()));
    PrintDrawing(form);
    PrintControls(form);
    std::fflush(stdout);
    if (fit) {
        QStringList cut = tools::CutTexts(form);
        if (const std::optional<QString> cutCaption = tools::CaptionCut(shown))
            cut.prepend(*cutCaption);
        for (const QString& line : cut)
            std::fprintf(stderr, "cut: %s\n", line.toUtf8().constData());
        if (!cut.isEmpty())
            return 3;
    }
    return 0;
}
