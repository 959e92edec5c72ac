#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;

struct CreateFormFields {
    QString action;
    QString method;
};
// "<FORM ACTION=\"" + action + "\" METHOD=\"" + method + "\"></FORM>".
QString createFormText(const CreateFormFields& fields);

// Insert > Forms > Form: the FORM element, with the Action history.
class TCreateFormDlg : public TagDialog {
    Q_OBJECT
public:
    TCreateFormDlg(QWidget* parent, EditorTarget target);
    CreateFormFields fields() const;
    QComboBox* action() const { return m_action; }

protected:
    void prepare() override;
    QString composedText() const override { return createFormText(fields()); }

private:
    QComboBox* m_action;
    QComboBox* m_method;
};
