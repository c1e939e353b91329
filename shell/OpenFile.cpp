/*
 * A small chart-source window with three buttons: the chart-file button reads a chart file, and
 * the Gemma button imports a Gemma file and then shows the new-chart dialog. Each of these two
 * handlers unloads the window when it is done. The Zet button gets no handler here; its work comes
 * from the command bound to it. ShowOpenFile shows the window's default instance through the forms
 * registry.
 */
#include "shell/OpenFile.h"

#include "platform/Colors.h"
#include "platform/Forms.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/CommandMenus.h"
#include "shell/Door.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

OpenFile::OpenFile()
    : QWidget(&MainWindow(),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("OpenFile"));
    setWindowTitle(QStringLiteral("Открыть файл"));
    setWindowIcon(MainWindow().windowIcon());
    // Closing through the frame unloads it too, like the two buttons that finish a choice.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::PaintClientWhite(this);

    auto* layout = new QVBoxLayout(this);
    btnTvr = new QPushButton(QStringLiteral("Велмар/Торвик (*.vlm)"), this);
    btnZbs = new QPushButton(QStringLiteral("Базы данных Zet (*.zbs)"), this);
    btnAst = new QPushButton(QStringLiteral("Gemma для Dos (*.ast)"), this);
    // BindButton ties the Zet button to the kZbsFr command instead of a click handler, so no
    // Unload step follows it as it does for the other two buttons.
    BindButton(this, btnZbs, cmd::kZbsFr, true);
    layout->addWidget(btnTvr);
    layout->addWidget(btnZbs);
    layout->addWidget(btnAst);
    // A small fixed window: the window manager offers neither maximising nor dragging its borders.
    setFixedSize(sizeHint());

    connect(btnTvr, &QPushButton::clicked, this, Guarded(this, [this] { btnTvr_Click(); }));
    connect(btnAst, &QPushButton::clicked, this, Guarded(this, [this] { btnAst_Click(); }));
}

void OpenFile::btnTvr_Click()
{
    ReadChartFile();
    platform::Forms::Unload(this);
}

void OpenFile::btnAst_Click()
{
    ImportGemma();
    // The new-chart dialog is shown whatever the import did, so it appears even after a cancelled
    // file choice; the window unloads only after that.
    ShowNewHoro();
    platform::Forms::Unload(this);
}

void ShowOpenFile()
{
    platform::Forms::Show(&platform::Forms::DefaultInstance<OpenFile>());
}

} // namespace shell
