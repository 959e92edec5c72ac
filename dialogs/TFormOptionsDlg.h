#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;
class QRadioButton;

struct FormOptionFields {
    enum class Kind { Plain, Selected, Disabled };
    QString value;
    Kind kind = Kind::Plain;
};
// "<OPTION VALUE=\"" + value + "\">", with " SELECTED" or " DISABLED" before
// the bracket.
QString formOptionText(const FormOptionFields& fields);

// Insert > Forms > Radio Button: one OPTION of a selection list.
class TFormOptionsDlg : public TagDialog {
    Q_OBJECT
public:
    TFormOptionsDlg(QWidget* parent, EditorTarget target);
    FormOptionFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return formOptionText(fields()); }

private:
    QLineEdit* m_value;
    QRadioButton* m_plain;
    QRadioButton* m_selected;
    QRadioButton* m_disabled;
};
