/*
 * Runs HTML Tidy over a page's bytes and collects its report messages as CheckMessage findings.
 * checkMarkup creates a Tidy document, points its app data at a Collector and installs collect as
 * the message callback. Tidy then calls collect for each message during parsing, repair and
 * diagnostics. kindOf maps each Tidy report level to a finding kind, or drops it, using the
 * program options the Collector points to. After Tidy is released, the findings are sorted by
 * position.
 */
#include "TidyCheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>

namespace {

// Per-run state reached from the callback through Tidy's app data. options points at checkMarkup's
// argument and is read only while that call runs.
struct Collector {
    QList<CheckMessage> messages;
    const ValidatorOptions* options = nullptr;
};

// Comments and warnings are dropped when their report option is off. Errors, bad-document and
// fatal reports are kept whatever the options say.
std::optional<int> kindOf(TidyReportLevel level, const ValidatorOptions& options)
{
    switch (level) {
    case TidyInfo:
        return options.reportComments ? std::optional(int(validation::FindingComment)) : std::nullopt;
    case TidyWarning:
    case TidyAccess: // asked for in the HTML configuration, so shown as warnings
        return options.reportWarnings ? std::optional(int(validation::FindingWarning)) : std::nullopt;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return int(validation::FindingError);
    default: // configuration problems and Tidy's own chatter are not about the page
        return std::nullopt;
    }
}

Bool TIDY_CALL collect(TidyMessage message)
{
    // The callback gets only the message, so the collector is found through the message's
    // document.
    auto* collector = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (const auto kind = kindOf(tidyGetMessageLevel(message), *collector->options))
        collector->messages.append({std::max(0, tidyGetMessageLine(message)),
                                    std::max(0, tidyGetMessageColumn(message)), *kind,
                                    QString::fromUtf8(tidyGetMessage(message))});
    return no; // nothing goes to Tidy's own output
}

} // namespace

QList<CheckMessage> checkMarkup(const QByteArray& page, const ValidatorOptions& options,
                                const QString& inputEncoding)
{
    Collector collector;
    collector.options = &options;

    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, collect);
    // Tidy's own report text goes to this buffer, which is freed after the run and never read.
    TidyBuffer sink;
    tidyBufInit(&sink);
    tidySetErrorBuffer(doc, &sink);

    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowMarkup, no);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, yes);
    // Tidy is given encoding and doctype as option values; toLatin1 is enough for the plain ASCII
    // names the choices use.
    tidyOptSetInt(doc, TidyTabSize, 1); // a tab is one column, as in the editor
    tidyOptSetValue(doc, TidyInCharEncoding, inputEncoding.toLatin1().constData());
    tidyOptSetValue(doc, TidyDoctype, options.doctype.toLatin1().constData());
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, ulong(options.accessibilityLevel));
    tidyOptSetBool(doc, TidyWarnPropAttrs, options.warnProprietaryAttributes ? yes : no);
    tidyOptSetValue(doc, TidyUseCustomTags, options.allowCustomTags ? "blocklevel" : "no");
    tidyOptSetBool(doc, TidyStrictTagsAttr, options.strictTagsAttributes ? yes : no);

    TidyBuffer input;
    tidyBufInit(&input);
    if (!page.isEmpty())
        tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.constData())), uint(page.size()));
    int status = tidyParseBuffer(doc, &input);
    // A negative status means a severe error. The later stages are then skipped, but the messages
    // already collected are kept.
    if (status >= 0)
        status = tidyCleanAndRepair(doc);
    if (status >= 0)
        tidyRunDiagnostics(doc);
    // The page is detached before Tidy is released, so Tidy never frees memory the QByteArray
    // owns.
    tidyBufDetach(&input);
    tidyRelease(doc);
    tidyBufFree(&sink);

    std::stable_sort(collector.messages.begin(), collector.messages.end(),
                     [](const CheckMessage& a, const CheckMessage& b) {
                         const auto key = [](const CheckMessage& m) {
                             return std::pair{m.line == 0 ? INT_MAX : m.line, m.column};
                         };
                         return key(a) < key(b);
                     });
    return collector.messages;
}

QString checkerVersion()
{
    return QStringLiteral("HTML Tidy ") + QString::fromLatin1(tidyLibraryVersion());
}
