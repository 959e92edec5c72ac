#include "app/PageTitle.h"

QString pageTitleSuggestion(const QString& text)
{
    const int open = text.indexOf(QLatin1String("<TITLE>"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return QString();
    QString name;
    for (int i = open + 7; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            break;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/'))
            break;
        // A slash or a line break in a file name would name another folder or a broken file.
        if (!c.isSpace() && c != QLatin1Char('/'))
            name += c;
    }
    return name;
}
