/*
 * Plays cut scenes built from JSON text and checks where the camera is, where it looks and how
 * wide it sees at chosen moments. KeyText and TimelineText write the pieces, Read parses them, and
 * Play gives the result to an agent that carries a camera. The scenes start by themselves, so a
 * test just runs time forward and compares. The last test feeds the same helpers incomplete text
 * and expects errors.
 */
#include "ai/runtime/cut-scenes/CutSceneModule.h"
#include "ai/runtime/cut-scenes/CutSceneParser.h"
#include "engine/render/scene/Camera.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

using Testing::Near;

// Four numbers describe one curve key, with time and value first. These two keys run straight from
// (0, 0) to (1, 1).
constexpr const char* LINEAR = "[0, 0, 1, 1, 1, 1, 1, 1]";

// A key's time is how long the camera takes to reach the next key. Doubled braces in the format
// string come out as single ones.
std::string KeyText(float z, float seconds, std::string_view timelines = "", std::string_view curve = LINEAR)
{
    return fmt::format(R"({{"position": [0, 0, {}], "rotation": [0, 0, 0, 1], "time": {}, "tangent": 10,
                            "timeCurveData": {}, "timelines": [{}]}})",
                       z, seconds, curve, timelines);
}

/// Goes from 40 to 80, to a point far to the right, or to a quarter turn to the left, in one second.
std::string TimelineText(TimelineTypeEnum type, TimelineUpdateMethod mode, float delay = 0.0f)
{
    return fmt::format(
        R"({{"type": {}, "mode": {}, "delay": {}, "startValue": 40, "endValue": 80, "interpolatedTime": 1,
                            "position": [100000, 0, 0], "rotation": [0, -0.7071068, 0, 0.7071068],
                            "animationCurveData": [0, 25, 0, 0, 1, 25, 0, 0], "timeCurveData": {}}})",
        static_cast<int>(type), static_cast<int>(mode), delay, LINEAR);
}

Ref<CutScene> Read(const std::string& keys)
{
    return CutSceneParser::DeserializeCutScene(
        JSON::CreateFromText(R"({"interpolatePosition": false, "playAtStart": true, "keys": [)" + keys + "]}"));
}

class CutSceneTest : public WorldTest
{
protected:
    Ref<CutSceneModule> Play(const std::string& keys)
    {
        // The start lies off the path of the keys, so a return to it can be told apart from any
        // point of the journey.
        const Ref<Agent> agent = SpawnAgent("Camera", {5, 5, 5});
        camera = &agent->actor->sceneObject->AddComponent<Camera>();
        agent->AddModule(New<CutSceneModule>(Read(keys)));
        return agent->GetModule<CutSceneModule>();
    }

    // The timeline hangs on a first key of five seconds, long enough for it to finish. The second
    // key is needed because a scene with one key is refused.
    void PlayWith(const std::string& timeline) { Play(KeyText(0, 5, timeline) + "," + KeyText(10, 1)); }

    Handle<Camera> camera;
};

TEST_F(CutSceneTest, TravelsFromKeyToKeyHoldsWhilePausedAndCanGoBack)
{
    const Ref<CutSceneModule> module = Play(KeyText(0, 2) + "," + KeyText(10, 3) + "," + KeyText(20, 9));
    RunSeconds(1);
    EXPECT_TRUE(Near(camera->GetTransform().Position(), {0, 0, 5}, 0.2f));

    module->Pause();
    RunSeconds(3);
    module->Resume();
    // Calling play on a running scene must not restart it. After 1 + 2.5 seconds of playing time
    // the camera is 1.5 seconds into the second key's 3, halfway from 10 to 20. The pause does not
    // count.
    module->PlayCutScene();
    RunSeconds(2.5);
    EXPECT_EQ(module->CurrentKey(), 1);
    EXPECT_TRUE(Near(camera->GetTransform().Position(), {0, 0, 15}, 0.2f));

    // Now 5.1 seconds have been played, past the 2 + 3 of the first two keys. The last key's 9
    // seconds are not waited for.
    RunSeconds(1.6);
    EXPECT_FALSE(module->IsPlaying());
    module->RestorePositionBeforeLastCutScene();
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(5, 5, 5));
}

TEST_F(CutSceneTest, AFieldOfViewFollowsItsModeAfterItsDelayAndIsThenLeftAlone)
{
    using enum TimelineUpdateMethod;
    for (const auto& [mode, halfway] : {std::pair(INTERPOLATION, 60.0f), {CURVE, 25.0f}, {FIXED, 80.0f}}) {
        PlayWith(TimelineText(TimelineTypeEnum::CAMERA_FOV, mode, 0.5f));
        // A value no mode produces, so any write by the timeline shows. It is untouched at 0.4
        // seconds, before the delay ends, and at 1.0 the timeline is halfway.
        camera->fieldOfView = 10.0f;
        RunSeconds(0.4);
        EXPECT_EQ(camera->fieldOfView, 10.0f);
        RunSeconds(0.6);
        EXPECT_NEAR(camera->fieldOfView, halfway, 2.0f);

        // The timeline ends at 0.5 + 1 seconds. At 1.7 it must no longer overwrite what others
        // set.
        RunSeconds(0.7);
        camera->fieldOfView = 10.0f;
        RunFrames();
        EXPECT_EQ(camera->fieldOfView, 10.0f);
    }
}

TEST_F(CutSceneTest, EachRotationTimelineEndsFacingItsTarget)
{
    using enum TimelineTypeEnum;
    for (const auto& [type, facing] :
         {std::pair(ROTATION_LOOKAT, Math::RIGHT), {ROTATION_FIXED, Math::LEFT}, {ROTATION_CURVE, Math::FORWARD}}) {
        PlayWith(TimelineText(type, TimelineUpdateMethod::INTERPOLATION));
        // Tilted first, so that a timeline that did nothing would fail even where the target is
        // straight ahead. The look-at point is so far off that the camera's own travel hardly
        // changes its direction.
        camera->GetTransform().SetEulerAngles({45, 0, 0});
        RunSeconds(1.2);
        EXPECT_TRUE(Near(camera->GetTransform().Forward(), facing));
    }
}

TEST_F(CutSceneTest, SkipsUnknownTimelinesAndRefusesWhatIsIncomplete)
{
    // Types 1 and 9 are skipped before their missing fields matter, whereas type 0 is read and
    // fails on them.
    EXPECT_TRUE(Read(KeyText(0, 1, R"({"type": 1}, {"type": 9})"))->cutSceneKeys[0].timelines.empty());
    EXPECT_THROW(Read(KeyText(0, 1, R"({"type": 0})")), KeyNotFoundError);
    // Three numbers do not fill one curve key of four.
    EXPECT_THROW(Read(KeyText(0, 1, "", "[0, 0, 1]")), IndexError);
    EXPECT_THROW(Play(KeyText(0, 1)), IndexError);
}

} // namespace
} // namespace Quillon
