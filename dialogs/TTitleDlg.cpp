/*
 * Builds the Title dialog with one line edit that fields() reads. titleText wraps the text
 * unchanged, so an empty entry gives <TITLE></TITLE>.
 */
#include "dialogs/TTitleDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString titleText(const TitleFields& fields)
{
    return QStringLiteral("<TITLE>") + fields.title + QStringLiteral("</TITLE>");
}

TTitleDlg::TTitleDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Title"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TTitleDlg"));
    auto* form = new QFormLayout;
    m_title = DialogFields::lineEdit(this, "Title");
    m_title->setMinimumWidth(280);
    DialogFields::addRow(form, QStringLiteral("&Title:"), m_title);
    finish(form);
}

TitleFields TTitleDlg::fields() const
{
    return {m_title->text()};
}

void TTitleDlg::prepare()
{
    m_title->setFocus();
}
