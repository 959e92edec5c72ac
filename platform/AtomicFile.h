#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Writes a file so that a failure leaves the old one whole.
//
// The bytes go to a new file beside the target, which is synced and renamed
// over it once complete; it takes the old file's permissions and group. A
// symbolic link is written through, so the link stays. The file is written in
// place instead when renaming would change what the user sees of it: its
// folder is not writable (but the file is), it has other hard links, or
// another user owns it (or its group could not be kept). In place, the bytes
// are held until commit(), the room they need is reserved first, and the old
// content is written back should the write fail half way.
//
// Errors raise FileError ("Cannot create file ..." when opening, "Cannot
// write file ..." after). An AtomicFile destroyed without commit() leaves the
// target untouched.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void open();
    void write(QByteArrayView bytes);
    void commit();
    // Drops what was written; the target stays as it was.
    void discard();

    // Whether the target is written in place (after open()).
    bool writesInPlace() const { return m_inPlace; }

private:
    [[noreturn]] void fail(const char* what, int error);
    void commitInPlace();

    QString m_path;
    QByteArray m_target; // the file at the end of any symbolic links
    QByteArray m_temp;
    int m_fd = -1;
    bool m_inPlace = false;
    QByteArray m_pending;
};

// Replaces the file with the bytes as AtomicFile does. Raises FileError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace platform
