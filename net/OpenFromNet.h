#pragma once

#include <QString>
#include <QStringList>

class DocumentTab;
class TMainForm;
struct HttpResponse;

// Opening a web page's source as a document.

// What "&Open" makes of the address field's text.
enum class AddressCheck { Ok, Empty, TooShort };
AddressCheck checkAddress(const QString& text);

// The recent web pages ("Configuration" / "WebFiles", values 1, 2, ...).
QStringList recentWebPages();
// Stores the text as the next value unless it is listed exactly (case
// included); true when it was added.
bool addRecentWebPage(const QString& text);

enum class WebOpenWay {
    Dialog,  // the "Open from the Net" dialog: the document is marked clean and shows the web image
    Recent   // a drop-down entry: mark and image are left as they are
};

// Fetches the address (with the progress bar and Cancel) and opens the body
// into the active empty document or a new one, captioned with the address.
// Returns the document; null when the user cancelled. Raises HttpError when
// the transfer fails, leaving every document as it was.
DocumentTab* openWebPage(TMainForm& form, const QString& address, WebOpenWay way);

// Puts a fetched page into a document: decoded by its charset, captioned with
// the address, unchanged.
void loadWebPage(TMainForm& form, DocumentTab* doc, const HttpResponse& response, const QString& address);
