#pragma once

// The composite dialog: it reads a second chart from a file and writes the midpoint chart of the
// current chart and that one into the new-chart dialog, captioned "Композит", where OK builds it
// as a natal chart.

#include "dialogs/ChartSourceDialog.h"
#include "platform/Forms.h"

#include <QString>

namespace dialogs {

// "Композит" & " " & name A & " " & name B. With dropRepeat, a second "Композит" (from the
// second character on) is removed once with the blank after it, so a composite of a composite
// carries the word once.
QString CompositeName(const QString& nameA, const QString& nameB, bool dropRepeat);

class Composit : public ChartSourceDialog, public platform::SingleInstance<Composit> {
    Q_OBJECT

public:
    Composit();

    // Chart B from a chart file or from a Gemma file; chart A is the current chart record. A
    // cancelled choice composes A with itself. The composite goes into the new-chart dialog for
    // its OK; while that dialog is open with what the user is typing there, it is built at once
    // beside it instead. A damaged file or a composite that cannot be computed is reported, the
    // new-chart dialog stays as it was and this dialog stays open.
    void btnFile_Click() override;
    void btnAst_Click() override;

private:
    void Compose(Reader reader);
};

} // namespace dialogs
