#pragma once

#include "platform/ScriptedAnswers.h"

#include <QString>

class QWidget;

#include <functional>
#include <vector>

namespace platform {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

// What a message box was asked to show; the responder sees it and the log keeps it.
struct MsgBoxRequest {
    QString prompt;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

using MsgBoxAnswers = ScriptedAnswers<MsgBoxRequest, MsgResult>;
using MsgBoxResponder = MsgBoxAnswers::Responder;

// Shows a modal message box over parent (by default the active window) and returns the button
// pressed. Closing the
// box without a button (Esc, the frame) gives Cancel, or No when there is no Cancel button. An
// empty title shows the application's name, as a message box without a title does.
MsgResult MsgBox(const QString& prompt, MsgButtons buttons = MsgButtons::OK,
    MsgIcon icon = MsgIcon::None, const QString& title = {}, QWidget* parent = nullptr);

// Test hook: while a ScopedMsgBoxResponder lives, MsgBox asks its responder instead of showing
// anything and logs every request. Without a responder on a display-less platform MsgBox cannot
// wait for a user: it logs, warns and takes the answer of Esc, so a forgotten responder never hangs
// a test run.
inline const std::vector<MsgBoxRequest>& MsgBoxLog()
{
    return MsgBoxAnswers::Log();
}
inline void ClearMsgBoxLog()
{
    MsgBoxAnswers::Log().clear();
}
// Sets a responder and clears the log for its lifetime; restores the previous responder after.
using ScopedMsgBoxResponder = MsgBoxAnswers::Scope;

// Test hook: while a ScopedModalMsgBoxes lives and no responder is set, MsgBox shows its real
// modal box with its own event loop on a display-less platform too, for a test that closes the box
// by a timer. The responder answers without that loop, and so hides what the loop does to the
// handler that raised the box (the events it delivers, the widgets it lets go).
class ScopedModalMsgBoxes {
public:
    ScopedModalMsgBoxes();
    ~ScopedModalMsgBoxes();
    ScopedModalMsgBoxes(const ScopedModalMsgBoxes&) = delete;
    ScopedModalMsgBoxes& operator=(const ScopedModalMsgBoxes&) = delete;

private:
    bool previous_;
};

// The answer Esc gives for these buttons: OK alone, otherwise Cancel, or No for Yes/No.
MsgResult EscapeAnswer(MsgButtons buttons);

// True where no user can answer a modal window (the offscreen and minimal platforms).
bool HeadlessPlatform();

} // namespace platform
