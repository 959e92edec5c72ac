/*
 * Builds the slide show wizard and keeps the shared wizard answers in step with its fields. The
 * constructor sets the answers' defaults, and each field's change handler writes straight into
 * them. Step Three (page 4) is one page used for every slide: Next on or just before it calls
 * showSlidePage, which moves m_current on, reloads that slide's saved location and HTML, and goes
 * to the closing page after the last slide. The slide count is checked when its field is left,
 * when the properties page is left and at Finish. apply passes the count to the slide show
 * generator.
 */
#include "wizards/TSlideShowWizard.h"

#include "settings/SettingsStore.h"
#include "dialogs/DialogFields.h"
#include "platform/Prompts.h"
#include "wizards/PageGeneration.h"
#include "wizards/UpDownField.h"
#include "wizards/WizardAnswers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The widest typed number: arrows keep to their own range.
constexpr int TypedMax = 99999;

// slideHeading(3) gives "Step Three - Slide Information (Slide 3)".
QString slideHeading(int number)
{
    return QStringLiteral("Step Three - Slide Information (Slide ") + QString::number(number) + u')';
}

} // namespace

const QList<TSlideShowWizard::Transition>& TSlideShowWizard::transitions()
{
    // The combo keeps each number as its item data, and that number, not the row, goes into the
    // answers, so rows and numbers need not line up: row 4, "Wipe Down", carries 5.
    static const QList<Transition> list{
        {"Box In", 0}, {"Box Out", 1}, {"Circle In", 2}, {"Circle Out", 3}, {"Wipe Down", 5},
        {"Wipe Right", 6}, {"Wipe Left", 7}, {"Virtical Blinds", 8}, {"Horizontal Blinds", 9},
        {"Checker Board Across", 10}, {"Checker Board Down", 11}, {"Random Dissolve", 12},
        {"Split Virtical In", 13}, {"Split Virtical Out", 14}, {"Split Horizontal In", 15},
        {"Split Horizontal Out", 16}, {"Strips Left Down", 17}, {"Strips Left Up", 18},
        {"Strips Right Down", 19}, {"Strips Right Up", 20}, {"Random Bars Horizontal", 21},
        {"Random Bars Vertical", 22}, {"Random", 23}};
    return list;
}

QString TSlideShowWizard::countProblem(int count)
{
    // An empty result means the count can be used. MinSlides and SlideCapacity themselves both
    // pass.
    if (count < MinSlides)
        return QStringLiteral("Sorry, you must have 2 or more slides to create a slide show!");
    if (count > WizardAnswers::SlideCapacity)
        return QStringLiteral("Sorry you can only have up to 1000 slides!");
    return QString();
}

TSlideShowWizard::TSlideShowWizard(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("Slide Show Wizard"),
                  QStringLiteral("Are your sure you want to cancel the Slide Show Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TSlideShowWizard"));
    // These defaults match what the fields show at first (50, 50, 200, 200, a delay of 2,
    // transition 0 for the first combo entry), so finishing without touching a field writes what
    // it shows.
    WizardAnswers& a = wizardAnswers();
    a.SlideLeft = 50;
    a.SlideTop = 50;
    a.SlideWidth = 200;
    a.SlideHeight = 200;
    a.SlideDuration = 2;
    a.SlideTransition = 0;
    a.SlidePosition = QStringLiteral("absolute");
    // Every slide starts empty, so nothing left from an earlier run shows on the slide page.
    a.Slides.fill(SlideInfo());

    addTextPage(QStringLiteral("Slide Show Wizard"),
                QStringLiteral("Welcome to the Slide Show Wizard, this wizard will guide you through a number of "
                               "steps to create a presentation which can be viewed in MS Internet Explorer 4 and above."));
    addPropertiesPage();
    addLayoutPage();
    addSlidePage();
    addTextPage(QStringLiteral("Step Four - Finished"),
                QStringLiteral("You have finished the wizard, click on the Finish button to create the HTML code for "
                               "you slide presentation."));
    finishFrame();
}

void TSlideShowWizard::addPropertiesPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    CountEdit = new UpDownField(fields, "CountEdit", 2, MinSlides, 100, 0, TypedMax);
    DialogFields::addGridRow(grid, 0, QStringLiteral("Number of &Slides:"), CountEdit);
    DelayEdit = new UpDownField(fields, "DelayEdit", 2, 0, 100, 0, TypedMax);
    DialogFields::addGridRow(grid, 1, QStringLiteral("Change &Delay:"), DelayEdit);
    TransitionCombo = DialogFields::fixedCombo(fields, "TransitionCombo");
    for (const Transition& t : transitions())
        TransitionCombo->addItem(QString::fromLatin1(t.name), t.number);
    DialogFields::addGridRow(grid, 2, QStringLiteral("&Type of Transition:"), TransitionCombo);
    grid->setColumnStretch(2, 1);

    // The check runs when the field is left. A change of value resets m_warnedCount, so a bad
    // count is warned of once until it changes: leaving with 1 twice warns once, and changing to 0
    // warns again.
    connect(CountEdit, &QSpinBox::editingFinished, this, [this] { checkCount(); });
    connect(CountEdit, &QSpinBox::valueChanged, this, [this] { m_warnedCount = -1; });
    // wizardAnswers() is called here without an object, so this handler captures nothing.
    connect(DelayEdit, &QSpinBox::valueChanged, this, [](int v) { wizardAnswers().SlideDuration = v; });
    connect(TransitionCombo, &QComboBox::currentIndexChanged, this,
            [this] { wizardAnswers().SlideTransition = TransitionCombo->currentData().toInt(); });
    addPage(QStringLiteral("Step One - Slide Show Properties"), fields, CountEdit);
}

TSlideShowWizard::~TSlideShowWizard()
{
    // The count field loses the focus as the window goes, after this part of
    // the wizard is gone: its check must not run then.
    disconnect(CountEdit, nullptr, this, nullptr);
}

void TSlideShowWizard::addLayoutPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    // Each field is bound by reference, so assigning n.field in the loop sets the matching member.
    const struct {
        QSpinBox*& field;
        const char* name;
        const char* caption;
        int value;
        int WizardAnswers::*answer;
    } numbers[] = {{LeftEdit, "LeftEdit", "&Left:", 50, &WizardAnswers::SlideLeft},
                   {TopEdit, "TopEdit", "T&op:", 50, &WizardAnswers::SlideTop},
                   {WidthEdit, "WidthEdit", "&Width:", 200, &WizardAnswers::SlideWidth},
                   {HeightEdit, "HeightEdit", "H&eight:", 200, &WizardAnswers::SlideHeight}};
    int row = 0;
    for (const auto& n : numbers) {
        n.field = new UpDownField(fields, n.name, n.value, 0, 100, 0, TypedMax);
        DialogFields::addGridRow(grid, row++, QString::fromLatin1(n.caption), n.field);
        // The member pointer is copied so the handler holds it by value; the numbers array is gone
        // once this function returns.
        const auto answer = n.answer;
        connect(n.field, &QSpinBox::valueChanged, this, [answer](int v) { wizardAnswers().*answer = v; });
    }
    PositionCombo = DialogFields::fixedCombo(fields, "PositionCombo");
    PositionCombo->addItems({QStringLiteral("Absolute"), QStringLiteral("Relative")});
    DialogFields::addGridRow(grid, row, QStringLiteral("&Position:"), PositionCombo);
    grid->setColumnStretch(2, 1);
    // textActivated fires only on the user's choice, so SlidePosition keeps the constructor's
    // "absolute" until one is made.
    connect(PositionCombo, &QComboBox::textActivated, this,
            [](const QString& text) { wizardAnswers().SlidePosition = text; });
    addPage(QStringLiteral("Step Two - Presentation Layout"), fields, LeftEdit);
}

void TSlideShowWizard::addSlidePage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    LocationEdit = DialogFields::lineEdit(fields, "LocationEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("Slide &Location:"), LocationEdit), 0, 0);
    grid->addWidget(LocationEdit, 0, 1);
    LocationBrowse = new QPushButton(QStringLiteral("..."), fields);
    LocationBrowse->setObjectName(QStringLiteral("LocationBrowse"));
    LocationBrowse->setAccessibleName(QStringLiteral("Browse for the slide's image"));
    LocationBrowse->setToolTip(QStringLiteral("Browse for the slide's image"));
    grid->addWidget(LocationBrowse, 0, 2);
    HtmlMemo = new QPlainTextEdit(fields);
    HtmlMemo->setObjectName(QStringLiteral("HtmlMemo"));
    HtmlMemo->setTabChangesFocus(true);
    grid->addWidget(DialogFields::label(QStringLiteral("&Additional HTML Code:"), HtmlMemo), 1, 0, Qt::AlignTop);
    grid->addWidget(HtmlMemo, 1, 1, 1, 2);
    // Each slide keeps what its fields hold, also when Finish comes before
    // the field is left.
    connect(LocationEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Slide n is stored at index n-1. The bounds keep an edit with no slide current from
        // writing outside Slides.
        if (m_current >= 1 && m_current <= WizardAnswers::SlideCapacity)
            wizardAnswers().Slides[std::size_t(m_current - 1)].imageLocation = text;
    });
    connect(HtmlMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_current >= 1 && m_current <= WizardAnswers::SlideCapacity)
            wizardAnswers().Slides[std::size_t(m_current - 1)].additionalHtml = HtmlMemo->toPlainText();
    });
    connect(LocationBrowse, &QPushButton::clicked, this, &TSlideShowWizard::BrowseClick);
    // showSlidePage replaces this heading with the current slide's number.
    addPage(QStringLiteral("Step Three - Slide Information ( Slide 1)"), fields);
}

bool TSlideShowWizard::checkCount()
{
    const int count = CountEdit->value();
    const QString problem = countProblem(count);
    if (problem.isEmpty())
        return true;
    // This stops the same count being warned of twice, for example when the field is left and then
    // Next is pressed.
    if (m_warnedCount != count) {
        m_warnedCount = count;
        platform::Prompts::instance().error(problem);
    }
    return false;
}

void TSlideShowWizard::Next()
{
    // Trace with a count of 2: leaving step 2 sets slide 1 as the first. Next on step 3 shows
    // slide 1 on page 4 without moving on, Next there shows slide 2, and the next Next finds 2 >=
    // 2 and goes to page 5.
    switch (step()) {
    case 2:
        // The slides are walked one by one up to the count: it must be usable.
        if (!checkCount())
            return;
        WizardFrame::Next();
        m_current = 1;
        m_firstSlide = true;
        return;
    case 3:
    case 4:
        showSlidePage();
        return;
    default:
        WizardFrame::Next();
    }
}

void TSlideShowWizard::showSlidePage()
{
    showPage(4);
    // The count is tested before m_current moves on, so the last slide is shown once before the
    // closing page.
    if (m_current >= CountEdit->value()) {
        showPage(5);
        return;
    }
    if (!m_firstSlide)
        ++m_current;
    // m_current is advanced before the fields are set, so their change handlers write the slide's
    // own text back to the same slide.
    headingOf(4)->setText(slideHeading(m_current));
    // A slide met again shows what it holds (empty for a new one): emptying
    // the fields would empty the slide.
    const int index = std::clamp(m_current, 1, WizardAnswers::SlideCapacity) - 1;
    const SlideInfo& slide = wizardAnswers().Slides[std::size_t(index)];
    LocationEdit->setText(slide.imageLocation);
    HtmlMemo->setPlainText(slide.additionalHtml);
    m_firstSlide = false;
    LocationEdit->setFocus(Qt::OtherFocusReason);
}

void TSlideShowWizard::BrowseClick()
{
    // The dialog starts in the folder stored under "Directories"/"Graphics". A cancelled dialog
    // returns an empty name and leaves the field as it is.
    const QString file = platform::Prompts::instance().openFile(
        QStringLiteral("Open"), readConfig(QStringLiteral("Directories"), QStringLiteral("Graphics")),
        QStringLiteral("Image Files|*.JPG;*.GIF|All Files|*.*"));
    if (!file.isEmpty())
        LocationEdit->setText(file);
}

void TSlideShowWizard::FinishClick()
{
    // Finish can be pressed on any page, so the count is checked again here. Unlike checkCount,
    // this warns every time.
    const QString problem = countProblem(CountEdit->value());
    if (!problem.isEmpty()) {
        platform::Prompts::instance().error(problem);
        return;
    }
    WizardFrame::FinishClick();
}

void TSlideShowWizard::apply()
{
    // The count comes from the field, not from m_current, so slides never visited are passed on
    // too, with whatever they hold.
    GenerateSlideShowPage(m_form, CountEdit->value());
}
