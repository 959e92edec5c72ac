/*
 * Builds the hidden-field dialog, with name and default-value edits in a form. fields() reads them
 * into HiddenFieldFields, and hiddenFieldText formats an INPUT tag from them. The dialog passes
 * NoHelpButton and calls usePlainButtons before laying out its rows.
 */
#include "dialogs/THiddenFieldDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString hiddenFieldText(const HiddenFieldFields& fields)
{
    // For example, name "id" and value "7" give <INPUT TYPE="hidden" NAME="id" VALUE="7">.
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + fields.name + QStringLiteral("\" VALUE=\"")
        + fields.value + QStringLiteral("\">");
}

THiddenFieldDlg::THiddenFieldDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form - Hidden Field"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("THiddenFieldDlg"));
    usePlainButtons();
    auto* form = new QFormLayout;
    m_name = DialogFields::lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    DialogFields::addRow(form, QStringLiteral("&Name:"), m_name);
    m_value = DialogFields::lineEdit(this, "DefaultValue");
    DialogFields::addRow(form, QStringLiteral("&Default Value:"), m_value);
    finish(form);
}

HiddenFieldFields THiddenFieldDlg::fields() const
{
    return {m_name->text(), m_value->text()};
}

void THiddenFieldDlg::prepare()
{
    m_name->setFocus();
}
