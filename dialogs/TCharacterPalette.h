#pragma once

#include <QWidget>

class QTabWidget;
class QToolButton;

// "Special Characters": a modeless palette beside the main window. Each button
// hands its character reference on; a mouse click leaves the keyboard focus
// where it was, so the user goes on typing in the document.
class TCharacterPalette : public QWidget {
    Q_OBJECT
public:
    // The palette floats above parent's window and is deleted when closed.
    explicit TCharacterPalette(QWidget* parent);

    QTabWidget* PageControl1 = nullptr;
    // The button of a tab (0..2) at an index, in table order.
    QToolButton* button(int tab, int index) const;

Q_SIGNALS:
    void referenceChosen(const QString& reference);

private:
    void buttonClicked(QToolButton* button, const QString& reference);
};
