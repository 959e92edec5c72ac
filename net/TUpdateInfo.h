#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// "Update Information": the description of the latest version and the way
// to the download page.
class TUpdateInfo : public QDialog {
    Q_OBJECT
public:
    explicit TUpdateInfo(QWidget* parent = nullptr);

    // Fetches the description and shows it; a failed fetch is reported and
    // leaves the window usable.
    void loadDescription();

    QTextBrowser* RichEdit1 = nullptr;
    QPushButton* DownloadBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
};

// What the viewer shows when the description is the hosting error page.
QString missingDescriptionText();
