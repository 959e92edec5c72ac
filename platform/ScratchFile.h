#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace platform {

// Bytes put in a file of their own in the temporary folder (a new name,
// readable by the user alone) for as long as the object lives; the file is
// removed with it, whatever happened meanwhile.
class ScratchFile {
public:
    // Raises FileError when the file cannot be written.
    ScratchFile(const QString& nameTemplate, QByteArrayView bytes);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    QString path() const;

private:
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace platform
