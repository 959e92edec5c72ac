/*
 * Builds the IsIndex dialog: an HREF edit with a browse button beside it, and a prompt edit.
 * fields() reads both, and isIndexText formats them.
 */
#include "dialogs/TIsIndexDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UrlBrowse.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString isIndexText(const IsIndexFields& fields)
{
    // For example, href "search.cgi" and prompt "Find" give <ISINDEX HREF=search.cgi
    // PROMPT="Find">, where only the prompt is quoted.
    return QStringLiteral("<ISINDEX HREF=") + fields.href + QStringLiteral(" PROMPT=\"") + fields.prompt
        + QStringLiteral("\">");
}

TIsIndexDlg::TIsIndexDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("IsIndex"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TIsIndexDlg"));
    auto* form = new QFormLayout;
    m_href = DialogFields::lineEdit(this, "HREF");
    m_href->setMinimumWidth(260);
    auto* hrefRow = new QHBoxLayout;
    // Stretch 1 lets the edit take the row's spare width, leaving the browse button at its natural
    // size.
    hrefRow->addWidget(m_href, 1);
    hrefRow->addWidget(UrlBrowse::button(QStringLiteral("&Browse"), m_href));
    // The field side of this row is the edit-and-button layout, while the label is still made for
    // the edit itself.
    form->addRow(DialogFields::label(QStringLiteral("&HREF"), m_href), hrefRow);
    m_prompt = DialogFields::lineEdit(this, "Prompt");
    DialogFields::addRow(form, QStringLiteral("&Prompt"), m_prompt);
    finish(form);
}

IsIndexFields TIsIndexDlg::fields() const
{
    return {m_href->text(), m_prompt->text()};
}

void TIsIndexDlg::prepare()
{
    m_href->setFocus();
}
