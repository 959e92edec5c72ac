#pragma once

#include <QString>

class QTextDocument;

namespace platform {

class Error;

// Prints the document on the default printer without asking, as a job named jobTitle.
// Raises platform::Error ("EPrinter") when there is no printer or it cannot print.
void printDocument(const QTextDocument& doc, const QString& jobTitle);

// The error raised when there is no printer or it cannot print.
Error printerError(const QString& message);

// Sends every print to this PDF file instead of the printer (tests);
// an empty path restores the printer.
void setPrintToPdf(const QString& pdfPath);
// The PDF file prints go to; empty when they go to the printer.
QString printToPdfPath();

} // namespace platform
