/*
 * Writes a page into a temporary folder, loads it into a web view straight away and shows load
 * progress in a bar beside the Exit button. The page file lasts only until the first load
 * finishes, or is removed at once when there is no web view. removePage clears m_file, so later
 * calls to it do nothing.
 */
#include "wizards/TJavaScriptPreview.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WebView.h"
#include "wizards/PreviewView.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TJavaScriptPreview::TJavaScriptPreview(const QString& page, QWidget* parent)
    : QDialog(parent), m_dir(platform::paths::tempFolder() + QStringLiteral("/tavrel-javascript-XXXXXX"))
{
    setObjectName(QStringLiteral("JavaScriptPreview"));
    setWindowTitle(QStringLiteral("JavaScript Preview"));
    resize(640, 480);

    auto* layout = new QVBoxLayout(this);
    m_browser = addPreviewView(this, layout);
    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    bottom->addWidget(m_progress, 1);
    bottom->addStretch();
    m_exit = new QPushButton(QStringLiteral("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("ExitButton"));
    m_exit->setToolTip(QStringLiteral("Exit the JavaScript preview screen"));
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(m_exit);
    layout->addLayout(bottom);

    if (!m_dir.isValid())
        throw platform::FileError(QStringLiteral("Cannot create a folder in ") + platform::paths::tempFolder());
    m_file = m_dir.path() + QStringLiteral("/javatmp.html");
    platform::writeFileAtomically(m_file, page.toUtf8());
    // With no web view, the file is removed at once and no load is started.
    if (!m_browser) {
        removePage();
        return;
    }
    // Load percentages are passed on against a fixed maximum of 100.
    connect(m_browser, &platform::WebView::loadProgress, this, [this](int percent) { BrowserProgress(percent, 100); });
    connect(m_browser, &platform::WebView::loadFinished, this, [this](bool ok) {
        // The page is read once loaded; scripts and reloads need no file.
        removePage();
        Q_EMIT pageLoaded(ok);
    });
    // The load starts only after both signals are connected, so neither progress nor the finish is
    // missed.
    m_browser->load(QUrl::fromLocalFile(m_file));
}

TJavaScriptPreview::~TJavaScriptPreview()
{
    // The browser's last signals must not reach members already gone.
    if (m_browser)
        m_browser->disconnect(this);
    removePage();
}

void TJavaScriptPreview::BrowserProgress(int position, int maximum)
{
    // The bar hides when position equals maximum: 40 of 100 shows it, 100 of 100 hides it.
    m_progress->setMaximum(maximum);
    m_progress->setValue(position);
    m_progress->setVisible(position != maximum);
}

void TJavaScriptPreview::removePage()
{
    // Because m_file is cleared here, the finish handler and the destructor can both call this
    // without a second removal.
    if (!m_file.isEmpty()) {
        platform::removeFile(m_file);
        m_file.clear();
    }
}
