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

class ShellTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
    }
};
