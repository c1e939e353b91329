#include "dialogs/ChartSourceDialog.h"

#include "platform/Forms.h"
#include "shell/ChartFiles.h"
#include "shell/Commands.h"
#include "shell/Door.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dialogs {

namespace {
constexpr int kHelpTopic = 70;
} // namespace

ChartSourceDialog::ChartSourceDialog(const char* objectName, const QString& caption, bool byHand)
    : platform::Dialog(&shell::MainWindow(), Qt::Dialog)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    // Closing through the frame is Cancel: the next opening makes a fresh dialog.
    SetUnloadOnClose();
    setWindowIcon(shell::MainWindow().windowIcon());

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Ввод данных"), this);
    auto* sources = new QVBoxLayout(frame);
    btnFile = new QPushButton(QStringLiteral("Из *.vlm-файла"), frame);
    btnAst = new QPushButton(QStringLiteral("Из *.ast-файла"), frame);
    sources->addWidget(btnFile);
    sources->addWidget(btnAst);
    if (byHand) {
        btnHandle = new QPushButton(QStringLiteral("Вручную"), frame);
        sources->addWidget(btnHandle);
    }
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout();
    btnHelp = new QPushButton(QStringLiteral("Справка"), this);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    SetCancelButton(btnCancel);

    connect(
        btnFile, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnFile_Click(); }));
    connect(btnAst, &QPushButton::clicked, this, shell::Guarded(this, [this] { btnAst_Click(); }));
    // Help and cancelling work on no chart.
    connect(btnHelp, &QPushButton::clicked, this,
        shell::Guarded(
            btnHelp, this, [this] { btnHelp_Click(); }, shell::kNoChart));
    connect(btnCancel, &QPushButton::clicked, this,
        shell::Guarded(
            btnCancel, this, [this] { btnCancel_Click(); }, shell::kNoChart));
}

std::optional<shell::ReadChart> ChartSourceDialog::ReadSecondChart(Reader reader)
{
    shell::NewHoro& record = shell::NewHoro::Instance();
    // The chart the dialog was asked for, current while its handler runs.
    const shell::ReadChart current { record.Fields(), record.Carried() };
    std::optional<shell::ReadChart> read;
    QString chosen;
    if (reader == Reader::ChartFile) {
        platform::CommonDialog& dialog = shell::MainWindow().dlgTorvik;
        dialog.SetFileName(QString());
        read = shell::ReadChartFileApart();
        chosen = dialog.FileName();
    } else {
        read = shell::ImportGemmaApart();
        chosen = record.dlgAstVlm.FileName();
    }
    if (read)
        return read;
    // A cancelled dialog leaves no file name; a chosen file that was not read was refused or is
    // damaged, and the reader has said so.
    if (chosen.isEmpty())
        return current;
    return std::nullopt;
}

void ChartSourceDialog::btnHelp_Click()
{
    shell::ShowHelpTopic(kHelpTopic);
}

void ChartSourceDialog::btnCancel_Click()
{
    Finish();
}

void ChartSourceDialog::Finish()
{
    platform::Forms::Unload(this);
}

} // namespace dialogs
