// Validating the active document, the results window and the summary.
#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/TMainForm.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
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

using platform::Prompts;
using platform::Registry;
using platform::RegistryRoot;
using validation::Finding;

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
    void missingResultsFileIsReported();
    void cancelEndsAHungValidator();
    void dropDownFollowsTheVersion();
    void doubleClickGoesToTheFinding_data();
    void doubleClickGoesToTheFinding();
    void showingTheWindowAgainEmptiesIt();
    void summaryShowsTheFigures();
    void reportSummary_data();
    void reportSummary();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TMainForm> form;

    DocumentTab* openPage(const QString& name, const QByteArray& content);
    QString writeScript(const QString& name, const QByteArray& body);
    static void setVersion(const QString& version);
    static void setCommand(const QString& command);
    QList<Finding> listed() const;
};

static const QString NoDocument = QStringLiteral("Open a document or insert some HTML before validating document!");
static const QString NoKey = QStringLiteral(
    "Error locating CSE HTML Validator registry key - You could be using a version not recognised by Tavrel Edit.");
static const QString NoResults = QStringLiteral("Error locating validation file, can't display results!");
static const QString NoLine = QStringLiteral("There must be a line number available, before you can go to that line.");
static const QString CheckFirst = QStringLiteral("Please check the document for errors first!");
static const QString SummaryError = QStringLiteral("There was an error reporting the HTML Validator summary results");
static const QString WizardQuestion =
    QStringLiteral("Batch Validation Wizard has been detected, use this program to display document properties?");

void TestValidation::initTestCase()
{
    clearExtensions();
    addExtension(&installValidation);
}

void TestValidation::init()
{
    env = std::make_unique<TestEnvironment>();
    form = std::make_unique<TMainForm>(QStringList());
    form->show();
}

void TestValidation::cleanup()
{
    form.reset();
    env.reset();
}

DocumentTab* TestValidation::openPage(const QString& name, const QByteArray& content)
{
    return openIntoTab(*form, env->writeFile(name, content), true);
}

QString TestValidation::writeScript(const QString& name, const QByteArray& body)
{
    const QString path = env->writeFile(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

void TestValidation::setVersion(const QString& version)
{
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
    THTMLValResultsWindow* window = resultsWindow(*form);
    return window ? window->findings() : QList<Finding>();
}

// --- Validate ---------------------------------------------------------------

void TestValidation::validateRefuses_data()
{
    QTest::addColumn<QByteArray>("page"); // "-" opens no document
    QTest::addColumn<QString>("version"); // "-" removes the validator key
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    const QString install = QStringLiteral(
        "Cannot find a valid version on your system, please install CSE 3310 HTML Validator Version 2.00A or above\r\n"
        "You can obtain a version from their web site at: https://www.html-tidy.org/");
    const int info = int(Prompts::Kind::Information), error = int(Prompts::Kind::Error);
    QTest::newRow("no document") << QByteArray("-") << "2.00A" << info << NoDocument;
    QTest::newRow("empty document") << QByteArray() << "2.00A" << info << NoDocument;
    QTest::newRow("no validator key") << QByteArray("<p>x</p>") << "-" << error << NoKey;
    QTest::newRow("version 1") << QByteArray("<p>x</p>") << "1.99" << info << install;
    QTest::newRow("version 10 counts as 1") << QByteArray("<p>x</p>") << "10.0" << info << install;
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
    form->CreateNewTab(true);
    form->activeEditor()->Lines().setText(QStringLiteral("<p>\n<b>x</b>"));

    form->commands().action(Cmd::BtnValidate)->trigger();

    QCOMPARE(env->prompts.messages(), QStringList());
    QCOMPARE(listed(), QList<Finding>({{QStringLiteral("2:3"), 1, QStringLiteral("look here")}}));
    const QStringList arguments = QString::fromUtf8(readFile(seen)).split(QLatin1Char('\n'));
    QCOMPARE(arguments.at(0), QStringLiteral("-e,TMainForm,43"));
    QVERIFY(arguments.at(1).endsWith(QStringLiteral("/TempView.htm")));
    QVERIFY2(!arguments.at(1).startsWith(env->root()), "not in the working folder");
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("TempView.htm"))));
    QVERIFY2(!QFile::exists(arguments.at(1)), "the copy goes with the run");
}

void TestValidation::missingResultsFileIsReported()
{
    // An earlier run's results beside the page must not pass for this run's.
    env->writeFile(QStringLiteral("page.val"), "LINENUMBER=1\nMESSAGE=old\n");
    setCommand(writeScript(QStringLiteral("silent.sh"), "exit 0\n"));
    openPage(QStringLiteral("page.htm"), "<p>x</p>");

    form->commands().action(Cmd::BtnValidate)->trigger();
    QCOMPARE(env->prompts.messages(), QStringList({NoResults}));
    QVERIFY(listed().isEmpty());

    env->prompts.asked.clear();
    setCommand(env->path(QStringLiteral("no-such-validator")));
    form->commands().action(Cmd::BtnValidate)->trigger();
    QCOMPARE(env->prompts.messages(), QStringList({NoResults}));
}

void TestValidation::cancelEndsAHungValidator()
{
    // Writes its results at once, then hangs: a cancelled run shows nothing.
    setCommand(writeScript(QStringLiteral("hung.sh"),
                           "printf 'LINENUMBER=1\\nMESSAGE=too late\\n' > \"${2%.*}.val\"\nexec sleep 120\n"));
    openPage(QStringLiteral("page.htm"), "<p>x</p>");

    bool dialogSeen = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("ProgramRunDialog") || !box->isVisible())
            return;
        // Wait until the results are there, so only the cancel keeps them out.
        if (!QFile::exists(env->path(QStringLiteral("page.val"))))
            return;
        dialogSeen = true;
        watcher.stop();
        const auto buttons = box->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        buttons.first()->click();
    });
    watcher.start(20);

    QElapsedTimer clock;
    clock.start();
    form->commands().action(Cmd::BtnValidate)->trigger();

    QVERIFY(dialogSeen);
    QVERIFY(clock.elapsed() < 60000);
    QCOMPARE(env->prompts.messages(), QStringList());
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

    Registry::instance().deleteKey(RegistryRoot::CurrentUser, validation::ValidatorKey);
    emit menu->aboutToShow();
    QCOMPARE(QList<bool>({items[0]->isEnabled(), items[1]->isEnabled(), items[2]->isEnabled(), items[3]->isEnabled()}),
             QList<bool>({false, false, false, true}));

    setVersion(QStringLiteral("1.0"));
    emit menu->aboutToShow();
    QVERIFY(items[0]->isEnabled() && items[1]->isEnabled() && items[2]->isEnabled());

    // The option screens get their switch.
    const QString seen = env->path(QStringLiteral("seen.txt"));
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
    memo->SetSelection(1, 1);
    THTMLValResultsWindow& window = ShowResultsWindow(*form);
    window.setFindings({{QStringLiteral("1:1"), 0, QStringLiteral("first")}, {position, 1, QStringLiteral("this one")}});

    QTreeView* list = window.ListView1;
    QTRY_VERIFY(list->isVisible());
    const QModelIndex row = list->model()->index(1, 1);
    list->setCurrentIndex(row);
    QVERIFY(list->selectionModel()->isRowSelected(1));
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
    window.hide();
    form->commands().action(Cmd::ViewValidatorResults)->trigger();
    QCOMPARE(resultsWindow(*form), &window);
    QVERIFY(window.isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("HTML Validator Results Window"));
    QCOMPARE(form->dockWidgetArea(&window), Qt::BottomDockWidgetArea);
}

// --- Summary -----------------------------------------------------------------

void TestValidation::summaryShowsTheFigures()
{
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

    // Closing without OK keeps the file; OK deletes it.
    summary.reject();
    QVERIFY(QFile::exists(file));
    THTMLValSummary again(file);
    again.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QVERIFY(!QFile::exists(file));
    QCOMPARE(again.result(), int(QDialog::Accepted));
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

    QTest::newRow("nothing validated yet") << false << 0 << false << true << QStringList({CheckFirst}) << false << false;
    QTest::newRow("summary") << false << 0 << true << true << QStringList() << false << true;
    QTest::newRow("results file gone") << false << 0 << true << false << QStringList({SummaryError}) << false << false;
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
        writeScript(QStringLiteral("wizard dir/batch.sh"), "printf '%s\\n' \"$@\" > '" + seen.toUtf8() + "'\n");
        const QString key = QStringLiteral("\\Software\\AI Internet Solutions");
        const QString section = QStringLiteral("CSE 3310 HTML Validator");
        WriteSetting(key, section, SettingKind::String, env->path(QStringLiteral("wizard dir")),
                     QStringLiteral("InstallDir"));
        WriteSetting(key, section, SettingKind::String, QStringLiteral("batch.sh"), QStringLiteral("WizardExe"));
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
        QTRY_VERIFY(QFile::exists(seen));
        QTRY_COMPARE(QString::fromUtf8(readFile(seen)), QStringLiteral("/singlefile\n") + page + QStringLiteral("\n"));
    } else {
        QVERIFY(!QFile::exists(seen));
    }
}

QTEST_MAIN(TestValidation)
#include "tst_validation.moc"
