#pragma once

#include "editing/TextSearch.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// A plain search straight in a document's UTF-8 bytes, so a large document is
// neither copied nor decoded for it. It takes the searches the bytes decide
// exactly as TextSearcher decides them on the decoded text: any text with case
// counting, and ASCII text without case (except k and s, which the Kelvin sign
// and the long s fold to). Regular expressions, line breaks in the pattern and
// broken UTF-16 are left to TextSearcher. Matches are byte ranges.
class Utf8Searcher {
public:
    Utf8Searcher(const QString& pattern, const SearchOptions& options);

    bool usable() const { return m_usable; }
    // Forwards the first match starting at or after byte `from`; backwards the
    // last ending at or before it. The start of the match, or -1.
    qsizetype find(QByteArrayView text, qsizetype from) const;
    qsizetype length() const { return m_pattern.size(); }

private:
    bool matchesAt(const unsigned char* text, qsizetype at) const;
    qsizetype firstWindow(QByteArrayView text, qsizetype from) const;
    qsizetype lastWindow(QByteArrayView text, qsizetype start) const;
    bool isWhole(QByteArrayView text, qsizetype start) const;

    QByteArray m_pattern; // UTF-8; in small letters when case does not count
    SearchOptions m_options;
    bool m_usable = false;
    std::array<unsigned char, 256> m_fold{}; // each byte as compared
};
