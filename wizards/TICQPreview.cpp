/*
 * Writes the given lines to a file in a fresh temporary folder and loads that file into a web view
 * the first time the dialog is activated. A failed load gets a beep and an error box, and every
 * load result is passed on through pageLoaded. The page file is removed by Close or, failing that,
 * by the destructor.
 */
#include "wizards/TICQPreview.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "platform/WebView.h"
#include "wizards/PreviewView.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TICQPreview::TICQPreview(const QStringList& lines, QWidget* parent)
    : QDialog(parent), m_dir(platform::paths::tempFolder() + QStringLiteral("/tavrel-icq-XXXXXX"))
{
    setObjectName(QStringLiteral("TICQPreview"));
    setWindowTitle(QStringLiteral("ICQ Panel Preview"));
    setModal(true);
    resize(720, 520);

    auto* layout = new QVBoxLayout(this);
    m_browser = addPreviewView(this, layout);
    // With no web engine no load signal ever comes, so navigate reports the failure itself.
    if (m_browser) {
        connect(m_browser, &platform::WebView::loadFinished, this, [this](bool ok) {
            if (!ok)
                showFailure();
            Q_EMIT pageLoaded(ok);
        });
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("CloseBtn"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &TICQPreview::CloseClick);
    bottom->addWidget(m_close);
    layout->addLayout(bottom);

    // This is checked after the widgets are built; when it throws, m_file is still empty.
    if (!m_dir.isValid())
        throw platform::FileError(QStringLiteral("Cannot create a folder in ") + platform::paths::tempFolder());
    m_file = m_dir.path() + QStringLiteral("/tempview.htm");
    // The lines are joined with CRLF and end with one more, so {"a","b"} becomes "a\r\nb\r\n",
    // encoded as UTF-8.
    platform::writeFileAtomically(m_file, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

TICQPreview::~TICQPreview()
{
    // The browser's last signals must not reach a window being destroyed.
    if (m_browser)
        m_browser->disconnect(this);
    if (!m_file.isEmpty())
        platform::removeFile(m_file);
}

bool TICQPreview::event(QEvent* event)
{
    // Shown once: an error box closing activates the window again.
    if (event->type() == QEvent::WindowActivate && !m_navigated) {
        m_navigated = true;
        navigate();
    }
    return QDialog::event(event);
}

void TICQPreview::navigate()
{
    if (!m_browser || m_file.isEmpty()) {
        showFailure();
        return;
    }
    // The wait cursor covers only the call to load; success or failure arrives later through
    // loadFinished.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_browser->load(QUrl::fromLocalFile(m_file));
    QApplication::restoreOverrideCursor();
}

void TICQPreview::showFailure()
{
    platform::Prompts& prompts = platform::Prompts::instance();
    prompts.beep();
    prompts.error(QStringLiteral("There was an error trying to execute the ICQ Preview Screen."));
}

void TICQPreview::CloseClick()
{
    // Disconnecting first means a late loadFinished cannot raise an error box while the window
    // closes.
    if (m_browser)
        m_browser->disconnect(this);
    if (!m_file.isEmpty() && !platform::removeFile(m_file)) {
        platform::Prompts& prompts = platform::Prompts::instance();
        prompts.beep();
        prompts.error(QStringLiteral("There was an error trying to free resources."));
    }
    // m_file is cleared even when removal failed, so the destructor makes no second attempt.
    m_file.clear();
    accept();
}
