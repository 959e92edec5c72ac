/*
 * Prints a QTextDocument without a dialog, either on the default printer or, once setPrintToPdf
 * has stored a path, into that PDF file. The path lives in one function-local static that all
 * three public functions share, and each print reads it when it starts. Both a missing printer and
 * a failed job surface as Error with the code "EPrinter".
 */
#include "platform/Printing.h"

#include "platform/Error.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

namespace platform {

namespace {

QString& pdfOutput()
{
    // Empty until setPrintToPdf stores a path; empty means prints go to the printer.
    static QString path;
    return path;
}

} // namespace

Error printerError(const QString& message)
{
    return Error(QStringLiteral("EPrinter"), message);
}

void printDocument(const QTextDocument& doc, const QString& jobTitle)
{
    // Without a printer QPrinter quietly falls back to a PDF with no file, so look first.
    std::unique_ptr<QPrinter> printer;
    if (!pdfOutput().isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfOutput());
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw printerError(QStringLiteral("There is no default printer to print \"%1\" on.").arg(jobTitle));
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(jobTitle);
    printer->setCreator(QStringLiteral("Tavrel Edit Professional"));
    doc.print(printer.get());
    // The error message names the PDF file when one is set, else the printer.
    if (printer->printerState() == QPrinter::Error) {
        const QString where = pdfOutput().isEmpty() ? printer->printerName() : pdfOutput();
        throw printerError(QStringLiteral("Printing \"%1\" on %2 failed.").arg(jobTitle, where));
    }
}

void setPrintToPdf(const QString& pdfPath)
{
    pdfOutput() = pdfPath;
}

QString printToPdfPath()
{
    return pdfOutput();
}

} // namespace platform
