/*
 * Checks how the plugin keeps its tokens on disk and how it learns the country and the time. Each
 * test works in a temporary folder of its own, and the first one builds a second plugin on the
 * same folder, so that the tokens this one returns have come from the file.
 */
#include "platform/online/DesktopToolkitPlugin.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DesktopToolkitPlugin, KeepsATokenForEachEnvironmentWhereOnlyTheUserMayReadIt)
{
    const Testing::TemporaryFolder folder;
    {
        DesktopToolkitPlugin plugin(folder.Path(), "device-1", "FR", "Halberd (Linux; Generic)");
        EXPECT_TRUE(plugin.qorvmobileAccessToken_save(1, "uat-token"));
        EXPECT_TRUE(plugin.qorvmobileAccessToken_save("default-token"));
        // Nothing was saved under 0, and neither the token for 1 nor the one saved without a
        // number stands in for it.
        EXPECT_EQ(plugin.qorvmobileAccessToken_get(0), std::nullopt);
    }
    const auto perms = std::filesystem::status(folder / "tokens.json").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    DesktopToolkitPlugin plugin(folder.Path(), "device-1", "FR", "Halberd (Linux; Generic)");
    EXPECT_EQ(plugin.qorvmobileAccessToken_get(1), "uat-token");
    EXPECT_EQ(plugin.qorvmobileAccessToken_get(), "default-token");
    plugin.qorvmobileAccessToken_delete(1);
    EXPECT_EQ(plugin.qorvmobileAccessToken_get(1), std::nullopt);
    EXPECT_EQ(plugin.qorvmobileAccessToken_get(), "default-token");
}

TEST(DesktopToolkitPlugin, TheCountryAndTheTimeComeWithTheQuery)
{
    const Testing::TemporaryFolder folder;
    DesktopToolkitPlugin plugin(folder.Path(), "device-1", "FR", "Halberd (Linux; Generic)");
    EXPECT_EQ(plugin.network_country(), std::nullopt);
    // The caller owns the query's thread and has to join it: destroying a joinable std::thread
    // would end the program.
    std::optional<std::thread> query = plugin.network_countryAndTime_init();
    ASSERT_TRUE(query);
    query->join();
    EXPECT_EQ(plugin.network_country(), "FR");
    EXPECT_GT(plugin.network_time(), 1.7e9);
    EXPECT_EQ(plugin.qorvanaDeviceUniqueId(), "device-1");
}

} // namespace
} // namespace Engine
