/*
 * Declares the IsIndex dialog: IsIndexFields carries the address and prompt from fields() to
 * isIndexText, which composedText() calls.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct IsIndexFields {
    QString href, prompt;
};
// "<ISINDEX HREF=" + href + " PROMPT="prompt">": the address unquoted.
QString isIndexText(const IsIndexFields& fields);

// Insert > Structure > IsIndex.
class TIsIndexDlg : public TagDialog {
    Q_OBJECT
public:
    TIsIndexDlg(QWidget* parent, EditorTarget target);
    IsIndexFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return isIndexText(fields()); }

private:
    QLineEdit* m_href;
    QLineEdit* m_prompt;
};
