#include "dialogs/HelpTopic.h"

#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QFileInfo>

namespace HelpTopic {

QString page(int topic)
{
    return QStringLiteral("help/topic%1.html").arg(topic);
}

void open(int topic)
{
    const QString path = platform::paths::dataFile(page(topic));
    if (!QFileInfo(path).isFile() || !platform::openFile(path))
        platform::Prompts::instance().error(QStringLiteral("There was an error trying to find the help file!"));
}

} // namespace HelpTopic
