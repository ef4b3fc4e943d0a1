/*
 * Checks the pool that keeps freed objects by the hash of their name and reuses them, last freed
 * first. InstanceOf returns either a freed piece, shown again, or a new one that has no scene
 * object until it is instantiated. Freeing a piece hides its scene object but does not destroy it.
 */
#include "game/data/pools/GenericPool.h"
#include "engine/scene/SceneObject.h"
#include "game/data/pools/BattlePoolObjects.h"
#include "support/ai/WorldTest.h"
#include "support/game/BuiltInAssets.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

/// Interface pieces of two templates, "Bar" and "Icon", of the battle's interface folder.
class GenericPoolTest : public Quillon::WorldTest
{
protected:
    GenericPoolTest()
    {
        BuiltInAssets::Install();
        AddResources({{"Templates/UI/Battle/Bar.template", R"({"components": []})"},
                      {"Templates/UI/Battle/Icon.template", R"({"components": []})"}});
    }

    Ref<BattleUIPoolObject> Instance(const std::string& name, bool forceCreate = false)
    {
        const Ref<BattleUIPoolObject> piece = pool.InstanceOf(AbstractPoolObject::HashName(name), forceCreate);
        // Only a new piece lacks a scene object. The name must be set first, since Instantiate
        // gets no argument that tells it which template to load.
        if (!piece->Instance()) {
            piece->name = name;
            piece->Instantiate();
        }
        return piece;
    }

    GenericPool<BattleUIPoolObject> pool;
};

TEST_F(GenericPoolTest, TheLastFreedObjectOfAKeyIsHandedOutFirst)
{
    const Ref<BattleUIPoolObject> a = Instance("Bar");
    const Ref<BattleUIPoolObject> b = Instance("Bar");
    const Ref<BattleUIPoolObject> icon = Instance("Icon");
    a->Free();
    b->Free();
    // The second Free of the same piece must not enter it twice, or two callers would share it.
    b->Free();
    const int bar = AbstractPoolObject::HashName("Bar");
    EXPECT_EQ(pool.GetTypeFreeObjectsCount(bar), 2);
    EXPECT_EQ(pool.GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Icon")), 0);

    EXPECT_EQ(Instance("Bar"), b);
    EXPECT_FALSE(b->IsFree());
    EXPECT_TRUE(b->Instance()->IsActiveSelf());
    EXPECT_EQ(Instance("Bar"), a);
    const Ref<BattleUIPoolObject> fresh = Instance("Bar");
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // Ids rise across all keys: the new bar comes after the icon, the last piece created before
    // it.
    EXPECT_GT(fresh->id, icon->id);
}

TEST_F(GenericPoolTest, ForcingCreatesAndFreeingAllHidesEveryObject)
{
    const Ref<BattleUIPoolObject> a = Instance("Bar");
    a->Free();
    const Ref<BattleUIPoolObject> forced = Instance("Bar", true);
    EXPECT_NE(forced, a);
    EXPECT_EQ(pool.GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Bar")), 1);

    const Ref<BattleUIPoolObject> icon = Instance("Icon");
    // One bar was free already, so FreeAll adds only the forced one and the icon.
    pool.FreeAll();
    EXPECT_EQ(pool.GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Bar")), 2);
    EXPECT_EQ(pool.GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Icon")), 1);
    EXPECT_FALSE(forced->Instance()->IsActiveSelf());
    EXPECT_FALSE(icon->Instance()->IsActiveSelf());
}

} // namespace
} // namespace Halberd
