#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One browser of the user's list: where its program is and how it is called.
struct BrowserEntry {
    QString location;    // the program's full path ("Microsoft Internet Explorer" for the internal one)
    QString description;
    bool operator==(const BrowserEntry&) const = default;
};

// The list's key below the configuration key.
inline const QString BrowsersSection = QStringLiteral("Browsers");

// The browsers stored in the list, in their stored order; the settings kept in
// the same key ("Default", "DefaultBrowser") are no browsers and are left out.
// Raises platform::RegistryError.
QList<BrowserEntry> readBrowserList();

// The browsers the Preview menu offers: the list without the entries whose
// description is "Internal" (any case).
QList<BrowserEntry> previewMenuEntries(const QList<BrowserEntry>& list);

// Whether documents get the internal browser tab: the list's "Default" is
// empty, missing or names IEXPLORE (any case).
bool usesBrowserTab();

// Whether a Preview menu caption means the internal browser tab (the whole
// caption is compared).
bool meansBrowserTab(const QString& caption);

// The browsers found on this computer, for the Configure dialog's search: the
// internal browser first, then the registered App Paths entries, then the web
// browsers found on `searchPaths` (the PATH when empty), each program once.
QList<BrowserEntry> findInstalledBrowsers(const QStringList& searchPaths = {});
