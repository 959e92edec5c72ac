#pragma once

#include <QDialog>
#include <QList>

class QLabel;

// The validator's figures for a checked page, read from its results file.
// OK accepts the dialog; deleting the file then is the caller's business.
class THTMLValSummary : public QDialog {
    Q_OBJECT
public:
    // Reads `resultsFile`; loaded() tells whether it could be read.
    explicit THTMLValSummary(const QString& resultsFile, QWidget* parent = nullptr);

    bool loaded() const { return m_loaded; }

    QLabel* Heading = nullptr;
    QLabel* Heading2 = nullptr;
    QList<QLabel*> Values; // one per row, in the order of SummaryTexts::Row

private:
    bool m_loaded = false;
};
