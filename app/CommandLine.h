#pragma once

#include <QStringList>

// The program's command line: "/min" as the first argument (exact case) starts
// hidden; the automation switches start or register the automation server;
// every other argument names a file to open.

bool startsMinimised(const QStringList& arguments);
// "/automation", "-Embedding", ...: the four automation switches in any case after "/" or "-".
bool isAutomationSwitch(const QString& argument);
// The arguments that name files, in order, each as an absolute canonical path
// (or absolute and cleaned when the file does not exist, so it can be reported).
QStringList commandLineFiles(const QStringList& arguments);
// The full, canonical form of a path as the file system spells it.
QString longPathName(const QString& path);
