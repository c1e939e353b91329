#pragma once

#include "platform/Colors.h"
#include "platform/ScriptedAnswers.h"

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// What a common dialog was asked to show; the responder sees it and the log keeps it.
struct DialogRequest {
    // A scoped enumerator hides nothing outside its enum, yet GCC's -Wshadow takes Kind::Color
    // for the colour type it names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
    enum class Kind { Open, Save, Color };
#pragma GCC diagnostic pop
    Kind kind = Kind::Open;
    QString title;
    QString filter; // as the dialog holds it: "Description|*.ext|Description|*.a;*.b"
    QString initDir;
    QString fileName; // the name proposed
    QString defaultExt;
    Color color = 0;
};

// A responder's answer: accepted false is Cancel. An accepted file name goes through the same
// default-extension rule as a name typed by the user.
struct DialogAnswer {
    bool accepted = false;
    QString fileName;
    Color color = 0;
};

using DialogAnswers = ScriptedAnswers<DialogRequest, DialogAnswer>;
using DialogResponder = DialogAnswers::Responder;

// The common dialog of a window: one object serves open, save, colour and help, and keeps the
// file name and colour chosen last, which it proposes the next time it opens. Cancel leaves an
// empty file name (callers stop on an empty name) and the colour unchanged.
class CommonDialog {
public:
    // Help command that shows the topic of HelpContext; the only command the program uses.
    static constexpr int kHelpContext = 1;

    void SetFilter(const QString& filter) { filter_ = filter; }
    const QString& Filter() const { return filter_; }
    // "*.jpg" or "jpg": appended (as ".jpg") to a chosen save name that has no extension.
    void SetDefaultExt(const QString& ext) { defaultExt_ = ext; }
    const QString& DefaultExt() const { return defaultExt_; }
    // Empty: the platform's default folder.
    void SetInitDir(const QString& dir) { initDir_ = dir; }
    const QString& InitDir() const { return initDir_; }
    void SetFileName(const QString& name) { fileName_ = name; }
    const QString& FileName() const { return fileName_; }
    void SetDialogTitle(const QString& title) { dialogTitle_ = title; }
    const QString& DialogTitle() const { return dialogTitle_; }
    void SetColor(platform::Color color) { color_ = color; }
    platform::Color Color() const { return color_; }

    void SetHelpFile(const QString& path) { helpFile_ = path; }
    const QString& HelpFile() const { return helpFile_; }
    void SetHelpCommand(int command) { helpCommand_ = command; }
    int HelpCommand() const { return helpCommand_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    // Each returns true when the user chose; FileName() then holds the full path.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    // With the help command kHelpContext, opens the page that HelpFile maps HelpContext to in the
    // help viewer (see HelpViewer.h); reports a missing file or page by a message box. Any other
    // command shows nothing and returns false.
    bool ShowHelp();

private:
    bool ShowFile(DialogRequest::Kind kind);

    QString filter_;
    QString defaultExt_;
    QString initDir_;
    QString fileName_;
    QString dialogTitle_;
    platform::Color color_ = 0;
    QString helpFile_;
    int helpCommand_ = 0;
    int helpContext_ = 0;
};

// The file dialog that ShowOpen and ShowSave show for a request (Qt's own widgets, in Russian in
// any environment locale: buttons, type names, dates and sizes of the file list).
std::unique_ptr<QFileDialog> MakeFileDialog(const DialogRequest& request, QWidget* parent);

// "JPEG|*.jpg|Все|*.*" → { "JPEG (*.jpg)", "Все (*.*)" }; patterns split by ";" become a list.
QStringList QtNameFilters(const QString& filter);

// Test hook: while a ScopedDialogResponder lives the dialogs ask its responder instead of showing
// anything and log every request. Without one on a display-less platform they log, warn and
// answer Cancel.
inline const std::vector<DialogRequest>& DialogLog()
{
    return DialogAnswers::Log();
}
inline void ClearDialogLog()
{
    DialogAnswers::Log().clear();
}
using ScopedDialogResponder = DialogAnswers::Scope;

} // namespace platform
