/*
 * Builds the Text Area dialog: line edits for name, rows and columns, plus an editable wrap list.
 * fields() reads all four as text, and textAreaText inserts them into the tag as they are, with no
 * checking of the numbers.
 */
#include "dialogs/TTextAreaDlg.h"

#include "dialogs/DialogFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

QString textAreaText(const TextAreaFields& fields)
{
    // For example, "msg", "4", "40", "virtual" gives <TEXTAREA NAME="msg" ROWS=4 COLS=40
    // WRAP=virtual></TEXTAREA>.
    return QStringLiteral("<TEXTAREA NAME=\"") + fields.name + QStringLiteral("\" ROWS=") + fields.rows
        + QStringLiteral(" COLS=") + fields.columns + QStringLiteral(" WRAP=") + fields.wrap
        + QStringLiteral("></TEXTAREA>");
}

TTextAreaDlg::TTextAreaDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Text Area"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TTextAreaDlg"));
    using namespace DialogFields;
    auto* form = new QFormLayout;
    m_name = lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    addRow(form, QStringLiteral("&Name:"), m_name);
    m_rows = lineEdit(this, "Rows");
    addRow(form, QStringLiteral("&Rows:"), m_rows);
    m_columns = lineEdit(this, "Columns");
    addRow(form, QStringLiteral("&Columns:"), m_columns);
    m_wrap = editableCombo(this, "WordWrap");
    m_wrap->addItems({QStringLiteral("off"), QStringLiteral("virtual"), QStringLiteral("physical")});
    // Index -1 leaves the list blank, so currentText() stays empty until a value is picked or
    // typed.
    m_wrap->setCurrentIndex(-1);
    addRow(form, QStringLiteral("&Word Wrap:"), m_wrap);
    finish(form);
}

TextAreaFields TTextAreaDlg::fields() const
{
    return {m_name->text(), m_rows->text(), m_columns->text(), m_wrap->currentText()};
}

void TTextAreaDlg::prepare()
{
    m_name->setFocus();
}
