/*
 * Builds the form-input dialog and turns its widgets into an INPUT tag. The editable Type combo
 * drives the rest. inputFormEnabling decides from the type whether the Checked and Disabled boxes
 * and the Width, Height and Max Length edits apply. typeChanged enables or disables those widgets
 * and their labels, and inputFormText leaves out the attributes that the type disables. fields()
 * reads every widget whether or not it is enabled, so this filtering happens only in
 * inputFormText.
 */
#include "dialogs/TInputFormDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QStringList inputTypes()
{
    // Listed in the combo in this order; because the combo is editable, a type not on this list
    // can also be typed.
    return {QStringLiteral("float"), QStringLiteral("hidden"), QStringLiteral("image"), QStringLiteral("int"),
            QStringLiteral("password"), QStringLiteral("radio"), QStringLiteral("range"), QStringLiteral("reset"),
            QStringLiteral("scribble"), QStringLiteral("submit"), QStringLiteral("text"), QStringLiteral("url")};
}

InputFormEnabling inputFormEnabling(const QString& type)
{
    // An empty type enables everything, which matches the combo's blank start.
    if (type.isEmpty())
        return {true, true};
    // Matching is exact and case-sensitive, so "Radio" or "TEXT" enable none of the fields.
    return {type == QLatin1String("radio"), type == QLatin1String("text")};
}

QString inputFormText(const InputFormFields& fields)
{
    const InputFormEnabling on = inputFormEnabling(fields.type);
    QString text = QStringLiteral("<INPUT NAME=\"") + fields.name + QStringLiteral("\" TYPE=\"") + fields.type
        + QLatin1Char('"');
    // None, the default, adds no VALUE attribute.
    if (fields.value == InputFormFields::Value::On)
        text += QStringLiteral(" VALUE=\"on\"");
    else if (fields.value == InputFormFields::Value::Off)
        text += QStringLiteral(" VALUE=\"off\"");
    if (on.checkBoxes && fields.checked)
        text += QStringLiteral(" CHECKED");
    if (on.checkBoxes && fields.disabled)
        text += QStringLiteral(" DISABLED");
    // For example, type "text" with width "30" and height "4" gives SIZE="30,4"; an empty width
    // drops SIZE even when a height is set.
    if (on.measures && !fields.width.isEmpty()) {
        // A text field's size is its width, or width and height in lines.
        text += QStringLiteral(" SIZE=\"") + fields.width
            + (fields.height.isEmpty() ? QString() : QLatin1Char(',') + fields.height) + QLatin1Char('"');
    }
    // MAXLENGTH does not depend on width, so it can appear without SIZE.
    if (on.measures && !fields.maxLength.isEmpty())
        text += QStringLiteral(" MAXLENGTH=\"") + fields.maxLength + QLatin1Char('"');
    return text + QLatin1Char('>');
}

TInputFormDlg::TInputFormDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Input Form"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TInputFormDlg"));
    using namespace DialogFields;
    auto* layout = new QVBoxLayout;
    auto* top = new QFormLayout;
    m_name = lineEdit(this, "Name");
    m_name->setMinimumWidth(220);
    addRow(top, QStringLiteral("&Name"), m_name);
    m_type = editableCombo(this, "Type");
    m_type->addItems(inputTypes());
    // Clears the first item that addItems made current, so the type starts empty. typeChanged is
    // only connected later, so it does not run here, and every field stays enabled.
    m_type->setCurrentIndex(-1);
    addRow(top, QStringLiteral("&Type"), m_type);
    layout->addLayout(top);

    // The groups stacked, their buttons in a row: Tab goes as the eye reads.
    auto* value = new QGroupBox(QStringLiteral(" Value "), this);
    auto* valueRow = new QHBoxLayout(value);
    m_none = new QRadioButton(QStringLiteral("N&one"), value);
    m_none->setObjectName(QStringLiteral("ValueNone"));
    m_on = new QRadioButton(QStringLiteral("&On"), value);
    m_on->setObjectName(QStringLiteral("ValueOn"));
    m_off = new QRadioButton(QStringLiteral("O&ff"), value);
    m_off->setObjectName(QStringLiteral("ValueOff"));
    m_none->setChecked(true);
    valueRow->addWidget(m_none);
    valueRow->addWidget(m_on);
    valueRow->addWidget(m_off);
    layout->addWidget(value);
    auto* kind = new QGroupBox(QStringLiteral(" Input Type "), this);
    auto* kindRow = new QHBoxLayout(kind);
    m_checked = new QCheckBox(QStringLiteral("&Checked"), kind);
    m_checked->setObjectName(QStringLiteral("Checked"));
    m_disabled = new QCheckBox(QStringLiteral("&Disabled"), kind);
    m_disabled->setObjectName(QStringLiteral("Disabled"));
    kindRow->addWidget(m_checked);
    kindRow->addWidget(m_disabled);
    kindRow->addStretch();
    layout->addWidget(kind);

    auto* measures = new QFormLayout;
    m_width = lineEdit(this, "Width");
    addRow(measures, QStringLiteral("&Width"), m_width);
    m_height = lineEdit(this, "Height");
    addRow(measures, QStringLiteral("&Height"), m_height);
    m_maxLength = lineEdit(this, "MaxLength");
    addRow(measures, QStringLiteral("&Max Length"), m_maxLength);
    layout->addLayout(measures);
    finish(layout);

    // currentTextChanged also fires while the type is being typed into the editable combo, so
    // enabling follows each keystroke.
    connect(m_type, &QComboBox::currentTextChanged, this, &TInputFormDlg::typeChanged);
}

void TInputFormDlg::typeChanged(const QString& type)
{
    const InputFormEnabling on = inputFormEnabling(type);
    m_checked->setEnabled(on.checkBoxes);
    m_disabled->setEnabled(on.checkBoxes);
    for (QLineEdit* field : {m_width, m_height, m_maxLength})
        field->setEnabled(on.measures);
    // Labels are found by their buddy instead of being stored, so any QLabel child bound to one of
    // the three measure edits follows their enabled state.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == m_width || label->buddy() == m_height || label->buddy() == m_maxLength)
            label->setEnabled(on.measures);
}

InputFormFields TInputFormDlg::fields() const
{
    InputFormFields f;
    f.name = m_name->text();
    f.type = m_type->currentText();
    // None is the default, so only On and Off are tested.
    if (m_on->isChecked())
        f.value = InputFormFields::Value::On;
    else if (m_off->isChecked())
        f.value = InputFormFields::Value::Off;
    f.checked = m_checked->isChecked();
    f.disabled = m_disabled->isChecked();
    f.width = m_width->text();
    f.height = m_height->text();
    f.maxLength = m_maxLength->text();
    return f;
}

void TInputFormDlg::prepare()
{
    m_name->setFocus();
}
