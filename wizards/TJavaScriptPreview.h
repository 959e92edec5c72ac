#pragma once

#include <QDialog>
#include <QTemporaryDir>

class QProgressBar;
class QPushButton;

namespace platform {
class WebView;
}

// "JavaScript Preview": shows a page in the web engine. The page is written to
// "javatmp.html" in a private temporary folder, which goes as soon as the page
// has loaded (and with the window at the latest).
class TJavaScriptPreview : public QDialog {
    Q_OBJECT
public:
    // Writes the page and starts loading it. Raises FileError when the page
    // cannot be written.
    TJavaScriptPreview(const QString& page, QWidget* parent);
    ~TJavaScriptPreview() override;

    // Null when the web engine could not be started (the window says why).
    platform::WebView* browser() const { return m_browser; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* exitButton() const { return m_exit; }
    // The page file while it exists.
    QString pageFile() const { return m_file; }

    // A progress report of the load: the bar shows it, and hides once full.
    void BrowserProgress(int position, int maximum);

Q_SIGNALS:
    void pageLoaded(bool ok);

private:
    void removePage();

    QTemporaryDir m_dir;
    QString m_file;
    platform::WebView* m_browser = nullptr;
    QProgressBar* m_progress;
    QPushButton* m_exit;
};
