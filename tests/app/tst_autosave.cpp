// Safety copies of changed documents and their recovery after a crash.
#include "FilesFixture.h"

#include "app/DocumentFiles.h"
#include "app/ExceptionHandler.h"
#include "app/RecoveryIndex.h"
#include "app/TCriticalError.h"
#include "platform/FileNames.h"

#include <QDirIterator>

#include <fcntl.h>
#include <unistd.h>

using platform::Prompts;

Q_DECLARE_METATYPE(RecoveredDocument)

namespace {

// The exact wording of the restore question, asked once at start-up when copies from a crashed run
// are found.
const QString Offer = QStringLiteral("File: AutoSave.SAV has been found.  This usually means that Tavrel Edit has "
                                     "crashed and has not exited properly.  Do you want to restore the file?");

QStringList sessionFolders(const QString& folder)
{
    // Each run keeps its copies in one subfolder named session-*, so the count shows how many
    // runs' copies exist.
    return QDir(folder).entryList({"session-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestAutoSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installed once; each startForm in these tests then builds its window with these subsystems.
    void initTestCase() { installFileSubsystems(); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        reports.clear();
        // Error dialogs are recorded as their label text instead of being shown, so tests can
        // count the reports.
        setErrorPresenter([this](TCriticalError& dialog) { reports << dialog.labelText(); });
    }
    void cleanup()
    {
        // Undone in the reverse order of init.
        setErrorPresenter({});
        env.reset();
    }

    void recoveryIndex_data();
    void recoveryIndex();
    void timerSettings_data();
    void timerSettings();
    void recoveryAfterKill();
    void recoveryKeepsEncoding_data();
    void recoveryKeepsEncoding();
    void recoveryOfANameThatIsNotUtf8();
    void declinedKeptUntilNormalExit();
    void copiesFollowTheDocuments();
    void unreadableRecoveryFile();
    void currentFolderLeftAlone();
    void closeSound();

private:
    AutoSave* autoSaveOf(TMainForm& form) { return form.findChild<AutoSave*>("AutoSave"); }
    // Runs one tick and waits for its files.
    void tick(TMainForm& form)
    {
        autoSaveOf(form)->tick();
        autoSaveOf(form)->flush();
    }
    // Ends the window the way a killed program does: no shutdown steps run.
    void kill(std::unique_ptr<TMainForm>& form)
    {
        // Refusing the close query skips the close-time steps, so the session folder and its
        // copies remain as they would after a crash.
        form->setCloseQuery([] { return false; });
        form.reset();
    }

    std::unique_ptr<TestEnvironment> env;
    QStringList reports;
};

void TestAutoSave::recoveryIndex_data()
{
    using E = platform::TextEncoding;
    using B = platform::LineBreak;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<RecoveredDocument>>("documents");
    QTest::addColumn<QByteArray>("written");
    // Each line holds number, encoding, line break and caption, separated by tabs. The caption is
    // the last field, so tabs inside it need no escape.
    QTest::newRow("current form") << QByteArray("4\tutf-16le\tcrlf\t/web/page.html\n")
                                  << QList<RecoveredDocument>{{4, "/web/page.html", E::Utf16LE, B::CRLF}}
                                  << QByteArray("4\tutf-16le\tcrlf\t/web/page.html\n");
    // Lines with only a number and a caption read as UTF-8 with LF breaks, and are written back in
    // the four-field form.
    QTest::newRow("older form") << QByteArray("7\tUntitled 4\n2\t/a\tb\n")
                                << QList<RecoveredDocument>{{7, "Untitled 4", E::Utf8, B::LF}, {2, "/a\tb", E::Utf8, B::LF}}
                                << QByteArray("7\tutf-8\tlf\tUntitled 4\n2\tutf-8\tlf\t/a\tb\n");
    // In the file, two backslashes stand for one and \n for a line break, so the caption holds a
    // backslash, a real newline and a tab.
    QTest::newRow("tabs, backslashes and breaks in a caption")
        << QByteArray("1\twindows-1252\tcr\t/a\\\\b\\nc\td\n")
        << QList<RecoveredDocument>{{1, "/a\\b\nc\td", E::Windows1252, B::CR}}
        << QByteArray("1\twindows-1252\tcr\t/a\\\\b\\nc\td\n");
    // An unrecognised encoding name makes the line an older-form line, so everything after the
    // number becomes the caption.
    QTest::newRow("unknown names are part of an older caption")
        << QByteArray("3\tutf-32\tlf\tx\n") << QList<RecoveredDocument>{{3, "utf-32\tlf\tx", E::Utf8, B::LF}}
        << QByteArray("3\tutf-8\tlf\tutf-32\tlf\tx\n");
    // Lines whose first field is not a number are dropped, and an empty list formats to no bytes.
    QTest::newRow("lines without a number") << QByteArray("x\tUntitled 1\n\tUntitled 2\nplain\n")
                                            << QList<RecoveredDocument>{} << QByteArray();
}

void TestAutoSave::recoveryIndex()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<RecoveredDocument>, documents);
    QFETCH(QByteArray, written);
    QCOMPARE(parseRecoveryIndex(text), documents);
    QCOMPARE(formatRecoveryIndex(documents), written);
}

void TestAutoSave::timerSettings_data()
{
    QTest::addColumn<QStringList>("settings"); // section, name, value triples
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("interval");
    QTest::newRow("nothing stored") << QStringList() << false << 0;
    QTest::newRow("editor values") << QStringList{"Editor", "AutoSave", "1", "Editor", "AutoSaveTimer", "5000"} << true
                                   << 5000;
    // The Saving\AutoSave values override Editor's, even when Editor has autosave off; 2 minutes
    // become 2 × 60000 = 120000 ms.
    QTest::newRow("configure dialog wins")
        << QStringList{"Editor", "AutoSave", "0", "Saving\\AutoSave", "AutoSave", "True", "Saving\\AutoSave",
                       "AutoSave Timer", "2"}
        << true << 120000;
    QTest::newRow("configure dialog off")
        << QStringList{"Editor", "AutoSave", "1", "Saving\\AutoSave", "AutoSave", "False"} << false << 0;
    // Kept to the dialog's range: switched on, it saves at least every minute and at most every 100 minutes.
    QTest::newRow("zero minutes") << QStringList{"Saving\\AutoSave", "AutoSave", "True", "Saving\\AutoSave",
                                                 "AutoSave Timer", "0"}
                                  << true << 60000;
    // 71583 minutes are 71583 × 60000 = 4294980000 ms, which is past the int range, yet the result
    // is the 100-minute cap of 6000000 ms.
    QTest::newRow("minutes past int milliseconds")
        << QStringList{"Saving\\AutoSave", "AutoSave", "True", "Saving\\AutoSave", "AutoSave Timer", "71583"}
        << true << 6000000;
    QTest::newRow("negative minutes")
        << QStringList{"Saving\\AutoSave", "AutoSave", "True", "Saving\\AutoSave", "AutoSave Timer", "-3"}
        << true << 60000;
    // The Editor value is in milliseconds: 0 is raised to 1000, and 2000000000 in the next row is
    // cut to 6000000.
    QTest::newRow("zero milliseconds") << QStringList{"Editor", "AutoSave", "1", "Editor", "AutoSaveTimer", "0"}
                                       << true << 1000;
    QTest::newRow("milliseconds past 100 minutes")
        << QStringList{"Editor", "AutoSave", "1", "Editor", "AutoSaveTimer", "2000000000"} << true << 6000000;
}

void TestAutoSave::timerSettings()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, active);
    QFETCH(int, interval);
    // Stores each section, name and value triple in the configuration; the loop stops before an
    // incomplete triple.
    for (int i = 0; i + 2 < settings.size() + 0; i += 3)
        setConfig(settings[i], settings[i + 1], settings[i + 2]);
    // startForm reads the timer settings, so they must be stored before it is called.
    auto form = startForm();
    QCOMPARE(form->AutoSaveCounter->isActive(), active);
    if (active)
        QCOMPARE(form->AutoSaveCounter->interval(), interval);
}

void TestAutoSave::recoveryAfterKill()
{
    const QString file = env->writeFile("site/page.html", "<P>saved");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "edited ");
    // Two new tabs are created, but text goes only into the second. The untouched first one gets
    // no copy, so two tabs come back below: the opened file and Untitled 2.
    form->CreateNewTab(true);
    form->CreateNewTab(true);
    typeInto(*form, "<P>never saved");
    tick(*form);
    const QString folder = env->path("data/tavrel/autosave");
    QCOMPARE(sessionFolders(folder).size(), 1);
    kill(form);
    // The killed run leaves its session folder behind for the next start to find.
    QCOMPARE(sessionFolders(folder).size(), 1);

    // The queued Yes answers the restore question that the next startForm asks.
    env->prompts.answer(int(Prompts::Yes));
    form = startForm();
    QCOMPARE(env->prompts.messages().last(), Offer);
    QCOMPARE(env->prompts.asked.last().buttons, Prompts::Yes | Prompts::No);
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(tabText(*form, 0), file);
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("edited <P>saved"));
    QCOMPARE(tabText(*form, 1), QStringLiteral("Untitled 2"));
    QCOMPARE(form->documentAt(1)->editor()->Lines().text(), QStringLiteral("<P>never saved"));
    // Restored documents are marked changed, and the file on disk keeps its old content until it
    // is saved.
    QVERIFY(!form->documentAt(0)->isClean());
    QVERIFY(!form->documentAt(1)->isClean());
    QCOMPARE(readFile(file), QByteArray("<P>saved"));
    QCOMPARE(sessionFolders(folder).size(), 0); // taken back, the copies are gone

    // The restored document saves to its own file.
    form->PageControl1->setCurrentIndex(0);
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), QByteArray("edited <P>saved"));
}

void TestAutoSave::recoveryOfANameThatIsNotUtf8()
{
    // "caf\xe9.html" shows as "caf\u00e9.html", the name of another file here:
    // the recovered document saves to its own file.
    const QByteArray bytes = env->root().toUtf8() + "/caf\xe9.html";
    // Created through the raw byte name, since a QString path would be converted and could not
    // name this file.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "<P>saved", 8), ssize_t(8));
    ::close(fd);
    // A second file whose name is the decoded display form of the first.
    const QString other = env->writeFile(QStringLiteral("caf\u00e9.html"), "<P>another file");
    auto form = startForm();
    // Opened by the decoded name, which must still lead to the byte-named file.
    openIntoTab(*form, platform::decodeFileName(bytes), true);
    typeInto(*form, "edited ");
    tick(*form);
    kill(form);

    env->prompts.answer(int(Prompts::Yes));
    form = startForm();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), other);
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("edited <P>saved"));
    QVERIFY(!form->documentAt(0)->isClean());
    run(*form, Cmd::FileSave);
    QCOMPARE(env->prompts.messages().size(), 1); // the offer to restore, nothing more
    QFile saved;
    // Read again through the byte name, with the handle passed to QFile, to check that the save
    // went to the original file while the look-alike file kept its content.
    const int in = ::open(bytes.constData(), O_RDONLY);
    QVERIFY(in >= 0 && saved.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(saved.readAll(), QByteArray("edited <P>saved"));
    QCOMPARE(readFile(other), QByteArray("<P>another file"));
}

void TestAutoSave::recoveryKeepsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved"); // after typing "x" at the start
    QTest::newRow("windows-1252 cr") << QByteArray("<P>caf\xe9\rline") << QByteArray("x<P>caf\xe9\rline");
    QTest::newRow("utf-8 bom crlf") << QByteArray("\xef\xbb\xbf<P>\xe2\x82\xac\r\nz")
                                    << QByteArray("\xef\xbb\xbfx<P>\xe2\x82\xac\r\nz");
    // Explicit lengths are needed because these arrays hold zero bytes.
    QTest::newRow("utf-16le crlf") << QByteArray("\xff\xfe<\0P\0>\0\xe9\0\r\0\n\0", 14)
                                   << QByteArray("\xff\xfex\0<\0P\0>\0\xe9\0\r\0\n\0", 16);
    QTest::newRow("utf-16be") << QByteArray("\xfe\xff\0a\0\n", 6) << QByteArray("\xfe\xff\0x\0a\0\n", 8);
    // A U+FEFF after the mark is text, and stays text in the copy.
    QTest::newRow("text starting with U+FEFF") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "a")
                                               << QByteArray("\xef\xbb\xbfx\xef\xbb\xbf" "a");
}

void TestAutoSave::recoveryKeepsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const QString file = env->writeFile("page.html", bytes);
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    // Moves the caret to the start, so the typed x lands right after any byte order mark.
    form->activeEditor()->SetSelection(0, 0);
    typeInto(*form, "x");
    // Encoding and line break are taken before the kill and compared after recovery, so the copy
    // must carry both.
    const platform::TextEncoding encoding = form->activeEditor()->encoding();
    const platform::LineBreak lineBreak = form->activeEditor()->lineBreak();
    tick(*form);
    kill(form);

    env->prompts.answer(int(Prompts::Yes));
    form = startForm();
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), file);
    QCOMPARE(int(form->activeEditor()->encoding()), int(encoding));
    QCOMPARE(int(form->activeEditor()->lineBreak()), int(lineBreak));
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), saved);
}

void TestAutoSave::declinedKeptUntilNormalExit()
{
    // Points the copies to a folder of the test's own instead of the default data folder.
    setConfig("Directories", "AutoSave", env->path("saves"));
    auto form = startForm();
    form->CreateNewTab(true);
    typeInto(*form, "work");
    tick(*form);
    kill(form);

    env->prompts.answer(int(Prompts::No));
    form = startForm();
    QCOMPARE(env->prompts.messages(), QStringList{Offer});
    QCOMPARE(form->PageControl1->count(), 0);
    // Declined copies are not deleted at start-up.
    QCOMPARE(sessionFolders(env->path("saves")).size(), 1);
    // A second program started meanwhile does not offer what the first one holds.
    {
        // A separate prompt script records whatever the second window asks. The first window still
        // runs and holds its folder, so nothing is offered.
        ScriptedPrompts other;
        platform::Prompts::install(&other);
        auto second = startForm();
        QCOMPARE(other.messages(), QStringList());
        second->close();
        // Put back before the block ends so that later prompts go to the test's own script.
        platform::Prompts::install(&env->prompts);
    }
    QCOMPARE(sessionFolders(env->path("saves")).size(), 1);
    QVERIFY(form->close());
    // Only the normal close of the window that holds the folder removes it.
    QCOMPARE(sessionFolders(env->path("saves")).size(), 0);
}

void TestAutoSave::copiesFollowTheDocuments()
{
    auto form = startForm();
    form->CreateNewTab(true);
    typeInto(*form, "a");
    tick(*form);
    const QString session = autoSaveOf(*form)->sessionFolder();
    QVERIFY(!session.isEmpty());
    // A new document's copy is UTF-8 with a byte order mark, and the index lists it under its tab
    // number in the four-field form.
    QCOMPARE(readFile(session + "/1.sav"), QByteArray("\xef\xbb\xbf" "a"));
    QCOMPARE(readFile(session + "/AutoSave.SAV"), QByteArray("1\tutf-8\tlf\tUntitled 1\n"));

    // Unchanged since the last copy: not written again.
    const auto before = statOf(session + "/1.sav");
    tick(*form);
    // Compares the file's status before and after a tick with no changes; a rewrite would give a
    // different version.
    QVERIFY(sameVersion(before, statOf(session + "/1.sav")));

    // Saved: the copy goes.
    env->prompts.answer(env->path("a.html"));
    run(*form, Cmd::FileSave);
    tick(*form);
    QVERIFY(!QFile::exists(session + "/1.sav"));
    // The index file stays, now empty.
    QCOMPARE(readFile(session + "/AutoSave.SAV"), QByteArray());

    // Closed: the copy goes with the tab.
    form->CreateNewTab(true);
    typeInto(*form, "b");
    tick(*form);
    QVERIFY(QFile::exists(session + "/2.sav"));
    // No answers the save question on closing and discards the text; flush waits for the copy's
    // removal.
    env->prompts.answer(int(Prompts::No));
    run(*form, Cmd::FileClose);
    autoSaveOf(*form)->flush();
    QVERIFY(!QFile::exists(session + "/2.sav"));

    QVERIFY(form->close());
    // A normal close removes the whole session folder.
    QVERIFY(!QFile::exists(session));
}

void TestAutoSave::unreadableRecoveryFile()
{
    // A recovery list that is a folder cannot be read.
    QDir().mkpath(env->path("data/tavrel/autosave/session-1-dead/AutoSave.SAV"));
    // A copy that is missing.
    env->writeFile("data/tavrel/autosave/session-2-dead/AutoSave.SAV", "7\tUntitled 4\n");
    // Each failure is reported once, yet the question is asked only once for both sessions.
    env->prompts.answer(int(Prompts::Yes));
    auto form = startForm();
    QCOMPARE(env->prompts.messages(), QStringList{Offer});
    QCOMPARE(reports.size(), 2);
    QCOMPARE(form->PageControl1->count(), 0);
    // Nothing was restored, so the "Untitled 4" entry does not advance the untitled counter.
    QCOMPARE(form->UntitledCounter, 1);
    QVERIFY(form->close());
    // Left for the user to look at.
    QCOMPARE(sessionFolders(env->path("data/tavrel/autosave")).size(), 2);
}

void TestAutoSave::currentFolderLeftAlone()
{
    // A file named like the index but outside the autosave folder is neither offered nor changed.
    const QString own = env->writeFile("work/AutoSave.SAV", "the user's own file");
    auto form = startForm();
    QCOMPARE(env->prompts.messages(), QStringList());
    QCOMPARE(form->PageControl1->count(), 0);
    QVERIFY(form->close());
    QCOMPARE(readFile(own), QByteArray("the user's own file"));
}

void TestAutoSave::closeSound()
{
    // Missing and empty paths give false; a file that starts like a WAVE file gives true.
    QVERIFY(!PlaySoundEvent(env->path("none.wav"), nullptr));
    QVERIFY(!PlaySoundEvent(QString(), nullptr));
    const QString wav = env->writeFile("close.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    QVERIFY(PlaySoundEvent(wav, nullptr));
    // A sound set for closing a document plays without any report, device or not.
    setConfig("Sounds", "CloseDoc", wav);
    auto form = startForm();
    form->CreateNewTab(true);
    // Closing the tab plays the CloseDoc sound; both reports and prompts must stay empty.
    form->CloseTab(0);
    QCOMPARE(reports, QStringList());
    QCOMPARE(env->prompts.messages(), QStringList());
}

QTEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
