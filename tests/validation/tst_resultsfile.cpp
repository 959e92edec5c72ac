// Reading the validator's results file: records into findings, summary lines
// into key/value pairs, and the file and position names around them.
#include "validation/ResultsFile.h"

#include <QtTest>

using validation::Finding;
using validation::FindingComment;
using validation::FindingError;
using validation::FindingWarning;
using validation::SummaryValue;

// These declarations let QTest::addColumn and QFETCH carry whole lists of findings and summary
// pairs as data columns.
Q_DECLARE_METATYPE(QList<Finding>)
Q_DECLARE_METATYPE(QList<SummaryValue>)

class TestResultsFile : public QObject {
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void summary_data();
    void summary();
    void longValuesAreCut();
    void shownValue_data();
    void shownValue();
    void resultsFilePath_data();
    void resultsFilePath();
    void positionLineColumn_data();
    void positionLineColumn();
};

void TestResultsFile::findings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Finding>>("expected");

    // The position is built as "line:column" and the kind comes from MESSAGETYPE. A MESSAGE line
    // completes the finding.
    QTest::newRow("full record") << "LINENUMBER=12\nCHARLOCATION=5\nMESSAGETYPE=WARNING\nMESSAGE=Unknown tag\n"
                                 << QList<Finding>{{"12:5", FindingWarning, "Unknown tag"}};
    // Without CHARLOCATION the position is the line number alone.
    QTest::newRow("no column") << "LINENUMBER=12\nMESSAGETYPE=COMMENT\nMESSAGE=Hint\n"
                               << QList<Finding>{{"12", FindingComment, "Hint"}};
    // Keys match in any case, while the message value is kept as written.
    QTest::newRow("small letters") << "linenumber=7\ncharlocation=3\nmessagetype=warning\nmessage=lower\n"
                                   << QList<Finding>{{"7:3", FindingWarning, "lower"}};
    // Without a MESSAGE line no finding is made. NUMBEROFERRORS is a summary key and does not
    // complete a record.
    QTest::newRow("no message") << "LINENUMBER=1\nCHARLOCATION=2\nMESSAGETYPE=ERROR\nNUMBEROFERRORS=0\n"
                                << QList<Finding>{};
    QTest::newRow("empty file") << "" << QList<Finding>{};
    // The kind is not reset after a finding, so the second message is still a comment.
    QTest::newRow("kind carried on")
        << "LINENUMBER=1\nMESSAGETYPE=COMMENT\nMESSAGE=first\nLINENUMBER=2\nMESSAGE=second\n"
        << QList<Finding>{{"1", FindingComment, "first"}, {"2", FindingComment, "second"}};
    // A kind given after its message applies only to the next finding. "a" gets the starting kind,
    // error, and "b" gets the WARNING set after "a".
    QTest::newRow("kind after its message")
        << "LINENUMBER=1\nMESSAGE=a\nMESSAGETYPE=WARNING\nLINENUMBER=2\nMESSAGE=b\nMESSAGETYPE=COMMENT\n"
        << QList<Finding>{{"1", FindingError, "a"}, {"2", FindingWarning, "b"}};
    QTest::newRow("CR LF and a last line without break")
        << "LINENUMBER=4\r\nCHARLOCATION=9\r\nMESSAGETYPE=ERROR\r\nMESSAGE=crlf"
        << QList<Finding>{{"4:9", FindingError, "crlf"}};
    // A lone CR ends a line just as LF and CR LF do.
    QTest::newRow("lone CR") << "LINENUMBER=4\rMESSAGETYPE=WARNING\rMESSAGE=cr\r"
                             << QList<Finding>{{"4", FindingWarning, "cr"}};
    // Line and column are cleared after each finding, but the kind is not, so "two" has an empty
    // position.
    QTest::newRow("position reset after each finding")
        << "LINENUMBER=3\nCHARLOCATION=1\nMESSAGE=one\nMESSAGE=two\n"
        << QList<Finding>{{"3:1", FindingError, "one"}, {"", FindingError, "two"}};
    // A column without a line still gives its colon, ":5".
    QTest::newRow("column without line") << "CHARLOCATION=5\nMESSAGE=m\n"
                                         << QList<Finding>{{":5", FindingError, "m"}};
    // An empty MESSAGE adds no finding and does not clear the position waiting for the next one.
    QTest::newRow("empty message adds nothing, position kept")
        << "LINENUMBER=3\nMESSAGE=\nMESSAGE=later\n" << QList<Finding>{{"3", FindingError, "later"}};
    // The key is found inside the line, but its value is taken at the key's length counted from
    // the start of the line. With two leading blanks the value begins at index 11 of "
    // LINENUMBER=7", which is "R=7".
    QTest::newRow("key inside a line: the first characters are dropped")
        << "  LINENUMBER=7\nMESSAGE=x\n" << QList<Finding>{{"R=7", FindingError, "x"}};
    // A MESSAGE line is not searched for other keys, so text naming a kind changes nothing.
    QTest::newRow("message text naming a kind keeps the kind")
        << "MESSAGETYPE=WARNING\nMESSAGE=see MESSAGETYPE=COMMENT\nMESSAGE=next\n"
        << QList<Finding>{{"", FindingWarning, "see MESSAGETYPE=COMMENT"}, {"", FindingWarning, "next"}};
    // Summary keys neither complete nor reset a record.
    QTest::newRow("summary lines are no records")
        << "NUMBEROFMESSAGES=2\nLINESCHECKED=10\nMESSAGETYPE=COMMENT\nMESSAGE=m\n"
        << QList<Finding>{{"", FindingComment, "m"}};
    // With two MESSAGETYPE keys on one line, the later value is used.
    QTest::newRow("last matching kind on a line wins") << "MESSAGETYPE=ERROR MESSAGETYPE=COMMENT\nMESSAGE=m\n"
                                                       << QList<Finding>{{"", FindingComment, "m"}};
    // The dotless ı does not fold to "i", so this line is no LINENUMBER and the position stays
    // empty.
    QTest::newRow("only ASCII letters fold") << QString::fromUtf8("l\u0131nenumber=4\nMESSAGE=m\n")
                                             << QList<Finding>{{"", FindingError, "m"}};
    // Everything after the first '=' is the value, blanks and later equals signs included.
    QTest::newRow("value keeps its blanks and equals signs")
        << "LINENUMBER=2\nMESSAGE= a = b \n" << QList<Finding>{{"2", FindingError, " a = b "}};
}

// Fields are compared one by one after the sizes, so expected[i] is always in range.
void TestResultsFile::findings()
{
    QFETCH(QString, text);
    QFETCH(QList<Finding>, expected);
    const QList<Finding> found = validation::parseResults(text).findings;
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QCOMPARE(found[i].position, expected[i].position);
        QCOMPARE(found[i].kind, expected[i].kind);
        QCOMPARE(found[i].message, expected[i].message);
    }
}

void TestResultsFile::summary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<SummaryValue>>("expected");

    // Summary pairs keep the order of the file.
    QTest::newRow("keys in file order")
        << "NUMBEROFERRORS=3\nVALIDATOR=htmlval 2\nLINESCHECKED=40\nPERCENTLINESCHECKED=100\n"
        << QList<SummaryValue>{{"NUMBEROFERRORS", "3"}, {"VALIDATOR", "htmlval 2"}, {"LINESCHECKED", "40"},
                               {"PERCENTLINESCHECKED", "100"}};
    // Keys come back upper-cased, values as written, and CR LF line ends are stripped.
    QTest::newRow("any case, value as written")
        << "registrationName=Ana Lee\r\nNumberOfHtmlComments=2\r\n"
        << QList<SummaryValue>{{"REGISTRATIONNAME", "Ana Lee"}, {"NUMBEROFHTMLCOMMENTS", "2"}};
    // Unlike record keys, summary keys count only at the very start of a line.
    QTest::newRow("only at the start of a line") << " LINESINFILE=5\nX NUMBEROFWARNINGS=1\n"
                                                 << QList<SummaryValue>{};
    // A record line carrying summary-like text is not a summary line.
    QTest::newRow("record lines are no summary") << "LINENUMBER=1\nMESSAGE=NUMBEROFERRORS=9\n"
                                                 << QList<SummaryValue>{};
    // Only a fixed set of sixteen keys is kept. NUMBEROFSOMETHING, though it looks like the rest,
    // does not appear in the expected list.
    QTest::newRow("every key")
        << "VALIDATOR=v\nREGISTRATIONNAME=r\nLINESCHECKED=1\nLINESINFILE=2\nPERCENTLINESCHECKED=3\n"
           "LINESIGNORED=4\nNUMBEROFENTITIES=5\nNUMBEROFTAGNAMES=6\nNUMBEROFCLOSINGTAGS=7\nPERCENTCLOSED=8\n"
           "SERVERSECTIONS=9\nNUMBEROFHTMLCOMMENTS=10\nNUMBEROFVALIDATORCOMMENTS=11\nNUMBEROFMESSAGES=12\n"
           "NUMBEROFERRORS=13\nNUMBEROFWARNINGS=14\nNUMBEROFSOMETHING=15\n"
        << QList<SummaryValue>{{"VALIDATOR", "v"},
                               {"REGISTRATIONNAME", "r"},
                               {"LINESCHECKED", "1"},
                               {"LINESINFILE", "2"},
                               {"PERCENTLINESCHECKED", "3"},
                               {"LINESIGNORED", "4"},
                               {"NUMBEROFENTITIES", "5"},
                               {"NUMBEROFTAGNAMES", "6"},
                               {"NUMBEROFCLOSINGTAGS", "7"},
                               {"PERCENTCLOSED", "8"},
                               {"SERVERSECTIONS", "9"},
                               {"NUMBEROFHTMLCOMMENTS", "10"},
                               {"NUMBEROFVALIDATORCOMMENTS", "11"},
                               {"NUMBEROFMESSAGES", "12"},
                               {"NUMBEROFERRORS", "13"},
                               {"NUMBEROFWARNINGS", "14"}};
}

void TestResultsFile::summary()
{
    QFETCH(QString, text);
    QFETCH(QList<SummaryValue>, expected);
    const QList<SummaryValue> found = validation::parseResults(text).summary;
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QCOMPARE(found[i].key, expected[i].key);
        QCOMPARE(found[i].value, expected[i].value);
    }
}

void TestResultsFile::longValuesAreCut()
{
    using validation::kMaxValueLength;
    // U+2026, the horizontal ellipsis, ends every cut value.
    const QString ellipsis(QChar(0x2026));
    // One message line of 50 MB, a position growing over many lines, a long
    // summary figure, and a record after them that must still come through.
    QString text = QStringLiteral("MESSAGETYPE=WARNING\nLINENUMBER=7\n");
    // The expected position starts "7:12:12:", so each repeated CHARLOCATION is appended to the
    // position rather than replacing it. 3000 of them make the position grow past the bound.
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("CHARLOCATION=12\n");
    text += QStringLiteral("MESSAGE=") + QString(50 * 1024 * 1024, QLatin1Char('m')) + QStringLiteral("\n");
    // One character over the bound is enough to be cut.
    text += QStringLiteral("VALIDATOR=") + QString(kMaxValueLength + 1, QLatin1Char('v')) + QStringLiteral("\n");
    // Exactly at the bound: kept whole.
    text += QStringLiteral("LINENUMBER=8\nMESSAGE=") + QString(kMaxValueLength, QLatin1Char('x')) + QStringLiteral("\n");

    const validation::Results results = validation::parseResults(text);
    // Frees the 50 MB text before the checks, leaving only the bounded results in memory.
    text.clear();
    QCOMPARE(results.findings.size(), 2);
    const Finding& big = results.findings.at(0);
    QCOMPARE(big.kind, int(FindingWarning));
    // The cut value, ellipsis included, is exactly kMaxValueLength characters long.
    QCOMPARE(big.message.size(), kMaxValueLength);
    QVERIFY(big.message.endsWith(ellipsis));
    QCOMPARE(big.message.left(10), QStringLiteral("mmmmmmmmmm"));
    QCOMPARE(big.position.size(), kMaxValueLength);
    QVERIFY(big.position.startsWith(QStringLiteral("7:12:12:")));
    QVERIFY(big.position.endsWith(ellipsis));
    // The record after the oversized lines still parses with its own position and a message kept
    // whole at the bound.
    QCOMPARE(results.findings.at(1).position, QStringLiteral("8"));
    QCOMPARE(results.findings.at(1).message, QString(kMaxValueLength, QLatin1Char('x')));
    QCOMPARE(results.summary.size(), 1);
    QCOMPARE(results.summary.first().value.size(), kMaxValueLength);
    QVERIFY(results.summary.first().value.endsWith(ellipsis));

    // A cut never splits a character outside the Basic Multilingual Plane.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString pairs = QStringLiteral("MESSAGE=a");
    // The leading "a" moves the pairs off even offsets, so a cut at the bound can land inside a
    // pair.
    for (int i = 0; i < kMaxValueLength; ++i)
        pairs += emoji;
    const QString cut = validation::parseResults(pairs).findings.first().message;
    QVERIFY(cut.size() <= kMaxValueLength);
    QVERIFY(cut.endsWith(ellipsis));
    // The character just before the ellipsis must not be a high surrogate left without its
    // partner.
    QVERIFY(!cut.at(cut.size() - 2).isHighSurrogate());
    QVERIFY(cut.chopped(1).isValidUtf16());
}

void TestResultsFile::shownValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    const QString e(QChar(0x2026));
    // The length includes the ellipsis. "abcdef" at length 5 becomes "abcd" plus the ellipsis,
    // five characters in all.
    QTest::newRow("short") << "abc" << 5 << "abc";
    QTest::newRow("exactly the length") << "abcde" << 5 << "abcde";
    QTest::newRow("one too many") << "abcdef" << 5 << "abcd" + e;
    QTest::newRow("empty") << "" << 5 << "";
}

void TestResultsFile::shownValue()
{
    QFETCH(QString, value);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QCOMPARE(validation::shownValue(value, length), shown);
}

void TestResultsFile::resultsFilePath_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("results");
    // The last extension of the file name is replaced by ".val", or ".val" is appended when there
    // is none. Dots in folder names do not count as extensions.
    QTest::newRow("htm") << "/site/index.htm" << "/site/index.val";
    QTest::newRow("relative") << "TempView.htm" << "TempView.val";
    QTest::newRow("last extension only") << "/site/archive.tar.html" << "/site/archive.tar.val";
    QTest::newRow("blanks") << "/my site/a page.html" << "/my site/a page.val";
    QTest::newRow("no extension, dotted folder") << "/site.d/page" << "/site.d/page.val";
    // A leading dot counts as the extension here, so ".hidden" becomes ".val".
    QTest::newRow("dot file") << "/site/.hidden" << "/site/.val";
}

void TestResultsFile::resultsFilePath()
{
    QFETCH(QString, checked);
    QFETCH(QString, results);
    QCOMPARE(validation::resultsFilePath(checked), results);
}

void TestResultsFile::positionLineColumn_data()
{
    QTest::addColumn<QString>("position");
    // A line of 0 in a row means positionLineColumn must return no value.
    QTest::addColumn<int>("line"); // 0: no position
    QTest::addColumn<int>("column");
    QTest::newRow("line and column") << "12:5" << 12 << 5;
    // A line without a column goes to column 1.
    QTest::newRow("line alone") << "12" << 12 << 1;
    QTest::newRow("empty") << "" << 0 << 0;
    // A column without a line, text that is not a number, line zero and a second colon all give no
    // position.
    QTest::newRow("column alone") << ":5" << 0 << 0;
    QTest::newRow("not a number") << "x:5" << 0 << 0;
    QTest::newRow("column not a number") << "3:y" << 0 << 0;
    QTest::newRow("line zero") << "0:3" << 0 << 0;
    QTest::newRow("second colon") << "3:4:5" << 0 << 0;
}

void TestResultsFile::positionLineColumn()
{
    QFETCH(QString, position);
    QFETCH(int, line);
    QFETCH(int, column);
    const auto found = validation::positionLineColumn(position);
    if (line == 0) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(found->first, line);
        QCOMPARE(found->second, column);
    }
}

// A GUI-less main is enough here, since parsing needs no widgets.
QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
