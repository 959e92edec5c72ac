/*
 * Builds a five-page wizard that collects a frameset. A type page picks rows or columns, a count
 * page takes how many, and a frame page is filled once per frame. Each Ok on the frame page stores
 * its fields in m_frames and advances m_current until the count is reached. The radio buttons keep
 * m_frameType as "ROWS" or "COLS", and that value decides which count field is enabled, checked
 * and used as the number of frames. Leaving the count page through Next copies both counts and
 * resets the frame page, so the frame page relies on that step having run. apply appends the lines
 * from framesetLines to the document that PrepareTargetDocument returns, passing the type, both
 * spin box counts and only the confirmed frames.
 */
#include "wizards/TFrameWizard.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UrlBrowse.h"
#include "platform/Prompts.h"
#include "wizards/PageGeneration.h"

#include "platform/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Spin boxes accept 0 up to max; a count of 0 is refused later by Next, while margins may stay at
// 0.
QSpinBox* sizeField(QWidget* parent, const char* name, int max)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, max);
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The number is padded by a space on each side for the group box title, so frame 2 gives " Frame
// No. 2 ".
QString frameCaption(int number)
{
    return QStringLiteral(" Frame No. ") + QString::number(number) + u' ';
}

} // namespace

TFrameWizard::TFrameWizard(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("Frame Wizard"), QStringLiteral("Are your sure you want to cancel the Frame Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TFrameWizard"));
    addTextPage(QStringLiteral("Frame Wizard"),
                QStringLiteral("<p>This wizard creates a frameset for you: choose whether the frames stand in rows "
                               "or columns, how many there are, and then describe each frame in turn.</p>"
                               "<p>Click <u>N</u>ext to go on.</p>"));
    addTypePage();
    addCountPage();
    addFramePage();
    addTextPage(QStringLiteral("Frame Finished"), QStringLiteral("Click on the <u>F</u>inish button to create the page"));
    finishFrame();
}

void TFrameWizard::addTypePage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    RowsRadio = new QRadioButton(QStringLiteral("&Rows"), fields);
    RowsRadio->setObjectName(QStringLiteral("RowsRadio"));
    // Rows is checked from the start, matching the initial "ROWS" in m_frameType.
    RowsRadio->setChecked(true);
    ColumnsRadio = new QRadioButton(QStringLiteral("C&olumns"), fields);
    ColumnsRadio->setObjectName(QStringLiteral("ColumnsRadio"));
    layout->addWidget(RowsRadio);
    layout->addWidget(ColumnsRadio);
    // Only RowsRadio is watched: checking Columns unchecks Rows in the same parent, which fires
    // toggled(false) and sets "COLS".
    connect(RowsRadio, &QRadioButton::toggled, this,
            [this](bool rows) { m_frameType = rows ? QStringLiteral("ROWS") : QStringLiteral("COLS"); });
    addPage(QStringLiteral("Frame Type"), fields, RowsRadio);
}

void TFrameWizard::addCountPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    // The spin box range caps both counts at MaxFrames, which is 9.
    RowsEdit = sizeField(fields, "RowsEdit", MaxFrames);
    RowsLabel = DialogFields::label(QStringLiteral("Ro&ws:"), RowsEdit);
    grid->addWidget(RowsLabel, 0, 0);
    grid->addWidget(RowsEdit, 0, 1);
    ColumnsEdit = sizeField(fields, "ColumnsEdit", MaxFrames);
    ColumnsLabel = DialogFields::label(QStringLiteral("Co&lumns:"), ColumnsEdit);
    grid->addWidget(ColumnsLabel, 1, 0);
    grid->addWidget(ColumnsEdit, 1, 1);
    grid->setColumnStretch(2, 1);
    addPage(QStringLiteral("Number of Frames"), fields);
}

void TFrameWizard::addFramePage()
{
    auto* fields = new QWidget;
    auto* outer = new QVBoxLayout(fields);
    // The group starts titled for frame 1, and OkClick retitles it each time m_current advances.
    FrameGroup = new QGroupBox(frameCaption(1), fields);
    FrameGroup->setObjectName(QStringLiteral("FrameGroup"));
    auto* grid = new QGridLayout(FrameGroup);
    NameEdit = DialogFields::lineEdit(FrameGroup, "NameEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("N&ame:"), NameEdit), 0, 0);
    grid->addWidget(NameEdit, 0, 1, 1, 2);
    NameBrowse = button(FrameGroup, QStringLiteral("Br&owse"), "NameBrowse");
    NameBrowse->setToolTip(QStringLiteral("Choose a file for the frame's name"));
    grid->addWidget(NameBrowse, 0, 3);
    UrlEdit = DialogFields::lineEdit(FrameGroup, "UrlEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("&URL:"), UrlEdit), 1, 0);
    grid->addWidget(UrlEdit, 1, 1, 1, 2);
    UrlBrowse = UrlBrowse::button(QStringLiteral("Brow&se"), UrlEdit);
    UrlBrowse->setObjectName(QStringLiteral("UrlBrowse"));
    grid->addWidget(UrlBrowse, 1, 3);
    // Both margins take values from 0 to 100.
    MarginWidthEdit = sizeField(FrameGroup, "MarginWidthEdit", 100);
    grid->addWidget(DialogFields::label(QStringLiteral("Margin &Width:"), MarginWidthEdit), 2, 0);
    grid->addWidget(MarginWidthEdit, 2, 1);
    MarginHeightEdit = sizeField(FrameGroup, "MarginHeightEdit", 100);
    grid->addWidget(DialogFields::label(QStringLiteral("Margin H&eight:"), MarginHeightEdit), 3, 0);
    grid->addWidget(MarginHeightEdit, 3, 1);
    ScrollingCombo = DialogFields::fixedCombo(FrameGroup, "ScrollingCombo");
    // The item text chosen here is passed as it stands to FrameInfo::make as the scrolling value.
    ScrollingCombo->addItems({QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")});
    grid->addWidget(DialogFields::label(QStringLiteral("Scro&lling:"), ScrollingCombo), 4, 0);
    grid->addWidget(ScrollingCombo, 4, 1);
    NoResizeBox = new QCheckBox(QStringLiteral("No Resi&ze"), FrameGroup);
    NoResizeBox->setObjectName(QStringLiteral("NoResizeBox"));
    grid->addWidget(NoResizeBox, 5, 1);
    OkBtn = button(FrameGroup, QStringLiteral("O&k"), "OkBtn");
    OkBtn->setToolTip(QStringLiteral("Keep this frame and describe the next one"));
    ClearBtn = button(FrameGroup, QStringLiteral("Clea&r"), "ClearBtn");
    ClearBtn->setToolTip(QStringLiteral("Start again from the first frame"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OkBtn);
    buttons->addWidget(ClearBtn);
    buttons->addStretch(1);
    grid->addLayout(buttons, 6, 1, 1, 3);
    grid->setColumnStretch(2, 1);
    outer->addWidget(FrameGroup);
    connect(NameBrowse, &QPushButton::clicked, this, &TFrameWizard::NameBrowseClick);
    connect(OkBtn, &QPushButton::clicked, this, &TFrameWizard::OkClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TFrameWizard::ClearClick);
    addPage(QStringLiteral("Frame Information"), fields);
}

int TFrameWizard::frameCount() const
{
    // Gives the column count for "COLS" and the row count otherwise, never above MaxFrames: "COLS"
    // with m_columns 4 gives 4. It reads the copies Next stored, not the spin boxes.
    return std::min(m_frameType == QLatin1String("COLS") ? m_columns : m_rows, MaxFrames);
}

void TFrameWizard::Next()
{
    // Leaving the type page, which is step 2 in the order the pages are added: after moving on,
    // only the label and field of the chosen type stay enabled and that field gets focus, so
    // "COLS" leaves the rows field greyed.
    if (step() == 2) {
        WizardFrame::Next();
        const bool rows = m_frameType == QLatin1String("ROWS");
        for (QWidget* w : {static_cast<QWidget*>(RowsLabel), static_cast<QWidget*>(RowsEdit)})
            w->setEnabled(rows);
        for (QWidget* w : {static_cast<QWidget*>(ColumnsLabel), static_cast<QWidget*>(ColumnsEdit)})
            w->setEnabled(!rows);
        (rows ? RowsEdit : ColumnsEdit)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (step() == 3) {
        // The count of the chosen type decides: a frameset of the other type
        // with no frames would be empty.
        const QSpinBox* chosen = m_frameType == QLatin1String("COLS") ? ColumnsEdit : RowsEdit;
        // A count of 0 shows a message and keeps the wizard on the count page.
        if (chosen->value() == 0) {
            platform::Prompts::instance().information(QStringLiteral("Please enter the number of columns or rows"));
            return;
        }
        // Entering the frame page starts at frame 1 with scrolling set to YES, and both counts are
        // copied for frameCount.
        WizardFrame::Next();
        NameEdit->setFocus(Qt::OtherFocusReason);
        ScrollingCombo->setCurrentText(QStringLiteral("YES"));
        m_current = 1;
        m_rows = RowsEdit->value();
        m_columns = ColumnsEdit->value();
        return;
    }
    WizardFrame::Next();
}

// Readies the frame page for a new frame; margin is 0 after Ok and 1 after Clear.
void TFrameWizard::emptyFrameFields(int margin)
{
    NameEdit->clear();
    UrlEdit->clear();
    MarginWidthEdit->setValue(margin);
    MarginHeightEdit->setValue(margin);
    ScrollingCombo->setCurrentText(QStringLiteral("YES"));
    NoResizeBox->setChecked(false);
}

void TFrameWizard::OkClick()
{
    // Does nothing while m_current is still 0, before the count page has been left, and once
    // keeping the last frame has disabled the button.
    if (!OkBtn->isEnabled() || m_current < 1 || m_current > MaxFrames)
        return;
    const FrameInfo frame = FrameInfo::make(NameEdit->text(), UrlEdit->text(), MarginWidthEdit->value(),
                                            MarginHeightEdit->value(), ScrollingCombo->currentText(),
                                            NoResizeBox->isChecked());
    // m_frames grows just enough to hold index m_current - 1, so a frame kept again after Clear
    // overwrites its earlier entry.
    if (m_frames.size() < m_current)
        m_frames.resize(m_current);
    m_frames[m_current - 1] = frame;
    // With 3 rows, Ok on frames 1 and 2 moves on to frames 2 and 3. Ok on frame 3 stores it,
    // disables Ok and sets m_confirmed to 3, and leaves the fields filled.
    if (m_current >= frameCount()) {
        OkBtn->setEnabled(false);
        m_confirmed = m_current;
        return;
    }
    ++m_current;
    emptyFrameFields(0);
    FrameGroup->setTitle(frameCaption(m_current));
    NameEdit->setFocus(Qt::OtherFocusReason);
}

void TFrameWizard::ClearClick()
{
    // Numbering starts over at 1 and Ok is enabled again. Entries already in m_frames stay until
    // they are overwritten.
    emptyFrameFields(1);
    m_current = 1;
    OkBtn->setEnabled(true);
}

void TFrameWizard::NameBrowseClick()
{
    // The filter pairs each label with its patterns, separated by "|". A cancelled dialog returns
    // an empty string, and the name field is then left as it was.
    const QString file = platform::Prompts::instance().openFile(
        QStringLiteral("Open"), QString(), QStringLiteral("HTML Files|*.HTML;*.HTM;*.ASP|All Files|*.*"));
    if (!file.isEmpty())
        NameEdit->setText(file);
}

QStringList TFrameWizard::frameset() const
{
    // Only the first m_confirmed frames are written. m_confirmed starts at 0 and is set only when
    // Ok keeps the frame numbered frameCount(). Both counts are read from the spin boxes here,
    // whichever type was chosen.
    return framesetLines(m_frameType, RowsEdit->value(), ColumnsEdit->value(), m_frames.mid(0, m_confirmed));
}

void TFrameWizard::apply()
{
    appendPage(PrepareTargetDocument(m_form), frameset());
}
