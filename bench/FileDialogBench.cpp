// The file dialog over a folder of 5,000 symbolic links to chart files, as a user keeps shortcuts
// to the charts of a shared folder: the dialog made and shown on the folder until its list holds
// every entry and nothing is left to handle, then closed and deleted, as after a choice.
//
// Counters: peak_rss_MB is the highest resident memory of the process so far (getrusage): run the
// benchmark alone (--benchmark_filter=BM_FileDialogOverLinks) for a peak of its own. rss_growth_MB
// is what the resident memory grew by while the dialog of the last iteration was open; it shows
// the dialog's memory in the first run of a process only, later ones reuse what it freed.

#include "bench/Bench.h"

#include "platform/CommonDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kLinks = 5000;

// The folder of links, made once per process: "chart0000.vlm" … "chart4999.vlm", each a symbolic
// link to its own chart file in a second folder.
QString LinkFolder()
{
    static QTemporaryDir root;
    static bool made = false;
    if (!made) {
        made = true;
        QDir dir(root.path());
        dir.mkdir(QStringLiteral("charts"));
        dir.mkdir(QStringLiteral("links"));
        for (int i = 0; i < kLinks; ++i) {
            const QString name = QStringLiteral("chart%1.vlm").arg(i, 4, 10, QLatin1Char('0'));
            const QString target = dir.filePath(QStringLiteral("charts/") + name);
            QFile chart(target);
            if (chart.open(QIODevice::WriteOnly))
                chart.write("Ivanov\r\n5\r\n7\r\n1990\r\n");
            QFile::link(target, dir.filePath(QStringLiteral("links/") + name));
        }
    }
    return QDir(root.path()).filePath(QStringLiteral("links"));
}

// The process's resident memory now, in megabytes.
double ResidentMb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The highest resident memory of the process so far, in megabytes.
double PeakResidentMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FileDialogOverLinks(benchmark::State& state)
{
    bench::StartProgram();
    const QString folder = LinkFolder();
    platform::DialogRequest request;
    request.kind = platform::DialogRequest::Kind::Open;
    request.title = QStringLiteral("Открыть");
    request.filter = QStringLiteral("Файлы Велмара/Торвика|*.vlm");
    request.initDir = folder;
    int listed = 0;
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentMb();
        auto dialog = platform::MakeFileDialog(request, nullptr);
        dialog->show();
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!list) {
            state.SkipWithError("the file dialog has no list");
            return;
        }
        // The model lists the folder on its own thread and hands the entries over in batches.
        QElapsedTimer clock;
        clock.start();
        while (list->model()->rowCount(list->rootIndex()) < kLinks && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bench::Settle();
        listed = list->model()->rowCount(list->rootIndex());
        growth = ResidentMb() - before;
        dialog.reset();
        bench::Settle();
    }
    if (listed < kLinks)
        state.SkipWithError("the dialog did not list the whole folder");
    state.counters["entries"] = listed;
    state.counters["rss_growth_MB"] = growth;
    state.counters["peak_rss_MB"] = PeakResidentMb();
}

} // namespace

BENCHMARK(BM_FileDialogOverLinks)->Unit(benchmark::kMillisecond);
