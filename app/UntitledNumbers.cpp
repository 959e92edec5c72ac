/*
 * Makes numbered "Untitled" captions and hands the last number back when a load replaces that
 * document.
 */
#include "app/UntitledNumbers.h"

QString untitledCaption(int number)
{
    return QStringLiteral("Untitled ") + QString::number(number);
}

int untitledCounterAfterLoad(const QString& caption, int counter)
{
    if (counter > 1 && caption == untitledCaption(counter - 1))
        return counter - 1;
    return counter;
}
