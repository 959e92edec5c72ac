// The validator end to end: a page with known faults checked by HTML Tidy, its
// results file read back the way the editor reads it, and the program's exit codes.
#include "ResultsWriter.h"
#include "TidyCheck.h"
#include "Validator.h"
#include "support/TestEnvironment.h"
#include "validation/ResultsFile.h"

#include <QtTest>
#include <QProcess>
#include <QRegularExpression>

using validation::Finding;
using validation::FindingComment;
using validation::FindingError;
using validation::FindingWarning;

// Line 5: <b> left open in a cell; 6: a non-standard tag; 7 (after a tab): an
// unknown tag; 8: a server section; 9: a comment that is never closed.
static const QByteArray FaultyPage = "<!DOCTYPE html>\n"
                                     "<html>\n"
                                     "<head><title>Faults</title></head>\n"
                                     "<body>\n"
                                     "<table><tr><td><b>cell</td></tr></table>\n"
                                     "<blink>old</blink> &amp; &copy;\n"
                                     "\t<foo>x</foo>\n"
                                     "<% Response.Write(\"hi\") %>\n"
                                     "<!-- never closed\n"
                                     "</body>\n"
                                     "</html>\n";

// What checkMarkup should return for FaultyPage, in order: line, column from 1, kind and text. On
// the fifth page line <b> follows "<table><tr><td>", fifteen characters, so it is at column 16; on
// the seventh the tab counts as one character, putting <foo> at 2 and </foo> at 8. The closing
// comment has no place and gets 0:0.
static const QList<CheckMessage> FaultyPageMessages = {
    {5, 16, FindingWarning, "missing </b> before </td>"},
    {6, 1, FindingWarning, "<blink> is not approved by W3C"},
    {7, 2, FindingError, "<foo> is not recognized!"},
    {7, 2, FindingWarning, "discarding unexpected <foo>"},
    {7, 8, FindingWarning, "discarding unexpected </foo>"},
    {9, 5, FindingError, "the end of the document was reached before the end of the comment"},
    {0, 0, FindingComment, "Document content looks like HTML5"},
};

// Checks the validator at three levels: checkMarkup on bytes in memory, validateFile writing a
// .val results file that validation::parseResults reads back, and the htmlval program run as a
// separate process for its exit codes.
class TestHtmlval : public QObject {
    Q_OBJECT
private slots:
    void faultsAndPositions();
    void optionsChangeTheCheck();
    void columnsCountCharacters_data();
    void columnsCountCharacters();
    void positionsAreTheEditors_data();
    void positionsAreTheEditors();
    void resultsFileRoundTrip();
    void valuesCannotForgeRecords();
    void unreadablePageLeavesNoStaleResults();
    void exitCodes_data();
    void exitCodes();

private:
    // The htmlval program is expected in the same folder as this test's executable.
    static QString htmlval() { return QCoreApplication::applicationDirPath() + QStringLiteral("/htmlval"); }
};

// One "line:column kind text" line per message, so a failed QCOMPARE prints both lists whole; the
// kind is printed as its number, 0 for an error and 2 for a comment as the expected strings below
// show.
static QString describe(const QList<CheckMessage>& messages)
{
    QStringList lines;
    for (const CheckMessage& m : messages)
        lines << QStringLiteral("%1:%2 %3 %4").arg(m.line).arg(m.column).arg(m.kind).arg(m.text);
    return lines.join(QLatin1Char('\n'));
}

void TestHtmlval::faultsAndPositions()
{
    // The third argument names the page's encoding.
    const QList<CheckMessage> found = checkMarkup(FaultyPage, ValidatorOptions(), QStringLiteral("utf8"));
    QCOMPARE(describe(found), describe(FaultyPageMessages));
}

void TestHtmlval::optionsChangeTheCheck()
{
    // Turning warnings off keeps only the two errors and the comment, entries 2, 5 and 6; turning
    // comments off keeps the first six.
    ValidatorOptions noWarnings;
    noWarnings.reportWarnings = false;
    QCOMPARE(describe(checkMarkup(FaultyPage, noWarnings, QStringLiteral("utf8"))),
             describe({FaultyPageMessages[2], FaultyPageMessages[5], FaultyPageMessages[6]}));

    ValidatorOptions noComments;
    noComments.reportComments = false;
    QCOMPARE(describe(checkMarkup(FaultyPage, noComments, QStringLiteral("utf8"))),
             describe(FaultyPageMessages.first(6)));

    // A custom element is an error by default; with allowCustomTags the same tag yields a kind 2
    // message about treating it as block level.
    const QByteArray custom = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n<my-card>x</my-card>\n</body></html>\n";
    QVERIFY(describe(checkMarkup(custom, ValidatorOptions(), QStringLiteral("utf8")))
                .contains(QStringLiteral("3:1 0 <my-card> is not recognized!")));
    ValidatorOptions customTags;
    customTags.allowCustomTags = true;
    QCOMPARE(describe(checkMarkup(custom, customTags, QStringLiteral("utf8"))),
             QStringLiteral("3:1 2 detected autonomous custom tag <my-card>; will treat as block level\n"
                            "0:0 2 Document content looks like HTML5"));

    // Level 1 adds accessibility checks: the image without alt text is reported only when the
    // level is set.
    ValidatorOptions access;
    access.accessibilityLevel = 1;
    const QByteArray image = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n<img src=\"a.png\">\n</body></html>\n";
    QVERIFY(!describe(checkMarkup(image, ValidatorOptions(), QStringLiteral("utf8"))).contains(QStringLiteral("[1.1.1.1]")));
    const QString accessFound = describe(checkMarkup(image, access, QStringLiteral("utf8")));
    QVERIFY2(accessFound.contains(QStringLiteral("3:18 1 [1.1.1.1]: <img> missing 'alt' text.")), qPrintable(accessFound));
}

// Columns count characters, not bytes or tab stops: two tabs, two UTF-8 letters of two bytes each
// and two one-byte Windows-1252 letters all put <foo> at column 6 after "<p>".
void TestHtmlval::columnsCountCharacters_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("column");
    QTest::newRow("tabs") << QByteArray("<p>\t\t<foo>") << "utf8" << 6;
    QTest::newRow("UTF-8 letters") << QByteArray("<p>\xc3\xa9\xc3\xa9<foo>") << "utf8" << 6;
    QTest::newRow("Windows-1252 letters") << QByteArray("<p>\xe9\xe9<foo>") << "win1252" << 6;
}

void TestHtmlval::columnsCountCharacters()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, encoding);
    QFETCH(int, column);
    const QByteArray full = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + page + "\n</body></html>\n";
    const QList<CheckMessage> found = checkMarkup(full, ValidatorOptions(), encoding);
    const auto foo = std::find_if(found.begin(), found.end(), [](const CheckMessage& m) {
        return m.text == QLatin1String("<foo> is not recognized!");
    });
    QVERIFY2(foo != found.end(), qPrintable(describe(found)));
    QCOMPARE(foo->line, 3);
    QCOMPARE(foo->column, column);
    // No complaint about the letters themselves.
    QVERIFY2(!describe(found).contains(QStringLiteral("encoding")), qPrintable(describe(found)));
}

// Each row puts <foo> after text that counts differently in bytes, characters and UTF-16 units, or
// after mixed CR LF, LF and lone CR breaks, so the reported position can be compared with the
// editor's.
void TestHtmlval::positionsAreTheEditors_data()
{
    QTest::addColumn<QString>("body"); // holds <foo> once
    QTest::addColumn<QString>("encoding");

    // One emoji outside the Basic Multilingual Plane: four UTF-8 bytes but two UTF-16 code units,
    // so each one moves the editor's column by two.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("emoji before the tag") << QString("<p>" + emoji + emoji + emoji + " <foo>x</foo></p>\n") << "utf8";
    QTest::newRow("emoji and a tab") << QString("<p>\t" + emoji + "\t<foo>x</foo></p>\n") << "utf8";
    QTest::newRow("lone CR line ends") << "<p>a</p>\r<p>b</p>\r<p>c <foo>x</foo></p>\r" << "utf8";
    QTest::newRow("lone CR, Windows-1252") << QString::fromLatin1("<p>\xe9</p>\r<p>\xe9t\xe9 <foo>x</foo></p>\r")
                                           << "win1252";
    QTest::newRow("mixed line ends, emoji after them")
        << QString("<p>a</p>\r\n<p>b</p>\r<p>c</p>\n\r<p>" + emoji + " <foo>x</foo></p>\n") << "utf8";
    QTest::newRow("UTF-16LE, CR and emoji")
        << QString("<p>a</p>\r<p>" + emoji + emoji + " <foo>x</foo></p>\r") << "utf16le";
    QTest::newRow("UTF-16BE, CR LF and emoji") << QString("<p>a</p>\r\n<p>" + emoji + " <foo>x</foo></p>\r\n")
                                               << "utf16be";
    QTest::newRow("a CR at the very end") << QString("<p>" + emoji + " <foo>x</foo></p>\r") << "utf8";
}

void TestHtmlval::positionsAreTheEditors()
{
    QFETCH(QString, body);
    QFETCH(QString, encoding);
    // The doctype line ends in a lone CR, so every row has at least one CR break before its body.
    const QString text = "<!DOCTYPE html>\r<html><head><title>t</title></head><body>\n" + body + "</body></html>\n";
    QByteArray bytes;
    if (encoding == QLatin1String("utf8")) {
        bytes = text.toUtf8();
    } else if (encoding == QLatin1String("win1252")) {
        // The only non-ASCII letter in the Windows-1252 row is é, whose byte is the same in
        // Latin-1.
        bytes = text.toLatin1();
    } else {
        // UTF-16 is written by hand: the byte order mark, then each QChar, one UTF-16 code unit,
        // as two bytes in the chosen order, so an emoji goes out as its two surrogates.
        const bool le = encoding == QLatin1String("utf16le");
        bytes = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            bytes.append(le ? lo : hi);
            bytes.append(le ? hi : lo);
        }
    }
    TestEnvironment env;
    const QString page = env.writeFile(QStringLiteral("page.htm"), bytes);

    // Where the editor shows the tag: a line per CR LF, LF or lone CR, and
    // columns in UTF-16 code units from 1.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int line = 0, column = 0;
    // Stops at the first line holding <foo>; the column is the 0-based index plus one.
    for (int i = 0; i < lines.size() && !line; ++i)
        if (const qsizetype at = lines[i].indexOf(QStringLiteral("<foo>")); at >= 0)
            line = i + 1, column = int(at) + 1;
    QVERIFY(line > 0);

    // validateFile writes the results beside the page, page.htm giving page.val.
    QCOMPARE(int(validateFile(page, ValidatorOptions()).status), int(RunStatus::Checked));
    const validation::Results results =
        validation::parseResults(QString::fromUtf8(readFile(env.path(QStringLiteral("page.val")))));
    const auto foo = std::find_if(results.findings.begin(), results.findings.end(), [](const Finding& f) {
        return f.message == QLatin1String("<foo> is not recognized!");
    });
    QVERIFY(foo != results.findings.end());
    QCOMPARE(foo->position, QStringLiteral("%1:%2").arg(line).arg(column));

    // The count of lines is the editor's too.
    for (const validation::SummaryValue& v : results.summary)
        if (v.key == QLatin1String("LINESINFILE"))
            QCOMPARE(v.value.toInt(), int(lines.size() - (lines.last().isEmpty() ? 1 : 0)));
}

void TestHtmlval::resultsFileRoundTrip()
{
    TestEnvironment env;
    const QString page = env.writeFile(QStringLiteral("my site/a page (1) & 'x'.html"), FaultyPage);
    ValidatorOptions options;
    // registrationName comes back in the summary as REGISTRATIONNAME.
    options.registrationName = QStringLiteral("Ana Lee");

    const RunResult run = validateFile(page, options);
    QCOMPARE(int(run.status), int(RunStatus::Checked));
    QCOMPARE(run.resultsPath, env.path(QStringLiteral("my site/a page (1) & 'x'.val")));

    const validation::Results results = validation::parseResults(QString::fromUtf8(readFile(run.resultsPath)));
    // After parsing, a position is "line:column" text, and the comment that had no place has an
    // empty one.
    const QList<Finding> expected = {
        {"5:16", FindingWarning, "missing </b> before </td>"},
        {"6:1", FindingWarning, "<blink> is not approved by W3C"},
        {"7:2", FindingError, "<foo> is not recognized!"},
        {"7:2", FindingWarning, "discarding unexpected <foo>"},
        {"7:8", FindingWarning, "discarding unexpected </foo>"},
        {"9:5", FindingError, "the end of the document was reached before the end of the comment"},
        {"", FindingComment, "Document content looks like HTML5"},
    };
    QCOMPARE(results.findings.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(results.findings[i].position, expected[i].position);
        QCOMPARE(results.findings[i].kind, expected[i].kind);
        QCOMPARE(results.findings[i].message, expected[i].message);
    }

    QMap<QString, QString> summary;
    for (const validation::SummaryValue& v : results.summary)
        summary.insert(v.key, v.value);
    // Sixteen summary values are written. Percentages drop the fraction: 10 of 11 lines checked is
    // 90.9, stored as 90.
    QCOMPARE(summary.size(), 16);
    QVERIFY(summary.value("VALIDATOR").startsWith(QStringLiteral("htmlval 2.0.0 (HTML Tidy ")));
    QCOMPARE(summary.value("REGISTRATIONNAME"), QStringLiteral("Ana Lee"));
    QCOMPARE(summary.value("LINESINFILE"), QStringLiteral("11"));
    QCOMPARE(summary.value("LINESIGNORED"), QStringLiteral("1")); // the <% %> line
    QCOMPARE(summary.value("LINESCHECKED"), QStringLiteral("10"));
    QCOMPARE(summary.value("PERCENTLINESCHECKED"), QStringLiteral("90"));
    // The two entities are &amp; and &copy; on the page's sixth line.
    QCOMPARE(summary.value("NUMBEROFENTITIES"), QStringLiteral("2"));
    // html head title body table tr td b blink foo; the comment hides </body></html>.
    QCOMPARE(summary.value("NUMBEROFTAGNAMES"), QStringLiteral("10"));
    QCOMPARE(summary.value("NUMBEROFCLOSINGTAGS"), QStringLiteral("7"));
    QCOMPARE(summary.value("PERCENTCLOSED"), QStringLiteral("70"));
    QCOMPARE(summary.value("SERVERSECTIONS"), QStringLiteral("1"));
    QCOMPARE(summary.value("NUMBEROFHTMLCOMMENTS"), QStringLiteral("1"));
    QCOMPARE(summary.value("NUMBEROFVALIDATORCOMMENTS"), QStringLiteral("1"));
    // Seven messages: two errors, four warnings and the one validator comment.
    QCOMPARE(summary.value("NUMBEROFMESSAGES"), QStringLiteral("7"));
    QCOMPARE(summary.value("NUMBEROFERRORS"), QStringLiteral("2"));
    QCOMPARE(summary.value("NUMBEROFWARNINGS"), QStringLiteral("4"));

    // Every line is KEY=VALUE with the key in capitals at its start.
    const QList<QByteArray> lines = readFile(run.resultsPath).split('\n');
    for (const QByteArray& line : lines)
        QVERIFY2(line.isEmpty() || QRegularExpression("^[A-Z]+=").match(QString::fromUtf8(line)).hasMatch(), line);
}

// composeResults keeps every value inside its own record: line breaks in a message or summary
// value become spaces, and each '=' in these values gets a space before it, so "LINENUMBER=5"
// inside a value cannot be read as a key. The last argument lands in the second summary value.
void TestHtmlval::valuesCannotForgeRecords()
{
    const QList<CheckMessage> messages = {
        {2, 3, FindingWarning, "attribute \"align\" has invalid value \"linenumber=99\""},
        {4, 1, FindingComment, "two\nlines with CharLocation=7"},
    };
    const QByteArray text = composeResults(messages, PageCounts(), "v", "x\nLINENUMBER=5\nMESSAGE=forged");
    const validation::Results results = validation::parseResults(QString::fromUtf8(text));
    QCOMPARE(results.findings.size(), 2);
    QCOMPARE(results.findings[0].position, QStringLiteral("2:3"));
    QCOMPARE(results.findings[0].kind, int(FindingWarning));
    QCOMPARE(results.findings[0].message, QStringLiteral("attribute \"align\" has invalid value \"linenumber =99\""));
    QCOMPARE(results.findings[1].position, QStringLiteral("4:1"));
    QCOMPARE(results.findings[1].kind, int(FindingComment));
    QCOMPARE(results.findings[1].message, QStringLiteral("two lines with CharLocation =7"));
    QCOMPARE(results.summary[1].value, QStringLiteral("x LINENUMBER =5 MESSAGE =forged"));
}

// A .val left from an earlier run is overwritten when the page cannot be read: the result is
// CannotRead, the path is the old file's, and it now holds one error with no position instead of
// the old finding.
void TestHtmlval::unreadablePageLeavesNoStaleResults()
{
    TestEnvironment env;
    const QString stale = env.writeFile(QStringLiteral("gone.val"), "LINENUMBER=1\nMESSAGE=old run\n");
    const RunResult run = validateFile(env.path(QStringLiteral("gone.htm")), ValidatorOptions());
    QCOMPARE(int(run.status), int(RunStatus::CannotRead));
    QCOMPARE(run.resultsPath, stale);
    const validation::Results results = validation::parseResults(QString::fromUtf8(readFile(stale)));
    QCOMPARE(results.findings.size(), 1);
    QCOMPARE(results.findings[0].position, QString());
    QCOMPARE(results.findings[0].kind, int(FindingError));
    QVERIFY2(results.findings[0].message.startsWith(QStringLiteral("Cannot read ")), qPrintable(results.findings[0].message));
}

void TestHtmlval::exitCodes_data()
{
    QTest::addColumn<QString>("setup"); // what the folder holds
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("results"); // a results file expected to be written, or empty
    QTest::addColumn<QString>("stderrText");

    QTest::newRow("faulty page is still checked")
        << "page" << QStringList{"-e,TMainForm,43", "odd name; $(x) `y`.htm"} << 0 << "odd name; $(x) `y`.val" << "";
    QTest::newRow("missing page") << "" << QStringList{"-e,TMainForm,43", "missing.htm"} << 1 << "missing.val"
                                  << "Cannot read";
    QTest::newRow("folder instead of a page") << "folder" << QStringList{"-e,TMainForm,43", "dir.htm"} << 1
                                              << "dir.val" << "it is a folder";
    QTest::newRow("results cannot be written") << "blocked" << QStringList{"-e,TMainForm,43", "blocked.htm"} << 1
                                               << "" << "Cannot write the results file";
    // Checking notes.val would put the results on notes.val itself, so htmlval refuses and the
    // file keeps its text.
    QTest::newRow("a .val page is not overwritten") << "valpage" << QStringList{"-e,TMainForm,43", "notes.val"} << 1
                                                    << "" << "would replace the checked file";
    QTest::newRow("unknown switch") << "" << QStringList{"-x"} << 2 << "" << "Usage:";
    QTest::newRow("check without a file") << "" << QStringList{"-e,TMainForm,43"} << 2 << "" << "Usage:";
}

void TestHtmlval::exitCodes()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, results);
    QFETCH(QString, stderrText);

    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("work"));
    if (setup == QLatin1String("page"))
        env.writeFile(QStringLiteral("work/") + arguments[1], FaultyPage);
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/dir.htm")));
    if (setup == QLatin1String("blocked")) {
        env.writeFile(QStringLiteral("work/blocked.htm"), "<p>x</p>");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/blocked.val"))); // a folder where the file would go
    }
    if (setup == QLatin1String("valpage"))
        env.writeFile(QStringLiteral("work/notes.val"), "my notes");

    // The process starts in the work folder, so the relative page names in the arguments resolve
    // there.
    QProcess process;
    process.setWorkingDirectory(folder);
    // QProcess passes the argument list directly, not through a shell, so the semicolon, $() and
    // backquotes in the first row's name reach htmlval as plain characters.
    process.start(htmlval(), arguments);
    // Waits up to 60 seconds; on timeout the process error string is printed.
    QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // An empty expectation means standard error must be empty, not merely unchecked.
    if (stderrText.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    else
        QVERIFY2(err.contains(stderrText), qPrintable(err));
    if (!results.isEmpty())
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + results).isFile());
    if (setup == QLatin1String("valpage"))
        QCOMPARE(readFile(folder + QStringLiteral("/notes.val")), QByteArray("my notes"));
    // The program's own results for the faulty page match the in-process run: seven findings, the
    // first at 5:16.
    if (setup == QLatin1String("page")) {
        const auto found =
            validation::parseResults(QString::fromUtf8(readFile(folder + QLatin1Char('/') + results))).findings;
        QCOMPARE(found.size(), 7);
        QCOMPARE(found[0].position, QStringLiteral("5:16"));
    }
}

QTEST_GUILESS_MAIN(TestHtmlval)
#include "tst_htmlval.moc"
