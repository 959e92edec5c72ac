// Times the settings store on a fresh registry: 10,000 reads, then 60
// consecutive writes (each one rewrites the hive file).
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // A fresh registry in the temporary folder means only the 48 values written below exist.
    platform::Registry::instance().setDirectory(dir.path());

    // A registry of realistic size: a few sections of the configuration.
    const QStringList sections = {"Editor", "Appearance", "Saving", "Directories", "Startup", "Print"};
    // Six sections with eight names each gives 48 string values, Name0 to Name7.
    for (const QString& section : sections)
        for (int i = 0; i < 8; ++i)
            WriteSetting(ConfigurationKey, section, SettingKind::String, QStringLiteral("value %1").arg(i),
                         QStringLiteral("Name%1").arg(i));

    QElapsedTimer timer;
    timer.start();
    qsizetype total = 0;
    for (int i = 0; i < 10000; ++i) {
        // The section cycles with i % 6 and the name with i % 10. Name8 and Name9 were never
        // written, so two reads in ten miss and return the empty default.
        const QString& section = sections[i % sections.size()];
        total += ReadSetting(ConfigurationKey, section, SettingKind::String, QString(),
                             QStringLiteral("Name%1").arg(i % 10))
                     .size();
    }
    const qint64 readNs = timer.nsecsElapsed();

    timer.restart();
    // Every write uses a new name, Counter0 to Counter59, so each one adds a value instead of
    // overwriting one.
    for (int i = 0; i < 60; ++i)
        WriteSetting(ConfigurationKey, sections[i % sections.size()], SettingKind::Integer, QString::number(i),
                     QStringLiteral("Counter%1").arg(i));
    const qint64 writeNs = timer.nsecsElapsed();

    // readNs / 1e4 is nanoseconds per call, and the further / 1e3 makes it microseconds.
    std::printf("10000 ReadSetting calls: %.2f ms (%.2f us each)\n", readNs / 1e6, readNs / 1e4 / 1e3);
    std::printf("60 WriteSetting calls:   %.2f ms (%.2f ms each)\n", writeNs / 1e6, writeNs / 60.0 / 1e6);
    // `total` adds up only the characters of the hits, since the misses return empty strings.
    std::printf("(read %lld characters)\n", static_cast<long long>(total));
    return 0;
}
