// The Internet commands' plain rules: the address a typed text stands for,
// the page's charset, the version file's verdict and the rich text reader.
#include "net/HttpClient.h"
#include "net/OpenFromNet.h"
#include "net/PageCharset.h"
#include "net/RtfReader.h"
#include "net/UpdateCheck.h"
#include "platform/Error.h"

#include <QtTest>

using platform::TextEncoding;

// Declared so these types can be used as QTest data columns.
Q_DECLARE_METATYPE(UpdateVerdict)
Q_DECLARE_METATYPE(AddressCheck)
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(QList<RtfParagraph>)

namespace {

// Builds a run with the given formatting and no colour. halfPoints 0 is what the rows expect for
// text with no \fs in force.
RtfRun run(const QString& text, bool b = false, bool i = false, bool u = false, int halfPoints = 0)
{
    RtfRun r;
    r.text = text;
    r.bold = b;
    r.italic = i;
    r.underline = u;
    r.halfPoints = halfPoints;
    return r;
}

// Builds a plain run that carries a colour, with red in the high byte, as the colour row's
// 0xFF0000 for red 255 shows.
RtfRun coloured(const QString& text, unsigned rgb)
{
    RtfRun r = run(text);
    r.hasColour = true;
    r.rgb = rgb;
    return r;
}

// The text of every paragraph, paragraphs joined by "|".
QString plain(const QList<RtfParagraph>& paragraphs)
{
    QStringList list;
    for (const RtfParagraph& p : paragraphs) {
        QString text;
        for (const RtfRun& r : p.runs)
            text += r.text;
        list << text;
    }
    return list.join(QLatin1Char('|'));
}

} // namespace

class TestNetLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void address_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("host and path") << "www.example.com/page.html" << "http://www.example.com/page.html";
        QTest::newRow("with scheme") << "http://example.com/" << "http://example.com/";
        QTest::newRow("scheme in capitals") << "HTTP://EXAMPLE.COM/" << "HTTP://EXAMPLE.COM/";
        QTest::newRow("secure") << "https://example.com/" << "https://example.com/";
        QTest::newRow("secure, mixed case") << "HtTpS://example.com/" << "HtTpS://example.com/";
        QTest::newRow("other scheme") << "ftp://example.com/" << "http://ftp://example.com/";
        QTest::newRow("scheme inside") << "example.com/?to=http://x" << "example.com/?to=http://x";
    }
    void address()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QCOMPARE(webAddress(typed), address);
    }

    void addressCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<AddressCheck>("check");
        QTest::newRow("empty") << "" << AddressCheck::Empty;
        QTest::newRow("bare scheme") << "http://" << AddressCheck::TooShort;
        QTest::newRow("seven") << "a.b/cde" << AddressCheck::TooShort;
        QTest::newRow("eight") << "a.bc/def" << AddressCheck::Ok;
        QTest::newRow("blank") << " " << AddressCheck::TooShort;
    }
    void addressCheck()
    {
        QFETCH(QString, typed);
        QFETCH(AddressCheck, check);
        QCOMPARE(checkAddress(typed), check);
    }

    void contentTypeCharset_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("charset");
        // The charset parameter is found in any case, with blanks allowed around ; and =. It comes
        // back in lower case without quotes, and a value that is not a plain token gives nothing.
        QTest::newRow("plain") << QByteArray("text/html; charset=UTF-8") << "utf-8";
        QTest::newRow("quoted") << QByteArray("text/html;charset=\"ISO-8859-1\"") << "iso-8859-1";
        QTest::newRow("blanks") << QByteArray("text/html ; Charset = koi8-r ; x=y") << "koi8-r";
        QTest::newRow("none") << QByteArray("text/html") << "";
        QTest::newRow("other parameter") << QByteArray("text/html; format=flowed") << "";
        QTest::newRow("not a token") << QByteArray("text/html; charset=a<b>") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void contentTypeCharset()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, charset);
        QCOMPARE(charsetFromContentType(header), charset);
    }

    void meta_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("charset");
        // Only <meta> tags count, through a charset attribute or through content with http-equiv
        // beside it.
        QTest::newRow("charset attribute") << QByteArray("<html><head><meta charset=\"windows-1251\">") << "windows-1251";
        QTest::newRow("http-equiv") << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KOI8-R\">")
                                    << "koi8-r";
        QTest::newRow("unquoted, self-closing") << QByteArray("<meta charset=utf-8 />") << "utf-8";
        // A slash right after an unquoted value makes the row give nothing, while a blank before
        // /> does not.
        QTest::newRow("slash in an unquoted value") << QByteArray("<meta charset=utf-8/>") << "";
        QTest::newRow("content without http-equiv") << QByteArray("<meta content=\"text/html; charset=koi8-r\">") << "";
        // Comments are skipped, and a comment left open hides the rest of the page.
        QTest::newRow("inside a comment") << QByteArray("<!-- <meta charset=koi8-r> --><meta charset=utf-8>") << "utf-8";
        QTest::newRow("metadata is no meta") << QByteArray("<metadata charset=koi8-r>") << "";
        QTest::newRow("none") << QByteArray("<html><body>text</body></html>") << "";
        // Only the start of the page is searched, so a meta after 5000 bytes is not found. A
        // quoted value cut off by the end still counts.
        QTest::newRow("too late") << QByteArray(5000, ' ') + "<meta charset=koi8-r>" << "";
        QTest::newRow("cut off") << QByteArray("<meta charset=\"koi8") << "koi8";
        QTest::newRow("unclosed comment") << QByteArray("<!-- <meta charset=koi8-r>") << "";
    }
    void meta()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, charset);
        QCOMPARE(metaCharset(page), charset);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("httpCharset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        const QByteArray latin = "caf\xE9";
        // A named Latin-1 charset is reported as Windows1252.
        QTest::newRow("server's latin-1") << latin << "iso-8859-1" << QString::fromUtf8("café") << TextEncoding::Windows1252;
        // A known header charset beats the page's meta, and an unknown one is passed over in
        // favour of the meta.
        QTest::newRow("server wins over the page")
            << QByteArray("<meta charset=utf-8>\xE9") << "windows-1252" << QString::fromUtf8("<meta charset=utf-8>é")
            << TextEncoding::Windows1252;
        // Decoding by koi8-r still reports Utf8, the encoding page.utf8 is held in.
        QTest::newRow("page's koi8-r") << QByteArray("<meta charset=koi8-r>\xF0\xD2\xC9") << ""
                                       << QString::fromUtf8("<meta charset=koi8-r>При") << TextEncoding::Utf8;
        QTest::newRow("unknown server charset, page's used")
            << QByteArray("<meta charset=koi8-r>\xF0") << "no-such-charset" << QString::fromUtf8("<meta charset=koi8-r>П")
            << TextEncoding::Utf8;
        // Bytes that are not valid UTF-8 fall back to Windows-1252, whether or not utf-8 was
        // named.
        QTest::newRow("utf-8 named but not utf-8") << latin << "utf-8" << QString::fromUtf8("café")
                                                   << TextEncoding::Windows1252;
        QTest::newRow("nothing named, valid utf-8") << QByteArray("caf\xC3\xA9") << "" << QString::fromUtf8("café")
                                                    << TextEncoding::Utf8;
        QTest::newRow("nothing named, not utf-8") << latin << "" << QString::fromUtf8("café") << TextEncoding::Windows1252;
        // A byte order mark outranks any named charset and shows in the reported encoding.
        QTest::newRow("byte order mark wins") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << "iso-8859-1"
                                              << QString::fromUtf8("é") << TextEncoding::Utf8Bom;
        QTest::newRow("utf-16 mark") << QByteArray("\xFF\xFE" "a\0", 4) << "" << QStringLiteral("a") << TextEncoding::Utf16LE;
        QTest::newRow("empty") << QByteArray() << "utf-8" << QString() << TextEncoding::Utf8;
    }
    void decode()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, httpCharset);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        const DecodedPage page = decodePage(body, httpCharset);
        QCOMPARE(QString::fromUtf8(page.utf8), text);
        QCOMPARE(page.encoding, encoding);
    }

    void verdict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<UpdateVerdict>("verdict");
        // In these rows 131 asks for an update while 130 and 129 do not, and a trailing line break
        // is allowed.
        QTest::newRow("same version") << "130" << UpdateVerdict::NoUpdate;
        QTest::newRow("newer") << "131" << UpdateVerdict::Update;
        QTest::newRow("older") << "129" << UpdateVerdict::NoUpdate;
        QTest::newRow("line break after") << "131\r\n" << UpdateVerdict::Update;
        // The hosting error marker in capitals marks the text as an error page, even beside a
        // valid number.
        QTest::newRow("hosting error page") << "<html><h1>UUNET CONSULTING</h1>404</html>" << UpdateVerdict::ErrorPage;
        QTest::newRow("marker beside a number") << "131 UUNET CONSULTING" << UpdateVerdict::ErrorPage;
    }
    void verdict()
    {
        QFETCH(QString, text);
        QFETCH(UpdateVerdict, verdict);
        QCOMPARE(updateVerdict(text), verdict);
    }

    void verdictNotANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "latest";
        QTest::newRow("empty") << "";
        QTest::newRow("version with dots") << "1.3.1";
        // Non-numbers throw, and so does the marker in lower case, which is not recognised.
        QTest::newRow("lower-case marker") << "uunet consulting";
    }
    void verdictNotANumber()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(platform::ConvertError, updateVerdict(text));
    }

    void rtf_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QList<RtfParagraph>>("paragraphs");
        QTest::newRow("plain") << QByteArray("{\\rtf1\\ansi Hello world}") << QList<RtfParagraph>{{{run("Hello world")}}};
        // \b0 switches bold off. The control word's delimiting space is consumed, so only one of
        // the two spaces remains.
        QTest::newRow("bold on and off")
            << QByteArray("{\\rtf1 a \\b bold\\b0  c}") << QList<RtfParagraph>{{{run("a "), run("bold", true), run(" c")}}};
        // Closing a group restores the format that was in force before it.
        QTest::newRow("group ends the format")
            << QByteArray("{\\rtf1 {\\i it}{\\ul un} x}")
            << QList<RtfParagraph>{{{run("it", false, true), run("un", false, false, true), run(" x")}}};
        // \par ends a paragraph, and the line break after the last \par adds no empty paragraph.
        QTest::newRow("paragraphs")
            << QByteArray("{\\rtf1 one\\par two\\par\n}") << QList<RtfParagraph>{{{run("one")}}, {{run("two")}}};
        // Colour table entry 0 is the empty entry before the first semicolon, so \cf1 is red and
        // \cf0 means no colour.
        QTest::newRow("colours")
            << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\\cf1 R\\cf2 B\\cf0 D}")
            << QList<RtfParagraph>{{{coloured("R", 0xFF0000), coloured("B", 0x000080), run("D")}}};
        // An index past the end of the table leaves the run uncoloured.
        QTest::newRow("colour beyond the table") << QByteArray("{\\rtf1\\cf9 x}") << QList<RtfParagraph>{{{run("x")}}};
        // \fs sets the size in half points, 32 here, and \plain returns to unformatted text.
        QTest::newRow("font size") << QByteArray("{\\rtf1\\fs32 big\\plain  n}")
                                   << QList<RtfParagraph>{{{run("big", false, false, false, 32), run(" n")}}};
        QTest::newRow("font table skipped")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 text}") << QList<RtfParagraph>{{{run("text")}}};
        // \* groups and the font table are skipped together with everything nested in them.
        QTest::newRow("ignorable destination")
            << QByteArray("{\\rtf1{\\*\\generator Writer 1.0;}{\\*\\unknown {nested} x}shown}")
            << QList<RtfParagraph>{{{run("shown")}}};
        QTest::newRow("hex bytes in Windows-1252") << QByteArray("{\\rtf1 caf\\'e9 \\'80}")
                                                   << QList<RtfParagraph>{{{run(QString::fromUtf8("café €"))}}};
        QTest::newRow("unicode with its stand-in skipped")
            << QByteArray("{\\rtf1 \\u8364?x \\uc2\\u937\\'3f\\'3fy}") << QList<RtfParagraph>{{{run(QString::fromUtf8("€x Ωy"))}}};
        QTest::newRow("negative unicode") << QByteArray("{\\rtf1\\u-4064?}") << QList<RtfParagraph>{{{run(QString(QChar(0xF020)))}}};
        QTest::newRow("escaped characters") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << QList<RtfParagraph>{{{run("{a}\\")}}};
        // Stray closing braces are ignored, and so is an unclosed group at the end.
        QTest::newRow("unbalanced closing") << QByteArray("}}a}{") << QList<RtfParagraph>{{{run("a")}}};
        // Data cut off inside a control word or a hex byte keeps the text read up to that point.
        QTest::newRow("cut in a control word") << QByteArray("{\\rtf1 a\\b") << QList<RtfParagraph>{{{run("a")}}};
        QTest::newRow("cut in a hex byte") << QByteArray("{\\rtf1 a\\'e") << QList<RtfParagraph>{{{run("a")}}};
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999 a\\cf-99999999999 b\\uc99999999999\\u99999999999 c}")
                                      << QList<RtfParagraph>{{{run(QStringLiteral("ab") + QChar(0xFFFD), false, false, false, 3276)}}};
        // A field shows its result, while its instruction sits in a \* group and is dropped.
        QTest::newRow("field result shown, instruction not")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt site}}}") << QList<RtfParagraph>{{{run("site")}}};
    }
    void rtf()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QList<RtfParagraph>, paragraphs);
        const QList<RtfParagraph> read = readRtf(rtf);
        // Logs the text read when the paragraphs differ, to show what came out beside the
        // structural comparison.
        if (read != paragraphs)
            qWarning() << "read" << plain(read);
        QCOMPARE(read, paragraphs);
    }

    // Nesting far beyond what a file needs neither crashes nor loses the text.
    void rtfDeepNesting()
    {
        // Builds 100000 opening braces with bold text inside, then as many closing ones before the
        // trailing text.
        const QByteArray deep = QByteArray(100000, '{') + "\\b deep" + QByteArray(100000, '}') + " after";
        const QList<RtfParagraph> read = readRtf(deep);
        QCOMPARE(plain(read), QStringLiteral("deep after"));
        // Bold holds for the innermost text and is gone once every group has closed.
        QVERIFY(read.first().runs.first().bold);
        QVERIFY(!read.first().runs.last().bold);
    }
};

QTEST_GUILESS_MAIN(TestNetLogic)
#include "tst_netlogic.moc"
