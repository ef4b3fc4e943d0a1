/*
 * Follows pheromones from their drop in the world to an agent's antenna and to the set that
 * filters what was found. Ageing happens in the world's ticks, and the antenna's lists of ids and
 * distances come from the sensors once things have settled. The set turns such lists back into
 * marks that can be stepped through.
 */
#include "ai/runtime/perception/PheromoneModule.h"
#include "ai/runtime/perception/PheromoneSet.h"
#include "support/ai/SensorTest.h"

namespace Quillon {
namespace {

class PheromoneTest : public SensorTest
{
protected:
    Ref<Pheromone> Drop(int type, Vector3 position, float lifeTime = 100)
    {
        const auto pheromone = New<Pheromone>(type, position, 2.0f, 1.0f, 0.0f, lifeTime, 0.0f);
        world->AddPheromone(pheromone, 1);
        return pheromone;
    }
};

TEST_F(PheromoneTest, GrowsHoldsShrinksAndDies)
{
    Pheromone mark(0, {}, 2, 1, 2, 10, 4);
    // The steps bring the age to 1, 2, 6, 8 and 10. At exactly 10, its lifetime, the mark still
    // lives; the next 0.1 ends it. Restoring brings it back at full size, without a new growth.
    for (const auto& [step, size] : {std::pair(1.0f, 1.0f), {1.0f, 2.0f}, {4.0f, 2.0f}, {2.0f, 1.5f}, {2.0f, 1.2f}}) {
        EXPECT_FALSE(mark.Update(step));
        EXPECT_FLOAT_EQ(mark.CurrentSize(), size);
    }
    EXPECT_TRUE(mark.Update(0.1f));
    mark.Restore();
    EXPECT_FALSE(mark.Update(0.1f));
    EXPECT_EQ(mark.CurrentSize(), 2);
}

TEST_F(PheromoneTest, RestoresANearMarkOfTheSameTypeInsteadOfAddingOne)
{
    const Ref<Pheromone> old = Drop(1, {}, 4.5f * TICK);
    Tick(3);
    // At tick 3 the old mark has 1.5 ticks left. Being restored gives it 4.5 more, so it is still
    // there at tick 6 and gone at tick 8, as 3 + 4.5 = 7.5.
    Drop(1, {1, 0, 0});
    const Ref<Pheromone> other = Drop(2, {1, 0, 0});
    Tick(3);
    EXPECT_EQ(world->Pheromones(), (std::vector{old, other}));
    Tick(2);
    EXPECT_EQ(world->Pheromones(), std::vector{other});
}

TEST_F(PheromoneTest, IsTouchedWhenNearAndNotBehindAWall)
{
    const auto nose = New<PheromoneModule>(PheromoneAntenna{UpdateMethod::ON_UPDATE});
    SpawnBody({0, 0, 2}, 2)->AddModule(nose);
    world->SetOccluder(MakeWall());
    const Ref<Pheromone> far = Drop(1, {3, 0, 2});
    const Ref<Pheromone> near = Drop(2, {0, 0, 1});
    Drop(3, {-4, 0, 2});
    Drop(4, {0, 0, 5.5f});
    Settle();
    EXPECT_EQ(nose->nearPheromoneId, (Ids{near->id, far->id}));
    // The distances are squared, 1 and 3 × 3 = 9, and sorted with the nearest first, although the
    // far mark was dropped first.
    EXPECT_EQ(nose->nearPheromoneDistance, (std::vector<float>{1, 9}));

    world->ClearPheromone({}, 2);
    Settle();
    EXPECT_EQ(nose->nearPheromoneId, Ids{far->id});
}

TEST_F(PheromoneTest, AsksOnActivationOnlyWhenResumed)
{
    const auto nose = New<PheromoneModule>(PheromoneAntenna{UpdateMethod::ON_ACTIVATE});
    SpawnBody({})->AddModule(nose);
    nose->DropPheromone(New<Pheromone>(0, Vector3(), 1.0f, 1.0f, 0.0f, 9.0f, 0.0f), 0);
    Settle();
    // The mark lies right at the agent, yet nothing is found, because in this mode joining the
    // world sends no request; resuming does.
    EXPECT_TRUE(nose->nearPheromoneId.empty());
    nose->Resume();
    Settle();
    EXPECT_EQ(nose->nearPheromoneId.size(), 1u);
}

TEST_F(PheromoneTest, SetFiltersStopsAndStartsOver)
{
    const Ids ids = {Drop(1, {})->id, Drop(2, {})->id, 999, Drop(3, {})->id, Drop(4, {})->id, Drop(5, {})->id};
    PheromoneSet set;
    set.SetNearPheromone(*world, ids, std::vector<float>{10, 20, 0, 30, 40, 50});
    set.Where([](const Pheromone& mark) { return mark.type != 2; });
    set.TakeWhile([](const Pheromone& mark) { return mark.type != 4; });
    // The unknown id 999 is dropped and the filter removes type 2, which leaves types 1, 3, 4 and
    // 5. The count ignores the stop condition, and index 4 is one past the end.
    EXPECT_EQ(set.Count(), 4);
    EXPECT_FALSE(set.Item(4));

    for (int round = 0; round < 2; ++round) {
        std::vector<float> distances;
        // Stepping ends at type 4, so 40 and 50 are not reached. The call that returns false also
        // rewinds the set, and the second round gives the same distances.
        while (set.Advance()) {
            distances.push_back(set.GetCurrentDistance());
        }
        EXPECT_EQ(distances, (std::vector<float>{10, 30}));
    }
}

} // namespace
} // namespace Quillon
