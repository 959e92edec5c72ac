/*
 * Composes FRAME and FRAMESET tags from the frame dialogs' fields. It also holds the size choices
 * and the percent rule for frameset sizes.
 */
#include "dialogs/FrameText.h"

QString frameText(const FrameFields& f)
{
    // Any value that is neither Yes nor Auto writes "No", which is also the default of
    // FrameFields.
    const char* scrolling = f.scrolling == FrameScrolling::Yes ? "Yes" : f.scrolling == FrameScrolling::Auto ? "Auto" : "No";
    return QStringLiteral("<FRAME SRC=") + f.source + QStringLiteral(" NAME=") + f.name
        + QStringLiteral(" MARGINWIDTH=") + f.marginWidth + QStringLiteral(" MARGINHEIGHT=") + f.marginHeight
        + QStringLiteral(" SCROLLING=") + QLatin1String(scrolling) + QLatin1Char('>');
}

QStringList frameSetSizeChoices()
{
    QStringList sizes;
    for (int percent = 10; percent <= 100; percent += 10)
        sizes << QString::number(percent) + QStringLiteral(" %");
    return sizes;
}

QString frameSetSize(const QString& size)
{
    // For example, "30" gives "30%", while "30 %" and "" come back unchanged, so a choice from
    // frameSetSizeChoices keeps its blank.
    if (size.isEmpty() || size.contains(QLatin1Char('%')))
        return size;
    return size + QLatin1Char('%');
}

namespace {

QString joinedSizes(const QStringList& sizes)
{
    QStringList filled;
    // Empty entries are dropped before joining: rows "20", "", "80%" give "20%,80%", and all empty
    // rows give ROWS="".
    for (const QString& size : sizes)
        if (!size.isEmpty())
            filled << frameSetSize(size);
    return filled.join(QLatin1Char(','));
}

} // namespace

QString frameSetText(const FrameSetFields& f)
{
    return QStringLiteral("<FRAMESET ROWS=\"") + joinedSizes(f.rows) + QStringLiteral("\" COLS=\"")
        + joinedSizes(f.columns) + QStringLiteral("\"></FRAMESET>");
}
