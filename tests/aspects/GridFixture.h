#pragma once

// A main window, fresh store windows and an application folder for each grid test, with the
// orb store read from the orb editor as the program does; helpers for the print flow.

#include "core/ChartState.h"
#include "core/Stores.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Options.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir_.isValid());
        core::ResetChart();
        core::Chart().AppPath = appDir_.path().toStdString();
        shell::InstallShellStores();
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Анна"));
    }

    void TearDown() override
    {
        platform::Printer::SetOutputPdfForTests({});
        platform::Printer::SetNoPrinterForTests(false);
        for (QWidget* w : platform::Forms::Loaded()) {
            if (w != &shell::MainWindow() && w->inherits("tables::GridWindow"))
                delete platform::Forms::WindowOf(w);
        }
        if (shell::NewHoro::Loaded())
            delete &shell::NewHoro::Instance();
        shell::Options::Unload();
        tables::AspEdit::Unload();
        core::SetStores(nullptr);
        QCoreApplication::processEvents();
    }

    QString AppFile(const QString& name) const { return appDir_.filePath(name); }

    // Page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
    static qsizetype PdfPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        return QString::fromLatin1(file.readAll()).count(page);
    }

    QTemporaryDir appDir_;
};
