/*
 * Builds the Submit Button dialog, which has a Name line edit and a Caption line edit. fields()
 * reads both back as they are, and submitButtonText turns them into one INPUT tag. prepare puts
 * the cursor in Name first.
 */
#include "dialogs/TSubmitButtonDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString submitButtonText(const SubmitButtonFields& fields)
{
    // Both texts go in verbatim, with no escaping or trimming. For example, name "go" and caption
    // "Send" give <INPUT TYPE="submit" NAME="go" VALUE="Send">. Empty fields give NAME="" and
    // VALUE="".
    return QStringLiteral("<INPUT TYPE=\"submit\" NAME=\"") + fields.name + QStringLiteral("\" VALUE=\"")
        + fields.caption + QStringLiteral("\">");
}

TSubmitButtonDlg::TSubmitButtonDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form - Submit Button"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("TSubmitButtonDlg"));
    usePlainButtons();
    auto* form = new QFormLayout;
    m_name = DialogFields::lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    DialogFields::addRow(form, QStringLiteral("&Name:"), m_name);
    m_caption = DialogFields::lineEdit(this, "Caption");
    DialogFields::addRow(form, QStringLiteral("&Caption:"), m_caption);
    finish(form);
}

SubmitButtonFields TSubmitButtonDlg::fields() const
{
    return {m_name->text(), m_caption->text()};
}

void TSubmitButtonDlg::prepare()
{
    m_name->setFocus();
}
