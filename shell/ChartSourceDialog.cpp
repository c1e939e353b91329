/*
 * A small dialog over the main window that offers where a chart comes from: a .vlm chart file, a
 * Gemma .ast file and, when asked for, entry by hand, with Help and Cancel below. Each button's
 * click runs its handler through Guarded. ReadSecondChart runs a ChartFiles reader over the
 * new-chart dialog's record and puts the record's fields back when a chosen file was not read.
 * RegisterPartnerDialogs makes the synastry and composite commands open their dialogs.
 */
#include "shell/ChartSourceDialog.h"

#include "platform/Forms.h"
#include "shell/ChartFiles.h"
#include "shell/CommandIds.h"
#include "shell/Commands.h"
#include "shell/Composit.h"
#include "shell/Failure.h"
#include "shell/FormRegistry.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/NewHoro.h"
#include "shell/Synastry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {
constexpr int kHelpTopic = 70;
} // namespace

ChartSourceDialog::ChartSourceDialog(const char* objectName, const QString& caption, bool byHand)
    : platform::Dialog(&MainWindow(), Qt::Dialog)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    // Closing through the frame is Cancel: the next opening makes a fresh dialog.
    SetUnloadOnClose();
    setWindowIcon(MainWindow().windowIcon());

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Ввод данных"), this);
    auto* sources = new QVBoxLayout(frame);
    btnFile = new QPushButton(QStringLiteral("Из *.vlm-файла"), frame);
    btnAst = new QPushButton(QStringLiteral("Из *.ast-файла"), frame);
    sources->addWidget(btnFile);
    sources->addWidget(btnAst);
    // btnHandle is made only when byHand is true, and no click is connected to it here.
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

    connect(btnFile, &QPushButton::clicked, this, Guarded(this, [this] { btnFile_Click(); }));
    connect(btnAst, &QPushButton::clicked, this, Guarded(this, [this] { btnAst_Click(); }));
    connect(btnHelp, &QPushButton::clicked, this, Guarded(this, [this] { btnHelp_Click(); }));
    connect(btnCancel, &QPushButton::clicked, this, Guarded(this, [this] { btnCancel_Click(); }));
}

// Cancel and success both give true; only a chosen file that failed gives false, with the record
// as it was. For example, a Gemma file that lacks its seventh line has already written name, date,
// time and zone over the record; SetFields(before) undoes them.
bool ChartSourceDialog::ReadSecondChart(Reader reader)
{
    NewHoro& record = NewHoro::Instance();
    const ChartFields before = record.Fields();
    bool read = false;
    QString chosen;
    if (reader == Reader::ChartFile) {
        platform::CommonDialog& dialog = MainWindow().dlgTorvik;
        // Clearing the name first makes an empty FileName mean the dialog was cancelled, not a
        // name left from an earlier choice.
        dialog.SetFileName(QString());
        read = ReadChartFile();
        chosen = dialog.FileName();
    } else {
        read = ImportGemma();
        chosen = record.dlgAstVlm.FileName();
    }
    // A cancelled dialog leaves no file name; a chosen file that was not read is damaged, and
    // the reader has said so. A Gemma file may have changed some fields before its fault.
    if (read || chosen.isEmpty())
        return true;
    record.SetFields(before);
    return false;
}

void ChartSourceDialog::btnHelp_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void ChartSourceDialog::btnCancel_Click()
{
    Finish();
}

void ChartSourceDialog::Finish()
{
    platform::Forms::Unload(this);
}

void RegisterPartnerDialogs()
{
    RegisterForm({ .form = cmd::kSynastry,
        .open = [](const QString&) { Synastry::ShowDialog(); },
        .kind = FormKind::Dialog });
    RegisterForm({ .form = cmd::kComposit,
        .open = [](const QString&) { Composit::ShowDialog(); },
        .kind = FormKind::Dialog });
}

} // namespace shell
