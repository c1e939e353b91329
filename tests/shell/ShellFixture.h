/*
 * Each test gets a reset chart state whose AppPath is a new temporary folder, the shell stores
 * installed, and a main window. Process-end requests are counted instead of ending the process.
 * TearDown deletes the record window, unloads the settings and aspect windows, and drops the
 * stores.
 */
#pragma once

// A main window, fresh store windows and an application folder of its own for each test.

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/MsgBox.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir_.isValid());
        core::ResetChart();
        core::Chart().AppPath = appDir_.path().toStdString();
        shell::InstallShellStores();
        shell::Main::SetProcessEnd([this] { ++processEnds_; });
        shell::MainWindow();
    }

    void TearDown() override
    {
        if (shell::NewHoro::Loaded())
            delete &shell::NewHoro::Instance();
        shell::Options::Unload();
        tables::AspEdit::Unload();
        core::SetStores(nullptr);
        // Runs deferred deletions before the next test sets up.
        QCoreApplication::processEvents();
    }

    QString AppFile(const QString& name) const { return appDir_.filePath(name); }

    QTemporaryDir appDir_;
    int processEnds_ = 0;
};
