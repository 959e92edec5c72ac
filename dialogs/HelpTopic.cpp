/*
 * Opens help pages from the data folder in the desktop's browser. open builds a topic's page,
 * openIndex uses the index page with an optional fragment, and both show the same error box when
 * the page is missing or cannot be opened.
 */
#include "dialogs/HelpTopic.h"

#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QUrl>

namespace HelpTopic {

QString page(int topic)
{
    return QStringLiteral("help/topic%1.html").arg(topic);
}

namespace {
void openPage(const QString& relativePath, const QString& section)
{
    const QString path = platform::paths::dataFile(relativePath);
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty())
        url.setFragment(section);
    // The file check runs first, so a missing page shows the error without any attempt to open the
    // URL.
    if (!QFileInfo(path).isFile() || !platform::openUrl(url))
        platform::Prompts::instance().error(QStringLiteral("There was an error trying to find the help file!"));
}
} // namespace

void open(int topic)
{
    openPage(page(topic), QString());
}

void openIndex(const QString& section)
{
    openPage(QStringLiteral("help/index.html"), section);
}

} // namespace HelpTopic
