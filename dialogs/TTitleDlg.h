/*
 * Declares the one-field title record, the function that composes its markup, and the dialog whose
 * composedText passes its field to that function.
 */
#pragma once

#include "dialogs/TagDialog.h"

class QLineEdit;

struct TitleFields {
    QString title;
};
// "<TITLE>" + title + "</TITLE>".
QString titleText(const TitleFields& fields);

// Insert > Structure > Title.
class TTitleDlg : public TagDialog {
    Q_OBJECT
public:
    TTitleDlg(QWidget* parent, EditorTarget target);
    TitleFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return titleText(fields()); }

private:
    QLineEdit* m_title;
};
