#pragma once

// Chart files and the Gemma import. A chart file (".vlm") holds the twelve fields of the
// new-chart dialog as they stand, one a line, in code page 1251 with CR LF line ends. A Gemma
// chart file (".ast", from the DOS program Gemma, code page 866) keeps its fields at fixed places
// or around marker characters; the import copies them into the same twelve fields.

#include "shell/MomentFrames.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace shell {

// Saves the chart record of the new-chart dialog through the main window's chart-file dialog,
// proposing the chart name as the file name in the "vlm" folder of the application folder.
// Returns true when the file was written; a record that the new-chart dialog's OK refuses is
// refused the same way before any file is asked for, a cancelled dialog writes nothing, a failed
// write is reported and leaves any old file as it was.
bool WriteChartFile();

// Loads a chart file chosen in the chart-file dialog into the new-chart dialog and shows it; the
// chart is built only when the user presses OK there. Remembers the path in ChartFile. A file that
// cannot be read or has fewer than twelve lines is reported and changes nothing; so is a value
// longer than its field holds, naming the field.
bool ReadChartFile();

// Imports a Gemma file chosen in the new-chart dialog's Gemma dialog into its fields; does not
// show the dialog. Remembers the path in AstFile. A value longer than its field holds is refused
// naming the field, and no field changes. A file whose lines or markers are missing is reported
// as damaged; the fields read before the fault keep their new values, the rest stay. Returns true
// when every field was read.
bool ImportGemma();

// A chart read from a file for a window that lists it beside the new-chart dialog's record: its
// fields with the carries the reader writes.
struct ReadChart {
    ChartFields fields;
    Carries carries;
};
// ReadChartFile and ImportGemma with the same dialogs, path variables, refusals and reports, the
// fields read into a chart of their own: the new-chart dialog's fields stay as they are and the
// dialog is neither shown nor hidden. Nothing when no file was chosen or the file was refused or
// damaged (a damaged Gemma file gives no chart, as it gives no whole record).
std::optional<ReadChart> ReadChartFileApart();
std::optional<ReadChart> ImportGemmaApart();

// Text of a DOS file in code page 866 (all 256 codes, "Ё" and "ё" among them).
QString DosToWin(const QByteArray& dosText);

// The file name proposed for saving a chart named chartName: the name with "/" and control
// characters made "_" and leading dots dropped, "Без имени" when nothing visible is left, and
// ".vlm".
QString ChartFileNameFor(const QString& chartName);
// Any proposed save name (a caption followed by ".jpg", ".htm", ".pdf") cleaned the same way:
// no folder separator, control character or leading dot; an empty name is "Без имени".
QString SaveNameFor(const QString& name, const QString& extension);

// The "vlm" folder of the application folder, where the chart-file dialogs open.
QString ChartFolder();

} // namespace shell
