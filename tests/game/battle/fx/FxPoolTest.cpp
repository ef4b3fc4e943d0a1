/*
 * Covers the pooling of effects on three levels: a bare FxPool, the service that keeps pools by
 * path and a table from type to path, and the collection that holds one owner's effects. An effect
 * travels from a pool through the service into a collection, and removal sends it back to be
 * reused. Destruction shows only after a frame has run, so the tests call RunFrames before they
 * look at handles. Expected log lines are taken from the console to prove which entries were
 * refused.
 */
#include "game/battle/fx/FxPool.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxLibrary.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "support/ai/WorldTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

using Effects = std::vector<Handle<AbstractInGameFxBehaviour>>;

/// "Fx/Aura" and "Fx/Spark" loop until they are stopped.
class FxPoolTest : public Quillon::WorldTest
{
protected:
    FxPoolTest()
    {
        RegisterFxTypes(Global<TypeRegistry>());
        content.seesEngineContent = false;
        content.Mount({
            {"Fx/Aura.template.yaml", R"(
AbstractInGameFxBehaviour:
ParticleSystem: {loop: true, startLifetime: 1, emission: {rateOverTime: 2}}
)"},
            {"Fx/Spark.template.yaml", "use: Fx/Aura"},
        });
    }

    // A pool apart from those of the service, so that its idle and created counts reflect the
    // test's own calls alone.
    Ref<FxPool> MakePool(int initialCapacity)
    {
        return New<FxPool>("Fx/Aura", Engine::Resources::Load<Engine::Template>("Fx/Aura"), initialCapacity);
    }

    // Adds an effect without a lifetime or a position. The result is null once the collection has
    // been disposed.
    AbstractInGameFxBehaviour* Add(InGameFxCollection& collection, const std::string& fxPath)
    {
        return collection.AddFxBehaviour(fxPath, nullptr, soldier.Get(), -1, std::nullopt, {});
    }

    /// The service's path of the type, or none.
    std::optional<std::string> PathOf(FxType type) const
    {
        // The service answers with a null pointer for a type that has no path; the optional lets
        // the tests compare both cases by value.
        const std::string* path = service->ConvertFxTypeToFxPath(type);
        return path ? std::optional(*path) : std::nullopt;
    }

    static bool IsPaused(const AbstractInGameFxBehaviour& effect)
    {
        return effect.Owner().RequireComponent<Engine::ParticleSystem>().IsPaused();
    }

    Testing::ScratchContent content;
    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier");
    const Ref<HB_FxService> service = New<HB_FxService>();
};

TEST_F(FxPoolTest, APoolMakesItsCapacityUpFrontAndGrowsWhenItRunsDry)
{
    const Ref<FxPool> pool = MakePool(3);
    EXPECT_EQ(pool->IdleCount(), 3);
    EXPECT_EQ(pool->CreatedCount(), 3);

    std::vector<AbstractFxBehaviour*> out;
    // Three fetches empty the idle queue and the fourth has to create an instance, which takes the
    // created count from 3 to 4.
    for (int i = 0; i < 4; ++i) {
        out.push_back(&pool->Fetch());
    }
    EXPECT_EQ(pool->CreatedCount(), 4);
    // Holds for the instance made inside Fetch as well as for those made up front.
    for (AbstractFxBehaviour* effect : out) {
        EXPECT_EQ(effect->uniqueId, effect->Owner().InstanceId());
    }
    // The up-front instances come back hidden; the caller shows them.
    EXPECT_FALSE(out[0]->Owner().IsActiveSelf());

    // A negative capacity counts as none and is no error.
    EXPECT_EQ(MakePool(-1)->CreatedCount(), 0);
}

TEST_F(FxPoolTest, FetchHandsOutTheOldestIdleInstanceAndStoringTwiceQueuesOnce)
{
    const Ref<FxPool> pool = MakePool(0);
    AbstractFxBehaviour& first = pool->Fetch();
    AbstractFxBehaviour& second = pool->Fetch();
    // Shown first, so that the check after storing proves that Store hides the instance. A pool's
    // instances may be hidden to begin with.
    first.Owner().SetActive(true);
    pool->Store(first);
    pool->Store(second);
    // The queue is first, second at this point. The repeated store must neither add an entry nor
    // move the first one to the back.
    pool->Store(first);
    EXPECT_FALSE(first.Owner().IsActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 2);

    EXPECT_EQ(&pool->Fetch(), &first);
    EXPECT_EQ(&pool->Fetch(), &second);
    // Had `first` been queued twice, a second owner would get it here.
    EXPECT_NE(&pool->Fetch(), &first);
    // Two instances were made by the opening fetches, two fetches reused them, and the last one
    // found the queue empty and made the third.
    EXPECT_EQ(pool->CreatedCount(), 3);
}

TEST_F(FxPoolTest, ClearDestroysTheIdleInstancesOnly)
{
    const Ref<FxPool> pool = MakePool(2);
    const Handle<AbstractFxBehaviour> out = &pool->Fetch();
    const Handle<AbstractFxBehaviour> idle = &pool->Fetch();
    // One instance is idle and one still out when the pool is cleared, so a single call shows both
    // outcomes.
    pool->Store(*idle);
    pool->Clear();
    RunFrames();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(out);
    EXPECT_EQ(pool->IdleCount(), 0);
}

TEST_F(FxPoolTest, InTheEditorInstancesAreGroupedUnderARootNamedAfterTheTemplate)
{
    // The flag has to be set before the pool exists, because the up-front instance is created
    // together with it.
    Global<SharedSymbols>().IS_IN_EDITOR = true;
    const Ref<FxPool> pool = MakePool(1);
    AbstractFxBehaviour& effect = pool->Fetch();
    const Handle<Engine::SceneObject> root = effect.Owner().Parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Aura_FXROOT");
    // This second fetch finds the pool dry, so it shows that a grown instance goes under the same
    // root as the up-front one.
    EXPECT_EQ(pool->Fetch().Owner().Parent(), root.Get());

    pool->Clear();
    RunFrames();
    EXPECT_FALSE(root);
}

TEST_F(FxPoolTest, RemovingByPathTakesExactlyTheMatchingEffectsInTheirOrder)
{
    InGameFxCollection collection(service, world);
    const std::vector<std::string> paths = {"Fx/Aura", "Fx/Spark", "Fx/Aura", "Fx/Spark", "Fx/Spark"};
    std::vector<AbstractInGameFxBehaviour*> added;
    for (const std::string& path : paths) {
        added.push_back(Add(collection, path));
    }

    // The Aura effects stand at 0 and 2 and come back in the order they were added. The three
    // Spark effects at 1, 3 and 4 stay.
    EXPECT_THAT(collection.RemoveFxBehaviourByType("Fx/Aura"), ElementsAre(added[0], added[2]));
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_FALSE(added[0]->Owner().IsActiveSelf());
    EXPECT_EQ(collection.GetFxBehaviourByPath("Fx/Aura"), nullptr);
    EXPECT_EQ(collection.GetFxBehaviourByPath("Fx/Spark"), added[1]);

    EXPECT_EQ(collection.RemoveFxBehaviourById(added[3]->uniqueId), added[3]);
    // Removing the same id again, or a null effect, is answered with null, so owners need not
    // check first whether an effect is still held.
    EXPECT_EQ(collection.RemoveFxBehaviourById(added[3]->uniqueId), nullptr);
    EXPECT_EQ(collection.RemoveFxBehaviour(nullptr), nullptr);
    EXPECT_TRUE(collection.RemoveFxBehaviourByType(FxType::DEATH_01).empty());

    // Removed effects are reused by the next ones of their path.
    EXPECT_EQ(Add(collection, "Fx/Aura"), added[0]);
    EXPECT_EQ(service->PoolSize("Fx/Aura"), 2);
}

TEST_F(FxPoolTest, EffectsFollowTheWorldsPauseAfterAClearButNotAfterADispose)
{
    InGameFxCollection collection(service, world);
    AbstractInGameFxBehaviour* kept = Add(collection, "Fx/Aura");
    AbstractInGameFxBehaviour* removed = Add(collection, "Fx/Spark");
    // The removed effect is back in its pool and out of the collection's reach, so the pause below
    // must pass it by.
    collection.RemoveFxBehaviour(removed);
    world->Pause(0);
    EXPECT_TRUE(IsPaused(*kept));
    EXPECT_FALSE(IsPaused(*removed));
    world->Resume(0);
    EXPECT_FALSE(IsPaused(*kept));

    // A cleared collection is reused: its next effects still pause.
    collection.Clear();
    EXPECT_EQ(collection.Count(), 0);
    AbstractInGameFxBehaviour* again = Add(collection, "Fx/Aura");
    world->Pause(0);
    EXPECT_TRUE(IsPaused(*again));
    world->Resume(0);

    collection.Dispose();
    // Fetched straight from the service, this effect belongs to no collection. That it keeps
    // running shows that the pause reaches effects through a collection.
    AbstractInGameFxBehaviour* stray = service->GetInGameFxBehaviour("Fx/Aura", nullptr, nullptr, -1, {}, {});
    world->Pause(0);
    EXPECT_FALSE(IsPaused(*stray));
    EXPECT_EQ(Add(collection, "Fx/Aura"), nullptr);
}

TEST_F(FxPoolTest, ALibraryFillsTheTypeTableAndSkipsUnusableEntries)
{
    FxLibrary library;
    library.path = "Fx/Library";
    library.name = "Library";
    // Paths and types pair up by index. The first pair is loaded; the second has the invalid type
    // -1; the third names FLASH again, where the first path wins; the fourth has no path and
    // leaves DEATH_01 unset.
    library.templatePaths = {"Fx/Aura", "Fx/Spark", "Fx/Spark", ""};
    library.fxTypes = {static_cast<int>(FxType::FLASH), FxLibrary::INVALID_TYPE, static_cast<int>(FxType::FLASH),
                       static_cast<int>(FxType::DEATH_01)};
    // Set before the library is loaded, to show that loading adds to the table and does not start
    // it afresh.
    service->SetFxPath(FxType::ABILITY_READY, "Fx/Spark");
    service->LoadFxLibrary(library);

    EXPECT_EQ(PathOf(FxType::FLASH), "Fx/Aura");
    EXPECT_EQ(PathOf(FxType::ABILITY_READY), "Fx/Spark");
    EXPECT_EQ(PathOf(FxType::DEATH_01), std::nullopt);
    EXPECT_EQ(console.Take("Invalid entry (-1;Fx/Spark)"), 1);
    EXPECT_EQ(console.Take("FxType already loaded (FLASH)"), 1);
    EXPECT_EQ(console.Take("FX Type DEATH_01 cannot be load, path is missing in the library Library"), 1);

    // With one type fewer the two lists no longer match, which is reported with both lengths.
    library.fxTypes.pop_back();
    service->LoadFxLibrary(library);
    EXPECT_EQ(console.Take("FX library Fx/Library has 3 types for 4 templates"), 1);
    // Taken without a count, since this half is about the mismatch alone.
    console.Take("Invalid entry");
    console.Take("FxType already loaded");
}

TEST_F(FxPoolTest, TheConfiguredLibrariesAreLoadedOnceAndTheirProjectPathsReachTheResources)
{
    content.Mount({
        {"JSON/Config/FxLibraryConfig.json",
         R"({"FxLibraries": [{"path": "Fx/Missing"}, {"path": "Fx/Library"}], "FxLibraries_Low": [{"path": "Fx/Low"}]})"},
        {"Fx/Library.asset.yaml", R"(
FxLibrary:
  templateKeys: [Aura, Flash]
  templatePaths: [Assets/Resources/Fx/Aura.template.yaml, Fx/Spark]
  fxTypes: [11, 2027]
)"},
    });
    service->InitLibraries();
    // The second call must do nothing. Were the list read again, the missing library would be
    // reported twice.
    service->InitLibraries();
    EXPECT_EQ(console.Take("Cannot load this FxLibrary (Fx/Missing)"), 1) << "once";
    const std::optional<std::string> flash = PathOf(FxType::FLASH);
    // The table keeps the project path as the library spells it. The fetch below still finds the
    // template mounted as Fx/Aura, so the service shortens the path when it loads, while the pool
    // stays filed under the long one.
    ASSERT_EQ(flash, "Assets/Resources/Fx/Aura.template.yaml");
    EXPECT_TRUE(service->GetInGameFxBehaviour(*flash, nullptr, soldier.Get(), -1, {}, {}));
    EXPECT_EQ(service->PoolSize(*flash), 1) << "the pool goes by the library's path";
    EXPECT_EQ(PathOf(FxType::DEATH_01), "Fx/Spark");

    // A path without a template gives null and a log line, so callers have to check the result.
    EXPECT_FALSE(service->GetInGameFxBehaviour("Assets/Resources/Fx/Nothing.prefab", nullptr, nullptr, -1, {}, {}));
    EXPECT_EQ(console.Take("FX Assets/Resources/Fx/Nothing.prefab cannot be load, name is incorrect or is missing in "
                           "bundles"),
              1);
}

TEST_F(FxPoolTest, ClearingThePoolsDestroysFreeEffectsAndLeavesThoseInUse)
{
    InGameFxCollection collection(service, world);
    const Handle<AbstractInGameFxBehaviour> inUse = Add(collection, "Fx/Aura");
    const Handle<AbstractInGameFxBehaviour> free = Add(collection, "Fx/Aura");
    collection.RemoveFxBehaviour(free.Get());
    service->ClearFxPools();
    RunFrames();
    EXPECT_FALSE(free);
    EXPECT_TRUE(inUse);
    // The service drops its count along with the pool, although one effect of that path is still
    // out.
    EXPECT_EQ(service->PoolSize("Fx/Aura"), 0);
}

} // namespace
} // namespace Halberd
