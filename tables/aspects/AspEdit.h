#pragma once

// The orb-set editor. Its 17 orb fields are the live orb store that every orb-mode aspect
// test reads; the window exists once, is hidden by OK and by closing its frame, and reads and
// writes orb-set files (a description line and 17 orbs, code page 1251, CR LF).

#include "platform/CommonDialog.h"
#include "platform/Dialog.h"
#include "platform/Forms.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tables {

class AspEdit : public platform::Dialog, public platform::SingleInstance<AspEdit> {
    Q_OBJECT
public:
    static constexpr int kSlots = 17;

    // Instance() creates the editor hidden with the design orbs; after Unload() the next use
    // starts again from them.
    // Shows the instance modeless (or brings it forward).
    static void ShowEditor();

    QString OrbText(int slot) const;
    void SetOrbText(int slot, const QString& text);
    QString Description() const;

    // Handlers. Open and save return whether a file was read or written.
    bool btnOpen_Click();
    bool btnSave_Click();
    void btnOK_Click();
    void btnHelp_Click();

    // Reads / writes an orb-set file directly (the dialogs' second half).
    bool OpenFile(const QString& path);
    bool SaveFile(const QString& path);

    QLineEdit* txtDescr = nullptr;
    std::array<QLineEdit*, kSlots> txtOrb {};
    std::array<QLabel*, kSlots> lblAsp {};
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnHelp = nullptr;
    // One dialog serves open and save, so the name chosen last is proposed by both.
    platform::CommonDialog dlgAsp;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class platform::Forms;
    AspEdit();
};

// The orb store the core reads: the text of orb field 0..16 of the editor (loading it hidden
// with the design orbs on first use).
std::string StoredOrbText(int slot);

} // namespace tables
