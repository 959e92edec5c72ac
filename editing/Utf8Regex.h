#pragma once

#include "editing/TextSearch.h"

#include <QByteArrayView>
#include <QList>

#include <memory>
#include <optional>
#include <utility>

// A regular expression search straight in a document's UTF-8 bytes, with the
// same engine, switches and rules as TextSearcher on the decoded text (PCRE2
// in its 8-bit form rather than its 16-bit one), so a large document is
// neither copied nor decoded for it.
class Utf8Regex {
public:
    struct Match {
        qsizetype start = -1;
        qsizetype end = -1;
        QList<std::pair<qsizetype, qsizetype>> groups; // byte ranges, group 0 first; -1 for a group not taken
        bool gaveUp = false; // the engine gave up: too complex for this text
        bool found() const { return start >= 0; }
    };

    Utf8Regex(const QString& pattern, const SearchOptions& options);
    ~Utf8Regex();
    Utf8Regex(const Utf8Regex&) = delete;
    Utf8Regex& operator=(const Utf8Regex&) = delete;

    bool usable() const { return m_engine != nullptr; }
    // As TextSearcher::find, in byte positions. Nothing when the bytes cannot
    // decide (not UTF-8): search the decoded text. When the engine gives up
    // the decoded text would fare no better, so that is the answer.
    std::optional<Match> find(QByteArrayView text, qsizetype from, bool allowEmptyAtFrom) const;

private:
    struct Engine;
    std::optional<Match> matchFrom(QByteArrayView text, qsizetype from, bool allowEmptyAtFrom) const;

    SearchOptions m_options;
    std::unique_ptr<Engine> m_engine; // none when the pattern is not for this search
};
