#include "frontend/toolkit/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersion, CarriesTheProjectVersionAndTheTextsIntact)
{
    const VersionInfo version = ProgramVersion();
    // Joined as Major.Minor.Revision so all three parts are checked against the one version string
    // the build defines.
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision),
              QStringLiteral(QOR_TEST_PROJECT_VERSION));
    EXPECT_EQ(version.CompanyName, QStringLiteral("QOR Developers"));
    EXPECT_EQ(version.LegalCopyright, QString::fromUtf8("Copyright \u00a9 2026 QOR Developers"));
}

} // namespace
