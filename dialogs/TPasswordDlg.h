/*
 * Declares the password-field values as plain text, the function that formats them, and the dialog
 * whose composedText joins the two.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

// All four values are kept as typed; size and maxLength are not checked to be numbers.
struct PasswordFields {
    QString name;
    QString size;
    QString maxLength;
    QString value;
};
// "<INPUT TYPE=\"password\" NAME=\"..\" SIZE=\"..\" MAXLENGTH=\"..\" VALUE=\"..\">".
QString passwordText(const PasswordFields& fields);

// Insert > Forms > Password.
class TPasswordDlg : public TagDialog {
    Q_OBJECT
public:
    TPasswordDlg(QWidget* parent, EditorTarget target);
    PasswordFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return passwordText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_size;
    QLineEdit* m_maxLength;
    QLineEdit* m_value;
};
