/*
 * Tests the crash-report path from start to finish. buildErrorReport turns an ErrorInfo into
 * styled lines, and errorReportPlainText joins those lines into text. TCriticalError shows the
 * report and offers save, clipboard, email and print. The application's exception handler sends
 * thrown exceptions to a presenter callback. Each test gets a fresh TestEnvironment in init, whose
 * prompts object answers file dialogs from queued answers and records every message; cleanup
 * resets the global presenter, owner, URL handler and PDF target so one test's hooks never reach
 * the next. recordReports installs a presenter that copies what each dialog would show into
 * m_shown instead of running it, and most handler tests observe reports this way.
 */
#include "app/ErrorReport.h"
#include "app/ExceptionHandler.h"
#include "app/TApplication.h"
#include "app/TCriticalError.h"
#include "platform/Error.h"
#include "platform/Printing.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <QTextCharFormat>
#include <QTextDocument>

namespace {

// What the presenter saw of one report.
struct Shown {
    QString label;
    QString className;
    QString message;
    // expanded is whether the details part was open when the presenter received the dialog;
    // caption is the dialog's window title.
    bool expanded = false;
    QString caption;
};

ErrorInfo sampleInfo(const QString& message = QStringLiteral("'abc' is not a valid integer value"))
{
    ErrorInfo info;
    info.message = message;
    info.className = QStringLiteral("EConvertError");
    info.programPath = QStringLiteral("/opt/tavrel/bin/tavrel");
    info.fileDateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    info.now = QDateTime(QDate(2024, 11, 28), QTime(9, 15, 30));
    info.supportAddress = QStringLiteral("help@maker.example");
    return info;
}

// Declared inside the anonymous namespace so exceptionNames can check that the demangled class
// name keeps its "(anonymous namespace)::" prefix.
struct TestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A form whose closing fails, like saving a document on close that cannot be written.
class FailingCloseForm : public QDialog {
protected:
    // Throwing lets the exception escape from inside QWidget::close. failedCloseKeepsWindowOpen
    // expects the handler to report it, close() to return false, and the form to stay shown.
    void closeEvent(QCloseEvent*) override { throw platform::FileError(QStringLiteral("Cannot save page.htm")); }
};

} // namespace

// Groups run in file order: report text, where the error happened, the dialog's buttons, the
// application's handler, then the platform filter and message-box helpers.
class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportLine_data();
    void reportLine();
    void reportHasNoExtraLines();
    void multiLineMessageStaysUnchanged();
    void plainTextJoinsLines();

    void locationLabel_data();
    void locationLabel();
    void errorSender_data();
    void errorSender();
    void exceptionNames();

    void supportAddressFromSettings();

    void dialogShowsReportInStyles();
    void detailsTogglesHeightAndCaption();
    void saveWritesPlainText();
    void saveCancelledWritesNothing();
    void saveFailureIsReportedByNewDialog();
    void clipboardCopiesReport();
    void emailCopiesReportAndOpensMail_data();
    void emailCopiesReportAndOpensMail();
    void printProducesPdf();
    void printFailureRaises();

    void slotExceptionReachesPresenter();
    void exceptionOutsideWidgetsNamesNoModule();
    void failedCloseKeepsWindowOpen();
    void presenterFailureIsReportedWithoutLoop();
    void defaultPresenterRunsModalAndDeletesDialog();
    void guardedReportsAndReturnsFalse();

    void toQtFilter_data();
    void toQtFilter();
    void qtMessageBox_data();
    void qtMessageBox();

private:
    // The source form lives only for the setError call. Label checks made after makeDialog returns
    // therefore rely on the label having been worked out during that call.
    std::unique_ptr<TCriticalError> makeDialog(const ErrorInfo& info = sampleInfo());
    // Swaps in a presenter that records reports instead of showing them, so reportError returns
    // without any modal loop.
    void recordReports();

    // Owns the temporary folders, settings and prompts for one test; init recreates it and cleanup
    // destroys it.
    std::unique_ptr<TestEnvironment> m_env;
    // One entry per presenter call, in the order the reports arrived.
    QList<Shown> m_shown;
};

void TestErrorReport::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_shown.clear();
    // Cleared so a clipboard comparison cannot pass on text left over from an earlier test.
    QGuiApplication::clipboard()->clear();
}

void TestErrorReport::cleanup()
{
    // An empty presenter restores the default modal one; defaultPresenterRunsModalAndDeletesDialog
    // depends on no recording presenter being left installed.
    setErrorPresenter({});
    setErrorOwner(nullptr);
    platform::setOpenUrlHandler({});
    platform::setPrintToPdf(QString());
    // The environment is released last, after every global hook that could still point into it has
    // been reset.
    m_env.reset();
}

std::unique_ptr<TCriticalError> TestErrorReport::makeDialog(const ErrorInfo& info)
{
    auto dialog = std::make_unique<TCriticalError>();
    QDialog form;
    form.setObjectName(QStringLiteral("TTestForm"));
    dialog->setError(&form, info);
    return dialog;
}

void TestErrorReport::recordReports()
{
    // The lambda captures this and only appends to m_shown, so later tests see every report in
    // order. Nothing is shown, and the dialog is left to its caller.
    setErrorPresenter([this](TCriticalError& d) {
        m_shown.append({d.labelText(), d.errorInfo().className, d.errorInfo().message, d.isExpanded(),
                        d.windowTitle()});
    });
}

// ---- the report's lines ----

void TestErrorReport::reportLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");

    // Styles are stored as int so they fit a QTest column; reportLine converts the built line's
    // style the same way before comparing.
    const int H = ReportLine::Heading, P = ReportLine::Plain;
    const struct {
        int line;
        const char* text;
        int style;
    } rows[] = {
        {1, "What", H},
        {2, "", P},
        {3, "An error has occured.", P},
        {4, "", P},
        {5, "Error Message", H},
        {6, "", P},
        {7, "'abc' is not a valid integer value", P},
        {8, "", P},
        {9, "Where", H},
        {10, "", P},
        {11, "Application:\t/opt/tavrel/bin/tavrel", P},
        {12, "Exception:\tEConvertError", P},
        {13, "Version:\t\tBeta Version 1.00S", P},
        // en_US short date, long time (the test runs with LC_ALL=en_US.UTF-8, TZ=UTC)
        {14, "File Date:\t\t3/5/24 - 2:07:09 PM UTC", P},
        {15, "", P},
        {16, "When", H},
        {17, "", P},
        {18, "9:15:30 AM UTC - 11/28/24", P},
        {19, "", P},
        {20, "What you should do now:", H},
        {21, "", P},
        {22, "Please report this error to Quenthaven support", P},
        {23, "", P},
        {24, "Email:       help@maker.example", P},
        {25, "", P},
        {26, "Any additional information will help us troubleshoot this ", P},
        {27, "problem.  Please describle the steps you took, and any ", P},
        {28, "unusual events which proceded the problem.", P},
        {29, "", P},
        {30, "If you can duplicate the problem, please send the steps ", P},
        {31, "that you took.", P},
        {32, "", P},
        {33, "Thanks", P},
        {34, "The Tavrel Edit Professional Support Team", ReportLine::Signature},
    };
    // Each row is named "line N", so a failure names the report line directly.
    for (const auto& r : rows)
        QTest::addRow("line %d", r.line) << r.line << QString::fromUtf8(r.text) << r.style;
}

void TestErrorReport::reportLine()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, style);

    const QList<ReportLine> lines = buildErrorReport(sampleInfo());
    // Checked before at(), so a report shorter than expected fails cleanly instead of indexing out
    // of range. line is 1-based, hence line - 1.
    QVERIFY(line <= lines.size());
    QCOMPARE(lines.at(line - 1).text, text);
    QCOMPARE(int(lines.at(line - 1).style), style);
}

void TestErrorReport::reportHasNoExtraLines()
{
    // 34 matches the last row of reportLine_data, so nothing may be appended after the signature.
    QCOMPARE(buildErrorReport(sampleInfo()).size(), 34);
}

void TestErrorReport::multiLineMessageStaysUnchanged()
{
    // The message has line breaks, an empty line, leading spaces and a trailing tab, to show none
    // of them are trimmed or split.
    const QString message = QStringLiteral("First line\nsecond line\n\n  indented third\t");
    const QList<ReportLine> lines = buildErrorReport(sampleInfo(message));
    // The whole message stays one ReportLine at index 6, so the lines after it keep their
    // positions.
    QCOMPARE(lines.at(6).text, message);
    QCOMPARE(lines.at(7).text, QString());
    QCOMPARE(lines.at(8).text, QStringLiteral("Where"));
    // The message appears untouched between two newlines in the plain text.
    QVERIFY(errorReportPlainText(lines).contains(QLatin1Char('\n') + message + QLatin1Char('\n')));

    // The text box shows the message's lines as lines of the report.
    auto dialog = makeDialog(sampleInfo(message));
    const QTextDocument* doc = dialog->ReportEdit->document();
    // The message holds 3 newlines, so the text box splits it into 4 blocks instead of 1, giving
    // 34 + 3 blocks in all.
    QCOMPARE(doc->blockCount(), 34 + 3);
    QCOMPARE(doc->findBlockByNumber(6).text(), QStringLiteral("First line"));
    // Block 9 is 6 + 3, the message's last part, with its spaces and tab kept.
    QCOMPARE(doc->findBlockByNumber(9).text(), QStringLiteral("  indented third\t"));
    // "Where" moves from block 8 to block 11 because of the 3 extra blocks.
    QCOMPARE(doc->findBlockByNumber(11).text(), QStringLiteral("Where"));
}

void TestErrorReport::plainTextJoinsLines()
{
    // One line per style, including an empty one and one with a trailing space.
    const QList<ReportLine> lines{{QStringLiteral("What"), ReportLine::Heading},
                                  {QString(), ReportLine::Plain},
                                  {QStringLiteral("trailing "), ReportLine::Plain},
                                  {QStringLiteral("Team"), ReportLine::Signature}};
    // Lines are joined with "\n" and no newline is added at the end. The empty line becomes an
    // empty segment, and the trailing space is kept.
    QCOMPARE(errorReportPlainText(lines), QStringLiteral("What\n\ntrailing \nTeam"));
    // An empty list gives an empty string.
    QCOMPARE(errorReportPlainText({}), QString());
}

// ---- where the error happened ----

void TestErrorReport::locationLabel_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("label");

    // Only two labels exist: one that names a module and a generic one.
    const QString module = QStringLiteral("An error occured in module ");
    const QString code = QStringLiteral("An error occured in code moudule!");
    // Only a dialog form or a top-level widget is named. A child control, a plain QObject or no
    // sender at all gets the generic label.
    QTest::newRow("dialog form") << "form" << module + QStringLiteral("TTestForm");
    QTest::newRow("top-level widget") << "window" << module + QStringLiteral("TMainForm");
    QTest::newRow("control on a form") << "control" << code;
    QTest::newRow("plain object") << "object" << code;
    QTest::newRow("no sender") << "none" << code;
}

void TestErrorReport::locationLabel()
{
    QFETCH(QString, which);
    QFETCH(QString, label);

    QDialog form;
    form.setObjectName(QStringLiteral("TTestForm"));
    auto* button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("Button1"));
    QWidget window;
    window.setObjectName(QStringLiteral("TMainForm"));
    QObject object;
    object.setObjectName(QStringLiteral("Module1"));

    // Row "none" matches no branch, so the sender stays null.
    QObject* sender = nullptr;
    if (which == QLatin1String("form"))
        sender = &form;
    else if (which == QLatin1String("window"))
        sender = &window;
    else if (which == QLatin1String("control"))
        sender = button;
    else if (which == QLatin1String("object"))
        sender = &object;

    QCOMPARE(errorLocationLabel(sender), label);
}

void TestErrorReport::errorSender_data()
{
    // receiver picks the object the event went to; named is the object name errorSender must
    // resolve it to.
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("named");

    QTest::addColumn<QString>("label");

    const QString code = QStringLiteral("An error occured in code moudule!");
    // The rows show how errorSender resolves a receiver. A button or editor stays itself, and a
    // dialog is itself. A menu or action owned by the main window becomes that window, an action
    // owned by the editor becomes the editor, and a free QObject stays itself.
    QTest::newRow("button on a dialog") << "button" << "Button1" << code;
    QTest::newRow("editor on the main window") << "editor" << "Memo1" << code;
    QTest::newRow("the dialog itself") << "dialog" << "TTestForm" << "An error occured in module TTestForm";
    QTest::newRow("menu of the main window") << "menu" << "TMainForm" << "An error occured in module TMainForm";
    QTest::newRow("action of the main window") << "action" << "TMainForm" << "An error occured in module TMainForm";
    QTest::newRow("action of a control") << "controlAction" << "Memo1" << code;
    QTest::newRow("object outside any window") << "object" << "Module1" << code;
}

void TestErrorReport::errorSender()
{
    QFETCH(QString, receiver);
    QFETCH(QString, named);
    QFETCH(QString, label);

    QMainWindow main;
    main.setObjectName(QStringLiteral("TMainForm"));
    auto* editor = new QTextEdit(&main);
    editor->setObjectName(QStringLiteral("Memo1"));
    main.setCentralWidget(editor);
    auto* menu = new QMenu(&main);
    auto* action = new QAction(QStringLiteral("Bold"), &main);
    auto* controlAction = new QAction(QStringLiteral("Select"), editor);
    auto* dialog = new QDialog(&main);
    dialog->setObjectName(QStringLiteral("TTestForm"));
    auto* button = new QPushButton(dialog);
    button->setObjectName(QStringLiteral("Button1"));
    QObject object;
    object.setObjectName(QStringLiteral("Module1"));

    const QHash<QString, QObject*> receivers{{QStringLiteral("button"), button},
                                            {QStringLiteral("editor"), editor},
                                            {QStringLiteral("dialog"), dialog},
                                            {QStringLiteral("menu"), menu},
                                            {QStringLiteral("action"), action},
                                            {QStringLiteral("controlAction"), controlAction},
                                            {QStringLiteral("object"), &object}};
    // The label is then worked out from the resolved sender, not from the receiver, which is why a
    // main-window menu names TMainForm.
    QObject* sender = TApplication::errorSender(receivers.value(receiver));
    // Every row must resolve to some object; a null here would make the comparisons below
    // dereference nothing.
    QVERIFY(sender);
    QCOMPARE(sender->objectName(), named);
    QCOMPARE(errorLocationLabel(sender), label);
}

// Platform errors report their own class name. Standard exceptions report their demangled type
// name, and the message comes from the exception's text.
void TestErrorReport::exceptionNames()
{
    const platform::ConvertError convert(QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(exceptionClassName(convert), QStringLiteral("EConvertError"));
    QCOMPARE(exceptionMessage(convert), QStringLiteral("'x' is not a valid integer value"));

    const std::out_of_range range("index 7 out of range");
    QCOMPARE(exceptionClassName(range), QStringLiteral("std::out_of_range"));
    QCOMPARE(exceptionMessage(range), QStringLiteral("index 7 out of range"));

    const TestFailure own("broken");
    QCOMPARE(exceptionClassName(own), QStringLiteral("(anonymous namespace)::TestFailure"));
}

void TestErrorReport::supportAddressFromSettings()
{
    // With no setting written yet, supportAddress returns its built-in default.
    QCOMPARE(supportAddress(), QStringLiteral("support@tavrel-edit.example"));
    // A String setting under ConfigurationKey, section Support, name ErrorReportAddress, overrides
    // the default.
    WriteSetting(ConfigurationKey, QStringLiteral("Support"), SettingKind::String,
                 QStringLiteral("crash@halvorin.example"), QStringLiteral("ErrorReportAddress"));
    QCOMPARE(supportAddress(), QStringLiteral("crash@halvorin.example"));
    // currentErrorInfo reads the same setting, so reports built after a change carry the new
    // address.
    QCOMPARE(currentErrorInfo(QStringLiteral("EFileError"), QStringLiteral("m")).supportAddress,
             QStringLiteral("crash@halvorin.example"));
}

// ---- the dialog ----

void TestErrorReport::dialogShowsReportInStyles()
{
    auto dialog = makeDialog();
    // The object name and title are fixed by the dialog itself, not taken from the form passed to
    // setError.
    QCOMPARE(dialog->objectName(), QStringLiteral("CriticalError"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Tavrel Edit"));
    QCOMPARE(dialog->labelText(), QStringLiteral("An error occured in module TTestForm"));
    QVERIFY(dialog->ErrorLabel->font().bold());
    QVERIFY(dialog->ErrorLabel->wordWrap());
    QVERIFY(!dialog->Image1->pixmap().isNull());
    QCOMPARE(dialog->OKBtn->text(), QStringLiteral("O&K"));
    // Before it is shown, the dialog already has its collapsed height.
    QCOMPARE(dialog->height(), TCriticalError::CollapsedHeight);
    QVERIFY(dialog->ReportEdit->isReadOnly());
    // The details box has a fixed size and does not wrap, so report lines stay whole and must be
    // scrolled sideways.
    QCOMPARE(dialog->ReportEdit->size(), QSize(337, 265));
    QCOMPARE(dialog->ReportEdit->lineWrapMode(), QTextEdit::NoWrap);

    const QTextDocument* doc = dialog->ReportEdit->document();
    // The text box holds exactly the plain-text report, with styles applied only as character
    // formats.
    QCOMPARE(doc->toPlainText(), errorReportPlainText(buildErrorReport(sampleInfo())));

    // Reads the format of a block's first fragment, which is enough because each report line
    // carries one style.
    const auto formatOf = [doc](int block) { return doc->findBlockByNumber(block).begin().fragment().charFormat(); };
    const QTextCharFormat heading = formatOf(4);  // "Error Message"
    QCOMPARE(heading.foreground().color(), QColor(Qt::red));
    QCOMPARE(heading.fontWeight(), int(QFont::Bold));
    QVERIFY(heading.fontUnderline());

    const QTextCharFormat plain = formatOf(6);  // the message
    QCOMPARE(plain.foreground().color(), QColor(Qt::black));
    QVERIFY(plain.fontWeight() != int(QFont::Bold));
    QVERIFY(!plain.fontUnderline());
    QVERIFY(!plain.fontItalic());

    const QTextCharFormat signature = formatOf(33);
    QCOMPARE(signature.foreground().color(), QColor(Qt::blue));
    QCOMPARE(signature.fontWeight(), int(QFont::Bold));
    QVERIFY(signature.fontItalic());
    QVERIFY(!signature.fontUnderline());
}

void TestErrorReport::detailsTogglesHeightAndCaption()
{
    auto dialog = makeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Once shown, the dialog is collapsed at 97 pixels with the report and its buttons hidden.
    QCOMPARE(dialog->height(), 97);
    QCOMPARE(dialog->DetailsBtn->text(), QStringLiteral("&Details >>"));
    QVERIFY(!dialog->ReportEdit->isVisible());

    const struct {
        int height;
        const char* caption;
        bool expanded;
    } steps[] = {{377, "&Details <<", true}, {97, "&Details >>", false}, {377, "&Details <<", true},
                 {97, "&Details >>", false}};
    for (const auto& step : steps) {
        QTest::mouseClick(dialog->DetailsBtn, Qt::LeftButton);
        QCOMPARE(dialog->height(), step.height);
        QCOMPARE(dialog->DetailsBtn->text(), QString::fromLatin1(step.caption));
        QCOMPARE(dialog->ReportEdit->isVisible(), step.expanded);
        // The save button is visible only while the details are open.
        QCOMPARE(dialog->SaveBtn->isVisible(), step.expanded);
    }
}

void TestErrorReport::saveWritesPlainText()
{
    auto dialog = makeDialog();
    const QString path = m_env->path(QStringLiteral("report.txt"));
    // Queued before the click, so the save prompt returns this path instead of waiting for a user.
    m_env->prompts.answer(path);
    // Called directly as a slot; no window needs to be shown for saving.
    dialog->SaveBtnClick();

    QCOMPARE(m_env->prompts.asked.size(), 1);
    QCOMPARE(m_env->prompts.asked.at(0).dialog, QStringLiteral("saveFile"));
    // The filter is given in pipe form, "description|pattern"; platform::toQtFilter turns it into
    // a Qt filter.
    QCOMPARE(m_env->prompts.asked.at(0).filter, QStringLiteral("Text File|*.TXT"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // The file holds the plain-text report followed by exactly one newline.
    QCOMPARE(written, errorReportPlainText(buildErrorReport(sampleInfo())) + QLatin1Char('\n'));
    // No '<' means no HTML or rich-text markup reached the file.
    QVERIFY(!written.contains(QLatin1Char('<')));
    QVERIFY(written.startsWith(QStringLiteral("What\n\nAn error has occured.\n")));
}

void TestErrorReport::saveCancelledWritesNothing()
{
    auto dialog = makeDialog();
    // With no answer queued, the prompts object reports the dialog as cancelled.
    dialog->SaveBtnClick();  // no answer queued: the dialog was cancelled
    QCOMPARE(m_env->prompts.asked.size(), 1);
    // Nothing is written to the environment's work folder when saving is cancelled.
    QVERIFY(QDir(m_env->path(QStringLiteral("work"))).entryList(QDir::Files).isEmpty());
    // Cancelling shows no message.
    QVERIFY(m_env->prompts.messages().isEmpty());
}

void TestErrorReport::saveFailureIsReportedByNewDialog()
{
    QDialog form;
    form.setObjectName(QStringLiteral("TTestForm"));
    const QString badPath = m_env->path(QStringLiteral("missing/folder/report.txt"));
    int presented = 0;
    // The presenter runs once for the first report and again, nested inside the first call, for
    // the failed save. The presented == 1 guard keeps the second dialog from saving again and
    // repeating.
    setErrorPresenter([&](TCriticalError& d) {
        ++presented;
        m_shown.append({d.labelText(), d.errorInfo().className, d.errorInfo().message, d.isExpanded(),
                        d.windowTitle()});
        if (presented == 1) {
            // The user opens the details and saves to a folder that does not exist.
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::mouseClick(d.DetailsBtn, Qt::LeftButton);
            m_env->prompts.answer(badPath);
            QTest::mouseClick(d.SaveBtn, Qt::LeftButton);
        }
    });
    // Returns only after both presenter calls, because the save failure is reported while the
    // first presenter is still running.
    reportError(&form, QStringLiteral("EConvertError"), QStringLiteral("first"));

    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown.at(0).message, QStringLiteral("first"));
    // Writing into a missing folder raises an EFileError whose message names the file.
    QCOMPARE(m_shown.at(1).className, QStringLiteral("EFileError"));
    QVERIFY2(m_shown.at(1).message.contains(QStringLiteral("report.txt")), qPrintable(m_shown.at(1).message));
    // Raised by the dialog's button, a control: no module named.
    QCOMPARE(m_shown.at(1).label, QStringLiteral("An error occured in code moudule!"));
    // The failed save leaves no file behind.
    QVERIFY(!QFile::exists(badPath));
}

void TestErrorReport::clipboardCopiesReport()
{
    auto dialog = makeDialog();
    // Copies the report and then tells the user with an information message.
    dialog->ClipboardBtnClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), errorReportPlainText(buildErrorReport(sampleInfo())));
    QCOMPARE(m_env->prompts.messages(),
             QStringList{QStringLiteral("Crash Report has been copied to the Windows Clipboard.")});
    // asked records each prompt's kind, and here the only prompt is an information message.
    QCOMPARE(m_env->prompts.asked.at(0).kind, platform::Prompts::Kind::Information);
}

void TestErrorReport::emailCopiesReportAndOpensMail_data()
{
    QTest::addColumn<bool>("mailOpens");
    QTest::addColumn<QString>("told");
    QTest::newRow("mail program opens")
        << true << "Crash Report has been copied to the Windows Clipboard please paste it the email!";
    QTest::newRow("no mail program")
        << false
        << "No mail program could be opened to send the Crash Report to help@maker.example.\n\n"
           "The Crash Report has been copied to the clipboard.";
}

void TestErrorReport::emailCopiesReportAndOpensMail()
{
    QFETCH(bool, mailOpens);
    QFETCH(QString, told);
    QList<QUrl> asked;
    QString clipboardWhenAsked;
    // Replaces opening URLs for this test. It reads the clipboard at the moment of the call, to
    // check that the report was copied before the mail program is asked for.
    platform::setOpenUrlHandler([&](const QUrl& url) {
        // The report must be on the clipboard before the mail program comes up.
        clipboardWhenAsked = QGuiApplication::clipboard()->text();
        asked << url;
        return mailOpens;
    });
    auto dialog = makeDialog();
    dialog->EmailBtnClick();

    // Exactly one mailto URL, built from the support address in the ErrorInfo.
    QCOMPARE(asked, QList<QUrl>{QUrl(QStringLiteral("mailto:help@maker.example"))});
    const QString report = errorReportPlainText(buildErrorReport(sampleInfo()));
    QVERIFY(report.startsWith(QStringLiteral("What\n\nAn error has occured.\n")));
    QCOMPARE(clipboardWhenAsked, report);
    QCOMPARE(QGuiApplication::clipboard()->text(), report);
    // The whole report ends up selected in the text box. characterCount includes the document's
    // final paragraph separator, hence the - 1.
    QCOMPARE(dialog->ReportEdit->textCursor().selectedText().size(),
             dialog->ReportEdit->document()->characterCount() - 1);
    // Exactly one message, chosen by whether the mail program opened.
    QCOMPARE(m_env->prompts.messages(), QStringList{told});
    QCOMPARE(m_env->prompts.asked.at(0).kind, platform::Prompts::Kind::Information);
}

void TestErrorReport::printProducesPdf()
{
    const QString pdf = m_env->path(QStringLiteral("report.pdf"));
    // Makes printing write a PDF to this path instead of using a printer.
    platform::setPrintToPdf(pdf);
    auto dialog = makeDialog();
    dialog->PrintBtnClick();

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // A PDF file begins with the "%PDF" header.
    QVERIFY(content.startsWith("%PDF"));
    // The job title becomes the PDF's title, written in UTF-16BE.
    QByteArray title("\xfe\xff");
    for (QChar c : QStringLiteral("Tavrel Edit Crash Report"))
        title += char(c.unicode() >> 8), title += char(c.unicode() & 0xff);
    // The title is searched for as a literal string object inside the PDF.
    QVERIFY(content.contains(QByteArray("/Title (" + title + ")")));
}

void TestErrorReport::printFailureRaises()
{
    QTextDocument doc(QStringLiteral("text"));
    // The folder does not exist, so the PDF cannot be created.
    platform::setPrintToPdf(m_env->path(QStringLiteral("no/such/folder/report.pdf")));
    try {
        // Printing must fail with a platform::Error of class EPrinter whose message names the
        // print job.
        platform::printDocument(doc, QStringLiteral("Tavrel Edit Crash Report"));
        // Reached only if printDocument returned normally.
        QFAIL("printing to an unwritable file did not fail");
    } catch (const platform::Error& e) {
        QCOMPARE(e.className(), QStringLiteral("EPrinter"));
        QVERIFY(e.message().contains(QStringLiteral("Tavrel Edit Crash Report")));
    }
}

// ---- the application's exception handler ----

void TestErrorReport::slotExceptionReachesPresenter()
{
    recordReports();
    QDialog form;
    form.setObjectName(QStringLiteral("TTestForm"));
    auto* failing = new QPushButton(QStringLiteral("Fail"), &form);
    failing->setGeometry(10, 10, 80, 25);
    auto* working = new QPushButton(QStringLiteral("Work"), &form);
    working->setGeometry(10, 50, 80, 25);

    int failures = 0, works = 0;
    // Each click throws a different kind of value in turn: a platform error, a standard exception,
    // then an int that is not an exception at all.
    connect(failing, &QPushButton::clicked, &form, [&] {
        ++failures;
        if (failures == 1)
            throw platform::ConvertError(QStringLiteral("'abc' is not a valid integer value"));
        if (failures == 2)
            throw std::runtime_error("second failure");
        throw 42;
    });
    connect(working, &QPushButton::clicked, &form, [&] { ++works; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(failing, Qt::LeftButton);
    // The report arrives during mouseClick itself, because the handler runs the presenter while
    // the click is being handled.
    QCOMPARE(m_shown.size(), 1);
    // Raised by a control, not by the form: no module is named.
    QCOMPARE(m_shown.at(0).label, QStringLiteral("An error occured in code moudule!"));
    QCOMPARE(m_shown.at(0).className, QStringLiteral("EConvertError"));
    QCOMPARE(m_shown.at(0).message, QStringLiteral("'abc' is not a valid integer value"));
    QCOMPARE(m_shown.at(0).caption, QStringLiteral("Tavrel Edit"));
    QVERIFY(!m_shown.at(0).expanded);

    // The program goes on: the form still works and later errors are reported too.
    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(works, 1);
    // The failing button is not left pressed after its clicked handler threw.
    QVERIFY(!failing->isDown());

    QTest::mouseClick(failing, Qt::LeftButton);
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown.at(1).className, QStringLiteral("std::runtime_error"));
    QCOMPARE(m_shown.at(1).message, QStringLiteral("second failure"));

    // The third failure comes from the keyboard. An int has no class or message, so the report
    // uses "Exception" and "Unknown error".
    QTest::keyClick(failing, Qt::Key_Space);
    QCOMPARE(m_shown.size(), 3);
    QCOMPARE(m_shown.at(2).className, QStringLiteral("Exception"));
    QCOMPARE(m_shown.at(2).message, QStringLiteral("Unknown error"));
    QCOMPARE(m_shown.at(2).label, QStringLiteral("An error occured in code moudule!"));

    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(works, 2);
    // After three failures the form is still open and working.
    QVERIFY(form.isVisible());
}

void TestErrorReport::exceptionOutsideWidgetsNamesNoModule()
{
    recordReports();
    // The timer's context is the test object, so the exception comes from a non-widget receiver.
    // QTRY_COMPARE runs the event loop until the timer fires.
    QTimer::singleShot(0, this, [] { throw platform::FileError(QStringLiteral("Cannot open x")); });
    QTRY_COMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.at(0).label, QStringLiteral("An error occured in code moudule!"));
    QCOMPARE(m_shown.at(0).className, QStringLiteral("EFileError"));
}

void TestErrorReport::failedCloseKeepsWindowOpen()
{
    recordReports();
    FailingCloseForm form;
    form.setObjectName(QStringLiteral("TEditForm"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The exception thrown in closeEvent makes close() return false, and the form stays visible.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QCOMPARE(m_shown.size(), 1);
    // The form itself received the close event, so its name appears in the label.
    QCOMPARE(m_shown.at(0).label, QStringLiteral("An error occured in module TEditForm"));
    QCOMPARE(m_shown.at(0).message, QStringLiteral("Cannot save page.htm"));
}

void TestErrorReport::presenterFailureIsReportedWithoutLoop()
{
    int presented = 0;
    QStringList messages;
    // The presenter throws on every call.
    setErrorPresenter([&](TCriticalError& d) {
        ++presented;
        messages << d.errorInfo().message;
        throw platform::Error(QStringLiteral("EPresenter"), QStringLiteral("presenter broke"));
    });
    QObject module;
    // The handler reports the presenter's own failure once and then stops, instead of reporting
    // each new failure again.
    reportError(&module, QStringLiteral("EFirst"), QStringLiteral("first"));

    // The first report, then one for the presenter's own failure, then no more.
    QCOMPARE(messages, (QStringList{QStringLiteral("first"), QStringLiteral("presenter broke")}));
    QCOMPARE(presented, 2);

    // Reporting still works afterwards.
    recordReports();
    reportError(&module, QStringLiteral("ESecond"), QStringLiteral("second"));
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.at(0).message, QStringLiteral("second"));
}

void TestErrorReport::defaultPresenterRunsModalAndDeletesDialog()
{
    QWidget owner;
    owner.setObjectName(QStringLiteral("TMainForm"));
    // The default presenter makes its dialog a child of this owner.
    setErrorOwner(&owner);
    QPointer<TCriticalError> seen;
    bool wasModal = false;
    QWidget* parent = nullptr;
    // The timer fires inside the modal loop that reportError starts. It captures the active modal
    // dialog and presses OK to end that loop.
    QTimer::singleShot(0, this, [&] {
        seen = qobject_cast<TCriticalError*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        wasModal = seen->isModal() && seen->isVisible();
        parent = seen->parentWidget();
        QTest::mouseClick(seen->OKBtn, Qt::LeftButton);
    });
    // If the dialog never appears, the watchdog closes any leftover modal window after five
    // seconds.
    QTimer watchdog;  // closes whatever modal is left so a failure cannot hang the run
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    watchdog.start(5000);

    // A null sender still gets a report; reportError returns only after the dialog has closed.
    reportError(nullptr, QStringLiteral("EConvertError"), QStringLiteral("shown modally"));
    QVERIFY(wasModal);
    QCOMPARE(parent, &owner);
    // The QPointer is null, so the closed dialog was deleted.
    QVERIFY(seen.isNull());  // closed reports do not pile up
}

void TestErrorReport::guardedReportsAndReturnsFalse()
{
    recordReports();
    QObject module;
    int ran = 0;
    // guarded returns true when the callable does not throw, and nothing is reported.
    QVERIFY(guarded(&module, [&] { ++ran; }));
    QVERIFY(m_shown.isEmpty());
    // When the callable throws, guarded reports the exception with the module as sender and
    // returns false.
    QVERIFY(!guarded(&module, [&] { ++ran; throw std::invalid_argument("bad argument"); }));
    QCOMPARE(ran, 2);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.at(0).className, QStringLiteral("std::invalid_argument"));
    QCOMPARE(m_shown.at(0).message, QStringLiteral("bad argument"));
    // A plain QObject module gets the generic label.
    QCOMPARE(m_shown.at(0).label, QStringLiteral("An error occured in code moudule!"));
}

// ---- file dialog filters ----

void TestErrorReport::toQtFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");

    // An upper-case pattern gains its lower-case twin. Entries are joined with ";;" and patterns
    // with spaces, and "*.*" becomes "*". A pattern given in both cases is not doubled. A
    // description with no pattern part, or empty input, gives an empty filter.
    QTest::newRow("upper-case pattern") << "Text File|*.TXT" << "Text File (*.TXT *.txt)";
    QTest::newRow("several entries")
        << "HTML Files|*.htm;*.html|All Files|*.*" << "HTML Files (*.htm *.html);;All Files (*)";
    QTest::newRow("both cases given") << "Text|*.TXT;*.txt" << "Text (*.TXT *.txt)";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("description without patterns") << "Text File" << "";
}

void TestErrorReport::toQtFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(platform::toQtFilter(filter), qt);
}

void TestErrorReport::qtMessageBox_data()
{
    using P = platform::Prompts;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    // NoButton in this column means the box is closed with Escape instead of a click.
    QTest::addColumn<int>("press");  // a button, or NoButton for Escape
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("result");

    QTest::newRow("information ok") << int(P::Kind::Information) << int(P::Ok) << int(P::Ok) << "Information"
                                    << int(QMessageBox::Information) << int(P::Ok);
    // With only Ok offered, Escape still returns Ok; in the Confirmation row with Cancel offered,
    // Escape returns Cancel.
    QTest::newRow("information escaped") << int(P::Kind::Information) << int(P::Ok) << int(P::NoButton)
                                         << "Information" << int(QMessageBox::Information) << int(P::Ok);
    QTest::newRow("warning") << int(P::Kind::Warning) << int(P::Ok) << int(P::Ok) << "Warning"
                             << int(QMessageBox::Warning) << int(P::Ok);
    QTest::newRow("error retry") << int(P::Kind::Error) << int(P::Abort | P::Retry | P::Ignore) << int(P::Retry)
                                 << "Error" << int(QMessageBox::Critical) << int(P::Retry);
    QTest::newRow("confirm no") << int(P::Kind::Confirmation) << int(P::Yes | P::No | P::Cancel) << int(P::No)
                                << "Confirm" << int(QMessageBox::Question) << int(P::No);
    QTest::newRow("confirm escaped") << int(P::Kind::Confirmation) << int(P::Yes | P::No | P::Cancel)
                                     << int(P::NoButton) << "Confirm" << int(QMessageBox::Question)
                                     << int(P::Cancel);
    QTest::newRow("yes to all") << int(P::Kind::Confirmation) << int(P::Yes | P::YesToAll | P::No | P::NoToAll)
                                << int(P::YesToAll) << "Confirm" << int(QMessageBox::Question)
                                << int(P::YesToAll);
}

void TestErrorReport::qtMessageBox()
{
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, result);

    // Maps only the platform buttons that rows actually press to the matching QMessageBox buttons,
    // so the timer can click them.
    const QHash<int, QMessageBox::StandardButton> qtButton{
        {platform::Prompts::Ok, QMessageBox::Ok},         {platform::Prompts::Retry, QMessageBox::Retry},
        {platform::Prompts::No, QMessageBox::No},         {platform::Prompts::YesToAll, QMessageBox::YesToAll}};
    platform::Prompts::install(nullptr);  // the real boxes
    QString seenTitle, seenText;
    int seenIcon = -1;
    // Runs once the box is open inside message's modal loop. It records the title, text and icon,
    // then presses the row's button or Escape.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        if (press == platform::Prompts::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(qtButton.value(press))->click();
    });
    // Closes any modal box left open after five seconds so a failed row cannot hang the run.
    QTimer watchdog;  // closes whatever modal is left so a failure cannot hang the run
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    watchdog.start(5000);

    // The result of message is compared as an int with the row's expected platform button.
    const auto answer = platform::Prompts::instance().message(platform::Prompts::Kind(kind),
                                                              QStringLiteral("Go on?"), buttons);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, QStringLiteral("Go on?"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(int(answer), result);
}

int main(int argc, char** argv)
{
    // Fixed regional settings, so the report's dates read the same everywhere.
    qputenv("LC_ALL", "en_US.UTF-8");
    // The expected report lines assume this time zone, with UTC printed after each time.
    qputenv("TZ", "UTC");
    // An existing QT_QPA_PLATFORM is kept; otherwise offscreen is used so the windows can be shown
    // without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The program's own application class, so exceptions thrown in slots go through its handler as
    // the handler tests expect.
    TApplication app(argc, argv);
    TestErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreport.moc"
