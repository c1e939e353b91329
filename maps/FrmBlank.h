#pragma once

// The printable report window (frmBlank): a small top-level window whose toggles choose the
// sections of page 2 and whose "Создать " makes the two-page PDF of the chart of the wheel that
// showed it. It computes nothing itself: the natal aspect grid, the status and afetics
// calculators and the default world map are run afresh for each document and their results laid
// out by the report's page module (ReportPdf).
//
// Files: the wheel's picture (the hand-off picture) lies in the process's private temporary
// folder; the painted grid "asptemp.bmp" and the map "asmap.bmp" are written beside it and
// deleted when the document is made. Nothing is written into the application or current folder.

#include "platform/CommonDialog.h"
#include "platform/Dialog.h"
#include "platform/Forms.h"
#include "platform/PdfBox.h"
#include "shell/MomentFrames.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QGroupBox;
class QMdiSubWindow;
class QPushButton;

namespace maps {

struct ReportContent;

class FrmBlank : public platform::Dialog, public platform::SingleInstance<FrmBlank> {
    Q_OBJECT

public:
    // Shows the one window for the picture a chart window has just saved (its path; empty when
    // there is none), with every toggle on. The chart record of the moment, the record of the
    // chart window that asked, is kept for "Создать ".
    static FrmBlank& Open(const QString& picturePath);

    // "Создать ": with the chart the report was asked for current (as every handler of a window
    // that shows a chart has it), the save dialog, the document, the temporary pictures and the
    // hand-off picture deleted, the window closed. Cancel in the dialog leaves everything as it
    // was. A document that cannot be made whole, because the wheel's picture cannot be read or a
    // temporary picture or the document itself cannot be written, is not written: the file chosen
    // stays as it was, the failure is reported with the file's name and the system's reason, and
    // the window stays open. True when the document was written and the window closed.
    bool btnGenerate_Click();
    // "Закрыть": the hand-off picture deleted (when it is there), the window closed.
    void btnCancel_Click();
    void btnHelp_Click();

    const QString& PicturePath() const { return picture_; }
    // The record of the chart the report was asked for.
    shell::ChartFields KeptChart() const;

    QGroupBox* fraAdd = nullptr;
    QPushButton* chkPicture = nullptr; // "Рисунок карты", always on
    QPushButton* chkAspects = nullptr; // "Натальные аспекты", always on
    QPushButton* chkYadro = nullptr;
    QPushButton* chkStatus = nullptr;
    QPushButton* chkMap = nullptr;
    QPushButton* btnGenerate = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    platform::CommonDialog dlgBlank;
    platform::PdfBox pdfBox1;

private:
    friend class platform::Forms;
    FrmBlank();

    QString TemporaryFolder() const;
    // The chart window that asked for the report made the active child again: the calculator
    // windows the document loads and unloads hand the activation on as they go.
    void ReactivateAsking();
    // What the document shows, computed afresh for the chart of the moment. The temporary
    // pictures it wrote, or tried to, are added to temporaries. A wheel's picture that cannot be
    // read, or the first temporary one that cannot be written, leaves its failure in unwritten (the
    // file and the system's reason, whole for a box), and no picture after it is tried. A failed
    // computation raises.
    ReportContent Gather(QStringList& temporaries, QString& unwritten) const;

    QString picture_;
    QPointer<QMdiSubWindow> asking_;
};

void RegisterFrmBlank();

} // namespace maps
