#pragma once

#include "wizards/PageStamp.h"
#include "wizards/WizardAnswers.h"

#include <QList>
#include <QStringList>

// The playlist page: the common head, a table whose header lists the
// non-empty headings and whose rows hold the non-empty cells of each entry
// that has any, and the common footer. entries are the information grid's
// rows below its top row, in the order shown.
QStringList playListPage(const WizardAnswers& answers, const PageStamp& stamp, bool video,
                         const QStringList& headings, const QList<QStringList>& entries);
