// libFuzzer target: the results file reader on arbitrary bytes. Besides not
// crashing, every finding it reports must carry a message and a known kind,
// every summary entry one of the known keys, and no value may exceed the
// bound the reader keeps.
#include "validation/ResultsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const validation::Results results = validation::parseResults(text);
    for (const validation::Finding& finding : results.findings) {
        if (finding.message.isEmpty() || finding.kind < 0 || finding.kind > 2)
            std::abort();
        if (finding.message.size() > validation::kMaxValueLength || finding.position.size() > validation::kMaxValueLength)
            std::abort();
        if (const auto at = validation::positionLineColumn(finding.position); at && (at->first < 1 || at->second < 1))
            std::abort();
    }
    for (const validation::SummaryValue& entry : results.summary)
        if (!validation::summaryKeys().contains(entry.key + QLatin1Char('='))
            || entry.value.size() > validation::kMaxValueLength)
            std::abort();
    if (validation::shownValue(text, 40).size() > 40)
        std::abort();
    validation::resultsFilePath(text);
    return 0;
}
