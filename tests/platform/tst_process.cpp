// Starting outside programs: waiting for them, and arguments passed as given.
#include "platform/FileNames.h"
#include "platform/Process.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <QElapsedTimer>

#include <sys/stat.h>
#include <unistd.h>

// Each private slot is one Qt Test case, and every case builds its own TestEnvironment before
// starting any program.
class TestProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void waitsUntilTheProgramEnds();
    void argumentsAreNotInterpretedByAShell();
    void programThatCannotStart();
    void startWithoutWaiting();
    void namesThatAreNotUtf8ReachTheProgram();
};

void TestProcess::waitsUntilTheProgramEnds()
{
    TestEnvironment env;
    // Runs in the current folder and returns only once the file is written.
    QCOMPARE(platform::RunAndWait("/bin/sh", {"-c", "sleep 0.3; echo done > waited.txt"}), 1);
    // The relative name waited.txt is found under work/, so the current folder during the test is
    // the environment's work folder.
    QFile f(env.path("work/waited.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("done\n"));
    // The exit code does not matter: a run that ended is 1.
    QCOMPARE(platform::RunAndWait("/bin/false", {}), 1);
}

void TestProcess::argumentsAreNotInterpretedByAShell()
{
    TestEnvironment env;
    // If a shell saw this string, the blanks, the semicolon and $(...) would split it or run
    // commands. touch must receive it unchanged, as one file name.
    const QString tricky = "name with blanks; touch injected.txt $(touch injected2.txt)";
    QCOMPARE(platform::RunAndWait("/usr/bin/touch", {tricky}), 1);
    QVERIFY(QFile::exists(env.path("work/" + tricky)));
    QVERIFY(!QFile::exists(env.path("work/injected.txt")));
    QVERIFY(!QFile::exists(env.path("work/injected2.txt")));
}

void TestProcess::programThatCannotStart()
{
    TestEnvironment env;
    // A program that cannot be started gives -1, which differs from the 1 that any run that ended
    // gives. startProgram reports the same failure by returning false.
    QCOMPARE(platform::RunAndWait(env.path("no-such-program"), {}), -1);
    QVERIFY(!platform::startProgram(env.path("no-such-program"), {}));
}

void TestProcess::startWithoutWaiting()
{
    TestEnvironment env;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(platform::startProgram("/bin/sh", {"-c", "sleep 0.5; touch later.txt"}, env.path("work")));
    // startProgram must return well before the child's 0.5 s sleep ends. The 400 ms limit leaves
    // room for that, and the file must not exist yet.
    QVERIFY(timer.elapsed() < 400);
    QVERIFY(!QFile::exists(env.path("work/later.txt")));
    // Polls until the detached child, started in work/, creates the file, and fails after five
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(env.path("work/later.txt")), 5000);
}

void TestProcess::namesThatAreNotUtf8ReachTheProgram()
{
    // The program, its arguments and its folder by their bytes, not as UTF-8
    // would spell the text.
    TestEnvironment env;
    const QByteArray work = env.path("work").toUtf8();
    // The high bytes appended here make the name invalid as UTF-8. decodeFileName must map them to
    // a QString that the process code turns back into exactly these bytes.
    const QByteArray folder = work + "/d\xe9j\xe0";
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    const QByteArray program = folder + "/touch \xe9";
    // A symlink to touch gives the program's own path the same non-UTF-8 bytes.
    QCOMPARE(::symlink("/usr/bin/touch", program.constData()), 0);
    // access() takes the raw bytes, so checking that a file exists involves no QString conversion.
    const auto exists = [](const QByteArray& name) { return ::access(name.constData(), F_OK) == 0; };

    QCOMPARE(platform::RunAndWait(platform::decodeFileName(program), {platform::decodeFileName(QByteArray(folder + "/waited \xe9"))}),
             1);
    QVERIFY(exists(folder + "/waited \xe9"));

    QVERIFY(platform::startProgram(platform::decodeFileName(program), {platform::decodeFileName("started \xe9")},
                                   platform::decodeFileName(folder)));
    QTRY_VERIFY_WITH_TIMEOUT(exists(folder + "/started \xe9"), 5000);

    // A missing program whose name is not UTF-8 still makes startProgram return false.
    QVERIFY(!platform::startProgram(platform::decodeFileName(QByteArray(folder + "/missing \xe9")), {}));
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
