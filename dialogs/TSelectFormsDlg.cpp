/*
 * Builds the Select dialog, with a name, a size, a multiple-choice box and a one-column grid of
 * option rows, and writes a SELECT block from them. fields() reads the grid top down into rows,
 * and selectFormsText keeps rows until the first empty one. apply first commits any cell still
 * open for editing, then replaces the editor's selection in one step.
 */
#include "dialogs/TSelectFormsDlg.h"

#include "dialogs/DialogFields.h"
#include "platform/TSyntaxMemo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTableWidgetItem>

QString selectFormsText(const SelectFormsFields& fields)
{
    // The size is cut to SizeLimit characters, and a space always follows it, even without
    // MULTIPLE. For example, name s, size 3 and not ticked give <SELECT NAME="s" SIZE=3 > followed
    // by CR LF.
    QString text = QStringLiteral("<SELECT NAME=\"") + fields.name + QStringLiteral("\" SIZE=")
        + fields.size.left(TSelectFormsDlg::SizeLimit) + QLatin1Char(' ')
        + (fields.multiple ? QStringLiteral("MULTIPLE") : QString()) + QStringLiteral(">\r\n");
    // Rows below the first empty one are dropped. For example, the rows a, empty, c give only
    // "<OPTION> a".
    for (const QString& row : fields.rows) {
        if (row.isEmpty())
            break;
        text += QStringLiteral("<OPTION> ") + row + QStringLiteral("\r\n");
    }
    return text + QStringLiteral("</SELECT>");
}

TSelectFormsDlg::TSelectFormsDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Select Forms"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TSelectFormsDlg"));
    using namespace DialogFields;
    auto* layout = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_name = lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    addRow(form, QStringLiteral("&Name"), m_name);
    m_size = lineEdit(this, "Size");
    // This limits typing to SizeLimit characters; selectFormsText cuts the size again for values
    // that come from elsewhere.
    m_size->setMaxLength(SizeLimit);
    addRow(form, QStringLiteral("&Size"), m_size);
    m_multiple = new QCheckBox(QStringLiteral("&Multi Select"), this);
    m_multiple->setObjectName(QStringLiteral("MultiSelect"));
    form->addRow(m_multiple);
    layout->addLayout(form);

    // RowCount rows in one stretched column, with the header hidden.
    m_options = new QTableWidget(RowCount, 1, this);
    m_options->setObjectName(QStringLiteral("SelectionOptions"));
    m_options->horizontalHeader()->setStretchLastSection(true);
    m_options->horizontalHeader()->hide();
    // With Tab navigation off, Tab moves focus out of the grid instead of from cell to cell.
    m_options->setTabKeyNavigation(false);
    m_options->setMinimumHeight(160);
    layout->addWidget(label(QStringLiteral("&Selection Options"), m_options));
    layout->addWidget(m_options, 1);
    finish(layout);
}

SelectFormsFields TSelectFormsDlg::fields() const
{
    SelectFormsFields f;
    f.name = m_name->text();
    f.size = m_size->text();
    f.multiple = m_multiple->isChecked();
    for (int row = 0; row < m_options->rowCount(); ++row) {
        const QTableWidgetItem* item = m_options->item(row, 0);
        // A cell never edited has no item; it counts as empty, which ends the option list at that
        // row.
        f.rows.append(item ? item->text() : QString());
    }
    return f;
}

void TSelectFormsDlg::prepare()
{
    m_name->setFocus();
}

void TSelectFormsDlg::apply()
{
    // A cell still being edited counts with what it shows (its editor is a
    // child of the viewport; other children are not editors and are passed over).
    for (QWidget* editor : m_options->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QMetaObject::invokeMethod(m_options, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    // One replacement: the whole list is one undo step.
    if (platform::TSyntaxMemo* memo = targetEditor())
        memo->ReplaceSelection(selectFormsText(fields()));
}
