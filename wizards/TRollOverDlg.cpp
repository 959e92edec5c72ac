/*
 * Builds the rollover dialog: a memo of entries and a check box for line breaks. On OK, apply
 * stores the non-blank lines into the shared wizard answers and then runs the rollover page
 * generator, which comes after the answers are filled. More than MaxItems lines brings a warning,
 * and only the first MaxItems are kept.
 */
#include "wizards/TRollOverDlg.h"

#include "dialogs/DialogFields.h"
#include "platform/Prompts.h"
#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

TRollOverDlg::TRollOverDlg(TMainForm& form, QWidget* parent)
    : TagDialog(parent, QStringLiteral("Rollover List"), HelpTopicNumber, EditorTarget()), m_form(form)
{
    setObjectName(QStringLiteral("TRollOverDlg"));
    auto* grid = new QGridLayout;
    auto* text = new QLabel(QStringLiteral("Type the entries of the list, one a line (up to %1). Each entry changes "
                                           "its style while the mouse is over it.")
                                .arg(MaxItems),
                            this);
    text->setWordWrap(true);
    grid->addWidget(text, 0, 0, 1, 2);
    ItemsMemo = new QPlainTextEdit(this);
    ItemsMemo->setObjectName(QStringLiteral("ItemsMemo"));
    ItemsMemo->setTabChangesFocus(true);
    ItemsMemo->setToolTip(QStringLiteral("The entries of the list, one a line"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Items:"), ItemsMemo), 1, 0, Qt::AlignTop);
    grid->addWidget(ItemsMemo, 1, 1);
    NewLineBox = new QCheckBox(QStringLiteral("Each item on a &new line"), this);
    NewLineBox->setObjectName(QStringLiteral("NewLineBox"));
    NewLineBox->setChecked(true);
    grid->addWidget(NewLineBox, 2, 1);
    finish(grid);
    okButton()->setToolTip(QStringLiteral("Write the rollover page"));
}

void TRollOverDlg::prepare()
{
    ItemsMemo->setFocus(Qt::OtherFocusReason);
}

QStringList TRollOverDlg::items() const
{
    QStringList items;
    // Blank and whitespace-only lines are dropped, but a kept line keeps its own spaces. For
    // example, "a", "  " and " b" give "a" and " b".
    const QStringList lines = ItemsMemo->toPlainText().split(u'\n');
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            items.append(line);
    return items;
}

void TRollOverDlg::storeAnswers(WizardAnswers& answers) const
{
    // mid keeps the first MaxItems (49) items and keeps fewer as they are.
    const QStringList entries = items().mid(0, MaxItems);
    for (int i = 0; i < entries.size(); ++i)
        // "@" at an item's end is the page's mark for a line break after it.
        answers.RollOverItems[size_t(i)].text = NewLineBox->isChecked() ? entries.at(i) + u'@' : entries.at(i);
    // The count is one more than the items stored, as the header's note on MaxItems asks. Three
    // items give 4.
    answers.RollOverCount = int(entries.size()) + 1;
}

void TRollOverDlg::apply()
{
    // The warning does not stop the page: it is written with the first MaxItems items.
    if (items().size() > MaxItems)
        platform::Prompts::instance().warning(
            QStringLiteral("The list holds at most %1 items: the first %1 are written.").arg(MaxItems));
    storeAnswers(wizardAnswers());
    GenerateRollOverPage(m_form);
}
