#pragma once

// The chart the composed-program tests open every registered window for: natal 5 July 2024
// 14:03 in Moscow, a second moment of 10 January 2025 09:30 and an arc of 24.5° for the
// directed windows.

#include "common/Fixture.h"

#include "ChartArgs.h"
#include "app/Composition.h"
#include "core/ChartState.h"
#include "platform/Forms.h"
#include "shell/FormRegistry.h"
#include "shell/Main.h"

#include <QApplication>
#include <QWidget>

inline void ComputeSampleChart()
{
    tools::ChartArguments chart;
    chart.natal = { "2024", "7", "5", "14", "3", "55", "0", "37", "30", "3" };
    chart.second = core::MomentFields { "2025", "1", "10", "9", "30", "55", "0", "37", "30", "3" };
    tools::ComputeChart(chart);
    core::Chart().ProgArc = 24.5;
}

// The whole program composed and started, with the sample chart computed.
class SampleChartTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        ComposeProgram();
        shell::MainWindow().Startup(appDir_.path());
        ComputeSampleChart();
    }
};

// The window its registration record opened: the newest loaded window of that name.
inline QWidget* Opened(const char* form)
{
    const shell::FormRecord* record = shell::FindForm(QString::fromLatin1(form));
    if (!record)
        return nullptr;
    record->open(QString());
    QApplication::processEvents();
    const QList<QWidget*> loaded = platform::Forms::Loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->objectName() == QLatin1String(form))
            return *it;
    return nullptr;
}
