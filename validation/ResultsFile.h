#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

// The validator's results file: lines of KEY=VALUE written beside the checked
// page, one record per finding plus summary figures. Only QtCore is used here,
// so the reader can be built into a fuzzer on its own.
namespace validation {

// Kind codes of a finding; each is also the index of its icon.
enum FindingKind { FindingError = 0, FindingWarning = 1, FindingComment = 2 };

struct Finding {
    QString position; // "12:5", "12" or empty; shown as written
    int kind = FindingError;
    QString message;

    bool operator==(const Finding&) const = default;
};

struct SummaryValue {
    QString key;   // one of summaryKeys(), without the "="
    QString value; // the rest of the line

    bool operator==(const SummaryValue&) const = default;
};

struct Results {
    QList<Finding> findings;
    QList<SummaryValue> summary; // in file order; a later value for a key wins where shown
};

// Record keys, as the validator writes them.
inline constexpr char16_t kLineNumberKey[] = u"LINENUMBER=";
inline constexpr char16_t kCharLocationKey[] = u"CHARLOCATION=";
inline constexpr char16_t kMessageTypeKey[] = u"MESSAGETYPE=";
inline constexpr char16_t kMessageKey[] = u"MESSAGE=";

// The most characters the reader keeps of a value (a message, a position, a
// summary figure); a longer one is cut and ends in an ellipsis. A results
// file is outside input: one line of it may be megabytes long.
inline constexpr qsizetype kMaxValueLength = 4096;

// The sixteen summary keys in the order the summary tests them (with "=").
const QList<QString>& summaryKeys();

// Reads the results text. Findings follow the record rules: a line holding
// LINENUMBER= starts the position, CHARLOCATION= adds ":" and the column,
// MESSAGETYPE= sets the kind that stays until changed, and a non-empty
// MESSAGE= adds a finding with the position and kind seen so far. Keys are
// recognised in any (ASCII) case anywhere in the line, as the editor always
// has; the value is the line after the key's length. Summary keys count only
// at the start of a line. Lines end in CR LF, LF or CR. Values are cut to
// kMaxValueLength, a position built of several lines included.
Results parseResults(QStringView text);

// A value as a list or a label shows it: at most `length` characters, a
// longer one cut and ended with an ellipsis.
QString shownValue(const QString& value, qsizetype length);

// The results file of a checked file: its name with the last extension
// replaced by ".val", in the same folder ("a/index.htm" -> "a/index.val").
QString resultsFilePath(const QString& checkedFile);

// The line and column a position text points at ("12:5" -> 12, 5; "12" ->
// 12, 1). Empty when a part is not a whole number of at least 1.
std::optional<std::pair<int, int>> positionLineColumn(QStringView position);

} // namespace validation
