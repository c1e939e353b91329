#include "shell/ZbsFr.h"

#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/Commands.h"
#include "shell/DatabaseWindows.h"
#include "shell/Failure.h"
#include "shell/Help.h"
#include "shell/Main.h"
#include "shell/Messages.h"
#include "shell/NewHoro.h"
#include "shell/RecordGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace shell {

namespace {

const char* const kCommand = "ZbsFr";
const char* const kCaption = "Базы данных Zet";
const char* const kFilter = "Базы данных астропроцессора Zet|*.zbs";
constexpr int kHelpTopic = 40;
constexpr int kClientWidthTwips = 8520;
constexpr int kClientHeightTwips = 4020;

// The texts of a new row, field by field.
QStringList Templates()
{
    return { QString(), QStringLiteral(" . ."), QStringLiteral(" : :"), QStringLiteral("+ :"),
        QString(), QStringLiteral(" ° 'N"), QStringLiteral(" ° 'E") };
}

} // namespace

ZbsFr::ZbsFr()
    : RecordWindow(&MainWindow(),
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint,
        { kCommand, kCaption,
            { QStringLiteral("Имя"), QStringLiteral("Дата (дд.мм.гггг)"), QStringLiteral("Время"),
                QStringLiteral("Пояс"), QStringLiteral("Место"), QStringLiteral("Широта"),
                QStringLiteral("Долгота") },
            1, "lblMax", "", "lblCurr", "" })
{
    lblMax = lblCount;
    lblCurr = lblCurrent;
    resize(platform::TwipsToPixels(kClientWidthTwips), platform::TwipsToPixels(kClientHeightTwips));
    grid->setObjectName(QStringLiteral("picZbs"));
    const int widths[kZetFieldCount] = { 140, 110, 70, 50, 120, 70, 70 };
    for (int field = 0; field < kZetFieldCount; ++field)
        grid->setColumnWidth(field, widths[field]);
    toolbar->setObjectName(QStringLiteral("tlbZbs"));

    dlgZBS.SetFilter(QString::fromUtf8(kFilter));
    BuildCommands();
    connect(
        grid, &RecordGrid::FieldDoubleClicked, this, [this](int row, int) { Field_DblClick(row); });
}

void ZbsFr::BuildCommands()
{
    using S = QStyle;
    auto item = [this](const char* name, const char* caption, std::function<void()> handler,
                    S::StandardPixmap picture, const char* tooltip) {
        return CommandItem(this, name, caption, std::move(handler), toolbar, picture, tooltip);
    };
    mnuBaseNew = item(
        "mnuBaseNew", "&Новая", [this] { mnuBaseNew_Click(); }, S::SP_FileIcon, "Новая");
    mnuBaseOpen = item(
        "mnuBaseOpen", "&Открыть", [this] { mnuBaseOpen_Click(); }, S::SP_DialogOpenButton,
        "Открыть");
    mnuBaseSave = item(
        "mnuBaseSave", "&Сохранить", [this] { mnuBaseSave_Click(); }, S::SP_DialogSaveButton,
        "Сохранить");
    mnuRecToChart = item(
        "mnuRecToChart", "&Отправить", [this] { mnuRecToChart_Click(); }, S::SP_CustomBase,
        "В карту");
    // The button shows "<<" where the others show a picture.
    mnuRecToChart->setIconText(QStringLiteral("<<"));
    mnuRecAdd = item(
        "mnuRecAdd", "&Добавить", [this] { mnuRecAdd_Click(); }, S::SP_FileDialogNewFolder,
        "Добавить запись");
    mnuRecIns = item(
        "mnuRecIns", "В&ставить строку", [this] { mnuRecIns_Click(); }, S::SP_FileDialogListView,
        "Вставить строку");
    mnuRecUp = item(
        "mnuRecUp", "Переместить &Вверх", [this] { mnuRecUp_Click(); }, S::SP_ArrowUp,
        "Переместить вверх");
    mnuRecDown = item(
        "mnuRecDown", "Переместить В&низ", [this] { mnuRecDown_Click(); }, S::SP_ArrowDown,
        "Переместить вниз");
    mnuHelpTopic = item(
        "mnuHelpTopic", "&База данных Zet", [this] { mnuHelpTopic_Click(); },
        S::SP_DialogHelpButton, "Справка");
    mnuBaseClose = item(
        "mnuBaseClose", "&Закрыть", [this] { mnuBaseClose_Click(); }, S::SP_DialogCloseButton,
        "Закрыть");

    QMenu* base = menus->addMenu(QStringLiteral("&База данных"));
    base->addActions({ mnuBaseNew, mnuBaseOpen, mnuBaseSave });
    base->addSeparator();
    base->addAction(mnuBaseClose);
    QMenu* record = menus->addMenu(QStringLiteral("&Запись"));
    record->addAction(mnuRecToChart);
    record->addSeparator();
    record->addActions({ mnuRecAdd, mnuRecIns, mnuRecUp, mnuRecDown });
    QMenu* help = menus->addMenu(QStringLiteral("&?"));
    help->addAction(mnuHelpTopic);
}

int ZbsFr::Count() const
{
    return rows->Last();
}

ZetRecord ZbsFr::Record(int row) const
{
    ZetRecord record;
    for (int field = 0; field < kZetFieldCount; ++field)
        record[field] = rows->Text(row, field);
    return record;
}

void ZbsFr::SetRecord(int row, const ZetRecord& record)
{
    rows->SetRow(row, QStringList(record.begin(), record.end()));
}

bool ZbsFr::ConfirmLeave()
{
    return !Modified() || ConfirmLeaveBase(this, [this] { return mnuBaseSave_Click(); });
}

void ZbsFr::Field_DblClick(int row)
{
    SetCurrentRow(row);
    mnuRecToChart_Click();
}

void ZbsFr::mnuBaseNew_Click()
{
    if (!ConfirmLeave())
        return;
    // A new base is not the file the old one came from: its first Save asks for a name.
    rows->Clear();
    dlgZBS.SetFileName(QString());
    lblMax->setText(QStringLiteral("0"));
    SetModified(false);
}

void ZbsFr::mnuBaseOpen_Click()
{
    if (!ConfirmLeave())
        return;
    const QString previous = dlgZBS.FileName();
    if (!dlgZBS.ShowOpen()) {
        dlgZBS.SetFileName(previous);
        return;
    }
    const QString path = dlgZBS.FileName();
    const ZetFileRead read = ReadZetFile(path);
    if (!read.ok) {
        ReportDamagedFile(path, this);
        dlgZBS.SetFileName(previous);
        return;
    }
    QList<QStringList> texts { QStringList() };
    texts.reserve(read.records.size() + 1);
    for (const ZetRecord& record : read.records)
        texts.append(QStringList(record.begin(), record.end()));
    rows->Reset(std::move(texts));
    SetCount();
    SetModified(false);
}

bool ZbsFr::mnuBaseSave_Click()
{
    if (dlgZBS.FileName().isEmpty() && !dlgZBS.ShowSave())
        return false;
    const QString path = dlgZBS.FileName();
    QList<ZetRecord> records;
    records.reserve(rows->Last());
    for (int row = 1; row <= rows->Last(); ++row)
        records.append(Record(row));
    const ZetFileWrite written = WriteZetFile(path, records);
    if (!ReportBaseWrite(path, written.ok, written.lossy, written.error, this))
        return false;
    SetModified(false);
    return true;
}

void ZbsFr::mnuBaseClose_Click()
{
    if (!ConfirmLeave())
        return;
    EndWindow();
}

void ZbsFr::mnuRecToChart_Click()
{
    const int row = CurrentRow();
    if (!rows->Shown(row))
        return; // no record chosen
    NewHoro& record = NewHoro::Instance();
    try {
        record.SetFields(ZetChartFields(Record(row)));
    } catch (...) {
        ReportFailure(this, std::current_exception(), QString());
        return;
    }
    platform::Forms::Show(&record);
}

void ZbsFr::mnuRecAdd_Click()
{
    rows->Append(Templates());
    SetCount();
}

void ZbsFr::mnuRecIns_Click()
{
    if (rows->Insert(CurrentRow(), Templates()))
        SetCount();
}

void ZbsFr::mnuRecUp_Click()
{
    MoveCurrent(-1);
}

void ZbsFr::mnuRecDown_Click()
{
    MoveCurrent(1);
}

void ZbsFr::mnuHelpTopic_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void RegisterZbsFr()
{
    SetCommand(QString::fromLatin1(kCommand), [](const QString&) { ZbsFr::ShowDialog(); });
}

} // namespace shell
