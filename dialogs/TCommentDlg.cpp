/*
 * A dialog that wraps free text in an HTML comment. The plain-text box is read by fields(), and
 * commentText turns that text into "<!--", one CR LF-ended line per input line, and " -->".
 * prepare() focuses the text box.
 */
#include "dialogs/TCommentDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

QString commentText(const CommentFields& fields)
{
    QString text = fields.text;
    // CR LF pairs are replaced before lone CRs; the reverse order would turn each CR LF into two
    // breaks. "a\r\nb\rc" becomes three lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A text ending in a line break has no empty line after it, and no text has no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    QString out = QStringLiteral("<!--");
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out + QStringLiteral(" -->");
}

TCommentDlg::TCommentDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Page Comment"), 130, std::move(target))
{
    setObjectName(QStringLiteral("TCommentDlg"));
    setFocusEditorAfter(true);
    auto* layout = new QVBoxLayout;
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("Comment"));
    // Tab moves focus instead of typing a tab, so the keyboard can still reach the buttons.
    m_comment->setTabChangesFocus(true);
    m_comment->setMinimumSize(320, 120);
    layout->addWidget(DialogFields::label(QStringLiteral("&Comment:"), m_comment));
    layout->addWidget(m_comment, 1);
    finish(layout);
}

CommentFields TCommentDlg::fields() const
{
    return {m_comment->toPlainText()};
}

void TCommentDlg::prepare()
{
    m_comment->setFocus();
}
