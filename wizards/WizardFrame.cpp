/*
 * Builds the dialog every wizard shares. The constructor makes the logo and an empty page stack.
 * addPage and addTextPage append each page to both the stack and m_pages along with its focus
 * targets. finishFrame lays out the picture column, the stack and the button row, then shows page
 * 1. Next and Back move between pages through showStep, which keeps m_step, the stack index and
 * the buttons' enabled and default states in step. Finish runs apply() under guarded() and closes
 * only when that succeeds, while Esc and Cancel ask first.
 */
#include "wizards/WizardFrame.h"

#include "app/ExceptionHandler.h"
#include "dialogs/HelpTopic.h"
#include "platform/Prompts.h"
#include "wizards/WizardLogo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The button belongs to parent, and its object name lets it be found by name.
QPushButton* frameButton(QWidget* parent, const QString& caption, const QString& hint, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

} // namespace

WizardFrame::WizardFrame(QWidget* parent, const QString& caption, const QString& cancelQuestion, int helpTopic)
    : QDialog(parent), m_cancelQuestion(cancelQuestion), m_helpTopic(helpTopic)
{
    setWindowTitle(caption);
    setModal(true);
    m_picture = wizardLogo(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("Pages"));
}

WizardFrame::~WizardFrame() = default;

QWidget* WizardFrame::page(int number) const
{
    // Pages are numbered from 1 but m_pages is indexed from 0. Any number out of range, including
    // 0, gives nullptr rather than reaching at().
    return number >= 1 && number <= pageCount() ? m_pages.at(number - 1).widget : nullptr;
}

QLabel* WizardFrame::headingOf(int number) const
{
    QWidget* p = page(number);
    // Looks for the label that addPage named "Heading"; a page number with no page gives nullptr.
    return p ? p->findChild<QLabel*>(QStringLiteral("Heading")) : nullptr;
}

QWidget* WizardFrame::addPage(const QString& heading, QWidget* fields, QWidget* focusOnNext, QWidget* focusOnBack)
{
    // Made without a parent: adding it to the stack below reparents it, and the stack then owns
    // it.
    auto* page = new QWidget;
    // Names follow the order pages are added, so the first is "Page1", the same page that page(1)
    // returns.
    page->setObjectName(QStringLiteral("Page%1").arg(m_pages.size() + 1));
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(heading, page);
    title->setObjectName(QStringLiteral("Heading"));
    QFont font = title->font();
    font.setBold(true);
    // The heading is 1.4 times the default size, so a 9-point font becomes 12.6 points.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    layout->addWidget(title);
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    if (fields)
        layout->addWidget(fields);
    // The stretch below the fields keeps them at the top of the page.
    layout->addStretch(1);
    m_stack->addWidget(page);
    // The stack and m_pages grow together, so stack index i is always m_pages[i]; showStep and
    // Next/Back rely on this.
    m_pages.append({page, focusOnNext, focusOnBack});
    return page;
}

QWidget* WizardFrame::addTextPage(const QString& heading, const QString& text)
{
    // No parent here: addPage puts the label into the page's layout, which reparents it.
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("PageText"));
    label->setWordWrap(true);
    // RichText makes the label always read its text as HTML.
    label->setTextFormat(Qt::RichText);
    return addPage(heading, label);
}

void WizardFrame::finishFrame()
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(m_picture);
    // The picture keeps its fixed width, and stretch 1 gives all spare width to the pages.
    columns->addWidget(m_stack, 1);

    m_cancel = frameButton(this, QStringLiteral("&Cancel"), QStringLiteral("Cancel the wizard and return to Tavrel Edit"),
                           "CancelBtn");
    m_back = frameButton(this, QStringLiteral("&Back"), QStringLiteral("Go to the previous page"), "BackBtn");
    m_next = frameButton(this, QStringLiteral("&Next"), QStringLiteral("Go to the next page"), "NextBtn");
    m_finish = frameButton(this, QStringLiteral("&Finish"), QStringLiteral("Create a web page with the current information"),
                           "FinishBtn");
    m_help = frameButton(this, QStringLiteral("&Help"), QStringLiteral("Obtain help on creating a personal web page"),
                         "HelpBtn");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Buttons are made after every page, so they come last in the tab order, Cancel first.
    for (QPushButton* b : {m_cancel, m_back, m_next, m_finish, m_help})
        buttons->addWidget(b);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(rule);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &WizardFrame::CancelClick);
    // Next, Back and FinishClick are virtual, so the buttons run a wizard's overrides.
    connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
    connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { FinishClick(); });
    connect(m_help, &QPushButton::clicked, this, [this] { HelpTopic::open(m_helpTopic); });
    // A help topic of 0 or below leaves Help disabled.
    m_help->setEnabled(m_helpTopic > 0);

    // With a single page, Next is disabled and Finish is the default from the start.
    m_step = 1;
    m_stack->setCurrentIndex(0);
    m_back->setEnabled(false);
    m_next->setEnabled(pageCount() > 1);
    m_next->setDefault(pageCount() > 1);
    m_finish->setDefault(pageCount() <= 1);
    // The welcome page has no field: the focus starts on the default button,
    // so Enter goes on (the first button in the tab order is Cancel).
    (pageCount() > 1 ? m_next : m_finish)->setFocus(Qt::OtherFocusReason);
}

void WizardFrame::showStep(int step)
{
    // Expects step between 1 and pageCount().
    m_step = step;
    m_stack->setCurrentIndex(step - 1);
    // With 4 pages, step 4 disables Next and makes Finish the default, while step 1 disables Back.
    const bool last = step == pageCount();
    m_back->setEnabled(step > 1);
    m_next->setEnabled(!last);
    // Enter finishes on the last page, where Next can no longer take it.
    m_next->setDefault(!last);
    m_finish->setDefault(last);
}

void WizardFrame::Next()
{
    // On the last page Next does nothing, so it can never go past the end.
    if (m_step >= pageCount())
        return;
    showStep(m_step + 1);
    // showStep has already advanced m_step, so m_step - 1 is the index of the page now shown.
    if (QWidget* field = m_pages.at(m_step - 1).focusOnNext)
        field->setFocus(Qt::OtherFocusReason);
}

void WizardFrame::Back()
{
    if (m_step <= 1)
        return;
    showStep(m_step - 1);
    if (QWidget* field = m_pages.at(m_step - 1).focusOnBack)
        field->setFocus(Qt::OtherFocusReason);
}

void WizardFrame::CancelClick()
{
    // Only Yes closes. Any other answer leaves the wizard open with its answers. QDialog::reject
    // is called directly so it does not loop back through the reject() override.
    if (platform::Prompts::instance().message(platform::Prompts::Kind::Confirmation, m_cancelQuestion,
                                              platform::Prompts::Yes | platform::Prompts::No)
        == platform::Prompts::Yes)
        QDialog::reject();
}

void WizardFrame::FinishClick()
{
    // A page that could not be written is reported; the wizard stays open
    // with its answers.
    if (guarded(this, [this] { apply(); }))
        accept();
}

void WizardFrame::reject()
{
    // Esc calls reject(), so sending it here makes Esc ask the cancel question too.
    CancelClick();
}

void WizardFrame::closeEvent(QCloseEvent* event)
{
    // The close box closes without asking, as before.
    event->accept();
    // done() ends exec() with Rejected without going through reject(), so no question is asked.
    done(QDialog::Rejected);
}

void WizardFrame::paintSilverWhenDisabled(QWidget* field)
{
    QPalette palette = field->palette();
    // Only the Disabled group's Base colour changes, so an enabled field looks the same as before.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(192, 192, 192));
    field->setPalette(palette);
}

void WizardFrame::governs(QCheckBox* box, const QList<QWidget*>& fields)
{
    // The palette is set once here; each toggle only changes whether the fields are enabled.
    for (QWidget* field : fields)
        paintSilverWhenDisabled(field);
    // Using box as the context ends the connection when the box is destroyed. The field list is
    // captured by copy.
    connect(box, &QCheckBox::toggled, box, [fields](bool on) {
        for (QWidget* field : fields)
            field->setEnabled(on);
        // Focus moves only when the fields are enabled, and an empty list is skipped.
        if (on && !fields.isEmpty())
            fields.first()->setFocus(Qt::OtherFocusReason);
    });
}
