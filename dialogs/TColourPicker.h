#pragma once

#include "dialogs/ColourPicking.h"

#include <QDialog>

class ColourPlane;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// "Colours": picks a colour on the plane of hues and saturations and gives its
// code as a FONT tag, a BGCOLOR attribute or the bare code.
class TColourPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopicNumber = 120;

    // blocks: draw the plane in 4 x 4 blocks (screens of 8 bits or fewer).
    TColourPicker(QWidget* parent, bool blocks);

    // Whether the screen under a widget shows 8 bits per pixel or fewer.
    static bool screenHasFewColours(const QWidget* widget);

    // The text "&Insert" writes.
    QString insertText() const;
    ColourOutput output() const;

    ColourPlane* Plane = nullptr;
    QFrame* Swatch = nullptr;
    QTreeWidget* ReportList = nullptr;
    QLineEdit* HtmlCode = nullptr;
    QRadioButton* FontColorRadio = nullptr;
    QRadioButton* BackgroundColorRadio = nullptr;
    QRadioButton* ColorCodeRadio = nullptr;
    QPushButton* InsertBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showColour(HueSaturation colour);

    bool m_centred = false;
};
