#pragma once

#include "PageScan.h"
#include "TidyCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Composes the results file: the sixteen summary lines, then one record per
// finding (LINENUMBER=, CHARLOCATION=, MESSAGETYPE=, MESSAGE=; a document-wide
// finding has no position lines). UTF-8, LF line ends.
QByteArray composeResults(const QList<CheckMessage>& messages, const PageCounts& counts,
                          const QString& validatorName, const QString& registrationName);

// The results file of a page that could not be read: the reason as its one
// error, and no page figures.
QByteArray composeFailure(const QString& reason, const QString& validatorName, const QString& registrationName);

// A value made safe for one results line: line breaks become blanks, and a
// record key inside it gets a blank before its "=", since the editor finds
// record keys anywhere in a line.
QString resultsValue(const QString& value);
