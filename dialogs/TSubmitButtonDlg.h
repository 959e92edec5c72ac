/*
 * Declares the submit button's field pair, the function that turns it into markup, and the dialog
 * whose composedText passes its current fields straight to that function.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct SubmitButtonFields {
    QString name;
    QString caption;
};
// "<INPUT TYPE=\"submit\" NAME=\"" + name + "\" VALUE=\"" + caption + "\">".
QString submitButtonText(const SubmitButtonFields& fields);

// Insert > Forms > Submit Button.
class TSubmitButtonDlg : public TagDialog {
    Q_OBJECT
public:
    TSubmitButtonDlg(QWidget* parent, EditorTarget target);
    SubmitButtonFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return submitButtonText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_caption;
};
