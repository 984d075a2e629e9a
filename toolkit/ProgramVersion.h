#pragma once

#include <QString>

// The program's version information, shown by the splash and title screens.
// The numbers come from the CMake project version, the texts from the same
// place (the top-level CMakeLists.txt).
struct VersionInfo {
    int Major;
    int Minor;
    int Revision;
    QString CompanyName;
    QString LegalCopyright;
};

VersionInfo ProgramVersion();

// "Version 2.53" for major 2, minor 5, revision 3: the minor and the revision
// numbers run together, as the game has always shown them.
inline QString VersionLine(const VersionInfo& version)
{
    return QStringLiteral("Version %1.%2%3").arg(version.Major).arg(version.Minor).arg(version.Revision);
}
