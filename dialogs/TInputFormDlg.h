#pragma once

#include "dialogs/TagDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The types the Type list offers.
QStringList inputTypes();

struct InputFormFields {
    enum class Value { None, On, Off };
    QString name;
    QString type;
    Value value = Value::None;
    bool checked = false;
    bool disabled = false;
    QString width;
    QString height;
    QString maxLength;
};

// Which of the type-dependent fields a type leaves enabled: "radio" the
// Checked and Disabled boxes, "text" Width, Height and Max Length, any other
// type none of them; no type yet, all of them.
struct InputFormEnabling {
    bool checkBoxes = true;
    bool measures = true;
};
InputFormEnabling inputFormEnabling(const QString& type);

// "<INPUT NAME=\"" + name + "\" TYPE=\"" + type + "\"" then, for the fields
// that are set and that the type enables: VALUE="on" or "off", CHECKED,
// DISABLED, SIZE="width" or "width,height", MAXLENGTH="n"; then ">".
QString inputFormText(const InputFormFields& fields);

// Insert > Forms > Text Box.
class TInputFormDlg : public TagDialog {
    Q_OBJECT
public:
    TInputFormDlg(QWidget* parent, EditorTarget target);
    InputFormFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return inputFormText(fields()); }

private:
    void typeChanged(const QString& type);

    QLineEdit* m_name;
    QComboBox* m_type;
    QRadioButton* m_none;
    QRadioButton* m_on;
    QRadioButton* m_off;
    QCheckBox* m_checked;
    QCheckBox* m_disabled;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_maxLength;
};
