/*
 * Builds a frameless, always-on-top splash window of fixed size. Its labels and a hidden progress
 * bar sit at fixed positions over a background painted in paintEvent. setStatus shows a line,
 * paints it before returning and emits statusShown so others can follow the text. step raises the
 * progress bar by one.
 */
#include "app/TSplashFrm.h"

#include "app/Icons.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

TSplashFrm::TSplashFrm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_label1(new QLabel(this)), m_label2(new QLabel(this)), m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_icon(programIcon())
{
    setObjectName(QStringLiteral("SplashFrm"));
    setFixedSize(328, 254);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    QFont title = font();
    title.setPointSize(16);
    title.setBold(true);
    m_label1->setFont(title);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(16, 60, 296, 32);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(16, 96, 296, 20);
    m_label2->setAlignment(Qt::AlignCenter);
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    m_status->setGeometry(16, 200, 296, 16);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setGeometry(16, 222, 296, 14);
    // The bar starts hidden; step still advances its value. QProgressBar ignores values outside
    // its range, so steps past the maximum do nothing.
    m_progress->setTextVisible(false);
    m_progress->hide();
    for (QLabel* label : {m_label1, m_label2, m_status}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
    }

    // Centres the window on the primary screen's available area; without a primary screen it stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplashFrm::setStatus(const QString& text)
{
    m_status->setText(text);
    // Painted at once, so the new text appears even while start-up work keeps the event loop busy.
    repaintNow();
    Q_EMIT statusShown(text);
}

void TSplashFrm::step()
{
    m_progress->setValue(m_progress->value() + 1);
}

void TSplashFrm::repaintNow()
{
    // A splash that is not shown is not painted.
    if (isVisible())
        repaint();
}

void TSplashFrm::paintEvent(QPaintEvent*)
{
    // The background picture: a plain gradient with a frame.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1c, 0x3f, 0x6e));
    gradient.setColorAt(1, QColor(0x0b, 0x1a, 0x30));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0x6f, 0x9c, 0xd6));
    // The -1 adjustment keeps the frame's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawLine(40, 130, width() - 40, 130);
    // Draws a 48-pixel icon centred across the width, 8 pixels from the top, above the title label
    // at y = 60.
    m_icon.paint(&painter, QRect((width() - 48) / 2, 8, 48, 48));
}
