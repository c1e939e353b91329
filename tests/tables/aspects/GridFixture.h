#pragma once

// The shared fixture with the shell's stores installed as the program installs them (orbs from
// the orb editor), a chart name in the new-chart dialog, and a PDF file counter for printing.

#include "common/Fixture.h"

#include "core/ChartState.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/ShellStores.h"
#include "tables/aspects/AspEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

class GridTest : public VelmarTest {
protected:
    void SetUp() override
    {
        VelmarTest::SetUp();
        core::StoresPort stores = shell::SettingsStores();
        stores.orbText = tables::StoredOrbText;
        core::InstallStoresPort(stores);
        shell::MainWindow();
        shell::NewHoro::Instance().txtName->setText(QStringLiteral("Анна"));
    }

    void TearDown() override
    {
        platform::Printer::SetOutputPdfForTests({});
        platform::Printer::SetNoPrinterForTests(false);
        VelmarTest::TearDown();
    }

    // Page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
    static qsizetype PdfPages(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        return QString::fromLatin1(file.readAll()).count(page);
    }
};
