#include "bench/Bench.h"

#include "core/ChartState.h"
#include "maps/FrmBlank.h"
#include "maps/MapDrawing.h"
#include "maps/MapLines.h"
#include "maps/MapTableExport.h"
#include "maps/MapTableFill.h"
#include "maps/MapWindow.h"
#include "platform/CommonDialog.h"
#include "platform/FlexGrid.h"
#include "platform/Forms.h"
#include "platform/PdfBox.h"
#include "platform/PictureBox.h"
#include "shell/NewHoro.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The natal chart of the first benchmark moment, as the map and the table read it.
struct MapChart {
    MapChart()
    {
        bench::ComputeChart(bench::ChartInputs()[0]);
        core::ChartState& s = core::Chart();
        points = maps::NatalPoints(s);
        eps = s.Eps;
        g = maps::GreenwichAngle(s.Eps, maps::TropicalMc(s), s.GeoLon);
    }
    maps::MapPoints points;
    double eps = 0, g = 0;
};

// One redraw of a map window with all twelve bodies marked (about 27,000 dots for the Sun alone
// in this chart, 36,000 for a Sun on the equator), on a surface of the map's size.
void BM_DrawMapAllBodies(benchmark::State& state)
{
    bench::StartProgram();
    const MapChart chart;
    platform::PictureBox pic;
    pic.SetImageSize(maps::kMapWidthPixels, maps::kMapHeightPixels);
    pic.SetPicture(maps::WorldPicture());
    pic.Scale(-180, 90, 180, -90);
    std::vector<maps::MapRow> rows;
    for (int k = 0; k < maps::kMapBodyCount; ++k)
        rows.push_back({ k, chart.points[static_cast<std::size_t>(k)], platform::Rgb(255, 0, 0) });
    for (auto _ : state) {
        maps::DrawMapLines(pic, chart.eps, chart.g, rows);
        benchmark::DoNotOptimize(pic.Image().constBits());
    }
}
BENCHMARK(BM_DrawMapAllBodies)->Unit(benchmark::kMillisecond);

// Opening the world map from the natal wheel's menu: the window built, the picture loaded and
// the default bodies drawn; closed again after each opening.
void BM_OpenMapWindow(benchmark::State& state)
{
    bench::StartProgram();
    bench::ComputeChart(bench::ChartInputs()[0]);
    for (auto _ : state) {
        maps::MapWindow* map = maps::ShowFrmMap();
        benchmark::DoNotOptimize(map->windowTitle());
        platform::Forms::Unload(map);
    }
}
BENCHMARK(BM_OpenMapWindow)->Unit(benchmark::kMillisecond);

maps::TableSource TableAtStep(const MapChart& chart, double step)
{
    maps::TableSource source;
    source.eps = chart.eps;
    source.g = chart.g;
    source.points = chart.points;
    source.step = step;
    return source;
}

// The table of lines at step 0.1: 1601 latitude rows of 25 cells.
void BM_MapTableFill(benchmark::State& state)
{
    bench::StartProgram();
    const MapChart chart;
    const maps::TableSource source = TableAtStep(chart, 0.1);
    for (auto _ : state) {
        platform::FlexGrid grid(4, maps::kTableCols);
        maps::FillMapTable(grid, source);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_MapTableFill)->Unit(benchmark::kMillisecond);

// Its 19-page PDF.
void BM_MapTablePdf(benchmark::State& state)
{
    bench::StartProgram();
    const MapChart chart;
    platform::FlexGrid grid(4, maps::kTableCols);
    maps::FillMapTable(grid, TableAtStep(chart, 0.1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    for (auto _ : state) {
        platform::PdfBox pdf;
        benchmark::DoNotOptimize(
            maps::WriteMapTablePdf(pdf, path, QStringLiteral("Таблица"), grid));
    }
}
BENCHMARK(BM_MapTablePdf)->Unit(benchmark::kMillisecond);

// One whole printable report with every section, from "Создать " to the written PDF: the chart
// made current again, the aspect grid painted and saved, status and afetics computed, the world
// map with twelve bodies drawn and saved, the two pages written, the pictures deleted.
void BM_WholeReport(benchmark::State& state)
{
    bench::StartProgram();
    shell::NewHoro& record = shell::NewHoro::Instance();
    record.SetFields({ QStringLiteral("Москва"), QStringLiteral("2024"), QStringLiteral("7"),
        QStringLiteral("5"), QStringLiteral("14"), QStringLiteral("3"), QStringLiteral("55"),
        QStringLiteral("45"), QStringLiteral("37"), QStringLiteral("30"), QStringLiteral("3"),
        QStringLiteral("Москва") });
    record.RecalcNatal();
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("temp.bmp"));
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QImage wheel(733, 500, QImage::Format_RGB32);
    wheel.fill(Qt::white);
    const platform::ScopedDialogResponder answer([&path](const platform::DialogRequest&) {
        return platform::DialogAnswer { .accepted = true, .fileName = path };
    });
    bool made = true;
    for (auto _ : state) {
        state.PauseTiming();
        wheel.save(picture, "BMP");
        maps::FrmBlank& blank = maps::FrmBlank::Open(picture);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        made = blank.btnGenerate_Click() && made;
    }
    if (!made)
        state.SkipWithError("the report was not written");
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

} // namespace
