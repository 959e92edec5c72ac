#pragma once

#include <QAccessible>
#include <QtTest>
#include <QtWidgets>
#include <QAccessibleInterface>

// Keyboard and screen reader checks for a dialog of this folder's tests.

// The label whose buddy the widget is, among its siblings.
inline QLabel* buddyLabelOf(QWidget* w)
{
    for (QLabel* l : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == w)
            return l;
    return nullptr;
}

// Every labelled field is named by its label for a screen reader, with the
// accelerator's "&" left out; returns the labels' texts.
inline QStringList checkBuddies(QWidget* dialog, const QList<QWidget*>& fields)
{
    QStringList captions;
    for (QWidget* w : fields) {
        QLabel* label = buddyLabelOf(w);
        if (!label) {
            qWarning() << "no label for" << w->objectName();
            return {};
        }
        // A screen reader names the field by its accessible name and its
        // label relation. (A drop-down's accessible Name is its current text,
        // and Qt's item views report no relations: the name is what counts.)
        if (w->accessibleName() != QString(label->text()).remove('&')) {
            qWarning() << w->objectName() << "is named" << w->accessibleName();
            return {};
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        bool labelled = qobject_cast<QAbstractItemView*>(w) != nullptr;
        if (accessible)
            for (const auto& relation : accessible->relations(QAccessible::Label))
                labelled = labelled || relation.first == QAccessible::queryAccessibleInterface(label);
        if (!labelled) {
            qWarning() << w->objectName() << "has no label relation";
            return {};
        }
        captions << label->text();
    }
    Q_UNUSED(dialog);
    return captions;
}

// Whether the widget is a part of a drop-down or number field (its editor),
// which Tab reaches with the field itself.
inline bool isFieldPart(QWidget* w, QWidget* dialog)
{
    for (QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return true;
    return false;
}

// The controls Tab visits, in order, from the dialog's first, as Qt's own Tab
// handling walks them.
inline QList<QWidget*> tabChain(QWidget* dialog)
{
    QList<QWidget*> chain;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
        // A widget that passes its focus on (a tab widget to its tab bar) is no stop of its own.
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !chain.contains(w)
            && !isFieldPart(w, dialog))
            chain.append(w);
    return chain;
}

// The tab order follows the layout: each control stands below the one before
// it, or to its right on the same row. Empty when it does; else the pair.
inline QString tabOrderBreak(QWidget* dialog)
{
    const QList<QWidget*> chain = tabChain(dialog);
    for (int i = 1; i < chain.size(); ++i) {
        const QRect a(chain.at(i - 1)->mapTo(dialog, QPoint()), chain.at(i - 1)->size());
        const QRect b(chain.at(i)->mapTo(dialog, QPoint()), chain.at(i)->size());
        const bool below = b.top() >= a.center().y();
        const bool sameRowRight = b.top() < a.bottom() && b.bottom() > a.top() && b.left() >= a.right();
        if (!below && !sameRowRight)
            return chain.at(i - 1)->objectName() + " then " + chain.at(i)->objectName();
    }
    return {};
}
