#pragma once

// The ways a save into a file the user names can fail, which every writer reports with the
// file's name and the system's reason: a folder the user may not write into, a name that is a
// folder, a folder that is not there, a disk that is full. One table for every writer's test.

#include "common/Fixture.h"

#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the system says when a file cannot be made at path; empty when it can.
inline QString CreateFailureReason(const QString& path)
{
    QFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return probe.errorString();
}

struct WriteFailure {
    enum class Reason {
        OfCreating, // what the system says of a file made in the same folder
        OfFullDisk,
        Any, // the system's words for a folder opened as a file differ by the way it is opened
    };
    const char* name;
    QString path;
    Reason reason;
};

// The failures for a file called fileName, each in a folder of its own under root. Where the
// writer extends a file, existing is copied to the paths where a file can stand (the locked
// folder, the full disk). The locked folder is left out where this process writes into it all
// the same (as the superuser does), and opened again when the cases go.
class WriteFailureCases {
public:
    WriteFailureCases(const QString& root, const QString& fileName, const QString& existing = {})
        : root_(root)
    {
        const QDir dir(root);
        for (const char* folder : { "locked", "folder", "full" })
            EXPECT_TRUE(dir.mkpath(QString::fromLatin1(folder)));
        EXPECT_TRUE(dir.mkpath(QStringLiteral("folder/") + fileName));
        const QString locked = dir.filePath(QStringLiteral("locked/") + fileName);
        const QString full = dir.filePath(QStringLiteral("full/") + fileName);
        if (!existing.isEmpty()) {
            EXPECT_TRUE(QFile::copy(existing, locked));
            EXPECT_TRUE(QFile::copy(existing, full));
        }
        QFile::setPermissions(
            dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!CreateFailureReason(dir.filePath(QStringLiteral("locked/probe"))).isEmpty())
            cases.push_back({ "locked folder", locked, WriteFailure::Reason::OfCreating });
        cases.push_back({ "a folder's name", dir.filePath(QStringLiteral("folder/") + fileName),
            WriteFailure::Reason::Any });
        cases.push_back({ "missing folder", dir.filePath(QStringLiteral("none/") + fileName),
            WriteFailure::Reason::OfCreating });
        cases.push_back({ "full disk", full, WriteFailure::Reason::OfFullDisk });
    }
    ~WriteFailureCases()
    {
        const QString locked = QDir(root_).filePath(QStringLiteral("locked"));
        QFile::setPermissions(locked, QFile::permissions(locked) | QFileDevice::WriteOwner);
    }
    WriteFailureCases(const WriteFailureCases&) = delete;
    WriteFailureCases& operator=(const WriteFailureCases&) = delete;

    std::vector<WriteFailure> cases;

private:
    QString root_;
};

// Runs save, which writes to failure.path (the disk full around it alone), and checks the one box
// it raised: critical, under the write-error title, the file named and after its name ": " and the
// system's reason; an earlier file there stays as it was.
inline void ExpectSaveFailureReported(
    const WriteFailure& failure, const std::function<void()>& save)
{
    SCOPED_TRACE(failure.name);
    const QByteArray before = ReadBytes(failure.path);
    platform::ClearMsgBoxLog();
    {
        std::optional<ScopedFullDisk> full;
        if (failure.reason == WriteFailure::Reason::OfFullDisk)
            full.emplace();
        save();
    }
    ASSERT_EQ(platform::MsgBoxLog().size(), 1u);
    const platform::MsgBoxRequest& said = platform::MsgBoxLog()[0];
    const std::string prompt = said.prompt.toStdString();
    EXPECT_EQ(said.title, QStringLiteral("Ошибка записи файла")) << prompt;
    EXPECT_EQ(said.icon, platform::MsgIcon::Critical);
    const QString native = QDir::toNativeSeparators(failure.path);
    const qsizetype named = said.prompt.lastIndexOf(native);
    ASSERT_GE(named, 0) << prompt;
    const QString after = said.prompt.mid(named + native.size());
    // The quotes some writers put round the name, then the reason.
    const qsizetype colon = after.indexOf(QStringLiteral(": "));
    ASSERT_TRUE(colon == 0 || (colon == 1 && after.startsWith(u'»'))) << prompt;
    const QString reason = after.mid(colon + 2);
    EXPECT_FALSE(reason.trimmed().isEmpty()) << prompt;
    if (failure.reason == WriteFailure::Reason::OfFullDisk) {
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG))) << prompt;
    }
    if (failure.reason == WriteFailure::Reason::OfCreating) {
        EXPECT_EQ(reason, CreateFailureReason(QFileInfo(failure.path).path() + "/probe")) << prompt;
    }
    EXPECT_EQ(ReadBytes(failure.path), before) << "an earlier file stays as it was";
}
