#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>

// The switches of a search.
struct SearchOptions {
    bool caseSensitive = false;
    bool wholeWords = false;
    bool regularExpression = false;
    bool backwards = false;
    bool operator==(const SearchOptions&) const = default;
};

// A match as offsets into the searched text; captured groups for regular expressions.
struct TextMatch {
    qsizetype start = -1;
    qsizetype end = -1;
    QStringList groups; // group 0 is the whole match
    // The expression engine gave up (too complex for this text): whether
    // there is a match is not known.
    bool gaveUp = false;
    bool found() const { return start >= 0; }
    qsizetype length() const { return end - start; }
};

// What findAll found.
struct AllMatches {
    QList<TextMatch> matches;
    bool gaveUp = false;  // the engine gave up after the matches listed
    bool stopped = false; // the caller's keepGoing said no
};

// A compiled search for one text with one set of switches.
//
// Forwards it finds the first match starting at or after `from`; backwards the
// last match that ends at or before `from`. Case-insensitive matching compares
// characters (code points) in simple case folding. A whole-word match has no
// letter, digit, mark or underscore directly before or after it. Regular
// expressions are Perl compatible (PCRE2), with ^ and $ matching at every line
// break. A match never begins or ends between the CR and the LF of a line
// break, where the editor has no place: it takes the whole break instead, and
// an empty match there is passed over.
class TextSearcher {
public:
    TextSearcher(const QString& pattern, const SearchOptions& options);
    ~TextSearcher();
    TextSearcher(const TextSearcher&) = delete;
    TextSearcher& operator=(const TextSearcher&) = delete;

    const QString& pattern() const { return m_pattern; }
    const SearchOptions& options() const { return m_options; }
    // Empty when the pattern is usable; otherwise why not (a bad regular expression).
    QString error() const { return m_error; }
    bool backwards() const { return m_options.backwards; }
    // An empty match exactly at `from` is passed over unless allowed, so that
    // repeated searches move on.
    TextMatch find(QStringView text, qsizetype from, bool allowEmptyAtFrom = true) const;
    // Every match forwards from `from`, each search starting where the
    // previous match ended (an empty match moves on one character). Between
    // matches `keepGoing`, when given, is told the offset reached; when it
    // says no the search stops there.
    AllMatches findAll(QStringView text, qsizetype from, const std::function<bool(qsizetype)>& keepGoing = {}) const;

private:
    // Where each form of the anchor character next occurs (-1: nowhere, -2: not looked yet).
    using AnchorScan = std::array<qsizetype, 2>;
    TextMatch findForward(QStringView text, qsizetype from, bool allowEmptyAtFrom, AnchorScan& next) const;
    TextMatch findBackward(QStringView text, qsizetype from) const;
    qsizetype plainForward(QStringView text, qsizetype from, AnchorScan& next) const;
    qsizetype plainBackward(QStringView text, qsizetype endLimit) const;
    bool matchesAt(QStringView text, qsizetype at) const;
    TextMatch regexAt(QStringView text, qsizetype from, bool allowEmptyAtFrom) const;

    struct Regex;
    QString m_pattern;
    QString m_folded; // the pattern case-folded, for case-insensitive plain searches
    SearchOptions m_options;
    std::unique_ptr<Regex> m_regex;
    QString m_error;
    qsizetype m_anchor = -1;     // a pattern position whose character has few case variants
    QList<QChar> m_anchorChars;  // those variants
};

// Letters, digits, marks and the underscore: what a whole word may not touch.
bool isWordCharacter(char32_t ch);

// Whether a match from start to end is a whole word in the text.
bool isWholeWord(QStringView text, qsizetype start, qsizetype end);

// The replacement text for a regular expression match: \0 to \9 stand for the
// groups (an unmatched group gives nothing), \\ for a backslash, \n and \t for
// a line break and a tab; any other backslash stays as it is.
QString expandReplacement(const QString& replacement, const TextMatch& match);
