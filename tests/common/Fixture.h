#pragma once

// The one test fixture every test folder shares. Each test starts from a process as the program
// starts it: a zero chart state, the core's own stores, no window loaded but the main window (so
// no default instance), no command registered and no chart window in the dispatch, empty message
// and dialog logs, and an application folder of its own.

#include "platform/Mdi.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Puts back every process-wide thing the program keeps (see above). Windows go at once, so
// that no deferred deletion reaches into the next test.
void ResetProcessState();

// Every object alive in the program: the top-level widgets and all they own.
int LiveObjectCount();
// The windows closed are deleted, with whatever their deletion posts in turn.
void FlushDeletions();

class VelmarTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString AppFile(const QString& name) const { return appDir_.filePath(name); }

    QTemporaryDir appDir_;
    // How often the program asked to end the process (the quit question answered yes).
    int processEnds_ = 0;
};

// A test that prints or exports: the process works in a folder of its own, files the test asks
// for go to a second one, and at the end the previous folder and the printer as the program
// finds it come back.
class WorkFolders {
public:
    WorkFolders();
    ~WorkFolders();
    WorkFolders(const WorkFolders&) = delete;
    WorkFolders& operator=(const WorkFolders&) = delete;
    bool Valid() const { return work.isValid() && out.isValid(); }

    QTemporaryDir work;
    QTemporaryDir out;

private:
    QString previous_;
};

// A file's bytes; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);

// The pages of a PDF file the printer wrote; 0 when there is no file.
qsizetype PdfPageCount(const QString& pdfPath);

// The quit question as the chart windows ask it, the only message box since the log was cleared:
// three beeps since beepsBefore, then "Вы желаете закончить работу?" with Yes and No.
void ExpectQuitQuestion(int beepsBefore);

// A disk that fills up while the guard lives: the process may create files but the kernel refuses
// every byte written to one beyond room bytes (the file-size limit set to room, its signal
// ignored). Writes the program buffers succeed and fail only when flushed, as on a full disk.
// Keep the guarded part to the call under test: the test's own output to a file would fail too.
class ScopedFullDisk {
public:
    explicit ScopedFullDisk(unsigned long long room = 0);
    ~ScopedFullDisk();
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    unsigned long long previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// A window's activation as the program makes it (minimise-all, a window closed, arranging).
template <class Window> void ActivateByProgram(Window& window)
{
    const platform::ProgramActivates program;
    window.Form_Activate();
}

// A window's activation as the user makes it (a click on the window, its entry in the window
// list), not one of the program's own.
template <class Window> void ActivateByUser(Window& window)
{
    const platform::UserChoosesWindow user;
    window.Form_Activate();
}
