#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QSpinBox;

struct AutoRedirectFields {
    QString delay, url;
};
// "<META HTTP-EQUIV="refresh"" followed directly by "CONTENT="delay;URL=url">".
QString autoRedirectText(const AutoRedirectFields& fields);

// Insert > Misc Tags > Auto-Redirect URL; the address keeps a history.
class TAutoRedirectDlg : public TagDialog {
    Q_OBJECT
public:
    TAutoRedirectDlg(QWidget* parent, EditorTarget target);
    AutoRedirectFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return autoRedirectText(fields()); }

private:
    QSpinBox* m_delay;
    QComboBox* m_url;
};
