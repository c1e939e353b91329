#pragma once

// A main window, fresh store windows, an application folder of its own and the square windows
// registered, for each test.

#include "charts/square/SquareChart.h"
#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "shell/Dispatch.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

class SquareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir_.isValid());
        core::ResetChart();
        core::Chart().AppPath = appDir_.path().toStdString();
        shell::InstallShellStores();
        shell::Main::SetProcessEnd([this] { ++processEnds_; });
        shell::MainWindow();
        shell::ClearChartWindowsForTests();
        charts::RegisterSquareWindows();
    }

    void TearDown() override
    {
        for (QWidget* w : platform::Forms::Loaded()) {
            if (qobject_cast<charts::SquareChart*>(w))
                delete platform::Forms::WindowOf(w);
        }
        if (shell::NewHoro::Loaded())
            delete &shell::NewHoro::Instance();
        shell::Options::Unload();
        tables::AspEdit::Unload();
        core::SetStores(nullptr);
        shell::ClearChartWindowsForTests();
        QCoreApplication::processEvents();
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

    QTemporaryDir appDir_;
    int processEnds_ = 0;
};

inline shell::ChartFields Person(
    const char* name, const char* year, const char* hour, const char* latDeg = "55")
{
    return { QString::fromUtf8(name), year, "07", "05", hour, "03", latDeg, "45", "37", "30", "3",
        "Москва" };
}
