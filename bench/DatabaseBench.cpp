// The town database with 5,000 towns: loading the file into the shared window, and a search that
// runs over every row to the last one. The extra memory of the loaded window (heap in use after
// the load and a repaint, less before the window was made) is reported as the counter extra_MB.

#include "bench/Bench.h"
#include "databases/RecordGrid.h"
#include "databases/TownEdit.h"
#include "databases/TownFile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kTowns = 5000;

// Heap in use by the process, bytes: what the allocator handed out, mapped blocks included.
double HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// A base of kTowns towns, the last one the only "Яхрома".
const QString& TownBase()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("towns.twn"));
        QList<databases::TownRecord> towns;
        for (int i = 0; i < kTowns; ++i) {
            const QString name = i + 1 == kTowns
                ? QStringLiteral("Яхрома")
                : QStringLiteral("Город %1").arg(i, 4, 10, QChar(u'0'));
            towns.append({ name, QString::number(40 + i % 30), QString::number(i % 60),
                QString::number(20 + i % 100), QString::number(i % 60), QString::number(i % 12) });
        }
        databases::WriteTownFile(file, QString::number(kTowns - 1), towns);
        return file;
    }();
    return path;
}

void Load()
{
    databases::TownFile() = TownBase();
    databases::LoadTownBase();
}

void BM_TownBaseLoad(benchmark::State& state)
{
    bench::StartProgram();
    TownBase();
    delete databases::TownEdit::SharedIfLoaded();
    const double before = HeapBytes();
    Load();
    QCoreApplication::processEvents();
    const double extra = HeapBytes() - before;
    for (auto _ : state) {
        Load();
        benchmark::DoNotOptimize(databases::TownEdit::Shared().Last());
    }
    state.counters["extra_MB"] = extra / (1024.0 * 1024.0);
    state.counters["rows"] = databases::TownEdit::Shared().Last() + 1;
}
BENCHMARK(BM_TownBaseLoad)->Unit(benchmark::kMillisecond);

void BM_TownFindLastRow(benchmark::State& state)
{
    bench::StartProgram();
    Load();
    databases::TownEdit& w = databases::TownEdit::Shared();
    w.txtFind->setText(QStringLiteral("Яхр"));
    for (auto _ : state) {
        w.txtCurrI->setText(QStringLiteral("0"));
        w.btnFind_Click();
    }
    if (w.txtCurrI->text() != QString::number(kTowns))
        state.SkipWithError("the search did not reach the last row");
}
BENCHMARK(BM_TownFindLastRow)->Unit(benchmark::kMicrosecond);

} // namespace
