#pragma once

#include "ValidatorOptions.h"

#include <QString>

enum class RunStatus {
    Checked,     // the results file was written, whatever the page holds
    CannotRead,  // the page could not be read; a results file says so where it can
    CannotWrite, // the results file could not be written
};

struct RunResult {
    RunStatus status = RunStatus::Checked;
    QString resultsPath;
    QString error; // for stderr when not Checked
};

// Checks `page` and writes its results file beside it (see resultsFilePath),
// replacing the old one atomically.
RunResult validateFile(const QString& page, const ValidatorOptions& options);

// "htmlval 2.0.0 (HTML Tidy 5.6.0)"
QString validatorName();
