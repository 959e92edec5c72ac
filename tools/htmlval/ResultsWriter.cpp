/*
 * Turns findings and page counts into the key=value text of a results file, and builds the shorter
 * file written when a page cannot be read. composeResults tallies the findings by kind, writes the
 * summary lines in a fixed order, then writes one record per finding. composeFailure writes only
 * the name lines and a single error record. Every free-text value goes through resultsValue first,
 * so it cannot break its line or start a record of its own.
 */
#include "ResultsWriter.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString resultsValue(const QString& value)
{
    // Static, so each pattern is compiled once. A run of breaks, "\r\n" included, becomes a single
    // blank.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    static const QRegularExpression recordKey(QStringLiteral("(LINENUMBER|CHARLOCATION|MESSAGE|MESSAGETYPE)="),
                                              QRegularExpression::CaseInsensitiveOption);
    QString safe = value;
    // The contains() checks skip the regular expressions for the usual value, which has no break
    // and no '='.
    if (safe.contains(QLatin1Char('\n')) || safe.contains(QLatin1Char('\r')))
        safe.replace(lineBreaks, QStringLiteral(" "));
    if (safe.contains(QLatin1Char('=')))
        safe.replace(recordKey, QStringLiteral("\\1 ="));
    return safe;
}

static QString percent(qint64 part, qint64 whole, qint64 ifNone)
{
    // A whole-number percentage, truncated: 2 of 3 gives 66. ifNone is returned when whole is zero
    // or less, so there is no division by zero.
    return QString::number(whole > 0 ? part * 100 / whole : ifNone);
}

QByteArray composeResults(const QList<CheckMessage>& messages, const PageCounts& counts,
                          const QString& validatorName, const QString& registrationName)
{
    qint64 errors = 0, warnings = 0, comments = 0;
    for (const CheckMessage& m : messages) {
        // Any kind other than error or warning is counted as a comment.
        if (m.kind == validation::FindingError)
            ++errors;
        else if (m.kind == validation::FindingWarning)
            ++warnings;
        else
            ++comments;
    }
    // Lines the checker looked at: all lines less those holding only server code.
    const qint64 checked = counts.linesInFile - counts.linesIgnored;

    QString out;
    // A size estimate that saves reallocations while appending.
    out.reserve(512 + messages.size() * 120);
    const auto line = [&out](QLatin1StringView key, const QString& value) {
        out += key;
        out += value;
        out += QLatin1Char('\n');
    };
    const auto number = [](qint64 n) { return QString::number(n); };
    line("VALIDATOR="_L1, resultsValue(validatorName));
    line("REGISTRATIONNAME="_L1, resultsValue(registrationName));
    line("LINESCHECKED="_L1, number(checked));
    line("LINESINFILE="_L1, number(counts.linesInFile));
    // An empty page has nothing left unchecked.
    line("PERCENTLINESCHECKED="_L1, percent(checked, counts.linesInFile, 100));
    line("LINESIGNORED="_L1, number(counts.linesIgnored));
    line("NUMBEROFENTITIES="_L1, number(counts.entities));
    line("NUMBEROFTAGNAMES="_L1, number(counts.tagNames));
    line("NUMBEROFCLOSINGTAGS="_L1, number(counts.closingTags));
    // Closing tags as a share of start tags, 0 for a page without tags. Five closing tags against
    // two start tags gives 250.
    line("PERCENTCLOSED="_L1, percent(counts.closingTags, counts.tagNames, 0));
    line("SERVERSECTIONS="_L1, number(counts.serverSections));
    line("NUMBEROFHTMLCOMMENTS="_L1, number(counts.htmlComments));
    line("NUMBEROFVALIDATORCOMMENTS="_L1, number(comments));
    // This counts every finding given, so it equals errors + warnings + comments.
    line("NUMBEROFMESSAGES="_L1, number(messages.size()));
    line("NUMBEROFERRORS="_L1, number(errors));
    line("NUMBEROFWARNINGS="_L1, number(warnings));

    for (const CheckMessage& m : messages) {
        if (m.line > 0) {
            line("LINENUMBER="_L1, number(m.line));
            // A column of 0 is written as 1, so a positioned record never shows column 0.
            line("CHARLOCATION="_L1, number(std::max(1, m.column)));
        }
        line("MESSAGETYPE="_L1, m.kind == validation::FindingError     ? QStringLiteral("ERROR")
                                : m.kind == validation::FindingWarning ? QStringLiteral("WARNING")
                                                                       : QStringLiteral("COMMENT"));
        line("MESSAGE="_L1, resultsValue(m.text));
    }
    return out.toUtf8();
}

QByteArray composeFailure(const QString& reason, const QString& validatorName, const QString& registrationName)
{
    // Holds no line or tag figures, and its one error record has no position lines, the same shape
    // as a document-wide finding.
    const QString out = "VALIDATOR="_L1 + resultsValue(validatorName) + "\nREGISTRATIONNAME="_L1 +
                        resultsValue(registrationName) +
                        "\nNUMBEROFMESSAGES=1\nNUMBEROFERRORS=1\nNUMBEROFWARNINGS=0\nMESSAGETYPE=ERROR\nMESSAGE="_L1 +
                        resultsValue(reason) + QLatin1Char('\n');
    return out.toUtf8();
}
