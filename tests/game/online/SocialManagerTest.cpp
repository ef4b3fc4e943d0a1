/*
 * Walks the Play Games provider through registration, initialisation, sign-in and disposal on one
 * social manager, and records what its two callbacks relay. A provider type has to be registered
 * exactly once before use: until then the lookup gives null and a login throws.
 */
#include "game/online/social/SocialManager.h"

#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using SocialManagerTest = Testing::EngineTest;

TEST_F(SocialManagerTest, RelaysEachProvidersNewsUnderItsClass)
{
    const auto manager = New<SocialManager>();
    EXPECT_EQ(manager->GetProvider<PlayGamesSocialProvider>(), nullptr);
    EXPECT_THROW(manager->LogIn<PlayGamesSocialProvider>(), KeyNotFoundError);

    manager->RegisterProvider<PlayGamesSocialProvider>();
    EXPECT_THROW(manager->RegisterProvider<PlayGamesSocialProvider>(), InvalidOperationError);

    std::vector<std::string> heard;
    manager->onInitialized.Bind({manager.Get(), [&](const TypeInfo& type, bool success, const std::string& error) {
                                     heard.push_back(type.Name() + (success ? " ready" : " not ready: " + error));
                                 }});
    manager->onLoggedIn.Bind(
        {manager.Get(), [&](const TypeInfo& type, bool success, const PlayerData&, const std::string&) {
             heard.push_back(type.Name() + (success ? " signed in" : " not signed in"));
         }});
    manager->Initialize<PlayGamesSocialProvider>(LogInScope::AuthToken);
    manager->LogIn<PlayGamesSocialProvider>();
    // Neither call throws on failure: each reports through its callback with success false. Both
    // entries are there without a frame being run, so the list can be compared at once.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "PlayGamesSocialProvider not ready: Play Games is not available on this platform",
                         "PlayGamesSocialProvider not signed in"}));
    EXPECT_FALSE(manager->GetProvider<PlayGamesSocialProvider>()->IsAuthenticated());
    EXPECT_THROW(manager->ShowAchievements<PlayGamesSocialProvider>(), InvalidOperationError);

    // Disposed, it relays nothing more.
    manager->Dispose();
    // The login after disposal neither throws nor reaches the lambdas, so the count stays at the
    // two entries from before.
    manager->LogIn<PlayGamesSocialProvider>();
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace Halberd
