/*
 * Gives a plain widget dialog keys: Escape clicks the cancel button, Return or Enter the default
 * one, and other keys go to QWidget. With unloadOnClose_ set, a close is accepted, the form is
 * passed to Forms::Forget and deleted later; otherwise QWidget closes it as usual.
 */
#include "platform/Dialog.h"

#include "platform/Forms.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

Dialog::Dialog(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void Dialog::SetCancelButton(QAbstractButton* button)
{
    cancel_ = button;
}

void Dialog::SetDefaultButton(QAbstractButton* button)
{
    default_ = button;
    // Only a push button takes Qt's default look; any other kind is reached through keyPressEvent
    // alone.
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setDefault(true);
        push->setAutoDefault(true);
    }
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    QAbstractButton* button = nullptr;
    if (key == Qt::Key_Escape)
        button = cancel_;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        button = default_;
    if (button) {
        // A disabled button does not answer its key, as it does not answer a click.
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Dialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isMinimized())
        showNormal();
    QWidget::changeEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    if (!unloadOnClose_) {
        QWidget::closeEvent(event);
        return;
    }
    event->accept();
    Forms::Forget(this);
    // Deleted later, not at once, because this object is still inside its own event handler.
    deleteLater();
}

} // namespace platform
