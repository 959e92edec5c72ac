/*
 * Shows a small dialog that asks for the clock's font size and colour. prepare fills the fields
 * from the last clock's answers, or from the defaults when those are empty. The colour button
 * opens a picker whose code replaces the colour text. On OK, apply stores both fields into the
 * shared wizard answers and then calls GenerateClockPage.
 */
#include "wizards/TClockDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/TColourPicker.h"
#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Used by prepare whenever the stored answer is an empty string, so an empty field saved earlier
// comes back as the default.
const QString DefaultSize = QStringLiteral("24pt");
const QString DefaultColour = QStringLiteral("#000000");
} // namespace

TClockDlg::TClockDlg(TMainForm& form, QWidget* parent)
    : TagDialog(parent, QStringLiteral("Dynamic HTML Clock"), HelpTopicNumber, EditorTarget()), m_form(form)
{
    setObjectName(QStringLiteral("TClockDlg"));
    auto* layout = new QFormLayout;
    auto* text = new QLabel(QStringLiteral("The clock shows the time of day on the page, rewritten every tenth of a "
                                           "second (in browsers that run its script)."),
                            this);
    text->setWordWrap(true);
    layout->addRow(text);
    SizeCombo = DialogFields::editableCombo(this, "SizeCombo");
    SizeCombo->addItems({QStringLiteral("10pt"), QStringLiteral("12pt"), QStringLiteral("14pt"), QStringLiteral("18pt"),
                         QStringLiteral("24pt"), QStringLiteral("36pt"), QStringLiteral("48pt")});
    SizeCombo->setToolTip(QStringLiteral("The size of the clock's digits, as a style sheet size (24pt, 2em, 30px)"));
    DialogFields::addRow(layout, QStringLiteral("Font &size:"), SizeCombo);
    ColourEdit = DialogFields::lineEdit(this, "ColourEdit");
    ColourEdit->setToolTip(QStringLiteral("The colour of the clock's digits, as a code (#000066) or a name (navy)"));
    ColourButton = new QPushButton(QStringLiteral("..."), this);
    ColourButton->setObjectName(QStringLiteral("ColourButton"));
    ColourButton->setToolTip(QStringLiteral("Pick the colour"));
    ColourButton->setAccessibleName(QStringLiteral("Pick the colour"));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(ColourEdit, 1);
    colourRow->addWidget(ColourButton);
    layout->addRow(DialogFields::label(QStringLiteral("C&olour:"), ColourEdit), colourRow);
    finish(layout);
    okButton()->setToolTip(QStringLiteral("Write the clock page"));
    connect(ColourButton, &QPushButton::clicked, this, &TClockDlg::ColourClick);
}

void TClockDlg::prepare()
{
    // The answers of the run's last clock, else the defaults.
    const WizardAnswers& answers = wizardAnswers();
    // Runs each time the dialog is prepared, so values typed and then cancelled are replaced by
    // the stored answers.
    SizeCombo->setEditText(answers.ClockFontSize.isEmpty() ? DefaultSize : answers.ClockFontSize);
    ColourEdit->setText(answers.ClockColour.isEmpty() ? DefaultColour : answers.ClockColour);
    SizeCombo->setFocus(Qt::OtherFocusReason);
}

void TClockDlg::ColourClick()
{
    TColourPicker picker(this, TColourPicker::screenHasFewColours(this));
    // Only an accepted picker changes the field. The code is trimmed, so surrounding spaces from
    // the picker's edit are dropped.
    if (picker.exec() == QDialog::Accepted)
        ColourEdit->setText(picker.HtmlCode->text().trimmed());
}

void TClockDlg::storeAnswers(WizardAnswers& answers) const
{
    // The size is free text from the editable combo, so values outside its list are kept as typed.
    answers.ClockFontSize = SizeCombo->currentText();
    answers.ClockColour = ColourEdit->text();
}

void TClockDlg::apply()
{
    // The answers are stored before GenerateClockPage runs, and prepare reads them back the next
    // time this dialog opens.
    storeAnswers(wizardAnswers());
    GenerateClockPage(m_form);
}
