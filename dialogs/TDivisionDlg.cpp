/*
 * Builds a DIV element from three editable combos and a No wrap box. Each combo keeps its own
 * saved history under one shared section. fields() reads their text, and divisionText writes the
 * values into the tag without quotes.
 */
#include "dialogs/TDivisionDlg.h"

#include "dialogs/DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

QString divisionText(const DivisionFields& fields)
{
    // Class note, align center, an empty clear and no wrap give <DIV CLASS=note ALIGN=center
    // CLEAR=></DIV>. Empty attributes are still written.
    return QStringLiteral("<DIV CLASS=") + fields.divClass + QStringLiteral(" ALIGN=") + fields.align
        + QStringLiteral(" CLEAR=") + fields.clear + (fields.noWrap ? QStringLiteral(" NOWRAP") : QString())
        + QStringLiteral("></DIV>");
}

TDivisionDlg::TDivisionDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Division"), 160, std::move(target))
{
    setObjectName(QStringLiteral("TDivisionDlg"));
    using namespace DialogFields;
    auto* form = new QFormLayout;
    m_class = editableCombo(this, "Class");
    addRow(form, QStringLiteral("&Class"), m_class);
    m_align = editableCombo(this, "Align");
    addRow(form, QStringLiteral("&Align"), m_align);
    m_clear = editableCombo(this, "Clear");
    addRow(form, QStringLiteral("C&lear"), m_clear);
    m_noWrap = new QCheckBox(QStringLiteral("&No wrap"), this);
    m_noWrap->setObjectName(QStringLiteral("NoWrap"));
    form->addRow(m_noWrap);
    finish(form);
    // All three histories share this section and are told apart by name.
    const QString key = QStringLiteral("Combos\\Division");
    addHistory(m_class, key, QStringLiteral("Class"));
    addHistory(m_align, key, QStringLiteral("Align"));
    addHistory(m_clear, key, QStringLiteral("Clear"));
}

DivisionFields TDivisionDlg::fields() const
{
    // currentText includes text typed into the combos, not only listed items.
    return {m_class->currentText(), m_align->currentText(), m_clear->currentText(), m_noWrap->isChecked()};
}
