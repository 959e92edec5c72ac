/*
 * Builds the Anchor dialog's two line edits, for the address and its description, and composes the
 * inserted text from them through anchorText.
 */
#include "dialogs/TAnchorDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/MediaText.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TAnchorDlg::TAnchorDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Anchor"), 70, std::move(target))
{
    setObjectName(QStringLiteral("TAnchorDlg"));
    auto* form = new QFormLayout;
    AnchorEdit = DialogFields::lineEdit(this, "AnchorEdit");
    AnchorEdit->setMinimumWidth(280);
    DialogFields::addRow(form, QStringLiteral("&Anchor:"), AnchorEdit);
    DescriptionEdit = DialogFields::lineEdit(this, "DescriptionEdit");
    DialogFields::addRow(form, QStringLiteral("&Description:"), DescriptionEdit);
    finish(form);
    // Replaces the OK button's caption, giving it the shortcut letter k.
    okButton()->setText(QStringLiteral("O&k"));
}

void TAnchorDlg::prepare()
{
    AnchorEdit->setFocus();
}

QString TAnchorDlg::composedText() const
{
    return anchorText(AnchorEdit->text(), DescriptionEdit->text());
}
