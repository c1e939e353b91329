#pragma once

// The base of the program's dialog windows: Esc presses the dialog's cancel button, Enter its
// default button (one button may be both), and a dialog activated while minimised comes back
// to its normal size. Without a cancel or default button the key does what it does in any
// window. A dialog can be made to unload when closed through its frame: it is destroyed, so its
// next opening makes a fresh one.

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
    // Closing through the frame forgets the default instance and destroys the window.
    void SetUnloadOnClose() { unloadOnClose_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> default_;
    bool unloadOnClose_ = false;
};

} // namespace platform
