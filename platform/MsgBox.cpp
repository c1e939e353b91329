/*
 * Routes each message-box request one of three ways. When a scripted responder is set, the request
 * is logged and the responder answers. On a headless platform without a ScopedModalMsgBoxes scope,
 * the request is logged, a warning is written and the Esc answer is returned. Otherwise a real
 * modal QMessageBox is shown. A process-wide flag, set and restored by ScopedModalMsgBoxes,
 * decides whether the modal box appears on a headless platform.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

MsgBoxResponder& Responder()
{
    return MsgBoxAnswers::Current();
}

// Function-local static: one flag for the whole process, false until a scope sets it.
bool& ModalBoxesShown()
{
    static bool shown = false;
    return shown;
}

std::vector<MsgBoxRequest>& Log()
{
    return MsgBoxAnswers::Log();
}

QMessageBox::Icon QtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        // Exclamation has no Qt name of its own; Warning is its icon.
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    // None, and any value outside the enum, shows no icon.
    return QMessageBox::NoIcon;
}

const char* ButtonName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return "OK";
    case MsgButtons::OKCancel:
        return "OK/Cancel";
    case MsgButtons::YesNo:
        return "Yes/No";
    case MsgButtons::YesNoCancel:
        return "Yes/No/Cancel";
    }
    return "?";
}

// Each button's text is replaced, and the clicked button is mapped back to a result by identity.
MsgResult ShowModal(const MsgBoxRequest& request, QWidget* parent)
{
    QMessageBox box(QtIcon(request.icon), request.title, request.prompt, QMessageBox::NoButton,
        parent ? parent : QApplication::activeWindow());
    // The buttons carry the Russian captions of the system's message boxes whatever
    // translation Qt has loaded.
    struct Choice {
        QMessageBox::StandardButton button;
        const char* caption;
        MsgResult result;
    };
    std::vector<Choice> choices;
    switch (request.buttons) {
    case MsgButtons::OK:
        choices = { { QMessageBox::Ok, "ОК", MsgResult::OK } };
        break;
    case MsgButtons::OKCancel:
        choices = { { QMessageBox::Ok, "ОК", MsgResult::OK },
            { QMessageBox::Cancel, "Отмена", MsgResult::Cancel } };
        break;
    case MsgButtons::YesNo:
        choices = { { QMessageBox::Yes, "Да", MsgResult::Yes },
            { QMessageBox::No, "Нет", MsgResult::No } };
        break;
    case MsgButtons::YesNoCancel:
        choices = { { QMessageBox::Yes, "Да", MsgResult::Yes },
            { QMessageBox::No, "Нет", MsgResult::No },
            { QMessageBox::Cancel, "Отмена", MsgResult::Cancel } };
        break;
    }
    for (const Choice& choice : choices)
        box.addButton(choice.button)->setText(QString::fromUtf8(choice.caption));
    // Every MsgButtons value fills choices, so front() exists; the first listed button, OK or Yes,
    // is the default.
    box.setDefaultButton(choices.front().button);
    box.exec();
    // Null when the box was closed without a button, which falls through to the Esc answer.
    const QAbstractButton* clicked = box.clickedButton();
    for (const Choice& choice : choices) {
        if (clicked == box.button(choice.button))
            return choice.result;
    }
    return EscapeAnswer(request.buttons);
}

} // namespace

// Saving the old value lets scopes nest: the inner scope's destructor restores the outer state.
ScopedModalMsgBoxes::ScopedModalMsgBoxes()
    : previous_(ModalBoxesShown())
{
    ModalBoxesShown() = true;
}

ScopedModalMsgBoxes::~ScopedModalMsgBoxes()
{
    ModalBoxesShown() = previous_;
}

bool HeadlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

MsgResult EscapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return MsgResult::OK;
    case MsgButtons::YesNo:
        // Yes/No has no Cancel button, so closing the box counts as No.
        return MsgResult::No;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgResult::Cancel;
}

MsgResult MsgBox(
    const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* parent)
{
    MsgBoxRequest request { prompt, title, buttons, icon };
    // Filled in before logging, so the log and the responder see the title that is actually used.
    if (request.title.isEmpty())
        request.title = QGuiApplication::applicationDisplayName();
    // A responder wins over both the headless rule and ScopedModalMsgBoxes.
    if (Responder()) {
        Log().push_back(request);
        return Responder()(request);
    }
    if (HeadlessPlatform() && !ModalBoxesShown()) {
        Log().push_back(request);
        qWarning("Message box without a responder on a headless platform (%s): %s",
            ButtonName(buttons), qUtf8Printable(prompt));
        return EscapeAnswer(buttons);
    }
    return ShowModal(request, parent);
}

} // namespace platform
