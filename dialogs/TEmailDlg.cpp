/*
 * Builds a mailto link from a name field and an address field. fields() reads both fields,
 * emailText writes the address into the link and the name as its visible text, and prepare()
 * focuses the name field.
 */
#include "dialogs/TEmailDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString emailText(const EmailFields& fields)
{
    // Address X and name Y give <A HREF="mailto:X">Y</A>. Both are used as typed, and an empty
    // name leaves the link with no visible text.
    return QStringLiteral("<A HREF=\"mailto:") + fields.address + QStringLiteral("\">") + fields.name
        + QStringLiteral("</A>");
}

TEmailDlg::TEmailDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Email"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("TEmailDlg"));
    auto* form = new QFormLayout;
    m_name = DialogFields::lineEdit(this, "Name");
    m_name->setMinimumWidth(260);
    DialogFields::addRow(form, QStringLiteral("&Name:"), m_name);
    m_address = DialogFields::lineEdit(this, "Address");
    DialogFields::addRow(form, QStringLiteral("&Address:"), m_address);
    finish(form);
}

EmailFields TEmailDlg::fields() const
{
    return {m_name->text(), m_address->text()};
}

void TEmailDlg::prepare()
{
    m_name->setFocus();
}
