#pragma once

#include "support/ScriptedPrompts.h"

#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

// A file's whole content; empty when it cannot be read.
QByteArray readFile(const QString& path);
// The file's status; all zero when it does not exist.
struct stat statOf(const QString& path);
// Whether two statuses describe the same version of a file (inode, size, time).
bool sameVersion(const struct stat& a, const struct stat& b);
// Waits until a file written now gets a later modification time than `path`
// has (the file system's clock has moved on), so a rewrite of `path` can be
// told from no write at all. False when that did not happen within 5 seconds.
bool waitPastModificationTime(const QString& path);

// Gives a test its own folder as XDG_CONFIG_HOME, XDG_DATA_HOME and working
// folder, an empty registry there, and scripted prompts. Undone on destruction.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The folder as the file system spells it (no symbolic links), so tests can
    // write the full path of a file they made by hand.
    QString root() const { return m_root; }
    // A path below the test's folder.
    QString path(const QString& relative) const;
    // Writes a file below the test's folder (creating folders) and returns its path.
    QString writeFile(const QString& relative, const QByteArray& content) const;
    // The registry hive folder.
    QString registryDir() const;
    // Marks the hive as a returning user's, so the first activation of a
    // window does not open the version history page as a new document.
    void markReturningUser() const;

    ScriptedPrompts prompts;

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_oldCwd;
    QByteArray m_oldConfig, m_oldData;
};
