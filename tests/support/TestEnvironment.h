#pragma once

#include "support/ScriptedPrompts.h"

#include <QString>
#include <QTemporaryDir>

// Gives a test its own folder as XDG_CONFIG_HOME, XDG_DATA_HOME and working
// folder, an empty registry there, and scripted prompts. Undone on destruction.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString root() const { return m_dir.path(); }
    // A path below the test's folder.
    QString path(const QString& relative) const;
    // Writes a file below the test's folder (creating folders) and returns its path.
    QString writeFile(const QString& relative, const QByteArray& content) const;
    // The registry hive folder.
    QString registryDir() const;

    ScriptedPrompts prompts;

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    QByteArray m_oldConfig, m_oldData;
};
