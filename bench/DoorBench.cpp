// The door every control's handler passes, where a window's own chart is made current, as the user
// meets it. The star base opened from the main window's menu, where every row read in runs a
// guarded handler: over a base of 5,000 stars and over the shipped one, from the click until the
// window stands painted, closed again untimed. A mouse move over the world map of a natal chart
// until the read-out is painted, with the new-chart dialog closed and with it open and typed
// into; and a handler of the same map that does nothing, the door alone, with the dialog the
// same two ways. Each iteration is one call of a function of its own (OpenStarBase, MoveOverMap,
// PassTheDoor), so that an instruction count can be taken of it alone: valgrind --tool=callgrind
// --toggle-collect='*::MoveOverMap(*', its inclusive cost over its calls (a pattern that matched
// the benchmark's own name as well would turn the collection off inside it).

#include "bench/Bench.h"

#include "databases/StarEdit.h"
#include "maps/MapWindow.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/StarFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStars = 5000;

// The star base reads "stars.str" from the current folder: the shipped one (count 0) or one of
// count stars written for the run.
class StarsFolder {
public:
    explicit StarsFolder(int count)
        : previous_(QDir::currentPath())
    {
        if (count == 0) {
            QDir::setCurrent(QStringLiteral(VELMAR_SOURCE_DIR "/resources"));
            return;
        }
        QList<shell::StarRecord> stars;
        for (int k = 0; k < count; ++k)
            stars.append({ QStringLiteral("Звезда %1").arg(k, 4, 10, QLatin1Char('0')),
                QString::number(k * 360.0 / count, 'f', 4), QString::number(1 + k % 3) });
        ok_ = dir_.isValid()
            && shell::WriteStarFile(dir_.filePath(shell::DefaultStarFileName()), stars).ok;
        QDir::setCurrent(dir_.path());
    }
    ~StarsFolder() { QDir::setCurrent(previous_); }
    StarsFolder(const StarsFolder&) = delete;
    StarsFolder& operator=(const StarsFolder&) = delete;
    bool Ok() const { return ok_; }

private:
    QString previous_;
    QTemporaryDir dir_;
    bool ok_ = true;
};

// The item of a window's menus bound to a command.
QAction* MenuItem(QWidget* window, const char* command)
{
    for (QAction* item : window->findChildren<QAction*>())
        if (shell::BoundCommand(item) == QLatin1String(command))
            return item;
    return nullptr;
}

[[gnu::noinline]] void OpenStarBase(QAction* item)
{
    bench::Choose(item);
    bench::Settle();
}

void BM_OpenStarBase(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    bench::StartWithMoscowRecord();
    const StarsFolder folder(count);
    QAction* item = MenuItem(&shell::MainWindow(), shell::cmd::kStarEdit);
    if (!folder.Ok() || !item) {
        state.SkipWithError(item ? "no star file" : "no star base item in the main window");
        return;
    }
    // Once untimed: what the first opening of the run loads (fonts, styles) is not the door's.
    bench::Choose(item);
    bench::Settle();
    databases::StarEdit::Unload();
    for (auto _ : state) {
        OpenStarBase(item);
        state.PauseTiming();
        const bool opened = databases::StarEdit::Loaded();
        databases::StarEdit::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the item opened no star base");
            break;
        }
    }
}
// 0: the shipped base.
BENCHMARK(BM_OpenStarBase)->Arg(0)->Arg(kStars)->Unit(benchmark::kMillisecond);

// The Moscow chart built by the new-chart dialog's OK and its world map opened from the wheel's
// menu; with typed, the wheel's "Новый" open with a name and a year typed over the record.
// Returns the map; null when it did not open.
maps::MapWindow* MapOfTheChart(bool typed)
{
    bench::StartWithMoscowRecord();
    shell::NewHoro& dialog = shell::NewHoro::Instance();
    shell::ShowNewHoro();
    bench::Settle();
    bench::Click(dialog.btnOK);
    bench::Settle();
    const QList<QWidget*> frames = bench::ChildWindows();
    if (frames.size() != 1)
        return nullptr;
    QAction* mapItem = MenuItem(frames.front(), shell::cmd::kFrmMap);
    QAction* newItem = MenuItem(frames.front(), shell::cmd::kNewHoro);
    if (!mapItem || !newItem)
        return nullptr;
    bench::Choose(mapItem);
    bench::Settle();
    maps::MapWindow* map = nullptr;
    for (QWidget* w : platform::Forms::Loaded())
        if (auto* found = qobject_cast<maps::MapWindow*>(w))
            map = found;
    if (map && typed) {
        bench::Choose(newItem);
        bench::Settle();
        dialog.txtName->setText(QStringLiteral("Сидоров"));
        dialog.lstYear->setText(QStringLiteral("1999"));
        bench::Settle();
    }
    return map;
}

// Whether the new-chart dialog still holds what was typed (or is closed, when nothing was).
bool TypingKept(bool typed)
{
    if (!typed)
        return !shell::NewHoro::OnScreen();
    const shell::NewHoro& dialog = shell::NewHoro::Instance();
    return shell::NewHoro::OnScreen() && dialog.txtName->text() == QStringLiteral("Сидоров")
        && dialog.lstYear->text() == QStringLiteral("1999");
}

[[gnu::noinline]] void MoveOverMap(QWidget* surface, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QCoreApplication::processEvents();
}

void BM_MouseMoveOverMap(benchmark::State& state)
{
    const bool typed = state.range(0) != 0;
    maps::MapWindow* map = MapOfTheChart(typed);
    if (!map) {
        state.SkipWithError("no world map");
        return;
    }
    platform::PictureBox* surface = map->Surface();
    // Two points, so that every move changes the read-out.
    const QPointF points[] = { QPointF(100, 100), QPointF(300, 200) };
    // Once each untimed: the read-out's first showing is not the door's.
    for (const QPointF at : points)
        MoveOverMap(surface, at);
    int k = 0;
    for (auto _ : state)
        MoveOverMap(surface, points[k++ % 2]);
    if (map->lblLonLat->text().isEmpty() || !TypingKept(typed))
        state.SkipWithError("the read-out is empty or the typing went");
    bench::CloseChildWindowsExcept({});
    shell::NewHoro::Instance().hide();
}
// 1: the new-chart dialog open and typed into.
BENCHMARK(BM_MouseMoveOverMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

[[gnu::noinline]] void PassTheDoor(QWidget* window)
{
    shell::RunGuarded(window, [] {});
    QCoreApplication::processEvents();
}

void BM_MapHandlerDoor(benchmark::State& state)
{
    const bool typed = state.range(0) != 0;
    maps::MapWindow* map = MapOfTheChart(typed);
    if (!map) {
        state.SkipWithError("no world map");
        return;
    }
    PassTheDoor(map);
    for (auto _ : state)
        PassTheDoor(map);
    if (!TypingKept(typed))
        state.SkipWithError("the typing went");
    bench::CloseChildWindowsExcept({});
    shell::NewHoro::Instance().hide();
}
// 1: the new-chart dialog open and typed into.
BENCHMARK(BM_MapHandlerDoor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
