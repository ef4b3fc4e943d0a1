/*
 * Registers three small resources and checks how they are found by path and class, freed when
 * unused and reported when damaged.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class ResourcesTest : public Testing::EngineTest
{
protected:
    ResourcesTest()
    {
        AddResources({
            {"JSON/Data/Items.json", "\xEF\xBB\xBF[]"},
            {"JSON/Data/Master Bank.strings.bytes", "names"},
            {"Broken.template", "{"},
        });
    }
};

TEST_F(ResourcesTest, FindsByLoosePathAndByClass)
{
    // The path differs from the file's in case, slashes and extension, and the text comes without
    // the byte order mark.
    EXPECT_EQ(Resources::Require<TextAsset>("json\\data\\Items")->Text(), "[]");
    EXPECT_EQ(Resources::Require<TextAsset>("JSON/Data/Master Bank.strings")->name, "Master Bank.strings");
    EXPECT_EQ(Resources::LoadAll<TextAsset>("JSON/Data").size(), 2u);
    // Load answers a class that does not fit with an empty result, while Require throws, here for
    // the path of a folder.
    EXPECT_FALSE(Resources::Load<Template>("JSON/Data/Items"));
    EXPECT_THROW(Resources::Require<TextAsset>("JSON/Data"), FileError);
}

TEST_F(ResourcesTest, UnloadingFreesOnlyWhatNobodyHolds)
{
    const Ref<TextAsset> held = Resources::Require<TextAsset>("JSON/Data/Items");
    // A Handle does not keep its asset alive as the Ref above does, so unloading empties it. A
    // later Load brings the asset back.
    const Handle<TextAsset> unused = Resources::Require<TextAsset>("JSON/Data/Master Bank.strings");
    EXPECT_TRUE(unused);
    Global<AssetLibrary>().UnloadUnused();
    EXPECT_FALSE(unused);
    EXPECT_EQ(Resources::Load<TextAsset>("JSON/Data/Items"), held);
    EXPECT_TRUE(Resources::Load<TextAsset>("JSON/Data/Master Bank.strings"));
}

TEST_F(ResourcesTest, ADamagedFileIsReportedOnce)
{
    EXPECT_FALSE(Resources::Load<Template>("Broken"));
    // Fails again, but without a second line in the console.
    EXPECT_FALSE(Resources::Load<Template>("Broken"));
    EXPECT_EQ(console.Take("'Broken.template'"), 1);
}

} // namespace
} // namespace Engine
