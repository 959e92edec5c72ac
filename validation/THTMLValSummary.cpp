/*
 * Modal dialog showing a results file's summary on one tab: a heading, a registration line, and a
 * caption and value label per summary row. The constructor builds every label first, then reads
 * and parses the file and fills the labels through summaryTexts. With no path or an unreadable
 * file the labels keep their initial texts.
 */
#include "validation/THTMLValSummary.h"

#include "validation/ResultsFile.h"
#include "validation/SummaryTexts.h"

#include "platform/TextFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

THTMLValSummary::THTMLValSummary(const QString& resultsFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HTMLValSummary"));
    setWindowTitle(QStringLiteral("HTML Validator - Results Summary"));
    setModal(true);

    auto* pages = new QTabWidget(this);
    auto* page = new QWidget(pages);
    pages->addTab(page, QStringLiteral("Summary"));

    auto* grid = new QGridLayout(page);
    auto* picture = new QLabel(page);
    picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    Heading = new QLabel(QStringLiteral("HTML Validator"), page);
    Heading->setObjectName(QStringLiteral("Heading"));
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    Heading2 = new QLabel(page);
    Heading2->setObjectName(QStringLiteral("Heading2"));
    // The picture spans the two heading rows; caption rows start at grid row 2.
    grid->addWidget(picture, 0, 0, 2, 1);
    grid->addWidget(Heading, 0, 1);
    grid->addWidget(Heading2, 1, 1);

    const QStringList& captions = SummaryTexts::captions();
    for (int row = 0; row < captions.size(); ++row) {
        grid->addWidget(new QLabel(captions.at(row), page), row + 2, 0);
        // ServerSections starts as ".", the same default summaryTexts gives it.
        auto* value = new QLabel(row == SummaryTexts::ServerSections ? QStringLiteral(".") : QString(), page);
        value->setObjectName(QStringLiteral("Value%1").arg(row));
        grid->addWidget(value, row + 2, 1);
        Values.append(value);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    // The OK button closes the dialog with accept.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // An empty path skips reading; m_loaded is set only after a file was read and shown.
    const std::optional<QString> text = resultsFile.isEmpty() ? std::nullopt : platform::readTextFile(resultsFile);
    if (!text)
        return;
    const SummaryTexts texts = summaryTexts(validation::parseResults(*text).summary);
    // The texts come from the validator: a long one is cut, and whole in its tooltip.
    const auto show = [](QLabel* label, const QString& value) {
        // Cut to 200 characters and set as plain text, so markup in validator text shows
        // literally. The tooltip holds the whole escaped value only when it was cut.
        const QString shown = validation::shownValue(value, 200);
        label->setTextFormat(Qt::PlainText);
        label->setText(shown);
        label->setToolTip(shown == value ? QString()
                                         : QString(QStringLiteral("<p>") + value.toHtmlEscaped() + QStringLiteral("</p>")));
    };
    // Replaces the initial "HTML Validator" even when the file had no VALIDATOR= line, which
    // leaves the heading empty.
    show(Heading, texts.heading);
    show(Heading2, texts.registration);
    // Values, captions and texts.values each hold one entry per Row, so at() stays in range.
    for (int row = 0; row < Values.size(); ++row)
        show(Values[row], texts.values.at(row));
    m_loaded = true;
}
