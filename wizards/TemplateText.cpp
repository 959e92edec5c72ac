/*
 * Converts between a template's lines and the bytes of its file, and builds the file's name;
 * openTemplate reads through templateLines and saveAsTemplate writes through templateBytes.
 */
#include "wizards/TemplateText.h"

#include <QRegularExpression>

// For example, "page.set" is returned unchanged and "page" becomes "page.SET".
QString templateFileName(const QString& chosen)
{
    if (chosen.endsWith(TemplateSuffix, Qt::CaseInsensitive))
        return chosen;
    return chosen + TemplateSuffix;
}

QByteArray templateBytes(const QStringList& lines)
{
    QByteArray bytes;
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        bytes += "\xEF\xBB\xBF";
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QStringList templateLines(const QString& text)
{
    // Splitting empty text would give one empty line, so empty text gives no lines at all.
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    QStringList lines = text.split(lineBreak);
    // For example, "a\r\nb\n" splits to "a", "b", "" and the trailing empty piece is dropped,
    // while "a\n\n" keeps one empty last line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
