#pragma once

// Messages every window shows the same way: failed file reads and writes, and the questions
// before the program ends.

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace shell {

// Titles of the boxes that report a failed read or write of a file.
QString ReadErrorTitle();
QString WriteErrorTitle();

// "Файл <path> поврежден или имеет неправильный формат.", and " Ошибка в строке <line>." when
// the first bad line is known (line > 0, counted from 1).
QString DamagedFileText(const QString& path, int line = 0);
// The damaged-file text under the read-error title, as a critical message.
void ReportDamagedFile(const QString& path, QWidget* parent = nullptr, int line = 0);
// What a file that did not read reports: "Не удалось прочитать файл «path»: reason" when the
// reader refused it itself ("это не обычный файл", "файл больше 8 МБ"), else (its content at
// fault, or a file the system could not open) the damaged-file text.
QString RefusedFileText(const QString& path, const QString& reason, int line = 0);
// The refused-file text under the read-error title, as a critical message.
void ReportRefusedFile(
    const QString& path, const QString& reason, QWidget* parent = nullptr, int line = 0);
// "Не удалось записать файл <path>: <reason>"
QString WriteFailedText(const QString& path, const QString& reason);
// A failed write described by text, under the write-error title, as a critical message.
void ReportWriteFailure(const QString& text, QWidget* parent = nullptr);
// Tells the user that path was written but some characters became "?" (a lossy write): the
// file will not read back as the window holds it.
void WarnLossyWrite(const QString& path, QWidget* parent = nullptr);

// A window that holds work the user may not have saved takes part in quitting: once the quit
// question is answered yes, its step runs (the question its own closing asks, a save), and a step
// that returns false keeps the program. The step goes when its owner goes.
void TakePartInQuitting(QObject* owner, std::function<bool()> step);

// Three beeps and the question whether to end the work; on yes, the steps of the windows that take
// part in quitting, in the order they came. True when the program may end: every quit path asks
// here, so that none of them loses what a window holds.
bool AskQuit();

} // namespace shell
