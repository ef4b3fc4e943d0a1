/*
 * Tests the replay classes without a battle: tracks of frame-stamped deltas, entities that group
 * tracks, and the timeline that moves them. The first tests drive a track by hand, with
 * UpdateFrame() setting the stamp and AddDelta() recording at it. The later ones load a
 * ProbeReplay into the shared ReplayApplication, then run engine frames and call the timeline's
 * Update() to bring the entities along.
 */
#include "base/types/Type.h"
#include "game/battle/replay/AgentReplayTracks.h"
#include "game/battle/replay/Replay.h"
#include "game/battle/replay/ReplayApplication.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

/// An integer track that records +5 at frame 10, +3 at frame 20 and -2 at frame 30: the values 5, 8 and 6.
Ref<ReplayableInteger> SampleTrack()
{
    const Ref<ReplayableInteger> track = New<ReplayableInteger>("count");
    for (const auto [frame, delta] : {std::pair{10, 5}, {20, 3}, {30, -2}}) {
        // Has to come before AddDelta(), which stamps its entry with the frame set last.
        track->UpdateFrame(frame);
        track->AddDelta(delta);
    }
    return track;
}

TEST(ReplayableDataTest, MovesForwardAndBackOverItsEntries)
{
    const Ref<ReplayableInteger> track = SampleTrack();
    struct Move
    {
        int frame;
        int value;
    };
    // The value at a frame is the sum of the deltas stamped at or before it: frame 25 gives 5 + 3
    // = 8, frame 10 counts its own entry, and -1 comes before them all. The order jumps both ways
    // so that deltas are taken back as well as applied.
    for (const Move move : {Move{25, 8}, {5, 0}, {10, 5}, {30, 6}, {15, 5}, {-1, 0}, {1000, 6}}) {
        track->ReplayTo(move.frame);
        EXPECT_EQ(track->currentValue(), move.value) << "at frame " << move.frame;
    }

    // A look ahead leaves the track where it is.
    track->ReplayTo(10);
    EXPECT_EQ(track->ValueAt(30), 6);
    EXPECT_EQ(track->currentValue(), 5);
    EXPECT_EQ(track->ToStringAt(20), "8");
}

TEST(ReplayableDataTest, ARecordWhileScrubbedGoesAfterTheLastEntry)
{
    const Ref<ReplayableInteger> track = SampleTrack();
    track->ReplayTo(15);
    // Scrubbing to 15 does not move the recording frame, which is still 30, so the stamps stay
    // sorted. Recording also brings the value to the end: 5 + 3 - 2 + 4 = 10.
    track->AddDelta(4);
    EXPECT_EQ(track->frames(), (std::vector<int>{10, 20, 30, 30}));
    EXPECT_EQ(track->currentValue(), 10);

    // Two entries of one frame come and go together.
    track->ReplayTo(29);
    EXPECT_EQ(track->currentValue(), 8);
    track->ReplayTo(30);
    EXPECT_EQ(track->currentValue(), 10);
}

TEST(ReplayableDataTest, TheTagTrackRemovesOnlyWholeTags)
{
    struct Case
    {
        std::string value;
        std::string removed;
        std::string left;
    };
    // Tags are kept as one text with a semicolon after each, so a plain search for "COVER;" would
    // also hit the end of "AT_COVER;". An unknown tag or an empty text leaves the value as it was.
    for (const Case& tags : {Case{"AT_COVER;COVER;", "COVER", "AT_COVER;"},
                             {"ALLY_KILLED;KILLED;", "KILLED", "ALLY_KILLED;"},
                             {"FORCED_MOVE;MOVE;", "FORCED_MOVE", "MOVE;"},
                             {"A;B;", "C", "A;B;"},
                             {"", "A", ""}}) {
        EXPECT_EQ(ReplayableTag::WithoutTag(tags.value, tags.removed), tags.left) << tags.value;
    }
}

TEST(ReplayableDataTest, PrintsEachKindOfValue)
{
    EXPECT_EQ(ReplayValueText(1.5f), "1.5");
    EXPECT_EQ(ReplayValueText(1.0f / 3), "0.3333333");
    // Vector parts get one decimal: -2.25 lies halfway and goes to the even digit, -2.2.
    EXPECT_EQ(ReplayValueText(Vector3{1, -2.25f, 3.04f}), "(1.0, -2.2, 3.0)");
    EXPECT_EQ(ReplayValueText(-7), "-7");
}

/// An entity of one integer track, and a replay of such entities made from any `Probe` object.
class ProbeEntity final : public AbstractReplayableEntity
{
public:
    explicit ProbeEntity(Object& source, int entityId)
    {
        _source = &source;
        _id = entityId;
        AddData(New<ReplayableInteger>("value"));
    }

    ReplayableInteger& Value() const { return *DataByType<ReplayableInteger>(); }
};

class Probe final : public Object
{
    DECLARE_TYPE(Probe, Object);

public:
    explicit Probe(int probeId) : id(probeId) {}

    const int id;
};

class ProbeFactory final : public IReplayableEntityFactory
{
public:
    Ref<IReplayableEntity> Mount(Object& source) override
    {
        // The cast is unchecked and holds because ProbeReplay registers this factory for Probe
        // alone.
        return New<ProbeEntity>(source, static_cast<Probe&>(source).id);
    }
    void Dispose() override {}
};

class ProbeReplay final : public AbstractReplay
{
protected:
    Ref<IReplayTimeline> NewTimeline() const override { return New<ProbeTimeline>(); }
    // Factories are keyed by type, so an object of a type without an entry gets no entity.
    void InitialiseFactoryCollection() override { _entityFactories.Add(&TypeOf<Probe>(), New<ProbeFactory>()); }

private:
    class ProbeTimeline final : public AbstractReplayTimeline
    {
    public:
        void Initialize() override { Reset(); }
    };
};

class ReplayTest : public EngineTest
{
protected:
    // The application is shared between tests; a model left in it would make the next load an
    // overwrite, with its warning.
    ~ReplayTest() override { ReplayApplication::Dispose(); }

    Ref<ProbeReplay> replay = New<ProbeReplay>();
};

TEST_F(ReplayTest, AnEntityTakesEachTrackIdOnceAndIgnoresMovesToNowhere)
{
    Probe source(1);
    ProbeEntity entity(source, 1);
    int added = 0;
    entity.dataAdded.Bind({&entity, [&](IReplayableEntity&, IReplayableData&) { ++added; }});
    // The constructor already added a track named "value", so this one is neither kept nor
    // announced.
    entity.AddData(New<ReplayableInteger>("value"));
    EXPECT_EQ(entity.dataCount(), 1);
    EXPECT_EQ(added, 0);

    entity.Value().UpdateFrame(4);
    entity.Value().AddDelta(2);
    // A track alone would go to 0 at frame -1, but the entity does not pass a negative frame on,
    // so the value stays 2.
    entity.ReplayTo(-1);
    EXPECT_EQ(entity.Value().currentValue(), 2);
    entity.ReplayTo(1);
    EXPECT_EQ(entity.Value().currentValue(), 0);
}

TEST_F(ReplayTest, TheTimelineCountsOnlyTheFramesItRuns)
{
    ReplayApplication::instance().LoadReplayModel(replay);
    IReplayTimeline& timeline = *replay->timeline();
    timeline.isRunning(true);
    RunFrames(60);
    timeline.Update();
    EXPECT_EQ(timeline.ceilingFrame(), 60);

    timeline.isRunning(false);
    // These 40 frames pass while the timeline is stopped and are left out: 60 + 30 = 90.
    RunFrames(40);
    timeline.isRunning(true);
    RunFrames(30);
    timeline.Update();
    EXPECT_EQ(timeline.ceilingFrame(), 90);
    EXPECT_EQ(timeline.currentFrame(), 90);

    // Requests outside 0 to the ceiling frame are clamped to the nearer end.
    timeline.SetCurrentFrame(1000);
    EXPECT_EQ(timeline.currentFrame(), 90);
    timeline.SetCurrentFrame(-5);
    EXPECT_EQ(timeline.currentFrame(), 0);
}

TEST_F(ReplayTest, EntitiesFollowTheTimelineAndLeaveWithTheirIdsAtAReset)
{
    ReplayApplication::instance().LoadReplayModel(replay);
    Probe first(7);
    Probe second(8);
    replay->AddEntity(first);
    replay->AddEntity(second);
    const Ref<ReplayableInteger> stranger = New<ReplayableInteger>("no factory");
    // A track is an Object too, but its type has no factory, so the count below stays at two.
    replay->AddEntity(*stranger);
    ASSERT_EQ(replay->entities().size(), 2u);

    IReplayTimeline& timeline = *replay->timeline();
    timeline.isRunning(true);
    RunFrames(10);
    timeline.Update();
    // Recorded after the update to frame 10, while the 4 below is recorded at 20. Frame 15 lies
    // between them and shows the 3 alone.
    static_cast<ProbeEntity&>(*replay->EntityWithId(7)).Value().AddDelta(3);
    RunFrames(10);
    timeline.Update();
    static_cast<ProbeEntity&>(*replay->EntityWithId(7)).Value().AddDelta(4);

    timeline.SetCurrentFrame(15);
    EXPECT_EQ(static_cast<ProbeEntity&>(*replay->EntityWithId(7)).Value().currentValue(), 3);

    // The next entity pairs its own id with itself, not with one left over.
    replay->Reset();
    EXPECT_FALSE(replay->Exist(7));
    EXPECT_TRUE(replay->entities().empty());
    replay->AddEntity(second);
    EXPECT_EQ(replay->EntityWithId(8)->source().Get(), &second);
    EXPECT_EQ(replay->EntityWithId(7), nullptr);

    replay->RemoveEntity(8);
    EXPECT_FALSE(replay->Exist(8));
}

TEST_F(ReplayTest, ASecondModelReplacesTheFirstWithAWarning)
{
    ReplayApplication::instance().LoadReplayModel(replay);
    const Ref<ProbeReplay> next = New<ProbeReplay>();
    ReplayApplication::instance().LoadReplayModel(next);
    EXPECT_EQ(console.Take("You have overwrite the current replay model"), 1);
    EXPECT_EQ(ReplayApplication::instance().replay(), next);
    // The replaced replay gives up its timeline, so callers must not hold on to it across a load.
    EXPECT_EQ(replay->timeline(), nullptr);
}

} // namespace
} // namespace Testing
