/*
 * Builds the ratings wizard: choosing a rating system, setting a level for each RSACi category,
 * then output, scope and optional details such as the expiry date and site URL. The levels live in
 * m_levels, one per category. The category list and the level slider read and write it through
 * their signal handlers, and showLevel redraws the caption and description. Next makes row 0
 * current on the list of the page being entered. FinishClick refuses an impossible expiry date,
 * and apply appends a label built by choices only when RSACi is selected.
 */
#include "wizards/TRatingsWiz.h"

#include "dialogs/DialogFields.h"
#include "platform/Prompts.h"
#include "wizards/PageGeneration.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* intro(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The group separator is turned off, so a year reads as 2030 rather than with a thousands
// separator.
QSpinBox* dateField(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(value);
    box->setGroupSeparatorShown(false);
    return box;
}

} // namespace

TRatingsWiz::TRatingsWiz(TMainForm& form, QWidget* parent)
    : WizardFrame(parent, QStringLiteral("Ratings Wizard"),
                  QStringLiteral("Are your sure you want to cancel the Internet Ratings Wizard?"), 0),
      m_form(form)
{
    setObjectName(QStringLiteral("TRatingsWiz"));
    addTextPage(QStringLiteral("Internet Rating Wizard"),
                QStringLiteral("Welcome to the Internet Ratings wizard, this wizard will produce the correct code."));
    addSystemPage();
    addRatingPage();
    addInformationPage();
    addTextPage(QStringLiteral(" Finshed"),
                QStringLiteral("You have rated your page: click on the <u>F</u>inish button to add the rating "
                               "label to it."));
    finishFrame();
}

void TRatingsWiz::addSystemPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(intro(fields, QStringLiteral("Select one of the below Internet rating systems.")));
    SystemList = new QListWidget(fields);
    SystemList->setObjectName(QStringLiteral("SystemList"));
    // RSACi must stay at row 0: rsaciChosen and the description handler test for that row.
    SystemList->addItem(QStringLiteral("RSACi"));
    // Its levels and label are not known here: it is listed, not offered.
    auto* safeSurf = new QListWidgetItem(QStringLiteral("Safe Surf Rating Service"), SystemList);
    // With both flags cleared the entry stays visible but cannot be selected, so row 0 is the only
    // choice.
    safeSurf->setFlags(safeSurf->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    safeSurf->setToolTip(QStringLiteral("Not offered: only RSACi labels can be written"));
    layout->addWidget(DialogFields::label(QStringLiteral("Rating &system:"), SystemList));
    layout->addWidget(SystemList);
    auto* group = new QGroupBox(QStringLiteral(" Description "), fields);
    auto* groupLayout = new QVBoxLayout(group);
    SystemDescription = new QPlainTextEdit(group);
    SystemDescription->setObjectName(QStringLiteral("SystemDescription"));
    SystemDescription->setReadOnly(true);
    SystemDescription->setTabChangesFocus(true);
    groupLayout->addWidget(DialogFields::label(QStringLiteral("Descri&ption:"), SystemDescription));
    groupLayout->addWidget(SystemDescription);
    layout->addWidget(group);
    // This fires when Next makes row 0 current. Any other row clears the description.
    connect(SystemList, &QListWidget::currentRowChanged, this, [this](int row) {
        SystemDescription->setPlainText(row == 0 ? rsaciSystemDescription() : QString());
    });
    addPage(QStringLiteral("Step 1 - Rating System"), fields, SystemList);
}

void TRatingsWiz::addRatingPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(intro(fields, QStringLiteral("Select one of the appropriate ratings for your web page.")));
    CategoryList = new QListWidget(fields);
    CategoryList->setObjectName(QStringLiteral("CategoryList"));
    CategoryList->addItems({QStringLiteral("Violence"), QStringLiteral("Nudity"), QStringLiteral("Sex"),
                            QStringLiteral("Language")});
    layout->addWidget(DialogFields::label(QStringLiteral("C&ategory:"), CategoryList));
    layout->addWidget(CategoryList);
    LevelBar = new QSlider(Qt::Horizontal, fields);
    LevelBar->setObjectName(QStringLiteral("LevelBar"));
    // A page step of 1 makes Page Up and Page Down move one level, like the arrows.
    LevelBar->setRange(0, RsaciMaxLevel);
    LevelBar->setTickInterval(1);
    LevelBar->setTickPosition(QSlider::TicksBelow);
    LevelBar->setPageStep(1);
    LevelLabel = DialogFields::label(QStringLiteral("Level: 0"), LevelBar);
    LevelLabel->setObjectName(QStringLiteral("LevelLabel"));
    LevelBar->setAccessibleName(QStringLiteral("Level"));
    layout->addWidget(LevelLabel);
    layout->addWidget(LevelBar);
    auto* group = new QGroupBox(QStringLiteral("  Description "), fields);
    auto* groupLayout = new QVBoxLayout(group);
    // The first description is the one for row 0 at level 0, which matches the list's first row
    // and the slider's start.
    LevelDescription = new QLabel(rsaciDescription(RsaciCategory::Violence, 0), group);
    LevelDescription->setObjectName(QStringLiteral("LevelDescription"));
    LevelDescription->setWordWrap(true);
    groupLayout->addWidget(LevelDescription);
    layout->addWidget(group);
    // One level per category: the bar shows and sets the chosen category's.
    connect(CategoryList, &QListWidget::currentRowChanged, this, [this](int row) {
        // With no current row (-1) the slider keeps its value.
        if (row >= 0)
            LevelBar->setValue(m_levels[std::size_t(row)]);
        showLevel();
    });
    connect(LevelBar, &QSlider::valueChanged, this, [this](int value) {
        const int row = CategoryList->currentRow();
        if (row >= 0)
            m_levels[std::size_t(row)] = value;
        showLevel();
    });
    addPage(QStringLiteral("Step 2 - Page Rating"), fields, CategoryList);
}

void TRatingsWiz::showLevel()
{
    // Without RSACi selected the caption and description are left as they are.
    if (!rsaciChosen())
        return;
    const int value = LevelBar->value();
    LevelLabel->setText(QStringLiteral("Level: ") + QString::number(value));
    // The row is cast to RsaciCategory, so the list's order must follow the enum's. With no
    // current row, row 0's description is shown.
    const int row = std::max(0, CategoryList->currentRow());
    LevelDescription->setText(rsaciDescription(RsaciCategory(row), value));
}

void TRatingsWiz::addInformationPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    layout->addWidget(intro(fields, QStringLiteral("Fill in the information about your site")));
    auto* output = new QGroupBox(QStringLiteral(" Output "), fields);
    auto* outputLayout = new QHBoxLayout(output);
    MinimalRadio = DialogFields::radioButton(output, QStringLiteral("&Minimal"), "MinimalRadio", true);
    MinimalRadio->setToolTip(QStringLiteral("The ratings and the information given"));
    FullRadio = DialogFields::radioButton(output, QStringLiteral("F&ull"), "FullRadio", false);
    FullRadio->setToolTip(QStringLiteral("Also the date the label was made"));
    outputLayout->addWidget(MinimalRadio);
    outputLayout->addWidget(FullRadio);
    layout->addWidget(output);
    auto* scope = new QGroupBox(QStringLiteral(" Rating Scope "), fields);
    auto* scopeLayout = new QHBoxLayout(scope);
    PageRadio = DialogFields::radioButton(scope, QStringLiteral("Pa&ge"), "PageRadio", true);
    PageRadio->setToolTip(QStringLiteral("The label rates this page"));
    SiteRadio = DialogFields::radioButton(scope, QStringLiteral("S&ite"), "SiteRadio", false);
    SiteRadio->setToolTip(QStringLiteral("The label rates every page below the site URL"));
    scopeLayout->addWidget(PageRadio);
    scopeLayout->addWidget(SiteRadio);
    layout->addWidget(scope);
    auto* optional = new QGroupBox(QStringLiteral(" Optional Information "), fields);
    auto* grid = new QGridLayout(optional);
    NameEdit = DialogFields::lineEdit(optional, "NameEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("N&ame:"), NameEdit), 0, 0);
    grid->addWidget(NameEdit, 0, 1, 1, 6);
    // A label that has already expired rates nothing: the date starts a year on.
    const QDate nextYear = QDate::currentDate().addYears(1);
    DayEdit = dateField(optional, "DayEdit", 1, 31, 12);
    MonthEdit = dateField(optional, "MonthEdit", 1, 12, 12);
    // The fields are checked one by one, so day 31 with month 2 can be entered; FinishClick
    // refuses such a date.
    YearEdit = dateField(optional, "YearEdit", 0, 3000, nextYear.year());
    grid->addWidget(new QLabel(QStringLiteral("Exp. Date:"), optional), 1, 0);
    grid->addWidget(DialogFields::label(QStringLiteral("&Day"), DayEdit), 1, 1);
    grid->addWidget(DayEdit, 1, 2);
    grid->addWidget(DialogFields::label(QStringLiteral("M&onth"), MonthEdit), 1, 3);
    grid->addWidget(MonthEdit, 1, 4);
    grid->addWidget(DialogFields::label(QStringLiteral("&Year"), YearEdit), 1, 5);
    grid->addWidget(YearEdit, 1, 6);
    UrlEdit = DialogFields::lineEdit(optional, "UrlEdit");
    UrlEdit->setText(QStringLiteral("http://"));
    grid->addWidget(DialogFields::label(QStringLiteral("Site U&RL:"), UrlEdit), 2, 0);
    grid->addWidget(UrlEdit, 2, 1, 1, 6);
    LogoBox = new QCheckBox(QStringLiteral("Include the &logo?"), optional);
    LogoBox->setObjectName(QStringLiteral("LogoBox"));
    // No rating service's logo comes with the program.
    LogoBox->setChecked(false);
    // The box is unchecked and disabled, and choices does not read it, so no logo is ever written.
    LogoBox->setEnabled(false);
    LogoBox->setToolTip(QStringLiteral("Do you want to add their logo to your site?"));
    grid->addWidget(LogoBox, 3, 1, 1, 6);
    layout->addWidget(optional);
    addPage(QStringLiteral("Step 3 - Page Information"), fields);
}

bool TRatingsWiz::rsaciChosen() const
{
    // The selection is tested, not the current row: row 0 counts only while it is selected.
    const QList<QListWidgetItem*> chosen = SystemList->selectedItems();
    return !chosen.isEmpty() && SystemList->row(chosen.first()) == 0;
}

void TRatingsWiz::Next()
{
    // step() is read before the base Next moves on, so `from` is the page being left. From 1 the
    // system page is entered, and from 2 the rating page is entered.
    const int from = step();
    WizardFrame::Next();
    if (from == 1) {
        SystemList->setCurrentRow(0);
        SystemList->setFocus(Qt::OtherFocusReason);
    } else if (from == 2) {
        // Making row 0 current runs the category handler, which loads that category's stored level
        // into the slider and calls showLevel.
        CategoryList->setCurrentRow(0);
        CategoryList->setFocus(Qt::OtherFocusReason);
    }
}

RatingChoices TRatingsWiz::choices(const QDate& made) const
{
    RatingChoices c;
    // The whole array is copied, one level per category. Only FullRadio and SiteRadio are read;
    // the Minimal and Page buttons count as their opposites.
    c.levels = m_levels;
    c.full = FullRadio->isChecked();
    c.wholeSite = SiteRadio->isChecked();
    c.author = NameEdit->text();
    c.url = UrlEdit->text();
    // choices does not check the date. An impossible one such as 31 February gives an invalid
    // QDate here, which FinishClick refuses first.
    c.expires = QDate(YearEdit->value(), MonthEdit->value(), DayEdit->value());
    c.made = made;
    return c;
}

void TRatingsWiz::FinishClick()
{
    // The check is skipped without RSACi, since no label is written then. With day 31, month 2 the
    // error is shown and the wizard stays open.
    if (rsaciChosen() && !QDate(YearEdit->value(), MonthEdit->value(), DayEdit->value()).isValid()) {
        platform::Prompts::instance().error(QStringLiteral("The expiry date is not a date of the calendar."));
        return;
    }
    WizardFrame::FinishClick();
}

void TRatingsWiz::apply()
{
    // Without RSACi the wizard still finishes, and nothing is added to the document.
    if (!rsaciChosen())
        return;
    // The label is made with today's date as `made` and added as one line to the document
    // PrepareTargetDocument returns.
    appendPage(PrepareTargetDocument(m_form), {ratingLabel(choices(QDate::currentDate()))});
}
