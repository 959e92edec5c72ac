// Open, Insert, Close, Save and the rest of the File menu on real files.
#include "FilesFixture.h"

#include "app/PageTitle.h"
#include "app/TSaveFiles.h"
#include "app/TStatusBar.h"
#include "platform/Printing.h"

#include <QAction>
#include <QListWidget>
#include <QProcess>
#include "app/CommandLine.h"
#include "app/DiskChanges.h"
#include "app/ExceptionHandler.h"
#include "app/TCriticalError.h"
#include "platform/FileNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <sys/resource.h>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using platform::Prompts;

// Qt Test suite that drives the File menu of a started form against files made on disk. Dialog
// answers are queued on env->prompts before each command and consumed in the order the command
// asks. Error reports, which would otherwise be shown, are captured into reports and reportLines
// so the tests can count and search them.
class TestFileCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test function, not once per row.
    void initTestCase() { installFileSubsystems(); }
    // Runs before every test function and every data row, so each row gets a fresh TestEnvironment
    // and empty report lists. The presenter keeps the dialog's label text as one entry of reports
    // and adds each of its report lines to reportLines.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        reports.clear();
        reportLines.clear();
        setErrorPresenter([this](TCriticalError& dialog) {
            reports << dialog.labelText();
            for (const ReportLine& line : dialog.reportLines())
                reportLines << line.text;
        });
    }
    // The presenter lambda captures this, so it is unhooked before the test object's lists can go
    // stale. The PDF target is cleared so a print test's file does not carry into the next row,
    // and env is reset last.
    void cleanup()
    {
        setErrorPresenter({});
        platform::setPrintToPdf(QString());
        env.reset();
    }

    // Each *_data function fills the table that Qt Test runs its partner with, once per row, with
    // init and cleanup around each row.
    void titleSuggestion_data();
    void titleSuggestion();
    void openReusesEmptyFirstDocument();
    void openWritesDefaultFileTypes();
    void readOnlyAnsweredNo();
    void alreadyOpenAnsweredNo();
    void saveUntitledSuggestsTitle();
    void saveKeepsUndoHistory();
    void backupBesideDocument();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void encodingsRoundTrip_data();
    void encodingsRoundTrip();
    void closeAllCancelledAtSecond();
    void saveAllSavesEachToItsOwnFile();
    void insertPutsFileAtCaret();
    void saveAsRtf_data();
    void saveAsRtf();
    void printToPdf();
    void printMessages();
    void exitDialog_data();
    void exitDialog();
    void saveDialogAddsTheExtension();
    void namesDifferingInCase();
    void failedLoadGivesTheNumberBack_data();
    void failedLoadGivesTheNumberBack();
    void failedBackupLeavesDocumentSaved();
    void hardLinksKept();
    void changedOnDisk_data();
    void changedOnDisk();
    void removedFromDisk();
    void oneQuestionPerFile();
    void saveOverChangedFile();
    void watcherNoticesChanges();
    void saveAsOntoOpenDocument();
    void nonUtf8FileName_data();
    void nonUtf8FileName();

private:
    // Opens a new untitled tab and types into it. The document returned is the active one after
    // typing, which the tests treat as the tab just made.
    DocumentTab* newDocument(TMainForm& form, const QString& text)
    {
        form.CreateNewTab(true);
        typeInto(form, text);
        return form.activeDocument();
    }

    // Created in init and destroyed in cleanup, so nothing written on disk outlives a row.
    std::unique_ptr<TestEnvironment> env;
    // One entry per error report shown; reportLines holds every line of all of them, flattened in
    // order.
    QStringList reports;
    QStringList reportLines;
};

// Worked cases: "My Home Page" loses its spaces and gives "MyHomePage"; "News 1/2" is cut before
// the slash and the trailing space dropped, giving "News"; "a/bc" cut before its slash gives an
// empty suggestion; a missing closing tag takes the text to the end; CR LF inside the title is
// removed.
void TestFileCommands::titleSuggestion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suggestion");
    QTest::newRow("three words") << "<HTML><TITLE>My Home Page</TITLE>" << "MyHomePage";
    QTest::newRow("lower-case tags") << "<html><title>My Page</title></html>" << "MyPage";
    QTest::newRow("letter and slash") << "<TITLE>a/bc</TITLE>" << "";
    QTest::newRow("cut before a slash") << "<TITLE>News 1/2</TITLE>" << "News";
    QTest::newRow("no title") << "<P>Hello" << "";
    QTest::newRow("to the end") << "<title>Open" << "Open";
    QTest::newRow("line break inside") << "<TITLE>Two\r\nLines</TITLE>" << "TwoLines";
}

void TestFileCommands::titleSuggestion()
{
    QFETCH(QString, text);
    QFETCH(QString, suggestion);
    QCOMPARE(pageTitleSuggestion(text), suggestion);
}

// An unchanged untitled tab that is the only one is replaced by the opened file rather than joined
// by it, so the count stays at 1 and that tab's number is free for the next new tab.
void TestFileCommands::openReusesEmptyFirstDocument()
{
    const QString file = env->writeFile("web/index.html", "<P>index");
    auto form = startForm();
    form->CreateNewTab(true);
    QCOMPARE(tabText(*form, 0), QStringLiteral("Untitled 1"));
    // The open dialog receives this name as its answer.
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), file);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>index"));
    QVERIFY(form->activeDocument()->isClean());
    QCOMPARE(form->activeDocument()->image(), 3);
    form->CreateNewTab(true);
    QCOMPARE(tabText(*form, 1), QStringLiteral("Untitled 1")); // the number is given out again
    // Recorded in the recent list.
    QCOMPARE(config("RecentFiles", "1"), file);
}

// No answer is queued, so the open dialog is cancelled. That first run still stores nine patterns
// under FileTypes, index 0 "*.html" through index 8 "*.*", plus the default document and backup
// extensions. The filter is built as description|pattern pairs, and no tab is opened.
void TestFileCommands::openWritesDefaultFileTypes()
{
    auto form = startForm();
    run(*form, Cmd::FileOpen); // cancelled
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(env->prompts.asked[0].dialog, QStringLiteral("openFile"));
    QCOMPARE(env->prompts.asked[0].text, QStringLiteral("Tavrel Edit"));
    QCOMPARE(env->prompts.asked[0].filter,
             QStringLiteral("*.html|*.html|*.htm|*.htm|*.shtml|*.shtml|*.shtm|*.shtm|*.asp|*.asp|*.java|*.java|"
                            "*.js|*.js|*.txt|*.txt|*.*|*.*"));
    QCOMPARE(config("FileTypes", "0"), QStringLiteral("*.html"));
    QCOMPARE(config("FileTypes", "8"), QStringLiteral("*.*"));
    QCOMPARE(config("FileTypes", "DefaultDoc"), QStringLiteral(".html"));
    QCOMPARE(config("FileTypes", "DefaultBak"), QStringLiteral(".bak"));
    QCOMPARE(form->PageControl1->count(), 0);

    // The second time the stored list is the filter, with "*.*" not repeated.
    run(*form, Cmd::FileOpen);
    // Built from the stored list on the second run, this filter differs from the first only by its
    // trailing separator.
    QCOMPARE(env->prompts.asked[1].filter,
             QStringLiteral("*.html|*.html|*.htm|*.htm|*.shtml|*.shtml|*.shtm|*.shtm|*.asp|*.asp|*.java|*.java|"
                            "*.js|*.js|*.txt|*.txt|*.*|*.*|"));
}

// The file is made readable but not writable. The answers are the file name, then No to the
// read-only question. One beep goes with the question, and declining leaves no tab open.
void TestFileCommands::readOnlyAnsweredNo()
{
    const QString file = env->writeFile("locked.html", "<P>locked");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    auto form = startForm();
    env->prompts.answer(file);
    env->prompts.answer(int(Prompts::No));
    run(*form, Cmd::FileOpen);
    QCOMPARE(env->prompts.messages(),
             QStringList{"File: " + file + " is read-only, do you still want to open?\n"
                         "Note: If you do open this file, you may get errors when saving."});
    QCOMPARE(env->prompts.beeps, 1);
    QCOMPARE(form->PageControl1->count(), 0);
}

// After the file is opened, a second changed tab makes the active tab differ from the file's tab.
void TestFileCommands::alreadyOpenAnsweredNo()
{
    const QString file = env->writeFile("page.html", "<P>page");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    form->CreateNewTab(true);
    typeInto(*form, "x");

    // Yes goes back to the open tab.
    env->prompts.answer(file);
    // Yes switches to the existing tab 0 without adding one. The question offers three buttons.
    env->prompts.answer(int(Prompts::Yes));
    run(*form, Cmd::FileOpen);
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(form->PageControl1->currentIndex(), 0);
    QCOMPARE(env->prompts.messages().last(),
             QStringLiteral("This document is already open, revert to currently open document?"));
    QCOMPARE(env->prompts.asked.last().buttons, Prompts::Yes | Prompts::No | Prompts::Cancel);

    // No opens it a second time.
    env->prompts.answer(file);
    // No opens a third tab holding the file's text from disk.
    env->prompts.answer(int(Prompts::No));
    run(*form, Cmd::FileOpen);
    QCOMPARE(form->PageControl1->count(), 3);
    QCOMPARE(tabText(*form, 2), file);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>page"));
}

// The untitled document's title suggests the name, and the typed name without an extension gets
// ".HTML". The save records the folder in both Directories/Documents and Saving/SaveHTML, sets
// DocumentsDir, and puts the file first in the recent list.
void TestFileCommands::saveUntitledSuggestsTitle()
{
    auto form = startForm();
    DocumentTab* doc = newDocument(*form, "<title>My Page</title>");
    const QString target = env->path("site/mypage");
    QDir().mkpath(env->path("site"));
    env->prompts.answer(target);
    run(*form, Cmd::FileSave);
    const auto& asked = env->prompts.asked.last();
    QCOMPARE(asked.dialog, QStringLiteral("saveFile"));
    QCOMPARE(asked.text, QStringLiteral("Save Current Document"));
    // The suggestion reaches the dialog as the last path segment of its starting directory, with
    // the title's space removed.
    QVERIFY2(asked.dir.endsWith(QLatin1String("/MyPage")), qPrintable(asked.dir));
    // The default document type (".HTML" before any is stored) is added to a name without one.
    const QString saved = env->path("site/mypage.HTML");
    QCOMPARE(readFile(saved), QByteArray("<title>My Page</title>"));
    QCOMPARE(tabText(*form, 0), saved);
    QVERIFY(doc->isClean());
    QCOMPARE(config("Directories", "Documents"), env->path("site"));
    QCOMPARE(config("Saving", "SaveHTML"), env->path("site"));
    QCOMPARE(form->DocumentsDir, env->path("site"));
    QCOMPARE(config("RecentFiles", "1"), saved);

    // A folder named "Untitled" makes the document look unsaved: the dialog comes again.
    QDir().mkpath(env->path("Untitled"));
    env->prompts.answer(env->path("Untitled/a.html"));
    run(*form, Cmd::FileSaveAs);
    typeInto(*form, "y");
    // Counting prompts before the save proves exactly one more dialog was raised, and that it was
    // the save dialog.
    const int before = env->prompts.asked.size();
    run(*form, Cmd::FileSave);
    QCOMPARE(env->prompts.asked.size(), before + 1);
    QCOMPARE(env->prompts.asked.last().dialog, QStringLiteral("saveFile"));

    // SmartSave off: no suggestion.
    setConfig("Saving", "SmartSave", "False");
    newDocument(*form, "<title>Other</title>");
    run(*form, Cmd::FileSave);
    // With SmartSave off, the dialog starts in DocumentsDir itself, with no suggested name
    // appended.
    QCOMPARE(env->prompts.asked.last().dir, form->DocumentsDir);
}

// Saving must not touch the editor's undo stack. The list of undo kinds is the same before and
// after, and undoing afterwards still changes the text away from the saved "ab".
void TestFileCommands::saveKeepsUndoHistory()
{
    const QString file = env->writeFile("u.html", "");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "ab");
    QVERIFY(form->activeEditor()->CanUndo());
    const auto kinds = form->activeEditor()->undoKinds();
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), QByteArray("ab"));
    QCOMPARE(form->activeEditor()->undoKinds(), kinds);
    form->activeEditor()->Undo();
    QVERIFY(form->activeEditor()->Lines().text() != QStringLiteral("ab"));
}

// Typing goes in at the start of the opened text, so "new " plus "old" gives "new old". The backup
// sits beside the document under the stored ".bak" extension and holds the newly saved text. The
// check on the work folder proves it is not written anywhere else.
void TestFileCommands::backupBesideDocument()
{
    const QString file = env->writeFile("Web/index.html", "old");
    setConfig("Saving", "Backup", "True");
    auto form = startForm();
    QVERIFY(form->BackupEnabled);
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "new ");
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), QByteArray("new old"));
    QCOMPARE(readFile(env->path("Web/index.html.bak")), QByteArray("new old"));
    QVERIFY(!QFile::exists(env->path("work/index.html.bak")));

    // Save As: the fixed extension, beside the new file.
    env->prompts.answer(env->path("Web/copy.html"));
    // Save As names its backup with the fixed ".BAK" beside the new file, not with the stored
    // extension.
    run(*form, Cmd::FileSaveAs);
    QCOMPARE(readFile(env->path("Web/copy.html.BAK")), QByteArray("new old"));
    // A first save writes no backup.
    newDocument(*form, "fresh");
    env->prompts.answer(env->path("Web/fresh.html"));
    // A document that has never had a file gets no backup on its first save.
    run(*form, Cmd::FileSave);
    QVERIFY(!QFile::exists(env->path("Web/fresh.html.bak")));
}

namespace {

// Files this process writes stop growing at `bytes`, as on a full disk: the
// write that crosses it falls short and the next one fails.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, so the old limits can be put back. SIGXFSZ is ignored so
    // that crossing the limit makes the write fail instead of ending the process. The limit covers
    // every file the process writes while it is in force. m_set stays false if setrlimit refuses
    // the value, for example when it is above the hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Restores the limit before the signal handler, so that no write made under the old limit can
    // raise an unhandled SIGXFSZ.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isSet() const { return m_set; }

private:
    // Limits in force before the constructor, restored by the destructor.
    struct rlimit m_old {};
    // Handler that SIGXFSZ had before it was set to ignore.
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

// Each row gives the file's old bytes, the new text, the write limit in bytes and the one byte
// each character is expected to become once saved. The second row writes 3,000,000 characters
// against a 2,500,000-byte limit, so the failure comes after several writes rather than the first.
// The third row checks that characters are written back one byte each in the file's single-byte
// encoding.
void TestFileCommands::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<char>("savedByte");
    QTest::newRow("short page") << QByteArray("old text") << QString(5000, 'n') << 1024 << 'n';
    QTest::newRow("stops in the third megabyte") << QByteArray("old text") << QString(3'000'000, 'n') << 2'500'000 << 'n';
    QTest::newRow("code page file") << QByteArray("caf\xe9") << QString(5000, QChar(0xE9)) << 1024 << '\xe9';
}

// Save is called directly first, so that both a thrown exception and a false return can be seen. A
// failed save must leave the old bytes, keep the document changed and leave no other file in the
// folder.
void TestFileCommands::failedSaveKeepsOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(char, savedByte);
    const QString file = env->writeFile("disk/keep.html", old);
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    form->activeEditor()->Lines().setText(text);
    QVERIFY(!form->activeDocument()->isClean());

    QString error;
    // Starts true so that a Save which neither throws nor returns false fails the check below.
    bool saved = true;
    {
        // The scope ends the limit before the file is read and before the later save that must
        // succeed.
        FileSizeLimit full(limit);
        QVERIFY(full.isSet());
        try {
            saved = FileCommands::of(*form)->Save();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            saved = false;
        }
    }
    QVERIFY(!saved);
    // The exception text names the file and the cause in this exact form. The same string must
    // appear among the report lines when the failure comes through the command.
    QCOMPARE(error, QStringLiteral("Cannot write file \"%1\". File too large").arg(file));
    QCOMPARE(readFile(file), old);
    QVERIFY(!form->activeDocument()->isClean());
    QCOMPARE(QDir(env->path("disk")).entryList(QDir::Files), QStringList{"keep.html"});

    // Through the command the error is reported and the document stays changed.
    {
        FileSizeLimit full(limit);
        run(*form, Cmd::FileSave);
    }
    // Through the menu command the failure is shown as exactly one report instead of escaping the
    // call.
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reportLines.contains(error), qPrintable(reportLines.join('\n')));
    QCOMPARE(readFile(file), old);
    QVERIFY(!form->activeDocument()->isClean());
    QCOMPARE(tabText(*form, 0), file);

    // Once there is room again the same command saves it.
    run(*form, Cmd::FileSave);
    QVERIFY(form->activeDocument()->isClean());
    // With the limit gone the full text is written, one savedByte for each of the text.size()
    // characters.
    QCOMPARE(readFile(file), QByteArray(text.size(), savedByte));
}

// Rows differ in encoding marker and line ending. The UTF-16 row holds NUL bytes, so its length is
// given: seven two-byte units make 14 bytes, and without the length the array would stop at the
// first NUL.
void TestFileCommands::encodingsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf-8 crlf") << QByteArray("<P>caf\xc3\xa9\r\nline\r\n");
    QTest::newRow("utf-8 bom lf") << QByteArray("\xef\xbb\xbf<P>\xe2\x82\xac\nx\n");
    QTest::newRow("windows-1252 cr") << QByteArray("<P>caf\xe9\rline");
    QTest::newRow("utf-16le") << QByteArray("\xff\xfe<\0P\0>\0\xe9\0\r\0\n\0", 14);
}

// Marking the document changed forces the save to write without any typing. The bytes written must
// equal the originals exactly, so encoding, byte-order mark and line endings all survive a load
// and save.
void TestFileCommands::encodingsRoundTrip()
{
    QFETCH(QByteArray, bytes);
    const QString file = env->writeFile("enc.html", bytes);
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    form->activeDocument()->setClean(false);
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), bytes);
}

// Tabs are Untitled 1 "one", Untitled 2 "two" and an unchanged Untitled 3. Close All from tab 0
// gets No for the first, which closes it unsaved, then Cancel for the second, which stops. Two
// tabs remain, and the unchanged tab is never asked about.
void TestFileCommands::closeAllCancelledAtSecond()
{
    auto form = startForm();
    newDocument(*form, "one");
    newDocument(*form, "two");
    form->CreateNewTab(true); // unchanged
    form->PageControl1->setCurrentIndex(0);
    env->prompts.answer(int(Prompts::No));
    env->prompts.answer(int(Prompts::Cancel));
    run(*form, Cmd::FileCloseAll);
    QCOMPARE(env->prompts.messages(),
             (QStringList{"Untitled 1 has changed, do you wish to save?", "Untitled 2 has changed, do you wish to save?"}));
    QCOMPARE(env->prompts.asked[0].kind, Prompts::Kind::Information);
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(tabText(*form, 0), QStringLiteral("Untitled 2"));
    QCOMPARE(tabText(*form, 1), QStringLiteral("Untitled 3"));

    // Answered No throughout, every tab goes.
    run(*form, Cmd::FileCloseAll);
    QCOMPARE(form->PageControl1->count(), 0);
}

// The opened files are typed into at the start and saved without a question. For the two untitled
// tabs the answers run Yes, the name c.html, then No. The first is saved and renamed, and the
// second stays untitled and changed.
void TestFileCommands::saveAllSavesEachToItsOwnFile()
{
    const QString a = env->writeFile("a.html", "A");
    const QString b = env->writeFile("b.html", "B");
    auto form = startForm();
    for (const QString& f : {a, b}) {
        env->prompts.answer(f);
        run(*form, Cmd::FileOpen);
        typeInto(*form, f.endsWith(QLatin1String("a.html")) ? "1" : "2");
    }
    newDocument(*form, "three");
    newDocument(*form, "four");
    env->prompts.answer(int(Prompts::Yes));
    env->prompts.answer(env->path("c.html"));
    env->prompts.answer(int(Prompts::No));
    form->PageControl1->setCurrentIndex(0);
    run(*form, Cmd::BtnSaveAll);
    QCOMPARE(readFile(a), QByteArray("1A"));
    QCOMPARE(readFile(b), QByteArray("2B"));
    QCOMPARE(readFile(env->path("c.html")), QByteArray("three"));
    QCOMPARE(env->prompts.messages(), (QStringList{"Untitled 1 has not been saved, would you like to save it?",
                                                   "Untitled 2 has not been saved, would you like to save it?"}));
    QCOMPARE(tabText(*form, 2), env->path("c.html"));
    QVERIFY(form->documentAt(0)->isClean());
    QVERIFY(form->documentAt(2)->isClean());
    QVERIFY(!form->documentAt(3)->isClean());
    QCOMPARE(tabText(*form, 3), QStringLiteral("Untitled 2"));
}

// Called directly with no tab open. The inserted text comes back with its CR LF turned into "\n"
// and a final "\n" added after "end".
void TestFileCommands::insertPutsFileAtCaret()
{
    const QString file = env->writeFile("part.txt", QByteArray(300, 'x') + "\r\nend");
    auto form = startForm();
    env->prompts.answer(file);
    FileCommands::of(*form)->Insert(); // no tab open: a new document takes it
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(form->activeEditor()->Lines().text(), QString(300, 'x') + "\nend\n");

    // A name that does not exist gives a message quoting the path in brackets, not an exception.
    env->prompts.answer(env->path("missing.txt"));
    run(*form, Cmd::FileInsert);
    QCOMPARE(env->prompts.messages().last(),
             "There was an error opening file: [" + env->path("missing.txt") + "]");
}

// The ".rtf" extension is added only to a name with no extension; another extension is kept.
void TestFileCommands::saveAsRtf_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "page" << "page.rtf";
    QTest::newRow("own extension") << "page.rtf" << "page.rtf";
    QTest::newRow("other extension") << "page.doc" << "page.doc";
}

// The text holds braces and a backslash, which RTF has to escape, and a non-ASCII character. Bold
// is set so the output must use the editor's bold style. The selection and the changed state are
// checked afterwards to prove that exporting does not save or alter the document.
void TestFileCommands::saveAsRtf()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    if (QStandardPaths::findExecutable("unrtf").isEmpty())
        QSKIP("unrtf is not installed");
    setConfig("Appearance", "Bold", "True");
    auto form = startForm();
    DocumentTab* doc = newDocument(*form, "");
    form->activeEditor()->Lines().setText(QStringLiteral("<B>Bold {caf\u00e9}</B>\n<P>next\\line"));
    doc->setClean(false);
    form->activeEditor()->SetSelection(1, 2);
    env->prompts.answer(env->path(chosen));
    run(*form, Cmd::FileSaveRTF);
    QCOMPARE(env->prompts.asked.last().filter, QStringLiteral("RTF File|*.RTF"));
    const QByteArray rtf = readFile(env->path(written));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // Tags and text in colours of their own, in the editor's bold style.
    QVERIFY(rtf.count("\\red") >= 2);
    QVERIFY(rtf.contains("{\\cf1\\b ") && rtf.contains("{\\cf2\\b "));
    // Only one page* file exists, so no second file with a doubled or different extension was
    // written.
    QCOMPARE(QDir(env->path(".")).entryList({"page*"}, QDir::Files).size(), 1);
    // The document itself is untouched.
    QCOMPARE(tabText(*form, 0), QStringLiteral("Untitled 1"));
    QVERIFY(!doc->isClean());
    QCOMPARE(form->activeEditor()->SelStart(), 1);

    QProcess unrtf;
    unrtf.start("unrtf", {"--text", env->path(written)});
    QVERIFY(unrtf.waitForFinished(30000));
    // unrtf writes the code page's bytes.
    const QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("<B>Bold {caf\u00e9}</B>")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<P>next\\line")), qPrintable(text));
}

// The three print options should put the title "Untitled 1", "Page 1" and a line number into the
// PDF. The text is pulled out with pdftotext in layout mode, which keeps the number on the same
// line as the code.
void TestFileCommands::printToPdf()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    setConfig("Print", "PrintTitle", "True");
    setConfig("Print", "PrintLineNo", "True");
    setConfig("Print", "PrintPageNo", "True");
    auto form = startForm();
    newDocument(*form, "<P>Printed words</P>");
    const QString pdf = env->path("out.pdf");
    platform::setPrintToPdf(pdf);
    run(*form, Cmd::FilePrint);
    QCOMPARE(env->prompts.messages(), QStringList());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QLatin1String("<P>Printed words</P>")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Untitled 1")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Page 1")), qPrintable(text));
    // Matches a "1" standing alone before the printed line: "(^|\s)1\s+<P>Printed".
    QVERIFY2(QRegularExpression(QStringLiteral("(^|\\s)1\\s+<P>Printed")).match(text).hasMatch(), qPrintable(text));
}

// An empty page gives its message first. A PDF path in a folder that does not exist then makes
// printing fail. The count of 2 shows each message came with a beep.
void TestFileCommands::printMessages()
{
    auto form = startForm();
    form->CreateNewTab(true);
    run(*form, Cmd::FilePrint);
    QCOMPARE(env->prompts.messages(),
             QStringList{"There is no text in the current page, select a page which has some HTML code on."});
    typeInto(*form, "x");
    // A PDF that cannot be written stands for a printer that fails.
    platform::setPrintToPdf(env->path("no/such/folder/out.pdf"));
    run(*form, Cmd::FilePrint);
    QCOMPARE(env->prompts.messages().last(), QStringLiteral("An error occured when trying to print the current page."));
    QCOMPARE(env->prompts.beeps, 2);
}

// Columns give the button clicked, whether a.html is unticked first, whether the form closes, and
// the file contents expected afterwards. Both files were typed into at the start, so "aA" and "bB"
// mean saved and "A" and "B" mean untouched.
void TestFileCommands::exitDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("deselectFirst");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("fileA");
    QTest::addColumn<QByteArray>("fileB");
    QTest::newRow("yes saves all") << "yes" << false << true << QByteArray("aA") << QByteArray("bB");
    QTest::newRow("yes, one left out") << "yes" << true << true << QByteArray("A") << QByteArray("bB");
    QTest::newRow("no") << "no" << false << true << QByteArray("A") << QByteArray("B");
    QTest::newRow("cancel") << "cancel" << false << false << QByteArray("A") << QByteArray("B");
}

// The handler given to whenModal runs on the save dialog that closing the form raises. Every
// changed document is listed and preselected, and the unchanged untitled tab is left out.
void TestFileCommands::exitDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, deselectFirst);
    QFETCH(bool, closed);
    QFETCH(QByteArray, fileA);
    QFETCH(QByteArray, fileB);
    const QString a = env->writeFile("a.html", "A");
    const QString b = env->writeFile("b.html", "B");
    auto form = startForm();
    for (const QString& f : {a, b}) {
        env->prompts.answer(f);
        run(*form, Cmd::FileOpen);
        typeInto(*form, f.endsWith(QLatin1String("a.html")) ? "a" : "b");
    }
    form->CreateNewTab(true); // unchanged: not listed
    QStringList listed;
    whenModal<TSaveFiles>([&](TSaveFiles* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tavrel Edit Pro"));
        for (int i = 0; i < dialog->list()->count(); ++i) {
            listed << dialog->list()->item(i)->text();
            QVERIFY(dialog->list()->item(i)->isSelected());
        }
        if (deselectFirst) // entries run from the last tab to the first: a.html is the second
            dialog->list()->item(1)->setSelected(false);
        (button == "yes" ? dialog->yesButton() : button == "no" ? dialog->noButton() : dialog->cancelButton())->click();
    });
    const bool result = form->close();
    QCOMPARE(listed, (QStringList{b, a}));
    QCOMPARE(result, closed);
    QCOMPARE(readFile(a), fileA);
    QCOMPARE(readFile(b), fileB);
    // Cancel keeps the form and all three tabs, including the unchanged one.
    if (!closed)
        QCOMPARE(form->PageControl1->count(), 3);
}

// Cancelled save dialogs still record the suffix they were given. Before any type is stored it is
// "HTML". After DefaultDoc becomes ".htm" it follows that value without the dot, and the RTF
// export always uses "rtf".
void TestFileCommands::saveDialogAddsTheExtension()
{
    // The dialog adds the type before it asks about replacing a file; the
    // question itself is the platform's (tst_filesystem).
    auto form = startForm();
    newDocument(*form, "text");
    run(*form, Cmd::FileSave); // cancelled
    QCOMPARE(env->prompts.asked.last().suffix, QStringLiteral("HTML"));
    setConfig("FileTypes", "0", "*.htm");
    setConfig("FileTypes", "DefaultDoc", ".htm");
    run(*form, Cmd::FileSaveAs);
    QCOMPARE(env->prompts.asked.last().suffix, QStringLiteral("htm"));
    run(*form, Cmd::FileSaveRTF);
    QCOMPARE(env->prompts.asked.last().suffix, QStringLiteral("rtf"));
}

// Two names that differ only in case are separate files and open in two tabs with no question. The
// already-open question comes only for the same exact name, and Yes returns to tab 0.
void TestFileCommands::namesDifferingInCase()
{
    const QString upper = env->writeFile("site/Page.html", "upper");
    const QString lower = env->writeFile("site/page.html", "lower");
    auto form = startForm();
    for (const QString& f : {upper, lower}) {
        env->prompts.answer(f);
        run(*form, Cmd::FileOpen);
    }
    QCOMPARE(env->prompts.messages(), QStringList()); // never "already open"
    QCOMPARE(form->PageControl1->count(), 2);
    QCOMPARE(form->documentAt(0)->editor()->Lines().text(), QStringLiteral("upper"));
    QCOMPARE(form->documentAt(1)->editor()->Lines().text(), QStringLiteral("lower"));
    // The same name again is the same document.
    env->prompts.answer(upper);
    env->prompts.answer(int(Prompts::Yes));
    run(*form, Cmd::FileOpen);
    QCOMPARE(env->prompts.messages(), QStringList{"This document is already open, revert to currently open document?"});
    QCOMPARE(form->PageControl1->currentIndex(), 0);
}

void TestFileCommands::failedLoadGivesTheNumberBack_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("dropped") << "dropped";
    QTest::newRow("recent file") << "recent file";
}

// After one new tab UntitledCounter is 2. A load that fails by any of the three routes gives one
// report, adds no tab and leaves the counter at 2, so the next new tab is still "Untitled 2".
void TestFileCommands::failedLoadGivesTheNumberBack()
{
    QFETCH(QString, way);
    // Passes every check before loading, then fails to read (Input/output error).
    const QString broken = QStringLiteral("/proc/self/mem");
    auto form = startForm();
    form->CreateNewTab(true);
    QCOMPARE(form->UntitledCounter, 2);
    if (way == "command line")
        guarded(form.get(), [&] { form->openOutsideFile(broken); });
    else if (way == "dropped")
        form->openDroppedFiles({QUrl::fromLocalFile(broken)});
    else
        guarded(form.get(), [&] { RecentFiles::of(*form)->openRecentFile(broken, false); });
    QCOMPARE(reports.size(), 1);
    QCOMPARE(form->PageControl1->count(), 1);
    QCOMPARE(tabText(*form, 0), QStringLiteral("Untitled 1"));
    QCOMPARE(form->UntitledCounter, 2);
    run(*form, Cmd::BtnNew);
    QCOMPARE(tabText(*form, 1), QStringLiteral("Untitled 2"));
}

// Folders stand where the backups would go, so the backup cannot be written. The document is still
// saved, marked clean and reported with one warning, not an error report.
void TestFileCommands::failedBackupLeavesDocumentSaved()
{
    const QString file = env->writeFile("Web/index.html", "old");
    // A folder where the backup copies go: they cannot be written.
    QDir().mkpath(env->path("Web/index.html.bak"));
    QDir().mkpath(env->path("Web/new.html.bak"));
    setConfig("Saving", "Backup", "True");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "new ");
    run(*form, Cmd::FileSave);
    QCOMPARE(readFile(file), QByteArray("new old"));
    QVERIFY(form->activeDocument()->isClean());
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY2(env->prompts.messages().last().startsWith(
                 file + " has been saved, but its backup copy could not be written.\n\nCannot "),
             qPrintable(env->prompts.messages().last()));
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Warning);

    // A first save through Save All takes its name even so, and is not asked about again.
    newDocument(*form, "fresh");
    env->prompts.answer(int(Prompts::Yes));
    env->prompts.answer(env->path("Web/new.html"));
    run(*form, Cmd::BtnSaveAll);
    QCOMPARE(readFile(env->path("Web/new.html")), QByteArray("fresh"));
    QCOMPARE(tabText(*form, 1), env->path("Web/new.html"));
    QVERIFY(form->documentAt(1)->isClean());
    QCOMPARE(env->prompts.messages().size(), 3);
    QVERIFY(env->prompts.messages().last().contains("backup copy could not be written"));
    QCOMPARE(reports, QStringList());
}

// A second hard link shares the file's inode. After the save the inode is unchanged, the link
// count is still 2 and the link shows the new text, so the file was rewritten in place rather than
// replaced.
void TestFileCommands::hardLinksKept()
{
    const QString file = env->writeFile("a.html", "old");
    const QString link = env->path("b.html");
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0);
    const auto before = statOf(file);
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "new ");
    run(*form, Cmd::FileSave);
    QVERIFY(form->activeDocument()->isClean());
    QCOMPARE(readFile(link), QByteArray("new old"));
    QCOMPARE(statOf(file).st_ino, before.st_ino);
    QCOMPARE(statOf(file).st_nlink, nlink_t(2));
}

namespace {

// Another program writes the file: a new size, so the change shows whatever the clock.
void otherProgramWrites(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
}

// Shows the form and waits until it is the active window before the disk checks are run.
void activate(TMainForm& form)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace

// Each row gives whether "+" was typed, the answer to the reload question, the expected editor
// text and the expected clean state. Yes replaces even edited text with "theirs, longer" and
// leaves the document clean. No keeps the text in the editor, "mine" or "+mine", and leaves it
// changed.
void TestFileCommands::changedOnDisk_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clean");
    QTest::newRow("unchanged, reloaded") << false << int(Prompts::Yes) << "theirs, longer" << true;
    QTest::newRow("unchanged, kept") << false << int(Prompts::No) << "mine" << false;
    QTest::newRow("edited, reloaded") << true << int(Prompts::Yes) << "theirs, longer" << true;
    QTest::newRow("edited, kept") << true << int(Prompts::No) << "+mine" << false;
}

// A check before any outside change asks nothing. After another program writes the file there is
// one Yes/No question, whose wording depends on whether the document had edits.
void TestFileCommands::changedOnDisk()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, clean);
    const QString file = env->writeFile("page.html", "mine");
    auto form = startForm();
    activate(*form);
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    if (edited)
        typeInto(*form, "+");
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages(), QStringList()); // nothing changed yet

    otherProgramWrites(file, "theirs, longer");
    env->prompts.answer(answer);
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages(), QStringList{changedOnDiskQuestion(file, edited)});
    QCOMPARE(env->prompts.asked.last().buttons, Prompts::Yes | Prompts::No);
    QCOMPARE(form->activeEditor()->Lines().text(), text);
    QCOMPARE(form->activeDocument()->isClean(), clean);
    QCOMPARE(tabText(*form, 0), file);

    // Answered once: not asked again, and a later save writes without a question.
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(FileCommands::of(*form)->Save());
    QCOMPARE(env->prompts.messages().size(), 1);
    QCOMPARE(readFile(file), text.toUtf8());
    // The program's own save is no change by another program.
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages().size(), 1);
}

// A removed file gives one warning. The text stays, and the document becomes changed, so closing
// it will ask. A second check is silent, and Save writes the file again without asking.
void TestFileCommands::removedFromDisk()
{
    const QString file = env->writeFile("gone.html", "text");
    auto form = startForm();
    activate(*form);
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    QVERIFY(QFile::remove(file));
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages(), QStringList{removedFromDiskMessage(file)});
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Warning);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("text"));
    QVERIFY(!form->activeDocument()->isClean()); // closing it asks
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages().size(), 1);
    // Saving writes it again, without a question.
    run(*form, Cmd::FileSave);
    QCOMPARE(env->prompts.messages().size(), 1);
    QCOMPARE(readFile(file), QByteArray("text"));
    QVERIFY(form->activeDocument()->isClean());
}

// The same file open in two tabs. The first of the two messages is the already-open question
// answered No. A single change-on-disk question covers both tabs, and one Yes reloads both and
// leaves each clean.
void TestFileCommands::oneQuestionPerFile()
{
    const QString file = env->writeFile("page.html", "mine");
    auto form = startForm();
    activate(*form);
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    env->prompts.answer(file);
    env->prompts.answer(int(Prompts::No)); // not "already open": a second tab
    run(*form, Cmd::FileOpen);
    QCOMPARE(form->PageControl1->count(), 2);
    otherProgramWrites(file, "theirs, longer");
    env->prompts.answer(int(Prompts::Yes));
    DiskChanges::of(*form)->check();
    QCOMPARE(env->prompts.messages().size(), 2);
    QCOMPARE(env->prompts.messages().last(), changedOnDiskQuestion(file, false));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(form->documentAt(i)->editor()->Lines().text(), QStringLiteral("theirs, longer"));
        QVERIFY(form->documentAt(i)->isClean());
    }
}

// Saving over a file another program changed asks a warning first. No makes Save return false,
// leaves their text on disk and keeps the document changed.
void TestFileCommands::saveOverChangedFile()
{
    const QString file = env->writeFile("page.html", "mine");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    typeInto(*form, "+");
    otherProgramWrites(file, "theirs, longer");

    // No: their text stays, the document stays changed.
    env->prompts.answer(int(Prompts::No));
    QVERIFY(!FileCommands::of(*form)->Save());
    QCOMPARE(env->prompts.messages(), QStringList{overwriteChangedQuestion(file)});
    QCOMPARE(env->prompts.asked.last().kind, Prompts::Kind::Warning);
    QCOMPARE(readFile(file), QByteArray("theirs, longer"));
    QVERIFY(!form->activeDocument()->isClean());

    // The exit dialog's save stops the exit the same way.
    env->prompts.answer(int(Prompts::No));
    whenModal<TSaveFiles>([](TSaveFiles* dialog) { dialog->yesButton()->click(); });
    QVERIFY(!form->close());
    QCOMPARE(readFile(file), QByteArray("theirs, longer"));

    // Yes: saved over it.
    env->prompts.answer(int(Prompts::Yes));
    QVERIFY(FileCommands::of(*form)->Save());
    QCOMPARE(readFile(file), QByteArray("+mine"));
    QVERIFY(form->activeDocument()->isClean());
}

// Replacing the file by rename gives it a new inode. The question must come from the watcher
// within 10 seconds, without a call to check. The later write shows the watch follows the new file
// rather than the replaced one.
void TestFileCommands::watcherNoticesChanges()
{
    const QString file = env->writeFile("page.html", "mine");
    auto form = startForm();
    activate(*form);
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    // Replaced by renaming another file over it, as most programs save.
    env->writeFile("page.html.new", "theirs, longer");
    QCOMPARE(::rename(QFile::encodeName(env->path("page.html.new")).constData(), QFile::encodeName(file).constData()), 0);
    env->prompts.answer(int(Prompts::Yes));
    QTRY_COMPARE_WITH_TIMEOUT(env->prompts.messages().size(), 1, 10000);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("theirs, longer"));
    // Watched again after the replacement: the next change is noticed too.
    otherProgramWrites(file, "third version");
    env->prompts.answer(int(Prompts::Yes));
    QTRY_COMPARE_WITH_TIMEOUT(env->prompts.messages().size(), 2, 10000);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("third version"));
}

// The document in tab 1 is saved as the file already open in tab 0. The answers are that name and
// then No, so SaveAs returns false, writes nothing and leaves the tab untitled.
void TestFileCommands::saveAsOntoOpenDocument()
{
    const QString file = env->writeFile("page.html", "first");
    auto form = startForm();
    env->prompts.answer(file);
    run(*form, Cmd::FileOpen);
    newDocument(*form, "second");
    const QString question = file
        + "\n\nThis file is open in another tab. Saving replaces it with this document, and that tab will offer "
          "to reload it.\n\nSave anyway?";
    env->prompts.answer(file);
    env->prompts.answer(int(Prompts::No));
    QVERIFY(!FileCommands::of(*form)->SaveAs());
    QCOMPARE(env->prompts.messages(), QStringList{question});
    QCOMPARE(readFile(file), QByteArray("first"));
    QCOMPARE(tabText(*form, 1), QStringLiteral("Untitled 1"));
    // Its own file is no other tab's.
    env->prompts.answer(env->path("own.html"));
    // The first SaveAs gives the document own.html. The second targets its own file, so no
    // question is asked and the count stays at 1.
    QVERIFY(FileCommands::of(*form)->SaveAs());
    env->prompts.answer(env->path("own.html"));
    QVERIFY(FileCommands::of(*form)->SaveAs());
    QCOMPARE(env->prompts.messages().size(), 1);
    // Yes replaces it.
    env->prompts.answer(file);
    env->prompts.answer(int(Prompts::Yes));
    QVERIFY(FileCommands::of(*form)->SaveAs());
    QCOMPARE(readFile(file), QByteArray("second"));
}

void TestFileCommands::nonUtf8FileName_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("dropped") << "dropped";
}

// The file name is built from raw bytes that are not valid UTF-8 and created through POSIX open,
// so no QString conversion touches it. It reaches the form either as a command-line argument
// converted by programArguments or as a dropped URL made from the percent-encoded bytes.
void TestFileCommands::nonUtf8FileName()
{
    QFETCH(QString, way);
    const QByteArray folder = QFile::encodeName(env->root());
    const QByteArray name = folder + "/caf\xe9.html";
    {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // Writes the 6 bytes of "<P>old" through the descriptor.
        QCOMPARE(::write(fd, "<P>old", 6), ssize_t(6));
        ::close(fd);
    }
    auto form = startForm();
    if (way == "command line") {
        char* argv[] = {const_cast<char*>("tavrel"), const_cast<char*>(name.constData())};
        const QStringList arguments = platform::programArguments(2, argv);
        for (const QString& file : commandLineFiles(arguments))
            guarded(form.get(), [&] { form->openOutsideFile(file); });
    } else {
        form->openDroppedFiles({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    }
    QCOMPARE(reports, QStringList());
    QCOMPARE(form->PageControl1->count(), 1);
    // The tab shows the name as a QString, while the file on disk keeps its original bytes.
    QCOMPARE(tabText(*form, 0), env->root() + QStringLiteral("/caf\u00e9.html"));
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("<P>old"));
    typeInto(*form, "new");
    run(*form, Cmd::FileSave);
    QVERIFY(form->activeDocument()->isClean());
    QFile saved;
    // The file is opened by the raw byte name and read through the descriptor, so the check reads
    // the exact file the save wrote to.
    const int fd = ::open(name.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(saved.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(saved.readAll(), QByteArray("new<P>old"));
    // Written to that file, not to a UTF-8 name that merely looks the same.
    QVERIFY(!QFile::exists(env->root() + QStringLiteral("/caf\u00e9.html")));
}

// Creates the application object and runs every private slot above, with each data function's
// rows.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
