/*
 * Wraps one Hunspell dictionary so Qt strings can be checked, corrected and added. The constructor
 * loads the .aff/.dic pair and sets up an encoder and decoder for the encoding the dictionary
 * reports. spell, suggest and add each encode the word through encode first. They answer false,
 * empty or nothing when loading failed or the word cannot be encoded. readWordList and
 * appendToWordList read and extend a plain UTF-8 user word list.
 */
#include "platform/HunspellDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

namespace platform {

HunspellDictionary::HunspellDictionary(const QString& basePath)
{
    const QByteArray aff = QFile::encodeName(basePath + QStringLiteral(".aff"));
    const QByteArray dic = QFile::encodeName(basePath + QStringLiteral(".dic"));
    // Checking first leaves m_hunspell null when either file is missing, which isOpen reports; no
    // encoder or decoder is made then, but spell, suggest and add all test m_hunspell before
    // reaching encode.
    if (!QFileInfo(QString::fromLocal8Bit(aff)).isFile() || !QFileInfo(QString::fromLocal8Bit(dic)).isFile())
        return;
    m_hunspell = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    const QByteArray encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    m_encoder = std::make_unique<QStringEncoder>(encoding.constData());
    m_decoder = std::make_unique<QStringDecoder>(encoding.constData());
    if (!m_encoder->isValid() || !m_decoder->isValid()) {
        // Hunspell's default encoding.
        m_encoder = std::make_unique<QStringEncoder>(QStringConverter::Latin1);
        m_decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1);
    }
}

HunspellDictionary::~HunspellDictionary() = default;

bool HunspellDictionary::isOpen() const
{
    return m_hunspell != nullptr;
}

bool HunspellDictionary::encode(const QString& word, std::string& out)
{
    const QByteArray bytes = m_encoder->encode(word);
    // Resetting clears the error so the next word is not refused because of this one.
    if (m_encoder->hasError()) {
        m_encoder->resetState();
        return false;
    }
    out = bytes.toStdString();
    return true;
}

bool HunspellDictionary::spell(const QString& word)
{
    std::string bytes;
    return m_hunspell && encode(word, bytes) && m_hunspell->spell(bytes);
}

QStringList HunspellDictionary::suggest(const QString& word)
{
    QStringList result;
    std::string bytes;
    if (!m_hunspell || !encode(word, bytes))
        return result;
    for (const std::string& s : m_hunspell->suggest(bytes))
        result << m_decoder->decode(QByteArray::fromStdString(s));
    return result;
}

void HunspellDictionary::add(const QString& word)
{
    std::string bytes;
    if (m_hunspell && encode(word, bytes))
        m_hunspell->add(bytes);
}

QStringList readWordList(const QString& path)
{
    QStringList words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    // Splitting on '\n' alone leaves the '\r' of a CRLF file on each line; trimmed() removes it
    // along with other surrounding blanks.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

bool appendToWordList(const QString& path, const QString& word)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    QByteArray line = word.toUtf8() + '\n';
    // A list edited by hand may lack its last line break.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        line.prepend('\n');
    return file.write(line) == line.size() && file.flush();
}

} // namespace platform
