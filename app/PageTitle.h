#pragma once

#include <QString>

// The file name suggested for a document: the text of its first <TITLE>
// element with the blanks left out, up to the first "<" or up to the character
// before a "/". Empty when there is no title.
QString pageTitleSuggestion(const QString& text);
