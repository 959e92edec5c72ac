/*
 * Builds the exit question: a list of document captions, all selected at first, where a click
 * toggles each entry. Yes and No record their answer and accept; Cancel records Cancel and
 * rejects. The caller reads answer() and selection(), whose flags line up by index with the
 * captions given. Closing the dialog any other way leaves the default answer, Cancel.
 */
#include "app/TSaveFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QAbstractItemView>

TSaveFiles::TSaveFiles(const QStringList& captions, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SaveFiles"));
    setWindowTitle(QStringLiteral("Tavrel Edit Pro"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Save the changes to the current files?"), this);
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    // A click toggles an entry, so single documents can be left out.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->addItems(captions);
    // Every entry starts selected, so Yes saves all the documents unless the user deselects some.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(true);
    layout->addWidget(m_list);

    auto* buttons = new QHBoxLayout;
    m_yes = new QPushButton(QStringLiteral("&Yes"), this);
    m_no = new QPushButton(QStringLiteral("&No"), this);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Yes is the default button, so Enter saves the selected documents.
    m_yes->setDefault(true);
    buttons->addStretch();
    for (QPushButton* b : {m_yes, m_no, m_cancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_yes, &QPushButton::clicked, this, [this] { m_answer = Yes; accept(); });
    connect(m_no, &QPushButton::clicked, this, [this] { m_answer = No; accept(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_answer = Cancel; reject(); });
}

QList<bool> TSaveFiles::selection() const
{
    // Produces one flag per row, in the same order as the captions, since addItems keeps their
    // order.
    QList<bool> selected;
    for (int i = 0; i < m_list->count(); ++i)
        selected << m_list->item(i)->isSelected();
    return selected;
}
