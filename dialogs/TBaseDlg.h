/*
 * Declares the Base dialog and its text builder. baseText works on a plain BaseFields value, and
 * the dialog's composedText feeds it fields().
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct BaseFields {
    QString link, target;
};
// "<BASE HREF="link" TARGET="target">".
QString baseText(const BaseFields& fields);

// Insert > Structure > Base.
class TBaseDlg : public TagDialog {
    Q_OBJECT
public:
    TBaseDlg(QWidget* parent, EditorTarget target);
    BaseFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return baseText(fields()); }

private:
    QLineEdit* m_link;
    QLineEdit* m_target;
};
