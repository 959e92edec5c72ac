#pragma once

#include "ValidatorOptions.h"
#include "validation/ResultsFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One finding of the markup check. Line 0 means the whole document.
struct CheckMessage {
    int line = 0;
    int column = 0;
    int kind = validation::FindingError;
    QString text;

    bool operator==(const CheckMessage&) const = default;
};

// Checks the page's bytes with HTML Tidy under the options' HTML configuration
// and returns its findings in page order (document-wide ones last), leaving out
// the kinds the program options turn off. `inputEncoding` is a Tidy encoding
// name ("utf8", "win1252", "latin1", "utf16le", "utf16be"). Columns count
// characters, a tab being one.
QList<CheckMessage> checkMarkup(const QByteArray& page, const ValidatorOptions& options,
                                const QString& inputEncoding);

// "HTML Tidy 5.6.0": the checker's name and version.
QString checkerVersion();
