#pragma once

// The base of the program's dialog windows: Esc presses the dialog's cancel button, Enter its
// default button (one button may be both), and a dialog activated while minimised comes back
// to its normal size. Without a cancel or default button the key does what it does in any
// window.

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace platform {

class Forms; // dialogs with a private constructor befriend it for their default instance

class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog);

    void SetCancelButton(QAbstractButton* button);
    void SetDefaultButton(QAbstractButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> default_;
};

} // namespace platform
