/*
 * Checks that ReadInstallationKey makes a key file on first use, returns the same key afterwards,
 * keeps the file to its owner, and replaces a key that is incomplete.
 */
#include "platform/device/InstallationKey.h"

#include "base/files/Files.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using std::filesystem::perms;

TEST(InstallationKeyTest, TheKeyIsMadeOnceAndOnlyItsOwnerCanReadIt)
{
    const Testing::TemporaryFolder folder;
    const auto file = folder / "GameServices/installation";
    // Asks the disc anew at each call, so one lambda serves before and after the permissions are
    // changed.
    const auto permissionsOf = [&] { return std::filesystem::status(file).permissions() & perms::mask; };

    const std::string key = ReadInstallationKey(file);
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(permissionsOf(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(ReadInstallationKey(file), key);

    // An older installation's file, which every user could read, keeps its key.
    permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadInstallationKey(file), key);
    EXPECT_EQ(permissionsOf(), perms::owner_read | perms::owner_write);
}

TEST(InstallationKeyTest, AFileThatDidNotReachTheDiscWholeGetsANewKey)
{
    const Testing::TemporaryFolder folder;
    const auto file = folder / "Store/installation";
    const std::string whole = ReadInstallationKey(file);

    // An empty file and one with 13 of the 32 characters. Neither can be a key, so a new one must
    // be made.
    for (const std::string& left : {std::string(), whole.substr(0, 13)}) {
        Files::Write(file, left);
        const std::string key = ReadInstallationKey(file);
        EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}")) << "after '" << left << "'";
        // The new key must also be on the disc, or the next run would get a different one.
        EXPECT_EQ(Files::Read(file), key);
        EXPECT_EQ(ReadInstallationKey(file), key);
    }
}

} // namespace
} // namespace Engine
