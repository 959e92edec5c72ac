#pragma once

#include <QByteArray>

namespace bench {

// A page that looks like real pages do: a head with a style sheet, nested
// sections, tables, lists and paragraphs of mixed text (accented Latin,
// Cyrillic, Greek, CJK and the odd emoji), indented markup and a short run of
// CR LF lines now and then. UTF-8, about `bytes` long, the same for the same seed.
QByteArray generateHtml(qint64 bytes, quint32 seed = 1);

} // namespace bench
