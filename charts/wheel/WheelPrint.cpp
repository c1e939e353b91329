// Printing, picture export and the hand-off picture of the wheels. All three take the window's
// persistent image as it stands; none writes a fixed file into the current or the application
// folder, and printing leaves the image as it was.

#include "charts/wheel/WheelBase.h"

#include "platform/Bmp2Jpg.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

namespace charts {

namespace {

const char* const kPrintPrompt = "Пожалуйста, подготовьте принтер!";
const char* const kPrintTitle = "Печать карты";
const char* const kExportFailedTitle = "Сохранение образа карты";
const char* const kHandOffFailedTitle = "Бланк для печати";
const char* const kHandOffFile = "temp.bmp";

// The process's private folder for pictures handed to other windows; removed with the process.
QTemporaryDir& HandOffFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velmar-XXXXXX"));
    return folder;
}

} // namespace

void WheelBase::PrintChart()
{
    if (description_.maximizeForPrint) {
        QWidget* window = platform::Forms::WindowOf(this);
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    picTools->hide();
    if (platform::MsgBox(QString::fromUtf8(kPrintPrompt), platform::MsgButtons::OKCancel,
            platform::MsgIcon::Information, QString::fromUtf8(kPrintTitle))
        == platform::MsgResult::OK) {
        // A missing printer is reported by the printer itself; the picture stays as it is.
        platform::Printer::PrintImage(surface_->Image(), windowTitle());
    }
    if (localToolbarItem_ && localToolbarItem_->isChecked())
        picTools->show();
}

bool WheelBase::SaveImage()
{
    dlgSaveToImg.SetInitDir(QString());
    if (!dlgSaveToImg.ShowSave() || dlgSaveToImg.FileName().isEmpty())
        return false;
    QString error;
    if (!platform::EncodeJpeg(surface_->Image(), dlgSaveToImg.FileName(), &error)) {
        platform::MsgBox(error, platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kExportFailedTitle));
        return false;
    }
    return true;
}

QString WheelBase::SaveReportPicture()
{
    QTemporaryDir& folder = HandOffFolder();
    const QString path
        = folder.isValid() ? folder.filePath(QString::fromLatin1(kHandOffFile)) : QString();
    if (path.isEmpty() || !surface_->SavePicture(path)) {
        platform::MsgBox(QStringLiteral("Не удалось сохранить рисунок карты для бланка: ")
                + (path.isEmpty() ? folder.errorString() : QDir::toNativeSeparators(path)),
            platform::MsgButtons::OK, platform::MsgIcon::Critical,
            QString::fromUtf8(kHandOffFailedTitle));
        return {};
    }
    return path;
}

} // namespace charts
