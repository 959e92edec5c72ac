#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct WizardAnswers;

// The channel wizard's output composed from the answers: the Netcaster page,
// the link lines of the Internet Explorer and PointCast channels, and the
// text of their two channel files. Nothing here touches a file or a document.

// "Update Channel Every:" of the Netcaster page, in the list's order.
enum class ChannelUpdate { HalfHour, Hour, Day, Week };

// Netcaster's timing of a channel: the minutes between two updates and the
// time of day of the update in minutes after midnight. No field asks for a
// time of day, so daily and weekly channels update at midnight.
struct ChannelTimes {
    int interval = 0;
    int absolute = 0;
};
ChannelTimes channelTimes(ChannelUpdate update);

// The address the page sends a browser without Netcaster to.
inline constexpr char NetcasterDownloadAddress[] = "http://home.netscape.com/comprod/products/communicator/netcaster.html";
// Where the Internet Explorer link expects the channel file on the site.
inline constexpr char ExplorerChannelLink[] = "../html files/iechannel.cdf";

// The Internet Explorer channel file (CDF, an XML file: the texts go in as
// XML character data).
QStringList explorerChannelFile(const WizardAnswers& answers);
// The two lines linking to it.
QStringList explorerChannelLinks(const WizardAnswers& answers);
// The PointCast channel file.
QStringList pointCastChannelFile(const WizardAnswers& answers);
// The two lines linking to it.
QStringList pointCastChannelLinks(const WizardAnswers& answers);
// The Netcaster page; its body holds the Internet Explorer links when
// IeCdfPath is not empty and the PointCast links when PointCastCdfPath is not.
QStringList netcasterPage(const WizardAnswers& answers);

// A channel file to be written: its location as the user gave it and its lines.
struct ChannelFile {
    QString location;
    QStringList lines;
};

// What Finish writes for the chosen receivers: the lines for the document
// and the channel files (each only when its location is not empty).
// With Netcaster the page holds whatever links have a location; without it,
// the links of each receiver chosen follow one another.
struct ChannelOutput {
    QStringList lines;
    QList<ChannelFile> files;
};
ChannelOutput channelOutput(const WizardAnswers& answers, bool netcaster, bool explorer, bool pointCast);

// A file's bytes: UTF-8, each line ended by a line feed.
QByteArray channelFileBytes(const QStringList& lines);

// The local file a channel file location names. The location is a
// "file://" URL (with an empty host or "localhost"; "%xx" stands for a byte,
// everything else is taken as typed, blanks and "#" included) or an absolute
// path. Empty, with `problem` set to the message for the user, when it names
// no local file.
QString channelFilePath(const QString& location, QString* problem);
// The location the save button gives for a chosen file: "file://" + path,
// with only "%" escaped, so that channelFilePath gives the path back.
QString channelLocationOfPath(const QString& path);
