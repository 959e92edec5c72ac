/*
 * Modal spelling dialog serving as a SpellDecider. decide fills the widgets through present, runs
 * exec and returns m_decision. That decision is set by choose when one of the six action buttons
 * is clicked, or by the reject override when the dialog is dismissed. present clears the previous
 * decision, marks the doubtful span in the context, lists the suggestions and seeds Change to. The
 * Change to text decides whether the two change buttons are enabled.
 */
#include "editing/TSpellDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QTextCharFormat>
#include <QTextCursor>

TSpellDialog::TSpellDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSpellDialog"));
    setWindowTitle(QStringLiteral("Check Spelling"));
    setModal(true);

    WordEdit = new QLineEdit(this);
    WordEdit->setObjectName(QStringLiteral("WordEdit"));
    WordEdit->setReadOnly(true);
    ContextView = new QTextEdit(this);
    ContextView->setObjectName(QStringLiteral("ContextView"));
    ContextView->setReadOnly(true);
    // The context view is fixed at four lines of the dialog's font.
    ContextView->setFixedHeight(fontMetrics().lineSpacing() * 4);
    ChangeToEdit = new QLineEdit(this);
    ChangeToEdit->setObjectName(QStringLiteral("ChangeToEdit"));
    SuggestionList = new QListWidget(this);
    SuggestionList->setObjectName(QStringLiteral("SuggestionList"));

    auto* fields = new QGridLayout;
    // Each row gets a caption whose mnemonic moves focus to its field; AlignTop keeps captions
    // level with the top of tall fields.
    auto addRow = [&](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, Qt::AlignTop);
        fields->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("&Not in dictionary:"), WordEdit);
    addRow(1, QStringLiteral("Conte&xt:"), ContextView);
    addRow(2, QStringLiteral("Change &to:"), ChangeToEdit);
    addRow(3, QStringLiteral("Su&ggestions:"), SuggestionList);

    using Action = SpellDecision::Action;
    auto* buttons = new QVBoxLayout;
    const QList<QPair<Action, QString>> captions = {
        {Action::Ignore, QStringLiteral("&Ignore")},     {Action::IgnoreAll, QStringLiteral("I&gnore All")},
        {Action::Change, QStringLiteral("&Change")},     {Action::ChangeAll, QStringLiteral("C&hange All")},
        {Action::Add, QStringLiteral("&Add")},           {Action::Cancel, QStringLiteral("Cancel")},
    };
    // m_buttons keeps each action with its button so button() can find it; the init-capture gives
    // every lambda its own copy of the action.
    for (const auto& [action, caption] : captions) {
        auto* b = new QPushButton(caption, this);
        // With auto-default off, Enter does not press whichever button has focus; only Change is
        // ever made the default, below.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, a = action] { choose(a); });
        buttons->addWidget(b);
        m_buttons.append({action, b});
    }
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // Choosing a suggestion copies it into Change to, which in turn updates the change buttons.
    connect(SuggestionList, &QListWidget::currentTextChanged, ChangeToEdit, &QLineEdit::setText);
    connect(SuggestionList, &QListWidget::itemDoubleClicked, this, [this] { choose(Action::Change); });
    // With nothing to change to, the change buttons mean nothing.
    connect(ChangeToEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        button(Action::Change)->setEnabled(!text.isEmpty());
        button(Action::ChangeAll)->setEnabled(!text.isEmpty());
        // Change becomes the default button only while there is text, so Enter then applies it.
        button(Action::Change)->setDefault(!text.isEmpty());
    });
}

// Linear lookup over the six pairs; it gives nullptr for an action that has no button.
QPushButton* TSpellDialog::button(SpellDecision::Action action) const
{
    for (const auto& [a, b] : m_buttons)
        if (a == action)
            return b;
    return nullptr;
}

void TSpellDialog::present(const SpellQuery& query)
{
    // The decision is reset so a choice left from an earlier query cannot be returned for this
    // one.
    m_decision = {};
    WordEdit->setText(query.word);
    ContextView->setPlainText(query.context);
    QTextCursor cursor(ContextView->document());
    // start and length are character positions in query.context; start 4 and length 3 select
    // characters 4 to 6, which are then made bold and red.
    cursor.setPosition(query.start);
    cursor.setPosition(query.start + query.length, QTextCursor::KeepAnchor);
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setForeground(Qt::red);
    cursor.mergeCharFormat(marked);
    ContextView->setTextCursor(cursor);
    ContextView->ensureCursorVisible();
    SuggestionList->clear();
    SuggestionList->addItems(query.suggestions);
    // Cleared first. With suggestions, making row 0 current emits currentTextChanged, which puts
    // the first suggestion in Change to; without suggestions, the word itself goes there.
    ChangeToEdit->setText(QString());
    if (!query.suggestions.isEmpty())
        SuggestionList->setCurrentRow(0);
    else
        ChangeToEdit->setText(query.word);
    ChangeToEdit->setFocus();
    // All of the seeded text is selected, so typing replaces it.
    ChangeToEdit->selectAll();
}

SpellDecision TSpellDialog::decide(const SpellQuery& query)
{
    present(query);
    // exec blocks until choose or the reject override ends the dialog.
    exec();
    return m_decision;
}

void TSpellDialog::choose(SpellDecision::Action action)
{
    // The Change to text is recorded with every action, not only with the change actions.
    m_decision = {action, ChangeToEdit->text()};
    // Cancel calls the base reject directly, so the override does not replace the decision and its
    // Change to text is kept.
    if (action == SpellDecision::Action::Cancel)
        QDialog::reject();
    else
        accept();
}

// Used when the dialog is dismissed without a button, for example by Escape; the decision becomes
// Cancel with empty text.
void TSpellDialog::reject()
{
    m_decision = {SpellDecision::Action::Cancel, QString()};
    QDialog::reject();
}
