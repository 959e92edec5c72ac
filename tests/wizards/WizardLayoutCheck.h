#pragma once

#include "dialogs/DialogLayoutCheck.h"

#include <QtWidgets>

// Every visible field of the dialog is named by its label and reached by its
// accelerator, every button has an accelerator or a name, and Tab follows
// the layout. Empty when so; else what is wrong.
inline QString layoutProblem(QWidget* dialog)
{
    QList<QWidget*> fields;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().contains(u'&') && b->accessibleName().isEmpty())
                return b->objectName() + " has no accelerator and no name";
            continue;
        }
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue; // a drop-down's or number field's own editor
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractSpinBox*>(w)) {
            QLabel* label = buddyLabelOf(w);
            if (!label || !label->text().contains(u'&'))
                return w->objectName() + " has no label with an accelerator";
            // On Linux a drop-down is read by its current text; its name
            // still comes from the label.
            if (qobject_cast<QComboBox*>(w)) {
                if (w->accessibleName() != QString(label->text()).remove(u'&'))
                    return w->objectName() + " is not named by its label";
                continue;
            }
            fields << w;
        }
    }
    if (checkBuddies(dialog, fields).size() != fields.size())
        return "a field is not read by its label";
    // Tab follows the layout: each control stands below the one before it,
    // or to its right on the same row. A drop-down's editor is the drop-down.
    QList<QWidget*> chain = tabChain(dialog);
    chain.removeIf([](QWidget* w) {
        return qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    });
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a(chain.at(i - 1)->mapTo(dialog, QPoint()), chain.at(i - 1)->size());
        const QRect b(chain.at(i)->mapTo(dialog, QPoint()), chain.at(i)->size());
        const bool below = b.top() >= a.center().y();
        const bool sameRowRight = b.top() < a.bottom() && b.bottom() > a.top() && b.left() >= a.right();
        if (!below && !sameRowRight)
            return "Tab goes from " + chain.at(i - 1)->objectName() + " to " + chain.at(i)->objectName();
    }
    return QString();
}

// Two visible controls of one page answering to the same Alt letter.
inline QString acceleratorClash(QWidget* dialog)
{
    QHash<QChar, QString> seen;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog))
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar key = text.at(amp + 1).toLower();
        if (seen.contains(key))
            return seen.value(key) + " and " + text + " share Alt+" + key;
        seen.insert(key, text);
    }
    return QString();
}
