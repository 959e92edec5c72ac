#pragma once

#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

#include <QStringList>
#include <QTime>

// The dynamic HTML pages (slide show, clock, rollover list) as lines.

// The slide show of the first `count` slides. A count beyond the slide list
// is taken as the list's length, a negative one as none.
QStringList slideShowPage(const WizardAnswers& answers, int count);

// The clock page's lines from its BODY line to its closing "</HTML>" (the
// New dialog's preview shows these after an "<HTML>" line).
QStringList clockBody(const WizardAnswers& answers);
// What the clock's script writes into its page at `time`, such as
// "1:05:09:P.M." ("Midnight" and "Noon" in the hours of 0 and 12).
QString clockText(QTime time);
// The clock's body as its script shows it at `time`, without the script: for
// a view that runs none.
QStringList clockBodyAt(const WizardAnswers& answers, QTime time);
// The whole clock page, followed by the common footer.
QStringList clockPage(const WizardAnswers& answers, const PageStamp& stamp);

// The rollover page with the first RollOverCount - 1 items (at most the
// list's length). An item ending in "@" ends its line: the "@" gives way
// to a "<BR>" after the item.
QStringList rollOverPage(const WizardAnswers& answers);
