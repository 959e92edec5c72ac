#pragma once

#include <QString>

namespace platform {

class TSyntaxMemo;

struct PrintOptions {
    bool wrapLines = false;
    bool lineNumbers = false;
    bool title = false;       // a header with the job title
    bool date = false;        // today's date in the header
    bool pageNumbers = false; // "Page n" at the foot of each page
};

// Prints the editor's whole text in its colours on the default printer (or the
// PDF file set by setPrintToPdf) without asking. Raises Error ("EPrinter").
void printMemo(TSyntaxMemo& memo, const PrintOptions& options, const QString& jobTitle);

} // namespace platform
