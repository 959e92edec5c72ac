// Opening addresses with the desktop's programs: a mail link with no mail
// program is a failure, not a success (xdg-open alone would report success
// once it started).
#include "platform/Shell.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QStandardPaths>

class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mailLinkWithoutMailProgramFails();

private:
    QByteArray m_oldDataDirs, m_oldConfigDirs;
};

void TestShell::init()
{
    // Only the test's own folders count, so programs installed on this machine do not.
    m_oldDataDirs = qgetenv("XDG_DATA_DIRS");
    m_oldConfigDirs = qgetenv("XDG_CONFIG_DIRS");
}

void TestShell::cleanup()
{
    qputenv("XDG_DATA_DIRS", m_oldDataDirs);
    qputenv("XDG_CONFIG_DIRS", m_oldConfigDirs);
}

void TestShell::mailLinkWithoutMailProgramFails()
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        QSKIP("xdg-utils is not installed");
    TestEnvironment env;
    qputenv("XDG_DATA_DIRS", env.path("nowhere").toUtf8());
    qputenv("XDG_CONFIG_DIRS", env.path("nowhere").toUtf8());
    QVERIFY(!platform::openUrl(QUrl("mailto:support@tavrel-edit.example")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
