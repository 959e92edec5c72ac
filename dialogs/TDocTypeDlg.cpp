/*
 * Offers a fixed list of document-type declarations in an editable combo. The dialog writes
 * whatever the combo shows, so a picked line and a typed one are handled alike. docTypes()
 * supplies the list in its display order.
 */
#include "dialogs/TDocTypeDlg.h"

#include "dialogs/DialogFields.h"

#include <QComboBox>
#include <QFormLayout>

QStringList docTypes()
{
    return {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Strict//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">")};
}

TDocTypeDlg::TDocTypeDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("DocType"), 170, std::move(target))
{
    setObjectName(QStringLiteral("TDocTypeDlg"));
    auto* form = new QFormLayout;
    m_docType = DialogFields::editableCombo(this, "DocType");
    // About 60 characters wide, so the long declarations stay readable in the field.
    m_docType->setMinimumContentsLength(60);
    m_docType->addItems(docTypes());
    // Starts blank even though the list is filled, so nothing is inserted unless a line is picked
    // or typed.
    m_docType->setEditText(QString());
    DialogFields::addRow(form, QStringLiteral("&DocType:"), m_docType);
    finish(form);
}

void TDocTypeDlg::prepare()
{
    m_docType->setFocus();
}

QString TDocTypeDlg::composedText() const
{
    // Returns the text verbatim; an empty field gives empty text.
    return m_docType->currentText();
}
