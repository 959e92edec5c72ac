#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of template files, apart from the files themselves.

// The ending of template files' names.
inline const QString TemplateSuffix = QStringLiteral(".SET");

// The name a template is saved under: ".SET" appended, unless the name
// already ends in it (in any case).
QString templateFileName(const QString& chosen);
// A template file's bytes: each line ended by CR LF, in UTF-8 (with a byte
// order mark only when the text itself starts with that character, so
// reading it back keeps it).
QByteArray templateBytes(const QStringList& lines);
// A template's lines: its text split at CR LF or LF, a break at the very end
// ending the last line rather than starting another.
QStringList templateLines(const QString& text);
