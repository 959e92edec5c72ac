#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct ResetButtonFields {
    QString caption;
};
// "<INPUT TYPE=\"reset\" VALUE=\"" + caption + "\">"; an empty caption
// gives the value "reset".
QString resetButtonText(const ResetButtonFields& fields);

// Insert > Forms > Reset Button.
class TResetButtonDlg : public TagDialog {
    Q_OBJECT
public:
    TResetButtonDlg(QWidget* parent, EditorTarget target);
    ResetButtonFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return resetButtonText(fields()); }

private:
    QLineEdit* m_caption;
};
