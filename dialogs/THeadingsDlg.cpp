/*
 * Builds the headings dialog: a heading edit, a fixed list of levels from "Heading 1" to "Heading
 * 6", three justification buttons and a bold sample label. Signals keep the sample live. Typing
 * copies the text into the label, and a level or justification change calls updateSample to resize
 * and realign it. headingText and headingSampleSize both take the level from the last character of
 * the type string.
 */
#include "dialogs/THeadingsDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QString headingText(const HeadingFields& fields)
{
    // Only the last character is used, so "Heading 3" gives n = "3" and the tags H3.
    const QString n = fields.type.right(1);
    // Centre is the fallback, so any justification other than Left or Right is wrapped in CENTER.
    const QString wrap = fields.justification == Justification::Left    ? QStringLiteral("LEFT")
                         : fields.justification == Justification::Right ? QStringLiteral("RIGHT")
                                                                        : QStringLiteral("CENTER");
    // For example, heading "Hi" at Heading 2 with Right gives <RIGHT><H2>Hi</H2></RIGHT>.
    return QLatin1Char('<') + wrap + QStringLiteral("><H") + n + QLatin1Char('>') + fields.heading
        + QStringLiteral("</H") + n + QStringLiteral("></") + wrap + QLatin1Char('>');
}

int headingSampleSize(const QString& type)
{
    const int level = type.right(1).toInt();
    // Levels 1 to 6 map to 20, 18, ... 10 points; for example, level 4 gives 22 - 8 = 14. toInt
    // returns 0 for a non-digit, which is out of range and gets 20.
    return level >= 1 && level <= 6 ? 22 - 2 * level : 20;
}

THeadingsDlg::THeadingsDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Web Page Headings"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("THeadingsDlg"));
    auto* layout = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_heading = DialogFields::lineEdit(this, "Heading");
    m_heading->setMinimumWidth(280);
    DialogFields::addRow(form, QStringLiteral("&Heading"), m_heading);
    m_type = DialogFields::fixedCombo(this, "Type");
    for (int i = 1; i <= 6; ++i)
        m_type->addItem(QStringLiteral("Heading %1").arg(i));
    DialogFields::addRow(form, QStringLiteral("&Type"), m_type);
    layout->addLayout(form);

    auto* justification = new QGroupBox(QStringLiteral(" Justification "), this);
    auto* row = new QHBoxLayout(justification);
    m_centre = new QRadioButton(QStringLiteral("&Center"), justification);
    m_centre->setObjectName(QStringLiteral("Center"));
    m_left = new QRadioButton(QStringLiteral("&left"), justification);
    m_left->setObjectName(QStringLiteral("Left"));
    m_right = new QRadioButton(QStringLiteral("&Right"), justification);
    m_right->setObjectName(QStringLiteral("Right"));
    m_centre->setChecked(true);
    row->addWidget(m_centre);
    row->addWidget(m_left);
    row->addWidget(m_right);
    layout->addWidget(justification);

    auto* sampleBox = new QGroupBox(QStringLiteral(" Sample Heading "), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    m_sample = new QLabel(QStringLiteral("Sample Heading"), sampleBox);
    m_sample->setObjectName(QStringLiteral("Sample"));
    // Plain text makes any markup typed into the heading appear literally in the sample instead of
    // being rendered.
    m_sample->setTextFormat(Qt::PlainText);
    m_sample->setMinimumHeight(48);
    m_sample->setAccessibleName(QStringLiteral("Sample Heading"));
    sampleLayout->addWidget(m_sample);
    layout->addWidget(sampleBox);
    finish(layout);

    // The sample text follows the edit directly; only font and alignment go through updateSample.
    connect(m_heading, &QLineEdit::textChanged, m_sample, &QLabel::setText);
    connect(m_type, &QComboBox::currentIndexChanged, this, &THeadingsDlg::updateSample);
    // toggled fires for the button turned off as well as the one turned on, so updateSample can
    // run twice per change; each run recomputes everything from the widgets.
    for (QRadioButton* b : {m_centre, m_left, m_right})
        connect(b, &QRadioButton::toggled, this, &THeadingsDlg::updateSample);
    // Called once so the sample starts at level 1 size and centred, before any signal has fired.
    updateSample();
}

HeadingFields THeadingsDlg::fields() const
{
    const Justification j = m_left->isChecked()    ? Justification::Left
                            : m_right->isChecked() ? Justification::Right
                                                   : Justification::Centre;
    return {m_heading->text(), m_type->currentText(), j};
}

void THeadingsDlg::updateSample()
{
    const HeadingFields f = fields();
    QFont font = m_sample->font();
    font.setPointSize(headingSampleSize(f.type));
    font.setBold(true);
    m_sample->setFont(font);
    m_sample->setAlignment(Qt::AlignVCenter
                           | (f.justification == Justification::Left    ? Qt::AlignLeft
                              : f.justification == Justification::Right ? Qt::AlignRight
                                                                        : Qt::AlignHCenter));
}

void THeadingsDlg::prepare()
{
    // Resets the level to Heading 1 on each preparation; if the index actually changes,
    // currentIndexChanged also refreshes the sample.
    m_type->setCurrentIndex(0);
    m_heading->setFocus();
}
