#pragma once

#include "wizards/WizardFrame.h"

#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TMainForm;

// "Slide Show Wizard": the show's settings and layout, then each slide in
// turn on one page; Finish writes the slide show page.
class TSlideShowWizard : public WizardFrame {
    Q_OBJECT
public:
    static constexpr int MinSlides = 2;

    struct Transition {
        const char* name;
        int number; // the revealTrans filter's transition
    };
    static const QList<Transition>& transitions();

    TSlideShowWizard(TMainForm& form, QWidget* parent);
    ~TSlideShowWizard() override;

    void Next() override;
    // Refuses, with the count's message, a slide count outside 2 to 1000.
    void FinishClick() override;
    void BrowseClick();

    int currentSlide() const { return m_current; }
    // The message for a slide count outside 2 to 1000; empty when it is within.
    static QString countProblem(int count);

    QSpinBox* CountEdit = nullptr;
    QSpinBox* DelayEdit = nullptr;
    QComboBox* TransitionCombo = nullptr;
    QSpinBox* LeftEdit = nullptr;
    QSpinBox* TopEdit = nullptr;
    QSpinBox* WidthEdit = nullptr;
    QSpinBox* HeightEdit = nullptr;
    QComboBox* PositionCombo = nullptr;
    QLineEdit* LocationEdit = nullptr;
    QPushButton* LocationBrowse = nullptr;
    QPlainTextEdit* HtmlMemo = nullptr;

protected:
    void apply() override;

private:
    void addPropertiesPage();
    void addLayoutPage();
    void addSlidePage();
    // Shows the count's message once for each value typed; true when the count is usable.
    bool checkCount();
    void showSlidePage();

    TMainForm& m_form;
    int m_current = 0;
    bool m_firstSlide = false;
    int m_warnedCount = -1;
};
