#pragma once

#include <QString>
#include <QStringList>

class TMainForm;

// The ICQ communication panels: blocks of image buttons through which a
// visitor of a page pages its owner with ICQ's web pager, sends an e-mail
// express message, joins chat rooms or downloads ICQ.

// The kinds, in the order the wizard lists them.
QStringList icqPanelKinds();
// What the wizard says of a kind; empty for the link pack and unknown kinds.
QString icqPanelDescription(const QString& kind);
// Whether the kind comes in a vertical form (the full panel has one form only).
bool icqPanelHasVerticalForm(const QString& kind);

// What the wizard's later pages add to the five answers of the panel.
struct IcqPanelExtras {
    // The greeting and, in the vertical forms, the explanation beside the buttons.
    bool additionalText = true;
    // The "View List" button's target; empty (or a bare "http://") keeps the
    // placeholder the panel is written with.
    QString listPage;
};

// The folder holding the panel's pictures shipped with the program, with a
// trailing "/".
QString icqPictureFolder();
// Where the written panel looks its pictures up: the location given, else
// the shipped pictures' folder (an empty or bare "http://" location). A
// location gets a "/" before the file names when it has none at its end.
QString icqImageBase(const QString& imageLocation);
// The picture files a panel refers to.
QStringList icqPanelPictures(const QString& kind, const QString& orientation);

// The panel's lines. kind is one of icqPanelKinds(), orientation "Vertical" or
// "Horizontal" (the full panel ignores it); nothing for an unknown kind.
// imageBase is put before every picture's file name as it stands.
QStringList icqPanelLines(const QString& kind, const QString& orientation, const QString& uin,
                          const QString& ownerName, const QString& imageBase, const IcqPanelExtras& extras = {});

// Writes the panel into the generator's target document (see
// PrepareTargetDocument) after its last line; an unknown kind writes nothing
// and opens no document.
void GenerateIcqPanel(TMainForm& form, const QString& kind, const QString& orientation, const QString& uin,
                      const QString& ownerName, const QString& imageLocation, const IcqPanelExtras& extras = {});
