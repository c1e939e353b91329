#pragma once

// The shared fixture with the main window and the shell's stores in place.

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"

#include <QCoreApplication>
#include <QStringList>

// The Moscow chart the dialog tests start from: 05.07.2024 14:03, zone 3, 55°45' N 37°30' E.
inline shell::ChartFields Moscow()
{
    return { "Иванов", "2024", "07", "05", "14", "03", "55", "45", "37", "30", "3", "Москва" };
}

// The twelve lines of a chart file holding these fields, in the file's order.
inline QStringList ChartFileLines(const shell::ChartFields& f)
{
    return { f.name, f.year, f.month, f.day, f.hour, f.minute, f.latDeg, f.latMin, f.lonDeg,
        f.lonMin, f.zone, f.town };
}

class ShellTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
    }
};
