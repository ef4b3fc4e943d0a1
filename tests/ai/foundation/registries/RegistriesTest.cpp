/*
 * Checks the shared provider, which stores objects under text or number keys and announces them,
 * and the loading of text assets from resources or from disk. The second test covers loading
 * outside the editor first, then switches the editor flag, because the flag changes both where
 * text is found and how absence is reported.
 */
#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "base/files/Files.h"
#include "engine/logging/SharedSymbols.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Quillon {

namespace {

struct Prototype final : Object
{
    void Dispose() { ++disposals; }

    int disposals = 0;
};

using RegistriesTest = Testing::EngineTest;

TEST_F(RegistriesTest, AnnouncesStoredEntriesAndDisposesEachOnce)
{
    auto& provider = Provider<Prototype>::Instance();
    const auto prototype = New<Prototype>();
    int announced = 0;
    // The handler reads the entry back while it is being announced, so an entry must be stored
    // before its event is sent. NO_ID marks an entry registered by text key.
    provider.eltAdded.Bind({&provider, [&](const std::string& key, int id) {
                                announced +=
                                    (id == IProvider::NO_ID ? provider.Get(key) : provider.Get(id)) == prototype;
                            }});
    provider.Register("path", prototype);
    provider.Register("name", prototype);
    provider.Register(4, prototype);

    provider.Clear();
    // One object sits under three keys, yet clearing disposes it once. Clearing also drops the
    // listener, so the later registration leaves the count at 3.
    EXPECT_EQ(prototype->disposals, 1);
    EXPECT_FALSE(provider.Get("path"));
    provider.Register("later", prototype);
    EXPECT_EQ(announced, 3);
}

TEST_F(RegistriesTest, TextComesFromTheResourcesOrInTheEditorFromDisk)
{
    AddResources({{"AI/Tree.json", "resource"}});
    EXPECT_EQ(AssetsHelper::LoadTextAsset("AI/Tree", ".json"), "resource");
    EXPECT_THROW(AssetsHelper::LoadTextAsset("AI/Absent", ".json"), NullError);
    EXPECT_THROW(AssetsHelper::LoadFromLibrary("AI/Tree", "archetype"), NullError);

    const Testing::TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    // Declared after the folder, so it runs first on leaving the scope and the working directory
    // is moved out before the folder object is destroyed.
    const ScopeExit restore([&] { std::filesystem::current_path(previous); });
    std::filesystem::current_path(folder.Path());
    // A file holding only white space counts as having no text, so the load falls through to the
    // second location.
    Files::Write("Assets/Resources/AI/Tree.json", " \n");
    Files::Write("Assets/Res/AI/Tree.json", "disk");
    Global<SharedSymbols>().IS_IN_EDITOR = true;
    EXPECT_EQ(AssetsHelper::LoadFromLibrary("AI/Tree", "archetype"), "disk");
    // In the editor an absent asset yields no value, where outside it the same call throws.
    EXPECT_EQ(AssetsHelper::LoadTextAsset("AI/Absent", ".json"), std::nullopt);
}

} // namespace

} // namespace Quillon
