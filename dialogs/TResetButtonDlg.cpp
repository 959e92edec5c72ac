/*
 * Formats a reset button tag from one caption, and provides the dialog that asks for that caption.
 */
#include "dialogs/TResetButtonDlg.h"

#include "dialogs/DialogFields.h"

#include <QFormLayout>
#include <QLineEdit>

QString resetButtonText(const ResetButtonFields& fields)
{
    // Only a caption with no characters falls back to "reset"; a caption of spaces is kept as
    // typed. For example, the caption Clear gives <INPUT TYPE="reset" VALUE="Clear">.
    const QString value = fields.caption.isEmpty() ? QStringLiteral("reset") : fields.caption;
    return QStringLiteral("<INPUT TYPE=\"reset\" VALUE=\"") + value + QStringLiteral("\">");
}

TResetButtonDlg::TResetButtonDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form - Reset Button"), NoHelpButton, std::move(target))
{
    setObjectName(QStringLiteral("TResetButtonDlg"));
    usePlainButtons();
    auto* form = new QFormLayout;
    m_caption = DialogFields::lineEdit(this, "Caption");
    m_caption->setMinimumWidth(220);
    DialogFields::addRow(form, QStringLiteral("&Caption:"), m_caption);
    finish(form);
}

ResetButtonFields TResetButtonDlg::fields() const
{
    return {m_caption->text()};
}

void TResetButtonDlg::prepare()
{
    m_caption->setFocus();
}
