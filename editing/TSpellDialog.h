#pragma once

#include "editing/SpellDecider.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The spelling dialog: shows a doubtful word in its line, offers suggestions
// and returns the user's choice. Closing it any other way is Cancel.
class TSpellDialog : public QDialog, public SpellDecider {
    Q_OBJECT
public:
    explicit TSpellDialog(QWidget* parent = nullptr);

    // Fills the dialog for `query` without showing it.
    void present(const SpellQuery& query);
    // The choice the dialog's current state stands for.
    SpellDecision decision() const { return m_decision; }
    SpellDecision decide(const SpellQuery& query) override;

    QLineEdit* wordEdit() const { return WordEdit; }
    QLineEdit* changeToEdit() const { return ChangeToEdit; }
    QListWidget* suggestionList() const { return SuggestionList; }
    QTextEdit* contextView() const { return ContextView; }
    QPushButton* button(SpellDecision::Action action) const;

private:
    void choose(SpellDecision::Action action);
    void reject() override;

    QLineEdit* WordEdit;
    QTextEdit* ContextView;
    QLineEdit* ChangeToEdit;
    QListWidget* SuggestionList;
    QList<QPair<SpellDecision::Action, QPushButton*>> m_buttons;
    SpellDecision m_decision;
};
