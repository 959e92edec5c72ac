#pragma once

#include "wizards/RatingLabel.h"
#include "wizards/WizardFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class TMainForm;

// "Ratings Wizard": rates a page's content with RSACi and writes the rating
// as a PICS-1.0 label in a META line.
class TRatingsWiz : public WizardFrame {
    Q_OBJECT
public:
    TRatingsWiz(TMainForm& form, QWidget* parent);

    void Next() override;
    // Refuses an expiry date that is no date.
    void FinishClick() override;

    // The rating system chosen: true when RSACi is.
    bool rsaciChosen() const;
    // The level kept for a category.
    int level(RsaciCategory category) const { return m_levels[std::size_t(category)]; }
    // The answers Finish writes, made on `made`.
    RatingChoices choices(const QDate& made) const;

    QListWidget* SystemList = nullptr;
    QPlainTextEdit* SystemDescription = nullptr;
    QListWidget* CategoryList = nullptr;
    QSlider* LevelBar = nullptr;
    QLabel* LevelLabel = nullptr;
    QLabel* LevelDescription = nullptr;
    QRadioButton* MinimalRadio = nullptr;
    QRadioButton* FullRadio = nullptr;
    QRadioButton* PageRadio = nullptr;
    QRadioButton* SiteRadio = nullptr;
    QLineEdit* NameEdit = nullptr;
    QSpinBox* DayEdit = nullptr;
    QSpinBox* MonthEdit = nullptr;
    QSpinBox* YearEdit = nullptr;
    QLineEdit* UrlEdit = nullptr;
    QCheckBox* LogoBox = nullptr;

protected:
    void apply() override;

private:
    void addSystemPage();
    void addRatingPage();
    void addInformationPage();
    void showLevel();

    TMainForm& m_form;
    std::array<int, RsaciCategories> m_levels{};
};
