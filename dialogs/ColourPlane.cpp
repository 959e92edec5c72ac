/*
 * A widget that shows the hue and saturation plane computed by colourPlaneImage, with a ring
 * marking the picked colour. Mouse presses, drags, releases and arrow keys all end in pickAt,
 * which clamps through planePick, repaints only the marker's old and new squares when the pick
 * changes, and emits picked every time. m_recorded holds the last mouse position, so a release
 * picks where the pointer last was.
 */
#include "dialogs/ColourPlane.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ColourPlane::ColourPlane(bool blocks, QWidget* parent)
    : QWidget(parent)
    , m_blocks(blocks)
{
    setObjectName(QStringLiteral("ColourPlane"));
    setFixedSize(PlaneArea, PlaneArea);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Safe to skip clearing because paintEvent fills the whole exposed rectangle before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Computing the picture calls hslToRgb once per pixel or block, so a wait cursor is shown;
    // restoreOverrideCursor must follow to undo it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_picture = colourPlaneImage(blocks);
    QGuiApplication::restoreOverrideCursor();
}

QSize ColourPlane::sizeHint() const
{
    return {PlaneArea, PlaneArea};
}

void ColourPlane::pickAt(QPoint position)
{
    m_recorded = position;
    const HueSaturation colour = planePick(position);
    if (colour != m_current) {
        // The old marker's square is repainted before m_current changes and the new one after; 13
        // x 13 around the centre covers the radius-4 ring and its pen.
        update(QRect(markerPosition() - QPoint(6, 6), QSize(13, 13)));
        m_current = colour;
        update(QRect(markerPosition() - QPoint(6, 6), QSize(13, 13)));
    }
    // Emitted even when the pick is unchanged, so listeners hear every click and key.
    Q_EMIT picked(colour);
}

QPoint ColourPlane::markerPosition() const
{
    return {m_current.hue, PlaneHeight - m_current.saturation};
}

void ColourPlane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.drawImage(0, 0, m_picture);
    // A ring around the picked point, black on light colours and white on dark ones.
    const RgbColour c = hslToRgb(m_current.hue, m_current.saturation, PickerLuminosity);
    // The weights sum to 1000, so 128000 means a weighted brightness above 128; white gives 255000
    // and a black ring.
    const bool light = c.red * 299 + c.green * 587 + c.blue * 114 > 128000;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(light ? Qt::black : Qt::white, 1.5));
    painter.drawEllipse(QPointF(markerPosition()) + QPointF(0.5, 0.5), 4, 4);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ColourPlane::mousePressEvent(QMouseEvent* event)
{
    pickAt(event->position().toPoint());
}

void ColourPlane::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking on, moves also arrive with no button held; those only record the
    // position.
    m_recorded = event->position().toPoint();
    if (event->buttons() != Qt::NoButton)
        pickAt(m_recorded);
}

void ColourPlane::mouseReleaseEvent(QMouseEvent*)
{
    pickAt(m_recorded);
}

void ColourPlane::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    // Keys start from the marker, and pickAt clamps the result: Left at hue 0 stays at 0, and Up
    // lowers y, raising saturation.
    QPoint at = markerPosition();
    switch (event->key()) {
    case Qt::Key_Left: at.rx() -= step; break;
    case Qt::Key_Right: at.rx() += step; break;
    case Qt::Key_Up: at.ry() -= step; break;
    case Qt::Key_Down: at.ry() += step; break;
    case Qt::Key_Home: at.rx() = 0; break;
    case Qt::Key_End: at.rx() = PlaneWidth; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    pickAt(at);
}

void ColourPlane::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the dotted focus rectangle is drawn or removed.
    update();
}

void ColourPlane::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
