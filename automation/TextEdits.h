#pragma once

#include <QString>
#include <optional>

// A change of a document's text: `length` characters from `start` become `text`.
struct TextEdit {
    int start = 0;
    int length = 0;
    QString text;
    bool operator==(const TextEdit&) const = default;
};

// The insertion after the first `tag` (letters in any case): a line break and
// `insert` directly after the tag's last character; none when the tag is missing.
std::optional<TextEdit> insertionAfterTag(const QString& text, const QString& tag, const QString& insert);

// Putting `title` into the page: between "<TITLE>" and the "</TITLE>" after it;
// with no "<TITLE>", a title element after "<HEAD>", else a head with the title
// after "<HTML>"; none when there is a "<TITLE>" without an end, or neither tag.
std::optional<TextEdit> titleEdit(const QString& text, const QString& title);
