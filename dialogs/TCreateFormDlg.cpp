/*
 * Builds an empty FORM element from an Action combo and a Method combo. The Action combo has a
 * Browse button beside it and a saved history. fields() reads both combos' current text, and
 * createFormText writes them into the tag that composedText returns. prepare() focuses the Action
 * combo.
 */
#include "dialogs/TCreateFormDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UrlBrowse.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

QString createFormText(const CreateFormFields& fields)
{
    // Action /cgi/send with method post gives <FORM ACTION="/cgi/send" METHOD="post"></FORM>.
    // Empty fields leave empty quotes.
    return QStringLiteral("<FORM ACTION=\"") + fields.action + QStringLiteral("\" METHOD=\"") + fields.method
        + QStringLiteral("\"></FORM>");
}

TCreateFormDlg::TCreateFormDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Create Form"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TCreateFormDlg"));
    using namespace DialogFields;
    auto* form = new QFormLayout;
    m_action = editableCombo(this, "Action");
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(m_action, 1);
    // The Browse button is given the Action combo to fill.
    actionRow->addWidget(UrlBrowse::button(QStringLiteral("&Browse"), m_action));
    form->addRow(label(QStringLiteral("&Action"), m_action), actionRow);
    m_method = editableCombo(this, "Method");
    m_method->addItems({QStringLiteral("get"), QStringLiteral("post")});
    // Index -1 leaves Method blank, so get and post are only offered, not chosen.
    m_method->setCurrentIndex(-1);
    m_method->setToolTip(QStringLiteral("\"GET\" submits a query; \"POST\" sends data to the server"));
    addRow(form, QStringLiteral("&Method"), m_method);
    finish(form);
    // The history is stored under the section Combos\Form with the name Action; the doubled
    // backslash in the literal is a single character.
    addHistory(m_action, QStringLiteral("Combos\\Form"), QStringLiteral("Action"));
}

CreateFormFields TCreateFormDlg::fields() const
{
    // currentText includes text typed into the editable combos, not only listed items.
    return {m_action->currentText(), m_method->currentText()};
}

void TCreateFormDlg::prepare()
{
    m_action->setFocus();
}
