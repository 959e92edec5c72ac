#pragma once

#include "TidyCheck.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

// Line ends and columns as the editor counts them, so that going to a finding
// lands where the checker meant.

// The page's bytes with every lone CR made an LF: the checker runs lines ended
// by a CR alone together, where the editor starts a new line. CR LF and LF
// stay, so line numbers and lengths do not change. `tidyEncoding` is the
// checker's name of the encoding the bytes are in ("utf16le", "utf16be", or a
// one-byte or UTF-8 encoding, where a CR is one byte).
QByteArray withCheckerLineEnds(const QByteArray& bytes, const QString& tidyEncoding);

// Turns the checker's columns (characters, a tab being one) into the editor's
// (UTF-16 code units, so a character beyond the Basic Multilingual Plane
// counts two), along the page's text as the checker read it. Lines end in CR
// LF, LF or CR. A column past its line's end keeps its distance from the end.
void toEditorColumns(QList<CheckMessage>& messages, QStringView text);
