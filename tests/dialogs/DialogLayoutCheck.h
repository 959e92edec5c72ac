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
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        if (!accessible || accessible->text(QAccessible::Name) != QString(label->text()).remove('&')) {
            qWarning() << w->objectName() << "is read as" << (accessible ? accessible->text(QAccessible::Name) : "-");
            return {};
        }
        captions << label->text();
    }
    Q_UNUSED(dialog);
    return captions;
}

// The controls Tab visits, in order, from the dialog's first. As in Qt's own
// Tab handling, a widget that hands its focus on (an editable drop-down to
// its text field) is passed over for the one it hands it to.
inline QList<QWidget*> tabChain(QWidget* dialog)
{
    QList<QWidget*> chain;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !chain.contains(w))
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
