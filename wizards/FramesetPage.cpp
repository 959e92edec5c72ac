/*
 * Builds the Frame wizard's frameset markup. FrameInfo::make turns one frame's settings into
 * ready-written attribute pieces, and framesetLines joins them between a FRAMESET line and its
 * closing tag.
 */
#include "wizards/FramesetPage.h"

FrameInfo FrameInfo::make(const QString& name, const QString& url, int marginWidth, int marginHeight,
                          const QString& scrolling, bool noResize)
{
    // Every piece except NAME starts with a space, so plain concatenation gives separated
    // attributes; name, URL and scrolling go in as given, without escaping.
    return FrameInfo{QStringLiteral("NAME=\"") + name + u'"', QStringLiteral(" SRC=\"") + url + u'"',
                     QStringLiteral(" MARGINWIDTH=") + QString::number(marginWidth),
                     QStringLiteral(" MARGINHEIGHT=") + QString::number(marginHeight),
                     QStringLiteral(" SCROLLING=\"") + scrolling + u'"',
                     noResize ? QStringLiteral(" NORESIZE") : QString()};
}

namespace {

QString sizeList(int count)
{
    // Uses integer division. For example, a count of 3 gives "33%,33%,33%", which adds up to 99,
    // and a count of 0 gives an empty list, written as an empty attribute.
    const int each = count > 0 ? 100 / count : 0;
    QStringList sizes;
    for (int i = 0; i < count; ++i)
        sizes << QString::number(each) + u'%';
    return sizes.join(u',');
}

} // namespace

QStringList framesetLines(const QString& type, int rows, int columns, const QList<FrameInfo>& frames)
{
    QStringList lines;
    // Only exactly "COLS" selects the first form; any other type gives the ROWS="100%" form.
    if (type == QLatin1String("COLS"))
        lines << QStringLiteral("<FRAMESET COLS=\"100%\" ROWS=\"") + sizeList(columns) + QStringLiteral("\">");
    else
        lines << QStringLiteral("<FRAMESET ROWS=\"100%\" COLS=\"") + sizeList(rows) + QStringLiteral("\">");
    for (const FrameInfo& f : frames)
        lines << QStringLiteral("   <FRAME ") + f.name + f.source + f.scrolling + f.marginHeight + f.marginWidth
                + f.noResize + u'>';
    lines << QStringLiteral("</FRAMESET>");
    return lines;
}
