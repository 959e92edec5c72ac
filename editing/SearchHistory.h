#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The find and replace history file: text lines holding named sections, each
// a header line, one entry per line and an empty line.
namespace history {

inline const QString FindHeader = QStringLiteral("[FindHistory]");
inline const QString ReplaceHeader = QStringLiteral("[ReplaceHistory]");
// Entries read or written per section.
inline constexpr int Limit = 20;

// "EdData.dat" in the per-user data folder.
QString filePath();

// The file's lines: split at CR LF, LF or CR; a final line break ends the last
// line rather than starting an empty one. A byte order mark is passed over
// (UTF-16 with one is read as such); each line is read as UTF-8, or as
// Windows-1252 when its bytes are not UTF-8.
QStringList parseLines(const QByteArray& bytes);
// Each line followed by CR LF, in UTF-8.
QByteArray formatLines(const QStringList& lines);

// The entries after the first line equal to the header (ignoring case), up to
// the first empty line or the end, at most Limit of them.
QStringList readSection(const QStringList& lines, const QString& header);
// Replaces the header's section by the entries and moves it to the end: its
// old header and entries go with the empty lines after them, an empty line
// separates it from what comes before, then the header, the non-empty entries
// among the first Limit, and an empty line; empty lines at the top go. Entries
// that could not be read back as they are (holding a line break, or equal to
// a section header) are left out.
void writeSection(QStringList& lines, const QString& header, const QStringList& entries);

} // namespace history
