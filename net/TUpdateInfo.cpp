/*
 * Shows the description of the latest version in a read-only rich text viewer, with buttons to
 * open the download page or leave. loadDescription() fetches the description file with its own
 * HttpClient inside guarded(), puts a fixed message in the viewer when the hosting error page came
 * back, and otherwise reads the body as RTF into the viewer's document. Every address is built
 * from the configured update server when it is needed.
 */
#include "net/TUpdateInfo.h"

#include "app/ExceptionHandler.h"
#include "net/HttpClient.h"
#include "net/RtfDocument.h"
#include "net/RtfReader.h"
#include "net/UpdateCheck.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString missingDescriptionText()
{
    // The download address is built at each call, so it follows the server stored at that moment.
    return QStringLiteral("There was an error locating the update description file.\n\n"
                          "Please go to our download page at %1 and download the latest version of "
                          "\"Tavrel Edit Professional\".")
        .arg(downloadPageAddress());
}

TUpdateInfo::TUpdateInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateInfo"));
    setWindowTitle(QStringLiteral("Update Information"));
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // With link following off, clicking a link in the description leaves the shown text in place.
    RichEdit1->setOpenLinks(false);
    RichEdit1->setMinimumSize(420, 260);
    DownloadBtn = new QPushButton(QStringLiteral("&Download"), this);
    ExitBtn = new QPushButton(QStringLiteral("E&xit"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DownloadBtn);
    buttons->addWidget(ExitBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1);
    layout->addLayout(buttons);
    connect(DownloadBtn, &QPushButton::clicked, this,
            [] { platform::openUrl(QUrl(downloadPageAddress(), QUrl::StrictMode)); });
    // Accept ends the exec() loop that checkForUpdate runs.
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TUpdateInfo::loadDescription()
{
    guarded(this, [this] {
        HttpClient client;
        const std::optional<HttpResponse> response = client.get(descriptionFileAddress());
        // With no response the viewer keeps whatever it showed before.
        if (!response)
            return;
        // Tested before reading the body as RTF, because the error page is not an RTF file.
        if (isHostingErrorPage(response->body)) {
            RichEdit1->setPlainText(missingDescriptionText());
            return;
        }
        fillTextDocument(*RichEdit1->document(), readRtf(response->body));
    });
}
