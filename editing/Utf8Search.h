#pragma once

#include "editing/TextSearch.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <utility>

// Whether the bytes from start to end make a whole word, judged on the
// characters next to them as isWholeWord judges the decoded text.
bool isWholeWordUtf8(QByteArrayView text, qsizetype start, qsizetype end);

// The byte position of the character after the one starting at `at`.
qsizetype nextCharacterUtf8(QByteArrayView text, qsizetype at);

// A plain search straight in a document's UTF-8 bytes, so a large document is
// neither copied nor decoded for it. It takes the searches the bytes decide
// exactly as TextSearcher decides them on the decoded text: any text with case
// counting, and ASCII text without case, where k and s also match the Kelvin
// sign and the long s that fold to them. Regular expressions, line breaks in
// the pattern and broken UTF-16 are left to TextSearcher. Every character a
// match may take is one UTF-16 unit wide, so a match is as long as the pattern
// in the decoded text.
class Utf8Searcher {
public:
    Utf8Searcher(const QString& pattern, const SearchOptions& options);

    bool usable() const { return m_usable; }
    // Forwards the first match starting at or after byte `from`; backwards the
    // last ending at or before it. The byte range of the match; -1 as its start
    // when there is none.
    std::pair<qsizetype, qsizetype> find(QByteArrayView text, qsizetype from) const;

private:
    qsizetype forwardStep(qsizetype k, const unsigned char* text, qsizetype size, qsizetype at) const;
    qsizetype backwardStep(qsizetype k, const unsigned char* text, qsizetype at) const;
    bool matchAround(const unsigned char* text, qsizetype size, qsizetype at, qsizetype& start, qsizetype& end) const;
    template<typename Accept>
    bool scanForward(QByteArrayView text, qsizetype from, Accept accept) const;
    template<typename Accept>
    bool scanBackward(QByteArrayView text, qsizetype last, Accept accept) const;

    QByteArray m_pattern; // UTF-8; in small letters when case does not count
    SearchOptions m_options;
    bool m_usable = false;
    // The longest stretch of the pattern without k or s: its bytes stand at a
    // fixed distance in every match, so they pick the places worth comparing.
    qsizetype m_runStart = 0;
    qsizetype m_runEnd = 0; // last byte of the stretch; m_runStart > m_runEnd when there is none
    std::array<unsigned char, 256> m_fold{}; // each byte as compared
};
