/*
 * Builds the dialog for one OPTION tag, with a value edit and three radio buttons for plain,
 * selected or disabled. The buttons share one group box, so only one can be checked at a time.
 * fields() reads the widgets into a FormOptionFields, and formOptionText formats it; the header's
 * composedText chains the two. prepare() only moves focus to the value.
 */
#include "dialogs/TFormOptionsDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

QString formOptionText(const FormOptionFields& fields)
{
    // Plain leaves the flag empty, so value "a" gives <OPTION VALUE="a">, and Selected gives
    // <OPTION VALUE="a" SELECTED>.
    QString flag;
    if (fields.kind == FormOptionFields::Kind::Selected)
        flag = QStringLiteral(" SELECTED");
    else if (fields.kind == FormOptionFields::Kind::Disabled)
        flag = QStringLiteral(" DISABLED");
    return QStringLiteral("<OPTION VALUE=\"") + fields.value + QLatin1Char('"') + flag + QLatin1Char('>');
}

TFormOptionsDlg::TFormOptionsDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Form Options"), 1090, std::move(target))
{
    setObjectName(QStringLiteral("TFormOptionsDlg"));
    auto* layout = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_value = DialogFields::lineEdit(this, "Value");
    m_value->setMinimumWidth(220);
    DialogFields::addRow(form, QStringLiteral("&Value:"), m_value);
    layout->addLayout(form);
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* row = new QHBoxLayout(options);
    m_plain = new QRadioButton(QStringLiteral("&Plain"), options);
    m_plain->setObjectName(QStringLiteral("Plain"));
    m_selected = new QRadioButton(QStringLiteral("&Selected"), options);
    m_selected->setObjectName(QStringLiteral("Selected"));
    m_disabled = new QRadioButton(QStringLiteral("&Disabled"), options);
    m_disabled->setObjectName(QStringLiteral("Disabled"));
    // Plain starts checked, matching the struct's default kind, so fields() returns a defined kind
    // even before the user picks one.
    m_plain->setChecked(true);
    row->addWidget(m_plain);
    row->addWidget(m_selected);
    row->addWidget(m_disabled);
    layout->addWidget(options);
    finish(layout);
}

FormOptionFields TFormOptionsDlg::fields() const
{
    FormOptionFields f;
    f.value = m_value->text();
    // Plain is the struct's default, so only the other two buttons need testing; with Plain
    // checked, neither branch runs.
    if (m_selected->isChecked())
        f.kind = FormOptionFields::Kind::Selected;
    else if (m_disabled->isChecked())
        f.kind = FormOptionFields::Kind::Disabled;
    return f;
}

void TFormOptionsDlg::prepare()
{
    m_value->setFocus();
}
