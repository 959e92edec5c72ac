/*
 * Prints an editor's text through QScintilla's printer, to a PDF path when one is set and
 * otherwise to the default printer. MemoPrinter hooks each page's layout to draw an optional title
 * and date line at the top and a centred page number at the foot. Both shrink the area the text
 * goes into. printMemo sets the wrap mode and switches the line number margin to match the options
 * for the job. It then puts the margin back and turns a failed range or a printer error into an
 * exception.
 */
#include "platform/MemoPrinting.h"

#include "platform/Error.h"
#include "platform/Printing.h"
#include "platform/TSyntaxMemo.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrinterInfo>
#include <Qsci/qsciprinter.h>
#include <QPrinter>

namespace platform {

namespace {

// Draws the header and the page number and keeps the text clear of them.
class MemoPrinter : public QsciPrinter {
public:
    MemoPrinter(const PrintOptions& options, const QString& title)
        : QsciPrinter(QPrinter::HighResolution), m_options(options), m_title(title)
    {
    }

    // Called for each page, with drawing false when the page is only being measured; the area
    // shrinks the same way either way, so the text gets the same room in both passes.
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pagenr) override
    {
        const QFontMetrics metrics(painter.font());
        const int line = metrics.height();
        QStringList header;
        if (m_options.title)
            header << m_title;
        if (m_options.date)
            header << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        if (!header.isEmpty()) {
            if (drawing)
                painter.drawText(area.left(), area.top() + metrics.ascent(), header.join(QStringLiteral("    ")));
            // The header takes two line heights, leaving a blank line between it and the text; the
            // page number likewise reserves two at the foot.
            area.setTop(area.top() + line * 2);
        }
        if (m_options.pageNumbers) {
            const QString text = QStringLiteral("Page ") + QString::number(pagenr);
            if (drawing)
                painter.drawText(QRect(area.left(), area.bottom() - line, area.width(), line), Qt::AlignHCenter, text);
            area.setBottom(area.bottom() - line * 2);
        }
    }

private:
    PrintOptions m_options;
    QString m_title;
};

} // namespace

void printMemo(TSyntaxMemo& memo, const PrintOptions& options, const QString& jobTitle)
{
    MemoPrinter printer(options, jobTitle);
    const QString pdf = printToPdfPath();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw printerError(QStringLiteral("There is no default printer to print \"%1\" on.").arg(jobTitle));
        printer.setPrinterName(info.printerName());
    }
    printer.setDocName(jobTitle);
    printer.setCreator(QStringLiteral("Tavrel Edit Professional"));
    printer.setWrapMode(options.wrapLines ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // The control prints line numbers only when its number margin is shown.
    const bool shown = memo.lineNumbers();
    memo.setLineNumbers(options.lineNumbers);
    // With no range given the whole text is printed; the margin is put back before any error is
    // thrown, so a failed job leaves the editor's display as it was.
    const int result = printer.printRange(memo.editor());
    memo.setLineNumbers(shown);
    if (!result || printer.printerState() == QPrinter::Error)
        throw printerError(QStringLiteral("Printing \"%1\" on %2 failed.")
                               .arg(jobTitle, pdf.isEmpty() ? printer.printerName() : pdf));
}

} // namespace platform
