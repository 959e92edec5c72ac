#pragma once

#include "platform/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a fetched page's bytes become a document's text: the charset the server
// named, else the one the page declares in a <meta> tag, else the way a file
// is loaded (byte order mark, else UTF-8 when valid, else Windows-1252).

// The charset parameter of a Content-Type header value, lower case, without
// quotes; empty when there is none.
QString charsetFromContentType(QByteArrayView contentType);

// The charset the page declares in its first bytes: <meta charset=...> or
// <meta http-equiv="Content-Type" content="...; charset=...">. Lower case;
// empty when none is found. Only the start of the page is read.
QString metaCharset(QByteArrayView page);

struct DecodedPage {
    QByteArray utf8;                 // the text for the editor
    platform::TextEncoding encoding; // how a save writes it back
    QString charset;                 // the charset used; empty when the file loader's rule decided
};

// Decodes the body. A byte order mark always wins; a named charset that is
// unknown, or UTF-8 that the bytes are not, is passed over for the next rule,
// so no byte is ever replaced by a substitute character.
DecodedPage decodePage(QByteArrayView body, const QString& httpCharset);
