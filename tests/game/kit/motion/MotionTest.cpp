/*
 * Checks how tweens, groups and sequences turn elapsed time into a value between start and end,
 * and when they notify listeners. The first tests use a probe that records the last value it was
 * given and a letter for each notice, driven by a clock of quarter-second frames so that expected
 * values are exact. Groups and sequences then hand each clip its own part of their time. The later
 * tests load authored templates and check real tweens, including which material a shader tween
 * writes to.
 */
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/kit/motion/MotionTypes.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/motion/tweens/ShaderValuesTween.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

class ProbeTween final : public AbstractMotionTween
{
    DECLARE_TYPE(ProbeTween, AbstractMotionTween);

public:
    // The probe registers itself as the owner of both callbacks. Begin adds B and finish adds F,
    // so the string keeps their number and order.
    ProbeTween()
    {
        AddCallback(MotionCallBackType::BEGIN_FORWARD, {this, [this] { notices += "B"; }});
        AddCallback(MotionCallBackType::FINISH_FORWARD, {this, [this] { notices += "F"; }});
    }

    void SpecificUpdate(float value) override { shown = value; }

    // Lies outside the range from 0 to 1, so a tween that was never updated can be told from one
    // resting at its start.
    float shown = -1;
    std::string notices;
};

class Motion : public Testing::EngineTest
{
protected:
    /// Quarters of a second add up exactly.
    Motion() { TestClock().frameTime = 0.25; }

    ProbeTween& AddTween(float duration, float delay = 0, LoopType loopType = LoopType::ONCE)
    {
        // Every probe gets its own child of the root, so a test can destroy one clip without
        // touching the others.
        ProbeTween& tween = SceneObject::Create("Clip", &root).AddComponent<ProbeTween>();
        tween.duration = duration;
        tween.delay = delay;
        tween.loopType = loopType;
        return tween;
    }

    // Each value is read after its frame, so the first entry is the state one frame after the call
    // and not the state at the call.
    std::vector<float> Watch(const ProbeTween& tween, size_t frames)
    {
        std::vector<float> values;
        while (values.size() < frames) {
            RunFrames();
            values.push_back(tween.shown);
        }
        return values;
    }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(Motion, EachLoopTypeTakesItsCourseWithAnIdleFrameAtEachStartAndTurn)
{
    // The delay of 0.5 fills two frames at 0, then the duration of 0.5 gives 0.5 and 1. Ping-pong
    // and bounce show the 1 twice, which is the idle frame at the turn. A loop is back at 0 on the
    // frame that would have shown 1, and idles there once more. The endless types never report a
    // finish.
    const std::tuple<LoopType, std::vector<float>, std::string> cases[] = {
        {LoopType::ONCE, {0, 0, 0.5f, 1, 1, 1, 1, 1, 1}, "BF"},
        {LoopType::BOUNCE, {0, 0, 0.5f, 1, 1, 0.5f, 0, 0, 0}, "BF"},
        {LoopType::LOOP, {0, 0, 0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, "B"},
        {LoopType::PING_PONG, {0, 0, 0.5f, 1, 1, 0.5f, 0, 0, 0.5f}, "B"},
    };
    for (const auto& [loopType, values, notices] : cases) {
        ProbeTween& tween = AddTween(0.5f, 0.5f, loopType);
        tween.PlayForward();
        EXPECT_EQ(Watch(tween, values.size()), values) << EnumName(loopType);
        EXPECT_EQ(tween.notices, notices);
    }
}

TEST_F(Motion, APauseHoldsTheDelayAndAMovingTweenCanBeTurnedOrSkipped)
{
    ProbeTween& tween = AddTween(1, 0.5f);
    tween.PlayForward();
    RunFrames();
    // The tween is still in its delay here, so the skip must do nothing; otherwise the values
    // after the pause would not start at 0.
    tween.Skip();
    tween.Pause(true);
    RunFrames(8);
    tween.Pause(false);
    // One frame of delay was used before the pause and one is left, so the first value is still 0.
    // The eight paused frames do not count.
    EXPECT_EQ(Watch(tween, 3), (std::vector{0.0f, 0.25f, 0.5f}));
    tween.PlayBackward();
    EXPECT_EQ(Watch(tween, 1).front(), 0.25f);
    tween.PlayForward();
    tween.Skip();
    EXPECT_EQ(Watch(tween, 2).back(), 1);
    // Turning back and forth in mid-course adds no second B, and the skip still reports the
    // finish.
    EXPECT_EQ(tween.notices, "BF");
}

TEST_F(Motion, AGroupGivesEachClipItsWindow)
{
    ProbeTween& late = AddTween(1, 0.5f);
    ProbeTween& bounce = AddTween(0.5f, 0, LoopType::BOUNCE);
    ProbeTween& last = AddTween(0, 1.5f);
    MotionGroup& group = root.AddComponent<MotionGroup>();
    group.clips = {&late, &bounce, &last};
    group.PlayForward();
    // The longest window sets the length: late runs from 0.5 to 1.5, bounce takes 0.5 out and 0.5
    // back, and last sits at 1.5 with no length.
    EXPECT_EQ(group.duration, 1.5f);
    RunFrames(3);
    // Three frames reach 0.75. That is 0.25 into the late clip, and halfway through the bounce's
    // return, hence 0.5.
    EXPECT_NEAR(late.shown, 0.25f, 1e-5f);
    EXPECT_NEAR(bounce.shown, 0.5f, 1e-5f);
    RunFrames(5);
    // The strings are joined clip by clip, so this checks each clip's own notices but not the
    // order in time between clips.
    EXPECT_EQ(late.notices + bounce.notices + last.notices, "BBFBBFBF");
    EXPECT_FALSE(group.IsPlaying());
}

TEST_F(Motion, ASequenceOverlapsByNegativeDelaysAndTellsItsGroupOfARebuild)
{
    MotionSequence& sequence = root.AddComponent<MotionSequence>();
    MotionGroup& group = root.AddComponent<MotionGroup>();
    group.clips = {&sequence};
    group.PlayForward();
    // The sequence has no clips yet, so the group has nothing to play and must be over after one
    // frame.
    RunFrames();
    EXPECT_FALSE(group.IsPlaying());

    ProbeTween& second = AddTween(2);
    ProbeTween& third = AddTween(1);
    // A delay counts from the end of the clip before it. The first runs 0 to 1, the second 1.5 to
    // 3.5, and the third starts 0.5 early, at 3, and ends at 4. The group has to take over that
    // length without being played again.
    sequence.RebuildSequence({{&AddTween(1)}, {&second, 0.5f}, {&third, -0.5f}});
    EXPECT_EQ(group.duration, 4);
    // The update takes a fraction of the whole. At 3.25 the second is (3.25 - 1.5) / 2 = 0.875 of
    // the way through and the third 0.25.
    sequence.SpecificUpdate(3.25f / 4);
    EXPECT_EQ(second.shown, 0.875f);
    EXPECT_EQ(third.shown, 0.25f);
}

TEST_F(Motion, AnEqualDelaySequenceSurvivesAListenerThatDestroysAClip)
{
    ProbeTween& first = AddTween(1);
    ProbeTween& second = AddTween(1);
    ProbeTween& third = AddTween(1);
    auto& sequence = root.AddComponent<MotionSequenceWithEqualDelay>();
    // Both settings come before InitClipCollection, which arranges the clips by them. Reversed,
    // third starts at 0, second at 0.5 and first at 1.
    sequence.stepBetween = 0.5f;
    sequence.reverseOrder = true;
    sequence.InitClipCollection();
    // Third finishes at 1, while second is halfway through its window, so the clip vanishes while
    // the sequence is playing. The reference to second must not be used after that.
    third.AddCallback(MotionCallBackType::FINISH_FORWARD, {&root, [&] { second.Owner().DestroyNow(); }});
    sequence.PlayForward();
    EXPECT_EQ(Watch(first, 8), (std::vector<float>{0, 0, 0, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(third.notices, "BF");
}

TEST_F(Motion, ARelativeMoveReplaysFromWhereItBegan)
{
    root.transform.SetPosition({30, 0, 0});
    auto& move = root.AddComponent<PositionMotionTween>();
    move.to = {100, 0, 0};
    // The target is an offset: 30 + 100 = 130. The second round has to go back to 30 on
    // PlayForward; starting from where the first ended would lead to 230.
    for (int round = 0; round < 2; ++round) {
        move.PlayForward();
        EXPECT_EQ(root.transform.Position().x, 30);
        RunFrames(6);
        EXPECT_EQ(root.transform.Position().x, 130);
    }
}

TEST_F(Motion, AuthoredTweensEaseClampOrOvershootAndCallAuthoredListeners)
{
    // The template names its components by type, so the types are registered before it is
    // instantiated.
    RegisterMotionTypes(Global<TypeRegistry>());
    Testing::ScratchContent content;
    content.Mount({{"Reward.template.yaml", R"(
RectTransform: {size: [10, 10]}
CanvasGroup:
Text: {<<: $text.title}
ScaleMotionTween: {from: 1, to: 2, curve: &peak [[0, 0], [0.5, 1.2], [1, 1]]}
SizeDeltaMotionTween: {from: 0, to: 50, curve: *peak}
NumberCounterMotionTween: {to: 11, curve: *peak}
CanvasGroupMotionTween: {to: 1}
MotionGroup:
  clips: [".:ScaleMotionTween", ".:SizeDeltaMotionTween", ".:NumberCounterMotionTween", ".:CanvasGroupMotionTween",
          "Share:NumberCounterMotionTween", "Share:ColorMotionTween"]
  finishForward: [{target: ., method: SetActive, argument: false}]
/Share:
  RectTransform: {size: [10, 10]}
  Text: {<<: $text.title}
  NumberCounterMotionTween: {to: 11, castToInt: false, curve: *peak}
  ColorMotionTween: {from: "#000000", to: "#FFFFFF", curve: *peak}
)"}});
    SceneObject& reward = Instantiate(*Resources::Require<Template>("Reward"));
    reward.RequireComponent<MotionGroup>().PlayForward();
    RunFrames(2);
    // Half the time has passed, where the curve stands at 1.2. The scale overshoots to 1 + 1.2 =
    // 2.2, while the size stops at 50 instead of 60. The counters and the colour come out at the
    // plain half despite their curve: 11 * 0.5 = 5.5, which the cast to an integer shortens to 5.
    EXPECT_FLOAT_EQ(reward.transform.LocalScale().x, 2.2f);
    EXPECT_EQ(reward.RequireComponent<RectTransform>().SizeDelta().x, 50);
    EXPECT_EQ(reward.RequireComponent<Text>().GetText(), "5");
    EXPECT_FLOAT_EQ(reward.RequireComponent<CanvasGroup>().Alpha(), 0.5f);
    const Text& share = reward.Find("Share")->RequireComponent<Text>();
    EXPECT_EQ(share.GetText(), "5.5");
    EXPECT_FLOAT_EQ(share.GetColor().r, 0.5f);
    // The second half ends the group, and the listener authored in the template then deactivates
    // the object.
    RunFrames(2);
    EXPECT_FALSE(reward.IsActiveSelf());
}

/// Templates of a glow that follows its curve and a tint that overshoots its colours, each on the drawer given.
void MountShaderTweens(Testing::ScratchContent& content, const OrderedMap<std::string, std::string>& drawersByTemplate)
{
    OrderedMap<std::string, std::string> sources = {{"Shimmer.material.yaml", "shader: Shaders/UI/Default"},
                                                    {"Flash.material.yaml", "shader: Shaders/UI/Default"}};
    for (const auto& [name, drawer] : drawersByTemplate) {
        // The settings are indented to continue the block at the end of the drawer's text, so that
        // text must end inside its ShaderValuesTween entry.
        sources.Add(name + ".template.yaml", drawer + R"(
  settings:
    - {propertyName: _Glow, curve: [[0, 0], [1, 3]]}
    - {propertyName: _Tint, type: Color, startColor: "#000000", endColor: "#808080", curve: [[0, 0], [1, 2]]}
)");
    }
    content.Mount(sources);
}

TEST_F(Motion, AShaderTweenAnimatesAPrivateCopyWhichItKeepsDrawnAndGivesBack)
{
    RegisterMotionTypes(Global<TypeRegistry>());
    Testing::ScratchContent content;
    MountShaderTweens(content, {{"Badge", "RectTransform:\nImage: {material: Shimmer}\nShaderValuesTween:\n"
                                          "  graphic: .:Image"}});
    SceneObject& badge = Instantiate(*Resources::Require<Template>("Badge"));
    Image& image = badge.RequireComponent<Image>();
    const Ref<Material> shared = Resources::Require<Material>("Shimmer");
    // The copy is already on the image before the first update. The bare pointer serves to
    // recognise it later and does not keep it alive.
    Material* copy = &image.GetMaterial();
    EXPECT_NE(copy, shared.Get());

    auto& tween = badge.RequireComponent<ShaderValuesTween>();
    tween.SpecificUpdate(0.75f);
    // The glow is 0.75 * 3 = 2.25. The tint's curve gives 1.5, which is not cut off at 1, so the
    // red is one and a half times the end colour's 128 / 255.
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glow"), 2.25f);
    EXPECT_FLOAT_EQ(copy->GetColor("_Tint").r, 1.5f * 128 / 255);
    // Something else puts the shared material back; the next update must draw the copy again and
    // leave no value on the shared one.
    image.SetMaterial(shared);
    tween.SpecificUpdate(1);
    EXPECT_EQ(&image.GetMaterial(), copy);
    EXPECT_FALSE(shared->Values().HasProperty("_Glow"));

    tween.DestroyNow();
    EXPECT_EQ(&image.GetMaterial(), shared.Get());
}

TEST_F(Motion, AShaderTweenOnARendererAnimatesItsOwnMaterialOrACopyOfTheOverride)
{
    RegisterMotionTypes(Global<TypeRegistry>());
    Testing::ScratchContent content;
    const std::string drawer = "MeshRenderer: {material: Shimmer}\nShaderValuesTween:\n  renderer: .:MeshRenderer";
    MountShaderTweens(content, {{"Crate", drawer}, {"FlashingCrate", drawer + "\n  overrideMaterial: Flash"}});
    for (const char* name : {"Crate", "FlashingCrate"}) {
        SCOPED_TRACE(name);
        SceneObject& crate = Instantiate(*Resources::Require<Template>(name));
        auto& renderer = crate.RequireComponent<MeshRenderer>();
        Material* drawn = renderer.sharedMaterial.Get();
        EXPECT_NE(drawn, Resources::Require<Material>("Shimmer").Get());
        EXPECT_NE(drawn, Resources::Require<Material>("Flash").Get());

        auto& tween = crate.RequireComponent<ShaderValuesTween>();
        // Two updates in a row must keep writing to the same material, and asking the renderer for
        // its own material must not produce yet another copy.
        tween.SpecificUpdate(0.5f);
        tween.SpecificUpdate(1);
        EXPECT_EQ(renderer.sharedMaterial.Get(), drawn);
        EXPECT_EQ(&renderer.OwnMaterial(), drawn);
        EXPECT_FLOAT_EQ(drawn->GetFloat("_Glow"), 3);
    }
}

} // namespace
} // namespace Halberd
