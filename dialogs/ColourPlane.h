#pragma once

#include "dialogs/ColourPicking.h"

#include <QImage>
#include <QWidget>

// The plane of hues and saturations the colour picker picks from. Its picture
// is computed once, when the plane is made; dragging only moves the marker.
// Keys move the pick too: arrows by one step, with Shift by ten.
class ColourPlane : public QWidget {
    Q_OBJECT
public:
    // blocks: draw 4 x 4 blocks, for screens of 8 bits or fewer.
    explicit ColourPlane(bool blocks, QWidget* parent = nullptr);

    HueSaturation current() const { return m_current; }
    bool blocks() const { return m_blocks; }
    // Picks the colour at a position of the plane's area (clamped).
    void pickAt(QPoint position);

    QSize sizeHint() const override;

Q_SIGNALS:
    void picked(HueSaturation colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint markerPosition() const;

    bool m_blocks;
    QImage m_picture;
    QPoint m_recorded;
    HueSaturation m_current{0, 240};
};
