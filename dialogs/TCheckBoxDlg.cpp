/*
 * Builds a form check-box tag from a small dialog. The constructor lays out two text fields and a
 * tick box. fields() reads their current state into a CheckBoxFields, and checkBoxText turns that
 * struct into the INPUT tag that composedText hands back to TagDialog. prepare() puts the caret in
 * the name field.
 */
#include "dialogs/TCheckBoxDlg.h"

#include "dialogs/DialogFields.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

QString checkBoxText(const CheckBoxFields& fields)
{
    // Name and value go between the quotes as typed. For example, name agree, value yes and ticked
    // gives <INPUT TYPE="checkbox" NAME="agree" VALUE="yes" CHECKED>; unticked drops " CHECKED".
    return QStringLiteral("<INPUT TYPE=\"checkbox\" NAME=\"") + fields.name + QStringLiteral("\" VALUE=\"")
        + fields.value + QLatin1Char('"') + (fields.checked ? QStringLiteral(" CHECKED") : QString())
        + QLatin1Char('>');
}

TCheckBoxDlg::TCheckBoxDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form - CheckBox"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("TCheckBoxDlg"));
    usePlainButtons();
    auto* form = new QFormLayout;
    m_name = DialogFields::lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    DialogFields::addRow(form, QStringLiteral("&Name:"), m_name);
    m_value = DialogFields::lineEdit(this, "DefaultValue");
    DialogFields::addRow(form, QStringLiteral("&Default Value:"), m_value);
    m_checked = new QCheckBox(QStringLiteral("&Checked"), this);
    m_checked->setObjectName(QStringLiteral("Checked"));
    form->addRow(m_checked);
    finish(form);
}

CheckBoxFields TCheckBoxDlg::fields() const
{
    // Reads the widgets at the moment of the call, so the result follows any later edits.
    return {m_name->text(), m_value->text(), m_checked->isChecked()};
}

void TCheckBoxDlg::prepare()
{
    m_name->setFocus();
}
