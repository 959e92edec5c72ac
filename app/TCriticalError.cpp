/*
 * The error report dialog. setError stores the ErrorInfo, builds the report lines with
 * buildErrorReport, sets the location label and fills the read-only report view with styled lines.
 * Details switches between a collapsed view (label, OK, Details) and an expanded one that adds the
 * report and its Print, Email, Save and Clipboard buttons. Save, Email and Clipboard work from
 * m_lines and m_info, so the report holds nothing until setError has run.
 */
#include "app/TCriticalError.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Printing.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QTextCharFormat>

namespace {

constexpr int DialogWidth = 436;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The buttons sit 8 pixels from the right edge: 436 - 8 - 75 = 353.
constexpr int ButtonLeft = DialogWidth - 8 - ButtonWidth;
// The report and its button column start here; their buttons step down by 32, to 104, 136, 168 and
// 200.
constexpr int ReportTop = 104;

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With auto-default off, only OK (set as default below) answers Enter.
    button->setAutoDefault(false);
    button->setGeometry(ButtonLeft, top, ButtonWidth, ButtonHeight);
    return button;
}

// The black base keeps Plain lines black. Headings are red, bold and underlined, and signatures
// blue, bold and italic.
QTextCharFormat formatFor(ReportLine::Style style)
{
    QTextCharFormat format;
    format.setForeground(Qt::black);
    switch (style) {
    case ReportLine::Heading:
        format.setForeground(Qt::red);
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
        break;
    case ReportLine::Signature:
        format.setForeground(Qt::blue);
        format.setFontWeight(QFont::Bold);
        format.setFontItalic(true);
        break;
    case ReportLine::Plain:
        break;
    }
    return format;
}

} // namespace

TCriticalError::TCriticalError(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CriticalError"));
    setWindowTitle(QStringLiteral("Tavrel Edit"));
    // Every child inherits this font, and the label's bold font is derived from it.
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Image1->setGeometry(8, 8, 32, 32);

    ErrorLabel = new QLabel(this);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    QFont bold = font();
    bold.setBold(true);
    ErrorLabel->setFont(bold);
    ErrorLabel->setWordWrap(true);
    ErrorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines of text.
    ErrorLabel->setGeometry(48, 8, ButtonLeft - 8 - 48, 3 * QFontMetrics(bold).lineSpacing() + 2);

    OKBtn = makeButton(this, QStringLiteral("OKBtn"), QStringLiteral("O&K"), 8);
    OKBtn->setDefault(true);
    DetailsBtn = makeButton(this, QStringLiteral("DetailsBtn"), QStringLiteral("&Details >>"), 40);

    ReportEdit = new QTextEdit(this);
    ReportEdit->setObjectName(QStringLiteral("ReportEdit"));
    ReportEdit->setReadOnly(true);
    ReportEdit->setLineWrapMode(QTextEdit::NoWrap);
    ReportEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ReportEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view ends at x 345, leaving 8 pixels before the button column at 353.
    ReportEdit->setGeometry(8, ReportTop, 337, 265);

    PrintBtn = makeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("&Print"), ReportTop);
    EmailBtn = makeButton(this, QStringLiteral("EmailBtn"), QStringLiteral("Send &Email"), ReportTop + 32);
    SaveBtn = makeButton(this, QStringLiteral("SaveBtn"), QStringLiteral("Save to &File"), ReportTop + 64);
    ClipboardBtn = makeButton(this, QStringLiteral("ClipboardBtn"), QStringLiteral("&Clipboard"), ReportTop + 96);

    connect(OKBtn, &QPushButton::clicked, this, &TCriticalError::OKBtnClick);
    connect(DetailsBtn, &QPushButton::clicked, this, &TCriticalError::DetailsBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TCriticalError::PrintBtnClick);
    connect(EmailBtn, &QPushButton::clicked, this, &TCriticalError::EmailBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TCriticalError::SaveBtnClick);
    connect(ClipboardBtn, &QPushButton::clicked, this, &TCriticalError::ClipboardBtnClick);

    // The dialog starts collapsed, which also fixes its size.
    setExpanded(false);

    // Centred on the screen rather than over the window that failed.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Centring uses the expanded height, so opening Details keeps the whole dialog on the
        // screen.
        move(area.center() - QPoint(DialogWidth / 2, ExpandedHeight / 2));
    }
}

void TCriticalError::setError(QObject* sender, const ErrorInfo& info)
{
    m_info = info;
    // The built lines are kept so that Save and Clipboard work from them rather than from the
    // view.
    m_lines = buildErrorReport(info);
    ErrorLabel->setText(errorLocationLabel(sender));
    fillReport();
}

QString TCriticalError::labelText() const
{
    return ErrorLabel->text();
}

void TCriticalError::fillReport()
{
    ReportEdit->clear();
    QTextCursor cursor(ReportEdit->document());
    cursor.beginEditBlock();
    bool first = true;
    for (const ReportLine& line : m_lines) {
        // Only later lines start a new block, so the report has no empty first paragraph.
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.setCharFormat(formatFor(line.style));
        cursor.insertText(line.text);
    }
    cursor.endEditBlock();
    // The report opens scrolled to its first line.
    ReportEdit->moveCursor(QTextCursor::Start);
}

void TCriticalError::copyReport()
{
    // Plain text for mail programs and editors, the coloured form for those that take it.
    auto* data = new QMimeData;
    data->setText(errorReportPlainText(m_lines));
    data->setHtml(ReportEdit->document()->toHtml());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TCriticalError::setExpanded(bool expanded)
{
    m_expanded = expanded;
    for (QWidget* w : {static_cast<QWidget*>(ReportEdit), static_cast<QWidget*>(PrintBtn),
                       static_cast<QWidget*>(EmailBtn), static_cast<QWidget*>(SaveBtn),
                       static_cast<QWidget*>(ClipboardBtn)})
        w->setVisible(expanded);
    DetailsBtn->setText(expanded ? QStringLiteral("&Details <<") : QStringLiteral("&Details >>"));
    // A fixed size stops the user from resizing either state.
    setFixedSize(DialogWidth, expanded ? ExpandedHeight : CollapsedHeight);
}

void TCriticalError::OKBtnClick()
{
    accept();
}

void TCriticalError::DetailsBtnClick()
{
    setExpanded(!m_expanded);
}

void TCriticalError::PrintBtnClick()
{
    platform::printDocument(*ReportEdit->document(), QStringLiteral("Tavrel Edit Crash Report"));
}

void TCriticalError::EmailBtnClick()
{
    // Selecting everything shows the user what is being sent; copyReport copies the whole report
    // either way.
    ReportEdit->selectAll();
    copyReport();
    // The address goes in as the path only, so a configured value cannot add fields to the mail.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(m_info.supportAddress);
    if (platform::openUrl(mail)) {
        platform::Prompts::instance().information(
            QStringLiteral("Crash Report has been copied to the Windows Clipboard please paste it the email!"));
    } else {
        // Telling the user to paste into a mail that never opened would leave them waiting for it.
        platform::Prompts::instance().information(
            QStringLiteral("No mail program could be opened to send the Crash Report to %1.\n\n"
                           "The Crash Report has been copied to the clipboard.")
                .arg(m_info.supportAddress));
    }
}

void TCriticalError::SaveBtnClick()
{
    const QString path = platform::Prompts::instance().saveFile(
        QStringLiteral("Save Crash Report"), QDir::homePath(), QStringLiteral("Text File|*.TXT"),
        QStringLiteral("CrashReport.txt"));
    // An empty path means the save prompt was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    // The plain text gets a final newline and is written as UTF-8 through writeFileAtomically.
    platform::writeFileAtomically(path, (errorReportPlainText(m_lines) + QLatin1Char('\n')).toUtf8());
}

void TCriticalError::ClipboardBtnClick()
{
    copyReport();
    platform::Prompts::instance().information(
        QStringLiteral("Crash Report has been copied to the Windows Clipboard."));
}
