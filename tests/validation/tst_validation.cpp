// Validating the active document, the results window and the summary.
#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "validation/FindingsModel.h"
#include "validation/THTMLValResultsWindow.h"
#include "validation/THTMLValSummary.h"
#include "validation/ValidatorCommands.h"
#include "validation/ValidatorRegistration.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <QElapsedTimer>

#include <fcntl.h>
#include <unistd.h>

using platform::Prompts;
using platform::Registry;
using platform::RegistryRoot;
using validation::Finding;

// Makes a file from the raw bytes of its name, with no QString decoding in between, so a test can
// create names that are not valid UTF-8. Returns true only when every byte was written and close
// succeeded.
static bool writeBytesNamed(const QByteArray& name, const QByteArray& content)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A single write call: a short write counts as failure.
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

static bool existsByBytes(const QByteArray& name)
{
    // Checks existence by the raw bytes of the name, for the same reason as above.
    return ::access(name.constData(), F_OK) == 0;
}

class TestValidation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void validateRefuses_data();
    void validateRefuses();
    void validatesAPageWithAFault();
    void validatesAnUntitledDocumentFromATemporaryCopy();
    void aNameThatIsNotUtf8IsCheckedByItsBytes();
    void whatIsCheckedFollowsTheDocument_data();
    void whatIsCheckedFollowsTheDocument();
    void aDocumentNamedValIsNeverItsOwnResults();
    void missingResultsFileIsReported();
    void staleValidatorFallsBackToTheBundledOne();
    void goingToAFindingLandsOnIt_data();
    void goingToAFindingLandsOnIt();
    void cancelEndsAHungValidator();
    void dropDownFollowsTheVersion();
    void doubleClickGoesToTheFinding_data();
    void doubleClickGoesToTheFinding();
    void showingTheWindowAgainEmptiesIt();
    void longMessagesAreShownCut();
    void kindIconsStandApart();
    void summaryShowsTheFigures();
    void summaryOkDeletesOnlyWhatARunWrote();
    void reportSummary_data();
    void reportSummary();

private:
    // Both are created anew in init and destroyed in cleanup, so every test starts with an empty
    // registry, a fresh folder and a fresh main window.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TMainForm> form;

    DocumentTab* openPage(const QString& name, const QByteArray& content);
    QString writeScript(const QString& name, const QByteArray& body);
    static void setVersion(const QString& version);
    static void setCommand(const QString& command);
    QList<Finding> listed() const;
    // A validator that records its arguments and the checked file's text in
    // seen.txt and reports one finding.
    QString recordingValidator();
    void validate();
};

// The expected prompt texts, compared verbatim with what the program shows.
static const QString NoDocument = QStringLiteral("Open a document or insert some HTML before validating document!");
static const QString NoKey = QStringLiteral(
    "Error locating CSE HTML Validator registry key - You could be using a version not recognised by Tavrel Edit.");
static const QString NoResults = QStringLiteral("Error locating validation file, can't display results!");
static const QString NoLine = QStringLiteral("There must be a line number available, before you can go to that line.");
static const QString CheckFirst = QStringLiteral("Please check the document for errors first!");
static const QString SummaryError = QStringLiteral("There was an error reporting the HTML Validator summary results");
// %1 is the registered path that cannot be found and %2 is the bundled validator's path.
static const QString Fallback = QStringLiteral(
    "The HTML validator registered as \"%1\" cannot be found. The validator that comes with Tavrel Edit (%2) is "
    "used and registered in its place.");
static const QString WizardQuestion =
    QStringLiteral("Batch Validation Wizard has been detected, use this program to display document properties?");

void TestValidation::initTestCase()
{
    // Only the validation extension is installed, so the form gets its validator commands and
    // menu.
    clearExtensions();
    addExtension(&installValidation);
}

void TestValidation::init()
{
    env = std::make_unique<TestEnvironment>();
    // Marked before the form is created, so its first activation opens no version-history tab that
    // would become the active document.
    env->markReturningUser();
    form = std::make_unique<TMainForm>(QStringList());
    form->show();
}

void TestValidation::cleanup()
{
    // The form goes before the environment, while the scripted prompts and the registry folder it
    // may still use exist.
    form.reset();
    env.reset();
}

DocumentTab* TestValidation::openPage(const QString& name, const QByteArray& content)
{
    // Writes the file below the test folder and then opens it in a tab of the form.
    return openIntoTab(*form, env->writeFile(name, content), true);
}

QString TestValidation::writeScript(const QString& name, const QByteArray& body)
{
    // A shell line is put in front of the body, and the owner gets execute rights so the validator
    // command can run the file.
    const QString path = env->writeFile(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

void TestValidation::setVersion(const QString& version)
{
    // The version lives under the current user's validator key, while the command path lives under
    // the local machine's app-path key.
    Registry::instance().writeValue(RegistryRoot::CurrentUser, validation::ValidatorKey, QStringLiteral("Version"),
                                    version);
}

void TestValidation::setCommand(const QString& command)
{
    Registry::instance().writeValue(RegistryRoot::LocalMachine, validation::ValidatorAppPathKey,
                                    QStringLiteral("Path"), command);
}

QList<Finding> TestValidation::listed() const
{
    // With no results window yet there is nothing listed, which reads as an empty list.
    THTMLValResultsWindow* window = resultsWindow(*form);
    return window ? window->findings() : QList<Finding>();
}

QString TestValidation::recordingValidator()
{
    const QString seen = env->path(QStringLiteral("seen.txt"));
    // The script writes its two arguments and then the checked file's text to seen.txt. It then
    // writes one warning and four errors to the results file named from its second argument with
    // the last extension replaced by ".val".
    setCommand(writeScript(QStringLiteral("validator.sh"),
                           "{ printf '%s\\n' \"$1\" \"$2\"; cat \"$2\"; } > '" + seen.toUtf8() + "'\n"
                           "printf 'NUMBEROFERRORS=4\\nLINENUMBER=2\\nCHARLOCATION=3\\nMESSAGETYPE=WARNING\\n"
                           "MESSAGE=look here\\n' > \"${2%.*}.val\"\n"));
    return seen;
}

void TestValidation::validate()
{
    // The checks that follow run right after this call, so validation must finish before the
    // trigger returns.
    form->commands().action(Cmd::BtnValidate)->trigger();
}

// --- Validate ---------------------------------------------------------------

void TestValidation::validateRefuses_data()
{
    // The "-" sentinels pick the no-document and no-key cases without extra columns.
    QTest::addColumn<QByteArray>("page"); // "-" opens no document
    QTest::addColumn<QString>("version"); // "-" removes the validator key
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    const QString install = QStringLiteral(
        "Cannot find a valid version on your system, please install CSE 3310 HTML Validator Version 2.00A or above\r\n"
        "You can obtain a version from their web site at: https://www.html-tidy.org/");
    const int info = int(Prompts::Kind::Information), error = int(Prompts::Kind::Error);
    // With no document or with an empty one, the same information prompt appears.
    QTest::newRow("no document") << QByteArray("-") << "2.00A" << info << NoDocument;
    QTest::newRow("empty document") << QByteArray() << "2.00A" << info << NoDocument;
    QTest::newRow("no validator key") << QByteArray("<p>x</p>") << "-" << error << NoKey;
    QTest::newRow("version 1") << QByteArray("<p>x</p>") << "1.99" << info << install;
    // "10.0" is refused like "1.99", so only the first digit counts toward the version.
    QTest::newRow("version 10 counts as 1") << QByteArray("<p>x</p>") << "10.0" << info << install;
    // A version without a leading digit is refused as too old.
    QTest::newRow("version without a digit") << QByteArray("<p>x</p>") << "v5" << info << install;
}

void TestValidation::validateRefuses()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, version);
    QFETCH(int, kind);
    QFETCH(QString, text);

    if (page != "-")
        openPage(QStringLiteral("page.htm"), page);
    if (version == QStringLiteral("-"))
        Registry::instance().deleteKey(RegistryRoot::CurrentUser, validation::ValidatorKey);
    else
        setVersion(version);

    form->commands().action(Cmd::BtnValidate)->trigger();

    // Exactly one prompt, with no results window and no results file, shows the run stopped before
    // the validator.
    QCOMPARE(env->prompts.asked.size(), 1);
    QCOMPARE(int(env->prompts.asked.first().kind), kind);
    QCOMPARE(env->prompts.asked.first().text, text);
    QVERIFY(!resultsWindow(*form));
    QVERIFY(!QFile::exists(env->path(QStringLiteral("page.val"))));
}

void TestValidation::validatesAPageWithAFault()
{
    // The bundled validator beside the program was registered at start-up.
    QCOMPARE(validation::readValidatorCommand(), platform::paths::programFolder() + QStringLiteral("/htmlval"));
    openPage(QStringLiteral("site/page.htm"), "<!DOCTYPE html>\n"
                                              "<html><head><title>T</title></head>\n"
                                              "<body>\n"
                                              "<p>one <blink>two</blink></p>\n"
                                              "</body></html>\n");

    form->commands().action(Cmd::BtnValidate)->trigger();

    QCOMPARE(env->prompts.messages(), QStringList());
    const QList<Finding> findings = listed();
    QVERIFY2(!findings.isEmpty(), "the fault is listed");
    const auto blink = std::find_if(findings.begin(), findings.end(),
                                    [](const Finding& f) { return f.message.contains(QStringLiteral("blink")); });
    QVERIFY(blink != findings.end());
    QCOMPARE(blink->position, QStringLiteral("4:8"));
    QCOMPARE(blink->kind, int(validation::FindingWarning));
    QVERIFY(resultsWindow(*form)->isVisible());
    // For a saved file the results are written beside the page, with ".val" in place of ".htm".
    QVERIFY(QFile::exists(env->path(QStringLiteral("site/page.val"))));
}

void TestValidation::validatesAnUntitledDocumentFromATemporaryCopy()
{
    // A validator that records which file it was given and reports one finding.
    const QString seen = env->path(QStringLiteral("seen.txt"));
    setCommand(writeScript(QStringLiteral("validator.sh"),
                           "printf '%s\\n' \"$1\" \"$2\" > '" + seen.toUtf8() + "'\n"
                           "printf 'LINENUMBER=2\\nCHARLOCATION=3\\nMESSAGETYPE=WARNING\\nMESSAGE=look here\\n' "
                           "> \"${2%.*}.val\"\n"));
    // A new, untitled tab with no file behind it.
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText(QStringLiteral("<p>\n<b>x</b>"));

    form->commands().action(Cmd::BtnValidate)->trigger();

    QCOMPARE(env->prompts.messages(), QStringList());
    // Kind 1 is the warning that the script reported.
    QCOMPARE(listed(), QList<Finding>({{QStringLiteral("2:3"), 1, QStringLiteral("look here")}}));
    const QStringList arguments = QString::fromUtf8(readFile(seen)).split(QLatin1Char('\n'));
    // The first argument is compared verbatim as the validator's expected switch.
    QCOMPARE(arguments.at(0), QStringLiteral("-e,TMainForm,43"));
    // An untitled document is checked through a copy named TempView.htm outside the test's folder,
    // and no copy is left in the working folder.
    QVERIFY(arguments.at(1).endsWith(QStringLiteral("/TempView.htm")));
    QVERIFY2(!arguments.at(1).startsWith(env->root()), "not in the working folder");
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("TempView.htm"))));
    const QString folder = QFileInfo(arguments.at(1)).absolutePath();
    // The copy's folder must give no read or write access to others and no read access to the
    // group.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFileDevice::Permissions());

    // The copy stays for the summary until the next run, which makes its own.
    QVERIFY(QFile::exists(arguments.at(1)));
    // A second run removes the first run's folder. Destroying the form then removes the last one,
    // whose path is read back from seen.txt.
    validate();
    QVERIFY2(!QFile::exists(folder), "the last run's copy goes with the next run");
    form.reset();
    const QString last = QString::fromUtf8(readFile(seen)).split(QLatin1Char('\n')).at(1);
    QVERIFY2(!QFile::exists(QFileInfo(last).absolutePath()), "and the last one with the window");
}

void TestValidation::aNameThatIsNotUtf8IsCheckedByItsBytes()
{
    // "caf\xe9.htm" shows as "caf\u00e9.htm", the name of another file here:
    // the bundled validator checks the document's own file and writes its
    // results beside it, by the bytes of its name.
    const QByteArray root = env->root().toUtf8();
    // Both files are written, so looking the document up by its shown name would check the wrong
    // one and write caf\xc3\xa9.val.
    const QByteArray page = root + "/caf\xe9.htm";
    QVERIFY(writeBytesNamed(page, "<!DOCTYPE html>\n<html><head><title>T</title></head>\n<body>\n"
                                  "<p>one <blink>two</blink></p>\n</body></html>\n"));
    QVERIFY(writeBytesNamed(root + "/caf\xc3\xa9.htm", "<!DOCTYPE html>\n<html><head><title>T</title></head>\n"
                                                       "<body><p>the other file</p></body></html>\n"));
    // decodeFileName gives the QString the editor holds for these bytes.
    openIntoTab(*form, platform::decodeFileName(page), true);

    validate();

    QCOMPARE(env->prompts.messages(), QStringList());
    const QList<Finding> findings = listed();
    QVERIFY2(std::any_of(findings.begin(), findings.end(),
                         [](const Finding& f) { return f.message.contains(QStringLiteral("blink")); }),
             "the document's own file was checked");
    QVERIFY(existsByBytes(root + "/caf\xe9.val"));
    QVERIFY(!existsByBytes(root + "/caf\xc3\xa9.val"));

    // The summary reads those results, and its OK removes them.
    QString errors;
    // ReportSummary blocks in the modal summary, so a 20 ms timer finds the dialog, reads figure
    // 10 (the error count) and presses OK.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* summary = qobject_cast<THTMLValSummary*>(QApplication::activeModalWidget())) {
            errors = summary->Values.at(10)->text();
            summary->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        }
    });
    watcher.start(20);
    ReportSummary(*form);
    QCOMPARE(env->prompts.messages(), QStringList());
    QVERIFY2(!errors.isEmpty(), "the summary was shown");
    // OK removes the results written by this run and leaves the page itself.
    QVERIFY(!existsByBytes(root + "/caf\xe9.val"));
    QVERIFY(existsByBytes(page));
}

void TestValidation::whatIsCheckedFollowsTheDocument_data()
{
    QTest::addColumn<QString>("name");      // the document's file below the test folder
    QTest::addColumn<bool>("edited");       // changed since it was loaded
    QTest::addColumn<bool>("onDisk");       // its file still exists
    QTest::addColumn<bool>("fromItsFile");  // the validator is given the file itself

    // A folder name that looks like a new document's name must not make a saved page count as
    // untitled.
    QTest::newRow("saved") << "site/page.htm" << false << true << true;
    QTest::newRow("folder named like a new document") << "Untitled Folder/page.htm" << false << true << true;
    QTest::newRow("unsaved changes") << "site/page.htm" << true << true << false;
    QTest::newRow("file deleted meanwhile") << "site/page.htm" << false << false << false;
}

void TestValidation::whatIsCheckedFollowsTheDocument()
{
    QFETCH(QString, name);
    QFETCH(bool, edited);
    QFETCH(bool, onDisk);
    QFETCH(bool, fromItsFile);

    const QString seen = recordingValidator();
    DocumentTab* doc = openPage(name, "<p>on disk</p>");
    const QString file = env->path(name);
    if (edited)
        form->activeEditor()->Lines().setText(QStringLiteral("<p>what the user sees</p>"));
    if (!onDisk)
        QVERIFY(QFile::remove(file));
    QCOMPARE(doc->isClean(), !edited);

    validate();

    QCOMPARE(env->prompts.messages(), QStringList());
    const QStringList ran = QString::fromUtf8(readFile(seen)).split(QLatin1Char('\n'));
    // Three lines: the two arguments and the one-line text, written without a final newline.
    QCOMPARE(ran.size(), 3);
    QCOMPARE(listed(), QList<Finding>({{QStringLiteral("2:3"), 1, QStringLiteral("look here")}}));
    const QString results = validation::resultsFilePath(file);
    if (fromItsFile) {
        // A clean document with its file on disk is checked from that file itself.
        QCOMPARE(ran.at(1), file);
        QCOMPARE(ran.at(2), QStringLiteral("<p>on disk</p>"));
        QVERIFY(QFile::exists(results));
    } else {
        QVERIFY(ran.at(1).endsWith(QStringLiteral("/TempView.htm")));
        QVERIFY(!ran.at(1).startsWith(env->root()));
        QCOMPARE(ran.at(2), form->activeEditor()->Lines().text());
        // When a copy is checked, nothing is written beside the document, and a deleted file stays
        // deleted.
        QVERIFY2(!QFile::exists(results), "nothing is written beside the document");
        QCOMPARE(QFile::exists(file), onDisk);
    }

    // The summary shows the figures of the run, wherever its results went.
    QString errors;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* summary = qobject_cast<THTMLValSummary*>(QApplication::activeModalWidget())) {
            errors = summary->Values.at(10)->text();
            summary->reject();
        }
    });
    watcher.start(20);
    ReportSummary(*form);
    QCOMPARE(env->prompts.messages(), QStringList());
    // "4" is the NUMBEROFERRORS figure that the recording validator wrote.
    QCOMPARE(errors, QStringLiteral("4"));
}

void TestValidation::aDocumentNamedValIsNeverItsOwnResults()
{
    const QString seen = recordingValidator();
    // The notes look like a results file, holding both a record and a summary figure.
    const QByteArray notes = "Things to do\nLINENUMBER=1\nMESSAGE=not a finding\nNUMBEROFERRORS=2\n";
    const QString own = QStringLiteral(
        "%1 cannot be validated: the validator writes its results to the document's name with \".val\", which is "
        "this document itself. Save it under a name not ending in \".val\" first.");

    // Another page validated first, so there are findings and a summary to ask for.
    openPage(QStringLiteral("page.htm"), "<p>x</p>");
    // A run on another page first, so a summary request has findings to go by.
    validate();
    QCOMPARE(listed().size(), 1);
    // Removing seen.txt lets the checks below tell whether the validator ran again.
    QVERIFY(QFile::remove(seen));

    for (const bool edited : {false, true}) {
        env->prompts.asked.clear();
        // Rewritten on each pass, so both passes start from the same file.
        const QString file = env->writeFile(QStringLiteral("notes.val"), notes);
        DocumentTab* doc = openPage(QStringLiteral("notes.val"), notes);
        if (edited)
            doc->editor()->Lines().add(QStringLiteral("more"));
        const QString text = doc->editor()->Lines().text();

        validate();
        // The refusal names the document's own path and is an error.
        QCOMPARE(env->prompts.messages(), QStringList({own.arg(file)}));
        QCOMPARE(int(env->prompts.asked.first().kind), int(Prompts::Kind::Error));
        QVERIFY2(!QFile::exists(seen), "no validator run");
        QCOMPARE(readFile(file), notes);
        QCOMPARE(doc->editor()->Lines().text(), text);

        // Its summary is no summary of it, and nothing deletes it.
        env->prompts.asked.clear();
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (auto* summary = qobject_cast<THTMLValSummary*>(QApplication::activeModalWidget()))
                summary->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        watcher.start(20);
        ReportSummary(*form);
        // The summary is refused, and the file that looks like results is not deleted.
        QCOMPARE(env->prompts.messages(), QStringList({SummaryError}));
        QCOMPARE(readFile(file), notes);
        // Marked clean, so closing the edited tab asks no question.
        doc->setClean(true);
        form->CloseTab(form->PageControl1->indexOf(doc));
        env->prompts.asked.clear();
    }

    // Checking such a file straight away is refused the same way.
    const QString file = env->writeFile(QStringLiteral("other.val"), notes);
    // Calling CheckHTML directly on such a file returns false and shows the same refusal.
    QVERIFY(!CheckHTML(*form, file));
    QCOMPARE(env->prompts.messages(), QStringList({own.arg(file)}));
    QCOMPARE(readFile(file), notes);
}

void TestValidation::missingResultsFileIsReported()
{
    // An earlier run's results (or a user's file of the name) beside the page
    // must not pass for this run's, and are not the editor's to delete.
    const QByteArray old = "LINENUMBER=1\nMESSAGE=old\n";
    // A results file from before the run, whose content must neither be listed nor deleted.
    const QString results = env->writeFile(QStringLiteral("page.val"), old);
    // A validator that succeeds but writes nothing.
    setCommand(writeScript(QStringLiteral("silent.sh"), "exit 0\n"));
    openPage(QStringLiteral("page.htm"), "<p>x</p>");

    validate();
    QCOMPARE(env->prompts.messages(), QStringList({NoResults}));
    QVERIFY(listed().isEmpty());
    QCOMPARE(readFile(results), old);

    // A validator that writes the same bytes again has written them.
    env->prompts.asked.clear();
    // Content equal to the stale file still counts as this run's output once the validator writes
    // it.
    setCommand(writeScript(QStringLiteral("same.sh"), "printf 'LINENUMBER=1\\nMESSAGE=old\\n' > \"${2%.*}.val\"\n"));
    validate();
    QCOMPARE(env->prompts.messages(), QStringList());
    QCOMPARE(listed(), QList<Finding>({{QStringLiteral("1"), 0, QStringLiteral("old")}}));

    // Nothing that can be run, not even the bundled validator.
    env->prompts.asked.clear();
    const QString bundled = platform::paths::programFolder() + QStringLiteral("/htmlval");
    // The registered command is a text file, and the bundled validator is moved away so it cannot
    // stand in either.
    setCommand(env->path(QStringLiteral("not-a-program.txt")));
    env->writeFile(QStringLiteral("not-a-program.txt"), "text");
    QVERIFY(QFile::exists(bundled));
    const QString moved = bundled + QStringLiteral(".moved");
    QVERIFY(QFile::rename(bundled, moved));
    validate();
    // Moved back before the compare, so a failing check does not leave the bundle missing for
    // later tests.
    QVERIFY(QFile::rename(moved, bundled));
    QCOMPARE(env->prompts.messages(), QStringList({NoResults}));
}

void TestValidation::staleValidatorFallsBackToTheBundledOne()
{
    const QString bundled = platform::paths::programFolder() + QStringLiteral("/htmlval");
    const QString gone = env->path(QStringLiteral("old install/htmlval"));
    // The registered path points at a folder that does not exist.
    setCommand(gone);
    openPage(QStringLiteral("page.htm"), "<p>one <blink>two</blink></p>\n");

    validate();
    // One information prompt, naming both the missing path and the bundled one.
    QCOMPARE(env->prompts.messages(), QStringList({Fallback.arg(gone, bundled)}));
    QCOMPARE(int(env->prompts.asked.first().kind), int(Prompts::Kind::Information));
    QVERIFY(!listed().isEmpty());
    // The bundled validator is now the registered command.
    QCOMPARE(validation::readValidatorCommand(), bundled);

    // Said once: the next run uses the registered bundled validator quietly.
    env->prompts.asked.clear();
    validate();
    QCOMPARE(env->prompts.messages(), QStringList());
    QVERIFY(!listed().isEmpty());

    // Nothing registered at all: the bundled one, registered without a word.
    Registry::instance().deleteKey(RegistryRoot::LocalMachine, validation::ValidatorAppPathKey);
    validate();
    QCOMPARE(env->prompts.messages(), QStringList());
    QVERIFY(!listed().isEmpty());
    QCOMPARE(validation::readValidatorCommand(), bundled);
}

void TestValidation::goingToAFindingLandsOnIt_data()
{
    QTest::addColumn<QByteArray>("page"); // holds one unknown tag, <bar>

    QTest::newRow("plain") << QByteArray("<p>abc <bar></bar></p>\n");
    // These rows make character counts differ by encoding, surrogate pairs and line-end style, and
    // the caret must still land on "<bar>" in each.
    QTest::newRow("characters outside the BMP")
        << QByteArray("<p>\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80 <bar></bar></p>\n");
    QTest::newRow("lone CR line ends") << QByteArray("<p>one</p>\r<p>two</p>\r<p>x\ty <bar></bar></p>\r");
    QTest::newRow("CR LF line ends") << QByteArray("<p>one</p>\r\n<p>\xC3\xA9t\xC3\xA9 <bar></bar></p>\r\n");
    QTest::newRow("mixed line ends, emoji on a later line")
        << QByteArray("<p>a</p>\r\n<p>b</p>\r<p>c</p>\n<p>\xF0\x9F\x98\x80 <bar></bar></p>\n");
}

void TestValidation::goingToAFindingLandsOnIt()
{
    QFETCH(QByteArray, page);
    openPage(QStringLiteral("page.htm"),
             "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n" + page + "</body></html>\n");
    validate();
    QCOMPARE(env->prompts.messages(), QStringList());

    const QList<Finding> findings = listed();
    const auto bar = std::find_if(findings.begin(), findings.end(),
                                  [](const Finding& f) { return f.message.contains(QStringLiteral("<bar>")); });
    QVERIFY2(bar != findings.end(), "the unknown tag is listed");

    THTMLValResultsWindow* window = resultsWindow(*form);
    // The finding's index in listed() is used as the model row, so the list keeps the findings'
    // order.
    const QModelIndex row = window->ListView1->model()->index(int(bar - findings.begin()), 0);
    window->ListView1->setCurrentIndex(row);
    window->ListView1DblClick();

    platform::TSyntaxMemo* memo = form->activeEditor();
    const QString text = memo->Lines().text();
    // SelStart is an offset into Lines().text(), so the five characters there must be the tag.
    QCOMPARE(text.mid(memo->SelStart(), 5), QStringLiteral("<bar>"));
}

void TestValidation::cancelEndsAHungValidator()
{
    // Writes its results at once, then hangs: a cancelled run shows nothing.
    setCommand(writeScript(QStringLiteral("hung.sh"),
                           "printf 'LINENUMBER=1\\nMESSAGE=too late\\n' > \"${2%.*}.val\"\nexec sleep 120\n"));
    openPage(QStringLiteral("page.htm"), "<p>x</p>");

    bool dialogSeen = false;
    QString title;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        // Polls for the visible modal progress dialog named ProgramRunDialog.
        auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("ProgramRunDialog") || !box->isVisible())
            return;
        title = box->windowTitle();
        // Wait until the results are there, so only the cancel keeps them out.
        if (!QFile::exists(env->path(QStringLiteral("page.val"))))
            return;
        dialogSeen = true;
        // Stopped before the click, so the handler does not run again while the dialog closes.
        watcher.stop();
        const auto buttons = box->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        // The first push button of the progress dialog is its cancel button.
        buttons.first()->click();
    });
    watcher.start(20);

    QElapsedTimer clock;
    clock.start();
    form->commands().action(Cmd::BtnValidate)->trigger();

    QVERIFY(dialogSeen);
    QCOMPARE(title, QStringLiteral("HTML Validator"));
    // Well under the script's 120 s sleep, so the run ended at the cancel.
    QVERIFY(clock.elapsed() < 60000);
    QCOMPARE(env->prompts.messages(), QStringList());
    // The results window is opened even though the cancelled run lists nothing.
    QVERIFY(resultsWindow(*form));
    QVERIFY(listed().isEmpty());
}

void TestValidation::dropDownFollowsTheVersion()
{
    QMenu* menu = form->commands().action(Cmd::BtnValidate)->menu();
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(0)->text(), QStringLiteral("&Validate current document"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("Configure &Program Options"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("Configure HTML Validator's HTML Configuration"));
    QCOMPARE(items.at(3)->text(), QStringLiteral("HTML Validator Web Site"));

    // With no validator key the first three items are disabled, while the web site stays
    // available.
    Registry::instance().deleteKey(RegistryRoot::CurrentUser, validation::ValidatorKey);
    // The items' enabled states are refreshed when the menu is about to show, so the signal is
    // emitted by hand.
    emit menu->aboutToShow();
    QCOMPARE(QList<bool>({items[0]->isEnabled(), items[1]->isEnabled(), items[2]->isEnabled(), items[3]->isEnabled()}),
             QList<bool>({false, false, false, true}));

    setVersion(QStringLiteral("1.0"));
    emit menu->aboutToShow();
    QVERIFY(items[0]->isEnabled() && items[1]->isEnabled() && items[2]->isEnabled());

    // The option screens get their switch.
    const QString seen = env->path(QStringLiteral("seen.txt"));
    // The script appends its arguments with no separator, so two runs with "-1" and "-2" read back
    // as "-1-2".
    setCommand(writeScript(QStringLiteral("validator.sh"), "printf '%s' \"$*\" >> '" + seen.toUtf8() + "'\n"));
    items[1]->trigger();
    items[2]->trigger();
    QCOMPARE(readFile(seen), QByteArray("-1-2"));
    QCOMPARE(env->prompts.messages(), QStringList());
}

// --- Results window ----------------------------------------------------------

void TestValidation::doubleClickGoesToTheFinding_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("caret"); // -1: a warning and no move

    // Lines: "ab\n" (0-2), "<p>hello</p>\n" (3-15), "xyz" (16-18)
    QTest::newRow("line and column") << "2:5" << 7;
    QTest::newRow("line alone is its start") << "3" << 16;
    QTest::newRow("column past the line's end") << "1:40" << 2;
    // A line past the end goes to the last line, so column 2 there is 16 + 1 = 17.
    QTest::newRow("line past the end") << "9:2" << 17;
    QTest::newRow("no position") << "" << -1;
    QTest::newRow("not a number") << "x:y" << -1;
}

void TestValidation::doubleClickGoesToTheFinding()
{
    QFETCH(QString, position);
    QFETCH(int, caret);

    openPage(QStringLiteral("page.htm"), "ab\n<p>hello</p>\nxyz");
    platform::TSyntaxMemo* memo = form->activeEditor();
    // The caret is set to 1 first, so the no-move cases can show it stayed.
    memo->SetSelection(1, 1);
    THTMLValResultsWindow& window = ShowResultsWindow(*form);
    // The finding under test sits in row 1, after a decoy in row 0.
    window.setFindings({{QStringLiteral("1:1"), 0, QStringLiteral("first")}, {position, 1, QStringLiteral("this one")}});

    QTreeView* list = window.ListView1;
    QTRY_VERIFY(list->isVisible());
    const QModelIndex row = list->model()->index(1, 1);
    list->setCurrentIndex(row);
    QVERIFY(list->selectionModel()->isRowSelected(1));
    // The signal is emitted directly, as the view would on a real double click.
    emit list->doubleClicked(row);

    if (caret < 0) {
        QCOMPARE(env->prompts.messages(), QStringList({NoLine}));
        QCOMPARE(int(env->prompts.asked.first().kind), int(Prompts::Kind::Warning));
        QCOMPARE(memo->SelStart(), 1);
    } else {
        QCOMPARE(env->prompts.messages(), QStringList());
        QCOMPARE(memo->SelStart(), caret);
        QCOMPARE(memo->SelLength(), 0);
    }
}

void TestValidation::showingTheWindowAgainEmptiesIt()
{
    THTMLValResultsWindow& window = ShowResultsWindow(*form);
    window.setFindings({{QStringLiteral("1"), 0, QStringLiteral("a")}});
    // Hidden with a finding still listed, so showing the window again must empty it.
    window.hide();
    form->commands().action(Cmd::ViewValidatorResults)->trigger();
    // The View command reuses the same docked window, at the bottom.
    QCOMPARE(resultsWindow(*form), &window);
    QVERIFY(window.isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("HTML Validator Results Window"));
    QCOMPARE(form->dockWidgetArea(&window), Qt::BottomDockWidgetArea);
}

void TestValidation::longMessagesAreShownCut()
{
    // The reader keeps a bounded message; the list shows less of it still.
    const QString message = QString(validation::kMaxValueLength - 1, QLatin1Char('m')) + QStringLiteral("<end>");
    THTMLValResultsWindow& window = ShowResultsWindow(*form);
    window.setFindings({{QStringLiteral("3:4"), 0, message}, {QStringLiteral("5"), 1, QStringLiteral("short & <b>")}});
    const QAbstractItemModel* model = window.ListView1->model();

    const QString shown = model->index(0, 1).data(Qt::DisplayRole).toString();
    QVERIFY(shown.size() < 1000);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The shown text is the start of the message plus the ellipsis, under 1000 characters.
    QVERIFY(message.startsWith(shown.chopped(1)));
    const QString tip = model->index(0, 1).data(Qt::ToolTipRole).toString();
    QVERIFY(Qt::mightBeRichText(tip));
    // The tooltip is rich text with the full message, its angle brackets escaped.
    QVERIFY(tip.contains(QStringLiteral("&lt;end&gt;")));
    // The column is sized to the shown text, not to the full message.
    QVERIFY2(window.ListView1->columnWidth(1) < 20000, "the column is sized to what is shown");

    // A short message is shown whole, without a tooltip.
    QCOMPARE(model->index(1, 1).data(Qt::DisplayRole).toString(), QStringLiteral("short & <b>"));
    QVERIFY(model->index(1, 1).data(Qt::ToolTipRole).isNull());
    QCOMPARE(window.findings().first().message, message);
}

void TestValidation::kindIconsStandApart()
{
    // At list size the three kinds differ in colour, not just in a detail.
    QList<QColor> means;
    for (int kind : {0, 1, 2}) {
        const QIcon icon = FindingsModel::kindIcon(kind);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(kind)));
        const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 16));
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Colours are weighted by alpha, so transparent pixels add nothing to the mean.
                r += c.redF() * c.alphaF();
                g += c.greenF() * c.alphaF();
                b += c.blueF() * c.alphaF();
                weight += c.alphaF();
            }
        // The total alpha must exceed that of 40 fully opaque pixels out of 256.
        QVERIFY2(weight > 40, "the picture fills a good part of its square");
        means << QColor::fromRgbF(float(r / weight), float(g / weight), float(b / weight));
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const double distance = std::hypot(means[a].redF() - means[b].redF(), means[a].greenF() - means[b].greenF(),
                                               means[a].blueF() - means[b].blueF());
            // Distance in RGB on 0..1 per channel, where the largest possible value is about 1.73.
            QVERIFY2(distance > 0.3, qPrintable(QStringLiteral("kinds %1 and %2").arg(a).arg(b)));
        }
    // The list uses them.
    THTMLValResultsWindow& window = ShowResultsWindow(*form);
    window.setFindings({{QStringLiteral("1"), 1, QStringLiteral("w")}});
    const QIcon shown = qvariant_cast<QIcon>(window.ListView1->model()->index(0, 0).data(Qt::DecorationRole));
    // The list's icon for kind 1 must match kindIcon(1) pixel for pixel.
    QCOMPARE(shown.pixmap(16, 16).toImage(), FindingsModel::kindIcon(1).pixmap(16, 16).toImage());
}

// --- Summary -----------------------------------------------------------------

void TestValidation::summaryShowsTheFigures()
{
    // The record lines are ignored, "validator" counts in any case, PERCENTCLOSED comes before the
    // tag figures, and NUMBEROFERRORS appears twice, so the later 7 is the one shown.
    const QString file = env->writeFile(QStringLiteral("page.val"),
                                        "LINENUMBER=3\r\nMESSAGE=not a figure\r\n"
                                        "validator=HTML Validator 2.0.0\r\n"
                                        "REGISTRATIONNAME=Ada\r\n"
                                        "LINESCHECKED=40\r\n"
                                        "LINESINFILE=41\r\n"
                                        "PERCENTLINESCHECKED=97\r\n"
                                        "LINESIGNORED=1\r\n"
                                        "NUMBEROFENTITIES=2\r\n"
                                        "PERCENTCLOSED=80\r\n"
                                        "NUMBEROFTAGNAMES=10\r\n"
                                        "NUMBEROFCLOSINGTAGS=8\r\n"
                                        "NUMBEROFHTMLCOMMENTS=4\r\n"
                                        "NUMBEROFVALIDATORCOMMENTS=5\r\n"
                                        "NUMBEROFMESSAGES=6\r\n"
                                        "NUMBEROFERRORS=3\r\n"
                                        "NUMBEROFWARNINGS=2\r\n"
                                        "NUMBEROFERRORS=7\r\n");
    THTMLValSummary summary(file);
    QVERIFY(summary.loaded());
    QCOMPARE(summary.windowTitle(), QStringLiteral("HTML Validator - Results Summary"));
    QCOMPARE(summary.Heading->text(), QStringLiteral("HTML Validator 2.0.0"));
    QCOMPARE(summary.Heading2->text(), QStringLiteral("Registered to: Ada"));
    QStringList values;
    for (QLabel* label : summary.Values)
        values.append(label->text());
    // The percentage of closed tags came before the tag names, so it joins an
    // empty figure and the closing tags' own line then replaces it.
    QCOMPARE(values, QStringList({"40", "40 (97% of lines checked)", "1", "2", "10", "8", ".", "4", "5", "6", "7",
                                  "2"}));

    // The dialog itself deletes nothing: whether the file goes is the command's business.
    summary.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    // OK accepts the dialog and leaves the file in place.
    QCOMPARE(summary.result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(file));

    // A text from the validator that would fill the screen is cut, and shown as plain text.
    const QString name = QStringLiteral("<b>") + QString(1000, QLatin1Char('n'));
    env->writeFile(QStringLiteral("long.val"), "VALIDATOR=" + name.toUtf8() + "\n");
    THTMLValSummary cut(env->path(QStringLiteral("long.val")));
    // The 1000-character name is cut to under 300 characters, shown as plain text, with the full
    // escaped text in the tooltip.
    QVERIFY(cut.Heading->text().size() < 300);
    QCOMPARE(cut.Heading->textFormat(), Qt::PlainText);
    QVERIFY(cut.Heading->toolTip().contains(QStringLiteral("&lt;b&gt;nnn")));
}

void TestValidation::summaryOkDeletesOnlyWhatARunWrote()
{
    recordingValidator();
    openPage(QStringLiteral("page.htm"), "<p>x</p>");
    const QString results = env->path(QStringLiteral("page.val"));
    // Presses OK on the modal summary from a timer, because ReportSummary does not return while
    // the summary is open.
    const auto summaryWithOk = [this] {
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [] {
            if (auto* summary = qobject_cast<THTMLValSummary*>(QApplication::activeModalWidget()))
                summary->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        watcher.start(20);
        ReportSummary(*form);
    };

    // A run's results go with OK.
    validate();
    QVERIFY(QFile::exists(results));
    summaryWithOk();
    QCOMPARE(env->prompts.messages(), QStringList());
    // After a run, OK removes the run's results.
    QVERIFY(!QFile::exists(results));

    // A file changed after the run is somebody's now; one never written by a
    // run (the list filled by hand) is not the editor's either.
    validate();
    // Waiting first gives the rewrite a later modification time than the run's file, so the two
    // can be told apart.
    QVERIFY(waitPastModificationTime(results));
    env->writeFile(QStringLiteral("page.val"), "VALIDATOR=mine\nNUMBEROFERRORS=1\n");
    summaryWithOk();
    QCOMPARE(readFile(results), QByteArray("VALIDATOR=mine\nNUMBEROFERRORS=1\n"));

    form->CloseTab(form->PageControl1->currentIndex());
    openPage(QStringLiteral("other.htm"), "<p>y</p>");
    const QString others = env->writeFile(QStringLiteral("other.val"), "VALIDATOR=theirs\n");
    // Findings set by hand: no run wrote other.val, so OK must leave it alone.
    ShowResultsWindow(*form).setFindings({{QStringLiteral("1"), 0, QStringLiteral("e")}});
    summaryWithOk();
    QCOMPARE(env->prompts.messages(), QStringList());
    QCOMPARE(readFile(others), QByteArray("VALIDATOR=theirs\n"));
}

void TestValidation::reportSummary_data()
{
    QTest::addColumn<bool>("wizard");      // InstallDir and WizardExe set
    QTest::addColumn<int>("answer");       // to the wizard question
    QTest::addColumn<bool>("findings");    // the results list holds a finding
    QTest::addColumn<bool>("resultsFile"); // page.val exists
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("wizardRuns");
    QTest::addColumn<bool>("summaryShown");

    // Without findings nothing was validated yet, even though page.val exists.
    QTest::newRow("nothing validated yet") << false << 0 << false << true << QStringList({CheckFirst}) << false << false;
    QTest::newRow("summary") << false << 0 << true << true << QStringList() << false << true;
    QTest::newRow("results file gone") << false << 0 << true << false << QStringList({SummaryError}) << false << false;
    // Yes runs the wizard instead of the summary, No shows the summary, and Cancel falls through
    // to the no-findings prompt.
    QTest::newRow("wizard wanted") << true << int(Prompts::Yes) << false << true << QStringList({WizardQuestion}) << true
                                   << false;
    QTest::newRow("wizard declined") << true << int(Prompts::No) << true << true << QStringList({WizardQuestion})
                                     << false << true;
    QTest::newRow("wizard question cancelled")
        << true << int(Prompts::Cancel) << false << true << QStringList({WizardQuestion, CheckFirst}) << false << false;
}

void TestValidation::reportSummary()
{
    QFETCH(bool, wizard);
    QFETCH(int, answer);
    QFETCH(bool, findings);
    QFETCH(bool, resultsFile);
    QFETCH(QStringList, messages);
    QFETCH(bool, wizardRuns);
    QFETCH(bool, summaryShown);

    const QString seen = env->path(QStringLiteral("wizard.txt"));
    if (wizard) {
        // The wizard's folder has a blank in its name, so it must be passed as one argument.
        writeScript(QStringLiteral("wizard dir/batch.sh"), "printf '%s\\n' \"$@\" > '" + seen.toUtf8() + "'\n");
        const QString key = QStringLiteral("\\Software\\AI Internet Solutions");
        const QString section = QStringLiteral("CSE 3310 HTML Validator");
        WriteSetting(key, section, SettingKind::String, env->path(QStringLiteral("wizard dir")),
                     QStringLiteral("InstallDir"));
        WriteSetting(key, section, SettingKind::String, QStringLiteral("batch.sh"), QStringLiteral("WizardExe"));
        // Queued for the wizard question, the only prompt these rows answer.
        env->prompts.answer(answer);
    }
    const QString page = env->writeFile(QStringLiteral("page.htm"), "<p>x</p>");
    openIntoTab(*form, page, true);
    if (resultsFile)
        env->writeFile(QStringLiteral("page.val"), "VALIDATOR=Checker\nNUMBEROFERRORS=1\n");
    if (findings)
        ShowResultsWindow(*form).setFindings({{QStringLiteral("1"), 0, QStringLiteral("e")}});

    QString shownErrors;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* summary = qobject_cast<THTMLValSummary*>(QApplication::activeModalWidget())) {
            shownErrors = summary->Values.at(10)->text();
            summary->reject();
        }
    });
    watcher.start(20);

    ReportSummary(*form);

    QCOMPARE(env->prompts.messages(), messages);
    QCOMPARE(shownErrors, summaryShown ? QStringLiteral("1") : QString());
    if (wizardRuns) {
        // The wizard is started and its file checked with retries, so the check does not rely on
        // the file being there at once.
        QTRY_VERIFY(QFile::exists(seen));
        // The wizard gets "/singlefile" and then the page's path.
        QTRY_COMPARE(QString::fromUtf8(readFile(seen)), QStringLiteral("/singlefile\n") + page + QStringLiteral("\n"));
    } else {
        QVERIFY(!QFile::exists(seen));
    }
}

// A full QApplication main, since these checks show widgets and modal dialogs.
QTEST_MAIN(TestValidation)
#include "tst_validation.moc"
