#pragma once

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

class QPushButton;

namespace platform {
class WebView;
}

// "ICQ Panel Preview": a panel in the web engine. The panel is written to
// "tempview.htm" in a private temporary folder, shown once the window is
// first active, and removed by Close (and with the window at the latest).
class TICQPreview : public QDialog {
    Q_OBJECT
public:
    // Writes the page. Raises FileError when it cannot be written.
    TICQPreview(const QStringList& lines, QWidget* parent);
    ~TICQPreview() override;

    // Null when the web engine could not be started.
    platform::WebView* browser() const { return m_browser; }
    QPushButton* closeButton() const { return m_close; }
    // The page file while it exists.
    QString pageFile() const { return m_file; }

    // Shows the page file in the browser; says so when it cannot.
    void navigate();
    // Removes the page file and closes; says so when the file stays.
    void CloseClick();

Q_SIGNALS:
    void pageLoaded(bool ok);

protected:
    bool event(QEvent* event) override;

private:
    void showFailure();

    QTemporaryDir m_dir;
    QString m_file;
    platform::WebView* m_browser = nullptr;
    QPushButton* m_close;
    bool m_navigated = false;
};
