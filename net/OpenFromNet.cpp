#include "net/OpenFromNet.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/SoundEvents.h"
#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/PageCharset.h"
#include "platform/Progress.h"
#include "platform/ScratchFile.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"

namespace {

const QString WebFiles = QStringLiteral("WebFiles");

} // namespace

AddressCheck checkAddress(const QString& text)
{
    if (text.isEmpty())
        return AddressCheck::Empty;
    if (text.size() <= 7)
        return AddressCheck::TooShort;
    return AddressCheck::Ok;
}

QStringList recentWebPages()
{
    QStringList list = ReadSettingList(ConfigurationKey, WebFiles, 1);
    // The list ends at the first empty value as well as at a missing one.
    const qsizetype empty = list.indexOf(QString());
    if (empty >= 0)
        list.resize(empty);
    return list;
}

bool addRecentWebPage(const QString& text)
{
    const QStringList list = recentWebPages();
    if (list.contains(text, Qt::CaseSensitive))
        return false;
    WriteSetting(ConfigurationKey, WebFiles, SettingKind::String, text, QString::number(list.size() + 1));
    return true;
}

void loadWebPage(TMainForm& form, DocumentTab* doc, const HttpResponse& response, const QString& address)
{
    const DecodedPage page = decodePage(response.body, charsetFromContentType(response.contentType));
    {
        // Streamed in as a file is: every line break kept, no undo step, no
        // second copy of the text. The file goes when the load is done.
        const platform::ScratchFile file(QStringLiteral("tavrel-webdoc-XXXXXX.tmp"), page.utf8);
        doc->editor()->Lines().loadFromFile(file.path());
    }
    doc->editor()->setEncoding(page.encoding);
    setCaption(form, doc, address);
    doc->editor()->setModified(false);
}

DocumentTab* openWebPage(TMainForm& form, const QString& address, WebOpenWay way)
{
    HttpClient client;
    std::optional<HttpResponse> response;
    {
        // Steps of a thousandth of the announced size; without one the bar stays empty.
        constexpr qint64 Steps = 1000;
        platform::ProgressTask progress(QStringLiteral("Downloading ") + address, Steps);
        client.setProgress([&](qint64 done, qint64 total) {
            return progress.advance(total > 0 ? qMin(Steps, done * Steps / total) : 0);
        });
        response = client.get(address);
    }
    if (!response)
        return nullptr;
    DocumentTab* doc = tabForFile(form, true);
    loadWebPage(form, doc, *response, client.currentUrl());
    if (way == WebOpenWay::Dialog) {
        doc->setClean(true);
        doc->setImage(1);
    }
    playSoundEvent(form, form.Sounds.downloadComplete);
    return doc;
}
