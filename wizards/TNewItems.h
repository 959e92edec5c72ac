#pragma once

#include <QDialog>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class EntryList;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QStackedLayout;
class QTextBrowser;
class QTimer;
class QToolButton;
class TMainForm;

namespace platform {
class WebView;
}

// "New": a new document from a ready-made file, a wizard or one of the user's
// templates, with a preview of the entry selected. The preview is written to
// "tempview.htm" in a private temporary folder, which goes with the dialog.
class TNewItems : public QDialog {
    Q_OBJECT
public:
    enum class Page { Files, Wizards, Templates };

    explicit TNewItems(TMainForm& form);
    ~TNewItems() override;

    QTabWidget* pages() const { return m_pages; }
    QListWidget* list(Page page) const;
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The view buttons: list, large icons, small icons, report.
    QToolButton* viewButton(int index) const { return m_viewButtons[index]; }
    // The preview browser; null until the dialog is first shown or previews,
    // and when the web engine could not be started.
    platform::WebView* browser() const { return m_browser; }
    // The plain rendering shown while the web engine starts; null until a
    // preview needs it.
    QTextBrowser* plainPreview() const { return m_plain; }
    // The preview file; empty before the first preview.
    QString previewFile() const { return m_previewFile; }

    void showPage(Page page);
    // Selects the entry of the visible page captioned `caption`; false when none is.
    bool selectEntry(const QString& caption);
    void OkClick();

Q_SIGNALS:
    // The dialog has been drawn for the first time.
    void firstPainted();
    // A preview is on the screen: the browser's, or the plain rendering
    // while the browser starts.
    void previewShown();
    // A preview page has been loaded by the browser.
    void previewLoaded(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* visibleList() const;
    void fillTemplates();
    void setViewStyle(int index);
    void selectionChanged(QListWidget* list);
    void preview(const QListWidgetItem* item);
    // Shows `lines`; a view that runs no script shows `still` when given.
    void showPreview(const QStringList& lines, const QStringList& still = {});
    void showPlainPreview(const QStringList& lines);
    // The plain rendering shows no script's work: while it shows the clock,
    // it is drawn again at each second.
    void tickAtNextSecond();
    // The widget showing the preview now.
    QWidget* previewWidget() const;
    platform::WebView* ensureBrowser();
    // The preview folder, made on first use. Raises FileError.
    QString previewFolder();
    // Starts the engine's page process on an empty page, so the first
    // preview does not wait for it.
    void warmUp();
    // Runs the entry; false when it has nothing behind it (the dialog stays).
    bool run(const QListWidgetItem* item);

    TMainForm& m_form;
    QTabWidget* m_pages;
    EntryList* m_lists[3];
    QToolButton* m_viewButtons[4];
    QGroupBox* m_previewGroup;
    platform::WebView* m_browser = nullptr;
    bool m_browserFailed = false;
    QStackedLayout* m_previewStack;
    QTextBrowser* m_plain = nullptr;
    bool m_awaitingDrawing = false; // the browser has loaded the preview; the rich text stays until it is drawn
    bool m_clockShown = false;      // the preview is the clock's
    QTimer* m_tick = nullptr;
    bool m_painted = false;
    int m_loads = 0;               // loads started and not finished
    bool m_previewPending = false; // a preview was asked for since the last previewLoaded
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::unique_ptr<QTemporaryDir> m_previewDir;
    QString m_previewFile;
};
