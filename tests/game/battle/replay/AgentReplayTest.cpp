#include "game/battle/replay/AgentReplay.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/replay/AgentReplayTracks.h"
#include "game/battle/replay/ReplayApplication.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

/// A battle whose blue soldiers the observers record into a replay loaded after they started, as a viewer would.
class AgentReplayTest : public BattleServicesTest
{
protected:
    AgentReplayTest()
    {
        Pick("Okoro");
        Pick("Haddad");
        EXPECT_TRUE(SpawnWave());
        console.Take("Game mode not handled in battle soldier service");
        ReplayApplication::instance().LoadReplayModel(replay);
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().BlueTeam()) {
            Get<ObserverService>().RecordAgent(*soldier->quilAgent);
        }
        replay->timeline()->isRunning(true);
    }

    ~AgentReplayTest() override { ReplayApplication::Dispose(); }

    /// Runs frames as a viewer does, updating the timeline after each.
    void Play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            replay->timeline()->Update();
        }
    }

    Quillon::Agent& Soldier(int index) const { return *Get<BattleSoldiersModel>().BlueTeam()[index]->quilAgent; }

    IReplayableEntity& Entity(const Quillon::Agent& agent) const
    {
        return *replay->EntityWithId(AgentReplayableEntity::GetAgentReplayId(agent.id));
    }

    template <class Track>
    Track& TrackOf(const Quillon::Agent& agent) const
    {
        return *Entity(agent).DataByType<Track>();
    }

    Ref<HB_Replay> replay = New<HB_Replay>();
};

TEST_F(AgentReplayTest, ARecordedBattlePlaysBackToThePositionsAndTagsOfAChosenFrame)
{
    Quillon::Agent& okoro = Soldier(0);
    ASSERT_EQ(replay->entities().size(), 2u);
    EXPECT_EQ(Entity(okoro).name(), okoro.actor->sceneObject->Name());
    EXPECT_EQ(Entity(okoro).dataCount(), static_cast<int>(EnumValues<StatType>().size()) + 1 + 1 + 5);

    struct Moment
    {
        Vector3 place;
        std::string_view tagDelta;
        int frame = 0;
        std::string position;
        std::string tags;
    };
    std::vector<Moment> moments{{{3, 0, 4}, "+AT_COVER"}, {{-5, 0, 2}, "+COVER"}, {{1, 0, -6}, "-COVER"}};
    for (Moment& moment : moments) {
        // A change is stamped with the frame that the tracks were last brought to: one past the moment before.
        Play(1);
        okoro.actor->sceneObject->transform.SetPosition(moment.place);
        auto& archetype = *okoro.GetModule<Quillon::ArchetypeModule>();
        const std::string tag(moment.tagDelta.substr(1));
        if (moment.tagDelta[0] == '+') {
            archetype.AddTag(tag);
        } else {
            archetype.RemoveTag(tag);
        }
        Play(60);
        moment.frame = replay->timeline()->ceilingFrame();
        moment.position = TrackOf<ReplayablePosition>(okoro).currentStringValue();
        moment.tags = TrackOf<ReplayableTag>(okoro).currentValue();
    }
    EXPECT_EQ(moments[0].position, "(3.0, 0.0, 4.0)");
    EXPECT_NE(moments[1].tags.find("AT_COVER;COVER;"), std::string::npos);
    // Taking COVER away leaves AT_COVER whole.
    EXPECT_NE(moments[2].tags.find("AT_COVER;"), std::string::npos);
    EXPECT_EQ(moments[2].tags.find(";COVER;"), std::string::npos);

    for (const Moment& moment : {moments[1], moments[0], moments[2], moments[1]}) {
        replay->timeline()->SetCurrentFrame(moment.frame);
        EXPECT_EQ(TrackOf<ReplayablePosition>(okoro).currentStringValue(), moment.position) << moment.frame;
        EXPECT_EQ(TrackOf<ReplayableTag>(okoro).currentValue(), moment.tags) << moment.frame;
    }

    // Before anything was recorded, the soldier was nowhere and had no tag.
    replay->timeline()->SetCurrentFrame(0);
    EXPECT_EQ(TrackOf<ReplayableTag>(okoro).currentValue(), "");
}

TEST_F(AgentReplayTest, ABuffIsRecordedAsTheAmountItAddsWhenItComesAndWhenItGoes)
{
    Quillon::Agent& okoro = Soldier(0);
    StatModule& stats = *okoro.GetModule<StatModule>();
    const int slot = static_cast<int>(StatType::BS_DMG);
    stats.Stat()[slot] = 100;
    stats.AddBuff(77, slot, 10, 0.2f, 10, true, true);
    const auto isDamage = [&](const Ref<IReplayableData>& data) {
        return data->id() == ReplayableStat::GetReplayableStatId(slot);
    };
    const auto& track = static_cast<const ReplayableStat&>(**std::ranges::find_if(Entity(okoro).data(), isDamage));
    EXPECT_EQ(track.name(), "BS_DMG");
    ASSERT_EQ(track.deltas().size(), 1u);
    // The module applies the buff before it tells, so the amount is read from the buffed stat.
    const float buffed = stats.Stat()[slot];
    EXPECT_GT(buffed, 110);
    EXPECT_FLOAT_EQ(track.deltas().back(), 10 + buffed * 0.2f);

    // The amount taken away is worked out again from the stat as it is then, so the two need not cancel out.
    stats.RemoveBuff(77, false);
    ASSERT_EQ(track.deltas().size(), 2u);
    EXPECT_FLOAT_EQ(track.deltas().back(), -(10 + stats.Stat()[slot] * 0.2f));
}

TEST_F(AgentReplayTest, TracksKeepWhatTheyRecordedAfterTheBattleHasGone)
{
    Quillon::Agent& okoro = Soldier(0);
    okoro.actor->sceneObject->transform.SetPosition({2, 0, 2});
    Play(30);
    const Ref<IReplayableEntity> entity = &Entity(okoro);
    const size_t recorded = TrackOf<ReplayablePosition>(okoro).frames().size();

    GameAccessor::Dispatch(DisposeBattleCommand());
    Play(30);
    EXPECT_EQ(TrackOf<ReplayablePosition>(okoro).frames().size(), recorded);

    // The modules are gone: a reset lets go of nothing twice.
    replay->Reset();
    EXPECT_TRUE(replay->entities().empty());
    EXPECT_EQ(entity->dataCount(), 0);
}

} // namespace
} // namespace Testing
