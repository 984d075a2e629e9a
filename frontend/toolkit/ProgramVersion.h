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
