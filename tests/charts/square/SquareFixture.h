#pragma once

// The shared fixture with a main window, the shell's stores and commands and the square windows
// registered; opening a chart through the new-chart dialog in a chosen picture style.

#include "common/Fixture.h"

#include "charts/square/SquareChart.h"
#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellCommands.h"
#include "shell/ShellStores.h"

#include <gtest/gtest.h>

#include <vector>

class SquareTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::InstallStoresPort(shell::SettingsStores());
        shell::MainWindow();
        shell::RegisterShellCommands();
        charts::RegisterSquareWindows();
    }

    // The square windows opened so far, in load order.
    static std::vector<charts::SquareChart*> OpenSquares()
    {
        std::vector<charts::SquareChart*> found;
        for (QWidget* w : platform::Forms::Loaded()) {
            if (auto* c = qobject_cast<charts::SquareChart*>(w))
                found.push_back(c);
        }
        return found;
    }

    // Builds a chart through the new-chart dialog with the picture style of this code.
    charts::SquareChart* Open(const shell::ChartFields& fields, int pictureCode)
    {
        shell::Options::Instance().SetCharMode(pictureCode);
        shell::NewHoro& dialog = shell::NewHoro::Instance();
        dialog.SetFields(fields);
        EXPECT_TRUE(dialog.btnOK_Click());
        const auto open = OpenSquares();
        return open.empty() ? nullptr : open.back();
    }
};

inline shell::ChartFields Person(
    const char* name, const char* year, const char* hour, const char* latDeg = "55")
{
    return { QString::fromUtf8(name), year, "07", "05", hour, "03", latDeg, "45", "37", "30", "3",
        "Москва" };
}
