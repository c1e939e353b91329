#pragma once

// The program's message boxes as the user meets them: real modal boxes, each accepted by a timer
// a moment after it shows, so that the handler that raised it runs its box's own event loop.

#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class AcceptingRealBoxes {
public:
    // The text of every box shown while this lives is appended to texts, in order.
    explicit AcceptingRealBoxes(QStringList& texts)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            box->accept();
        });
        timer_.start();
    }
    AcceptingRealBoxes(const AcceptingRealBoxes&) = delete;
    AcceptingRealBoxes& operator=(const AcceptingRealBoxes&) = delete;

private:
    const platform::ScopedMsgBoxResponder none_ { nullptr };
    const platform::ScopedModalMsgBoxes real_;
    QTimer timer_;
};
