/*
 * Formats a password input tag from four text fields, and provides the dialog that collects them
 * and hands the tag on through composedText.
 */
#include "dialogs/TPasswordDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString passwordText(const PasswordFields& fields)
{
    // Every attribute is written even when its field is empty. For example, name pw, size 10, max
    // 8 and an empty value give <INPUT TYPE="password" NAME="pw" SIZE="10" MAXLENGTH="8"
    // VALUE="">.
    return QStringLiteral("<INPUT TYPE=\"password\" NAME=\"") + fields.name + QStringLiteral("\" SIZE=\"")
        + fields.size + QStringLiteral("\" MAXLENGTH=\"") + fields.maxLength + QStringLiteral("\" VALUE=\"")
        + fields.value + QStringLiteral("\">");
}

TPasswordDlg::TPasswordDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form - Password"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("TPasswordDlg"));
    usePlainButtons();
    using namespace DialogFields;
    auto* form = new QFormLayout;
    m_name = lineEdit(this, "Name");
    m_name->setMinimumWidth(180);
    addRow(form, QStringLiteral("&Name:"), m_name);
    m_size = lineEdit(this, "ElementSize");
    addRow(form, QStringLiteral("&Element Size (In Characters):"), m_size);
    m_maxLength = lineEdit(this, "MaxCharacters");
    addRow(form, QStringLiteral("&Max number of characters:"), m_maxLength);
    m_value = lineEdit(this, "DefaultValue");
    addRow(form, QStringLiteral("&Default Value:"), m_value);
    finish(form);
}

PasswordFields TPasswordDlg::fields() const
{
    // The brace order must follow the member order of PasswordFields: name, size, maxLength,
    // value.
    return {m_name->text(), m_size->text(), m_maxLength->text(), m_value->text()};
}

void TPasswordDlg::prepare()
{
    m_name->setFocus();
}
