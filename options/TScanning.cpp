/*
 * Shows progress while the Configure dialog loads its pages, using two bars. The section bar is
 * reset by section() and filled by sectionDone(). The total bar has a range fixed in the
 * constructor and is moved by the caller through setTotal. The window stays on top of the others.
 */
#include "options/TScanning.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TScanning::TScanning(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TScanning"));
    setWindowTitle(QStringLiteral("Scanning"));
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    SectionProgress = new QProgressBar(this);
    SectionProgress->setObjectName(QStringLiteral("SectionProgress"));
    TotalProgress = new QProgressBar(this);
    TotalProgress->setObjectName(QStringLiteral("TotalProgress"));
    // setTotal positions are shown against this fixed range.
    TotalProgress->setRange(0, 13);
    TotalProgress->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLabel);
    layout->addWidget(SectionProgress);
    layout->addWidget(new QLabel(QStringLiteral("Total Progress"), this));
    layout->addWidget(TotalProgress);
    // The width is fixed; the height is whatever the layout needs.
    setFixedSize(320, sizeHint().height());
}

void TScanning::section(const QString& status, int values)
{
    StatusLabel->setText(status);
    // Keeping the maximum at 1 or more matters because a 0..0 range makes QProgressBar show a busy
    // indicator. With this, a section with no values still gets a bar that sectionDone fills.
    SectionProgress->setRange(0, qMax(1, values));
    SectionProgress->setValue(0);
    // Repainting at once shows the new status even if loading does not return to the event loop
    // between sections.
    StatusLabel->repaint();
}

void TScanning::sectionDone()
{
    SectionProgress->setValue(SectionProgress->maximum());
}

void TScanning::setTotal(int position)
{
    TotalProgress->setValue(position);
}
