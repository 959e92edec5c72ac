#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// "Scanning": the progress window shown while the Configure dialog loads its pages.
class TScanning : public QDialog {
    Q_OBJECT
public:
    explicit TScanning(QWidget* parent = nullptr);

    // A page starts loading: its status text and how many values it has.
    void section(const QString& status, int values);
    void sectionDone();
    void setTotal(int position);

    QLabel* StatusLabel = nullptr;
    QProgressBar* SectionProgress = nullptr;
    QProgressBar* TotalProgress = nullptr;
};
