/*
 * Builds the auto-redirect dialog, with a delay spin box and an address combo that keeps a
 * history, and composes a refresh META tag from their texts.
 */
#include "dialogs/TAutoRedirectDlg.h"

#include "dialogs/DialogFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

QString autoRedirectText(const AutoRedirectFields& fields)
{
    // For delay "10" and URL "a.htm" this gives <META HTTP-EQUIV="refresh"CONTENT="10;URL=a.htm">.
    return QStringLiteral("<META HTTP-EQUIV=\"refresh\"CONTENT=\"") + fields.delay + QStringLiteral(";URL=")
        + fields.url + QStringLiteral("\">");
}

TAutoRedirectDlg::TAutoRedirectDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Automatically Redirect web browsers"), 80, std::move(target))
{
    setObjectName(QStringLiteral("TAutoRedirectDlg"));
    setFocusEditorAfter(true);
    auto* form = new QFormLayout;
    m_delay = new QSpinBox(this);
    m_delay->setObjectName(QStringLiteral("Delay"));
    // The delay runs from 0 to 100 and starts at 10.
    m_delay->setRange(0, 100);
    m_delay->setValue(10);
    DialogFields::addRow(form, QStringLiteral("&Delay:"), m_delay);
    m_url = DialogFields::editableCombo(this, "NewURL");
    DialogFields::addRow(form, QStringLiteral("&New URL:"), m_url);
    finish(form);
    addHistory(m_url, QStringLiteral("Combos"), QStringLiteral("AutoReDir"));
}

AutoRedirectFields TAutoRedirectDlg::fields() const
{
    // The delay goes out as its decimal text.
    return {QString::number(m_delay->value()), m_url->currentText()};
}

void TAutoRedirectDlg::prepare()
{
    m_url->setFocus();
}
