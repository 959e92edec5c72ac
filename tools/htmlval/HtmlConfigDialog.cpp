/*
 * Edits the doctype, encoding, accessibility level and three check flags of a ValidatorOptions
 * value. The constructor builds the widgets with the shared helpers and sets the form above OK and
 * Cancel. options() copies the options it was given and overwrites only these six fields, so every
 * other field passes through unchanged. It reads the widgets' current state whenever it is called.
 */
#include "HtmlConfigDialog.h"

#include "OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

HtmlConfigDialog::HtmlConfigDialog(const ValidatorOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("HtmlConfigDialog"));
    setWindowTitle(tr("HTML Validator - HTML Configuration"));

    // choiceBox pairs labels and values by position, so doctypeChoices() must give at least four
    // values. A stored doctype matching none of them selects the first item.
    m_doctype = choiceBox(QStringLiteral("Doctype"),
                          {tr("As the page declares"), tr("HTML5"), tr("HTML 4.01 Strict"), tr("HTML 4.01 Transitional")},
                          doctypeChoices(), options.doctype, this);
    m_encoding = choiceBox(QStringLiteral("Encoding"),
                           {tr("Automatic (UTF-8, else Windows-1252)"), tr("UTF-8"), tr("Windows-1252"),
                            tr("ISO-8859-1")},
                           encodingChoices(), options.encoding, this);
    // The items carry the strings "0" to "3", so the stored level is turned into text to match. A
    // level of 5 matches none and shows None.
    m_accessibility = choiceBox(QStringLiteral("AccessibilityLevel"),
                                {tr("None"), tr("Priority 1 checkpoints"), tr("Priority 1 and 2 checkpoints"),
                                 tr("Priority 1, 2 and 3 checkpoints")},
                                {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                QString::number(options.accessibilityLevel), this);
    // The ampersand in a caption marks the keyboard shortcut letter.
    m_proprietary = checkBox(QStringLiteral("WarnProprietaryAttributes"), tr("Warn about &proprietary attributes"),
                             options.warnProprietaryAttributes, this);
    m_customTags = checkBox(QStringLiteral("AllowCustomTags"), tr("Accept &custom elements (names with a hyphen, such as <my-card>)"),
                            options.allowCustomTags, this);
    m_strict = checkBox(QStringLiteral("StrictTagsAttributes"),
                        tr("Check tags and attributes against the &document type"), options.strictTagsAttributes,
                        this);

    auto* form = new QFormLayout;
    form->addRow(tr("Document &type:"), m_doctype);
    form->addRow(tr("Character &encoding:"), m_encoding);
    form->addRow(tr("&Accessibility checks:"), m_accessibility);
    form->addRow(m_proprietary);
    form->addRow(m_customTags);
    form->addRow(m_strict);
    setFormWithButtons(this, form);
}

ValidatorOptions HtmlConfigDialog::options() const
{
    ValidatorOptions o = m_options;
    o.doctype = m_doctype->currentData().toString();
    o.encoding = m_encoding->currentData().toString();
    // The item's text value goes back to a number, so "2" becomes 2.
    o.accessibilityLevel = m_accessibility->currentData().toString().toInt();
    o.warnProprietaryAttributes = m_proprietary->isChecked();
    o.allowCustomTags = m_customTags->isChecked();
    o.strictTagsAttributes = m_strict->isChecked();
    return o;
}
