#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class RegistryRoot { CurrentUser, ClassesRoot, LocalMachine };

// The three registry hives, each kept as a regedit-format text file
// ("HKEY_CURRENT_USER.reg", ...) in one folder, $XDG_CONFIG_HOME/tavrel by default.
//
// Key paths are written with backslashes; a leading backslash is optional.
// Key and value names compare without regard to case and keep the case first
// written; values enumerate in the order written; the value name "" is the
// key's default value. Every access sees what other processes wrote: a hive is
// re-read when its file changed on disk. Every write takes an advisory lock,
// merges with the file's current content and replaces the file atomically; a
// hive that is a symbolic link is written through to the file it leads to.
// Failures raise RegistryError.
class Registry {
public:
    static Registry& instance();

    // Points the hives at another folder (tests, benchmarks). Drops what was read.
    void setDirectory(const QString& dir);
    QString directory() const;
    QString hivePath(RegistryRoot root) const;

    bool keyExists(RegistryRoot root, const QString& key);
    // Creates the key and its missing parents; raises RegistryError
    // "Cannot create key: " + key when the hive cannot be written.
    void createKey(RegistryRoot root, const QString& key);
    // Deletes the key with its values and subkeys; a missing key is not an error.
    void deleteKey(RegistryRoot root, const QString& key);

    std::optional<QString> readValue(RegistryRoot root, const QString& key, const QString& name);
    // Opens `key` with creation (as createKey), then reads `name` of its subkey
    // `subkey` (empty: of `key` itself), which is not created. One access of the
    // hive when the key exists, so settings reads stay cheap.
    std::optional<QString> readValueOpeningKey(RegistryRoot root, const QString& key, const QString& subkey,
                                               const QString& name);
    // Creates the key when missing, then stores the value as a string.
    void writeValue(RegistryRoot root, const QString& key, const QString& name, const QString& value);
    void deleteValue(RegistryRoot root, const QString& key, const QString& name);

    QStringList valueNames(RegistryRoot root, const QString& key);
    QStringList subkeyNames(RegistryRoot root, const QString& key);

    // Told when a hive file could not be parsed or had text that is not UTF-8
    // (it was kept aside as "<file>.bad" and what could be read is used). The
    // application shows the message.
    using ProblemHandler = std::function<void(const QString& message)>;
    void setProblemHandler(ProblemHandler handler);

    ~Registry();

private:
    Registry();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
