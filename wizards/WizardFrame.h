#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// The frame every page wizard shares: the picture column on the left, one
// question page at a time, and the Cancel, Back, Next, Finish and Help
// buttons along the bottom.
//
// A wizard adds its pages in order in its constructor, then calls
// finishFrame(), which creates the buttons (so they close the tab order) and
// shows page 1:
//   addTextPage(QStringLiteral("Personal Web Page Wizard"), welcomeText);
//   addPage(QStringLiteral("Web Page Titles"), titlesFields, TitleEdit);
//   ...
//   finishFrame();
// and overrides apply(), which Finish calls: copy the fields into the
// answers and run the generator.
class WizardFrame : public QDialog {
    Q_OBJECT
public:
    ~WizardFrame() override;

    // The number of the page on show, from 1 (the welcome page).
    int step() const { return m_step; }
    int pageCount() const { return int(m_pages.size()); }
    // Page n, counted from 1.
    QWidget* page(int number) const;

    QLabel* picture() const { return m_picture; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* finishButton() const { return m_finish; }
    QPushButton* helpButton() const { return m_help; }

    // The buttons' actions. A wizard whose pages do more than follow one
    // another overrides Next and Back, using showPage().
    virtual void Next();
    virtual void Back();
    // Asks the cancel question; Yes closes the wizard, No leaves it as it is.
    void CancelClick();
    // Runs apply() and closes the wizard, from any page.
    virtual void FinishClick();

    // A check box that governs fields: checking it enables them and gives the
    // first one the focus; unchecking disables them. Disabled fields are
    // painted silver (see paintSilverWhenDisabled).
    static void governs(QCheckBox* box, const QList<QWidget*>& fields);
    // The field's background is silver while it is disabled, the normal
    // window colour while enabled.
    static void paintSilverWhenDisabled(QWidget* field);

protected:
    // helpTopic: the page opened by Help (0: the Help button is disabled).
    WizardFrame(QWidget* parent, const QString& caption, const QString& cancelQuestion, int helpTopic);

    // Adds a page: its heading above the fields, a widget holding them (made
    // in the order of its layout, which is the tab order). focusOnNext gets
    // the focus when the page is reached by Next, focusOnBack by Back.
    QWidget* addPage(const QString& heading, QWidget* fields, QWidget* focusOnNext = nullptr,
                     QWidget* focusOnBack = nullptr);
    // A page of text only (the welcome and finished pages).
    QWidget* addTextPage(const QString& heading, const QString& text);
    // Creates the button row and shows page 1. Call once, after the last page.
    void finishFrame();
    // Shows page n and sets the buttons for it (no focus change).
    void showPage(int step) { showStep(step); }
    // The heading label of page n.
    QLabel* headingOf(int number) const;

    // What Finish does before the wizard closes.
    virtual void apply() = 0;

    void reject() override; // Esc asks like Cancel
    void closeEvent(QCloseEvent* event) override;

private:
    struct Page {
        QWidget* widget;
        QWidget* focusOnNext;
        QWidget* focusOnBack;
    };
    void showStep(int step);

    QString m_cancelQuestion;
    int m_helpTopic;
    int m_step = 1;
    QList<Page> m_pages;
    QLabel* m_picture = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_help = nullptr;
};
