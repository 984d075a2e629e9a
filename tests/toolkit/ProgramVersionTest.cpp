/*
 * Checks that the program's version record matches the project version the build supplies as
 * QOR_TEST_PROJECT_VERSION, and that VersionLine writes the minor and revision numbers side by
 * side.
 */
#include "toolkit/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersion, CarriesTheProjectVersionAndTheTextsIntact)
{
    const VersionInfo version = ProgramVersion();
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision),
              QStringLiteral(QOR_TEST_PROJECT_VERSION));
    EXPECT_EQ(version.CompanyName, QStringLiteral("QOR Developers"));
    EXPECT_EQ(version.LegalCopyright, QString::fromUtf8("Copyright \u00a9 2026 QOR Developers"));
}

TEST(ProgramVersion, ItsLineRunsTheMinorAndTheRevisionNumbersTogether)
{
    struct Case {
        VersionInfo Version;
        const char* Line;
    };
    const Case cases[] = {
        {{2, 5, 3, {}, {}}, "Version 2.53"},
        {{1, 0, 0, {}, {}}, "Version 1.00"},
        {{10, 12, 7, {}, {}}, "Version 10.127"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionLine(c.Version), QLatin1String(c.Line));
}

} // namespace
