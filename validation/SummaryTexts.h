#pragma once

#include "validation/ResultsFile.h"

#include <QStringList>

// What the summary dialog shows for a results file's summary figures.
struct SummaryTexts {
    // The rows in the order shown.
    enum Row {
        LinesChecked, LinesInFile, LinesIgnored, Entities, TagNames, ClosingTags, ServerSections,
        HtmlComments, ValidatorComments, Messages, Errors, Warnings, RowCount
    };
    QString heading;      // the validator's name
    QString registration; // "Registered to: " + name
    QStringList values;   // one per Row

    static const QStringList& captions();
};

// Applies the figures in file order; a later figure for the same row wins.
// The percentages join the figure already shown in the row they extend.
SummaryTexts summaryTexts(const QList<validation::SummaryValue>& summary);
