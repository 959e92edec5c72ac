/*
 * Describes the email-link dialog: fields() reads the name and address edits, and composedText()
 * passes them to emailText to build a mailto link.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct EmailFields {
    QString name, address;
};
// "<A HREF="mailto:address">" + name + "</A>".
QString emailText(const EmailFields& fields);

// Insert > Email.
class TEmailDlg : public TagDialog {
    Q_OBJECT
public:
    TEmailDlg(QWidget* parent, EditorTarget target);
    EmailFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return emailText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_address;
};
