/*
 * Drives puppet agents through their Idle and Wave states and checks what the animation module
 * writes to its animators and what it tells its listeners. The module hears of states from a
 * StateMachineWatcher on each animator and passes them on to the listeners bound on itself. Many
 * tests append a word to `heard` for each call and compare the text, so that a missing, doubled or
 * misplaced call shows. Time passes only through the tick and run helpers, so what is heard
 * depends on when a listener is bound relative to them.
 */
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/perception/ActivationModule.h"
#include "ai/runtime/perception/AuditionModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/Throws.h"
#include "support/ai/Puppet.h"
#include "support/ai/WalkerTest.h"
#include "support/engine/Near.h"

#include <functional>
#include <set>

namespace Quillon {
namespace {

using Puppet::WAVE;
using Testing::ThrownMessage;

class AnimationModuleTest : public WalkerTest
{
protected:
    // Each call appends the word with the state's name, as in "in(Base Layer.Wave) ". The listener
    // has no owner and points at this fixture. Two calls with the same word give two different
    // listeners, so a test that unbinds one keeps it in a variable.
    AnimationModule::StateListener Note(std::string word)
    {
        return AnimationModule::StateListener::Unowned(
            [this, word](AnimationModule&, int, const std::string& name) { heard += word + "(" + name + ") "; });
    }

    const Ref<Agent> agent = SpawnAgent();
    const Ref<AnimationModule> animation = Puppet::Animate(*agent, 2);
    // Members are initialised in the order of their declaration, so both references must stay
    // below `animation`.
    Animator& first = *animation->GetAnimator(0);
    Animator& second = *animation->GetAnimator(1);
    std::string heard;
};

TEST_F(AnimationModuleTest, WritesReachTheChosenAnimatorsUnlessLocked)
{
    animation->SetFloat("Angle", 5.0f);
    animation->SetFloat("Angle", 7.0f, 1);
    // The only animators are 0 and 1. Writes to 2 and -1 are dropped without a throw, so no
    // animator ends with 9.0f.
    animation->SetFloat("Angle", 9.0f, 2);
    animation->SetFloat("Angle", 9.0f, -1);
    // The lock goes by the parameter, so the write by hash that follows is refused just as one by
    // name would be.
    animation->LockTrigger("Angle");
    animation->SetInteger(AnimationHash("Angle"), 9);
    EXPECT_EQ(first.GetFloat("Angle"), 5.0f);
    EXPECT_EQ(second.GetFloat("Angle"), 7.0f);

    animation->UnlockTrigger("Angle");
    animation->SetInteger("Angle", 9);
    EXPECT_EQ(first.GetInteger("Angle"), 9);
}

TEST_F(AnimationModuleTest, PosesExcludeEachOtherAndReportOnlyChanges)
{
    animation->poseChanged.Bind(Note("pose"));
    // Stand counts as the current pose from the start, so switching to it tells the listener
    // nothing.
    animation->SwitchPose("Stand");
    EXPECT_TRUE(first.GetBool("Standing"));
    EXPECT_THROW(animation->SwitchPose("Fly"), KeyNotFoundError);
    EXPECT_EQ(heard, "");

    animation->SwitchPose("Crouch");
    // One change is told once for each of the two animators.
    EXPECT_EQ(heard, "pose(Crouch) pose(Crouch) ");
    EXPECT_FALSE(second.GetBool("Standing"));
    EXPECT_TRUE(second.GetBool("Crouching"));
    EXPECT_EQ(animation->GetCurrentPoseName(1), "Crouch");
}

TEST_F(AnimationModuleTest, FollowsALocomotionThatComesLaterUntilItIsRemoved)
{
    const auto locomotion = New<LocomotionModule>(engine);
    agent->AddModule(New<BodyModule>(Math::ZERO, Math::IDENTITY, New<Body>()));
    // The locomotion arrives after the animation module, which has to pick it up on its own for
    // Speed to follow the walk.
    agent->AddModule(locomotion);
    locomotion->Restore();
    locomotion->MoveTo({0, 0, 100});
    Tick(2);
    EXPECT_EQ(first.GetFloat("Speed"), 4.0f);

    agent->RemoveModule<AnimationModule>();
    // A marker that walking would overwrite. If it outlasts two more ticks, the removed module no
    // longer follows the locomotion.
    first.SetFloat("Speed", -1.0f);
    Tick(2);
    EXPECT_EQ(first.GetFloat("Speed"), -1.0f);
}

TEST_F(AnimationModuleTest, APauseTakesSixTicksAndAResumeCancelsIt)
{
    animation->Pause();
    Tick(3);
    // Three ticks into the pause. Were the count still running, the ten ticks below would take it
    // past six and disable the animator.
    animation->Resume();
    Tick(10);
    EXPECT_TRUE(first.IsEnabled());

    animation->Pause();
    // The new pause counts from its own start: still enabled after five ticks, disabled by the
    // sixth, with nothing carried over from the cancelled one.
    Tick(5);
    EXPECT_TRUE(first.IsEnabled());
    Tick();
    EXPECT_FALSE(first.IsEnabled());
}

TEST_F(AnimationModuleTest, AWorldResumeLeavesAnInactiveAgentFrozen)
{
    const auto activation = New<Activation>();
    agent->AddModule(New<ActivationModule>(activation));
    // The active round comes first because it leaves the animator enabled, so that the pause in
    // the second round has something to disable.
    for (const bool isActive : {true, false}) {
        activation->active = isActive;
        // No tick runs in this loop: with 0.0f the world's pause and resume take effect within the
        // call.
        world->Pause(0.0f);
        EXPECT_FALSE(first.IsEnabled());
        world->Resume(0.0f);
        EXPECT_EQ(first.IsEnabled(), isActive);
    }
}

TEST_F(AnimationModuleTest, OverridesDoNotLeakThroughASharedController)
{
    animation->OverrideAnimations(0, {"Idle"}, {Puppet::Clip("Bow")});
    // Both animators now hold the one controller that already carries the Idle override. The next
    // override has to reach `first` alone, or `second` would play Salute for Wave.
    second.SetController(first.Controller());
    // "Unknown" matches no clip, and its Bow is skipped with it, so Salute still goes to Wave. The
    // earlier override of Idle must survive this call.
    animation->OverrideAnimations(0, {"Unknown", "Wave"}, {Puppet::Clip("Bow"), Puppet::Clip("Salute")});
    EXPECT_EQ(Puppet::PlayedAs(first, "Idle"), "Bow");
    EXPECT_EQ(Puppet::PlayedAs(first, "Wave"), "Salute");
    EXPECT_EQ(Puppet::PlayedAs(second, "Wave"), "Wave");
}

TEST_F(AnimationModuleTest, TellsOfStatesAgainAfterTheBodyWasDisabled)
{
    RunFrames();
    animation->BindAnimationChanged(WAVE, Note("in"));
    animation->BindAnimationStateEnded(WAVE, Note("out"));
    animation->animationChanged.Bind(Note("any"));

    // Only the signal is raised and the scene object itself is left alone, so the silence that
    // follows comes from the module having stopped listening.
    agent->actorSceneObjectDisabled.Execute();
    animation->Trigger("Wave", 0);
    RunSeconds(1.2);
    EXPECT_EQ(heard, "");

    agent->actorSceneObjectEnabled.Execute();
    animation->Trigger("Wave", 0);
    RunSeconds(1.2);
    // Listeners bound before the body went away work again without a second Bind. The state's own
    // listener comes before the general one, and the end of Wave is told before the beginning of
    // the state after it. That last state has an empty name: in these tests a name is given only
    // for states that something was bound to by name.
    EXPECT_EQ(heard, "in(Base Layer.Wave) any(Base Layer.Wave) out(Base Layer.Wave) any() ");
    // This Note("in") is a new listener and not the one bound above, so there is nothing to
    // unbind.
    EXPECT_EQ(ThrownMessage([&] { animation->UnbindAnimationChanged(WAVE, Note("in")); }),
              "This callback does not exist on animation: Base Layer.Wave");
}

TEST_F(AnimationModuleTest, ListenersThatComeAfterTheWatchersHearTheirStatesBeginAndEnd)
{
    using Listen = std::function<void(AnimationModule&)>;
    // One row for each way to listen. The general listeners hear Wave as "any()", because nothing
    // on their module was bound to it by name.
    const std::vector<std::pair<Listen, std::string>> ways = {
        {[&](AnimationModule& module) { module.animationChanged.Bind(Note("any")); }, "any() any() "},
        {[&](AnimationModule& module) { module.animationEnded.Bind(Note("any")); }, "any() any() "},
        {[&](AnimationModule& module) { module.BindAnimationChanged(WAVE, Note("in")); }, "in(Base Layer.Wave) "},
        {[&](AnimationModule& module) { module.BindAnimationStateEnded(WAVE, Note("out")); }, "out(Base Layer.Wave) "},
        {[&](AnimationModule& module) { module.BindAnimationClipEnded(WAVE, 0.0f, Note("clip")); },
         "clip(Base Layer.Wave) "},
    };
    for (const auto& [listen, expected] : ways) {
        // Listeners of earlier rows are not unbound, so each row needs an agent of its own.
        const Ref<Agent> other = SpawnAgent();
        const Ref<AnimationModule> module = Puppet::Animate(*other, 1);
        // The frames come before the listener, so that it is bound while the watchers are already
        // at work.
        RunFrames();
        heard.clear();
        listen(*module);
        module->Trigger("Wave", 0);
        RunSeconds(1.2);
        // Only the beginning is compared: later calls within the 1.2 seconds do not matter, but
        // anything told ahead of the expected words fails.
        EXPECT_EQ(heard.substr(0, expected.size()), expected) << heard;
    }
}

TEST_F(AnimationModuleTest, TheModuleHearsAWatcherAheadOfTheListenersBoundOnItLater)
{
    // A body's own listeners, bound on the watcher before any state is watched, act on what the module's listeners
    // did as the state began or ended.
    RunFrames();
    StateMachineWatcher& watcher = *first.GetBehaviour<StateMachineWatcher>();
    const auto noteWave = [&](std::string word) {
        return decltype(watcher.stateEnter)::Listener::Unowned([this, word](Animator&, const AnimatorStateInfo& state) {
            // The watcher tells of every state that begins or ends, so without this test Idle
            // would show up in `heard` too.
            if (state.IsName(WAVE)) {
                heard += word + " ";
            }
        });
    };
    watcher.stateEnter.Bind(noteWave("body-in"));
    watcher.stateExit.Bind(noteWave("body-out"));
    // Bound after the body's listeners, yet expected ahead of them at both the beginning and the
    // end of Wave. The order of binding alone must not decide who hears first.
    animation->BindAnimationChanged(WAVE, Note("in"));
    animation->BindAnimationStateEnded(WAVE, Note("out"));
    animation->Trigger("Wave", 0);
    RunSeconds(1.2);
    EXPECT_EQ(heard, "in(Base Layer.Wave) body-in out(Base Layer.Wave) body-out ");
}

TEST_F(AnimationModuleTest, AClipEndListenerOutlastsTheOthersOfItsState)
{
    const auto leaving = Note("leaving");
    const auto staying = Note("staying");
    animation->BindAnimationClipEnded(WAVE, 0.8f, leaving);
    animation->BindAnimationClipEnded(WAVE, 0.8f, staying);
    // Both listeners wait for the same time of the same state, and removing one must leave the
    // other in place.
    animation->UnbindAnimationClipEnded(WAVE, leaving);
    animation->Trigger("Wave", 0);

    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    // RunUntil stops as soon as something is heard, so the time is just past the 0.8 asked for;
    // the tolerance covers 0.79 to 0.83.
    EXPECT_NEAR(first.GetCurrentState(0).normalizedTime, 0.81f, 0.02f);
    RunFrames();
    animation->UnbindAnimationClipEnded(WAVE, staying);
    RunFrames();
    // The first call comes from RunUntil, the second from the frames run before the unbinding, and
    // the frames after it add none.
    EXPECT_EQ(heard, "staying(Base Layer.Wave) staying(Base Layer.Wave) ");
    // The last listener has taken the whole signal with it, so the message speaks of the signal
    // and not, as for the state listeners, of the callback.
    EXPECT_EQ(ThrownMessage([&] { animation->UnbindAnimationClipEnded(WAVE, staying); }),
              "This signal does not exist on animation: Base Layer.Wave");
}

TEST_F(AnimationModuleTest, ClipEndsBoundInTurnStayWithTheirOwnStates)
{
    const std::string idle = "Base Layer.Idle";
    const auto idleEnded = Note("idle");
    const auto waveEnded = Note("wave");
    animation->BindAnimationClipEnded(idle, 0.0f, idleEnded);
    animation->BindAnimationClipEnded(WAVE, 0.0f, waveEnded);
    // Idle was bound ahead of Wave and is bound again behind it further down. If a signal were
    // found by the place it had when bound, removing Idle would make Wave's point at the wrong
    // one.
    animation->UnbindAnimationClipEnded(idle, idleEnded);
    EXPECT_EQ(ThrownMessage([&] { animation->UnbindAnimationClipEnded(idle, idleEnded); }),
              "This signal does not exist on animation: Base Layer.Idle");
    EXPECT_TRUE(animation->HasAnimationClipEnded(WAVE, waveEnded));
    animation->BindAnimationClipEnded(idle, 0.0f, idleEnded);
    animation->UnbindAnimationClipEnded(WAVE, waveEnded);

    // Wave is not triggered, so Idle is the state that plays, and its clip end at 0.0f is due at
    // once.
    RunFrames();
    EXPECT_NE(heard.find("idle(Base Layer.Idle) "), std::string::npos);
    EXPECT_EQ(heard.find("wave"), std::string::npos);
}

TEST_F(AnimationModuleTest, AClipEndBoundAsItsStateBeginsIsToldAsItBegins)
{
    // Kept, or heard once: a listener that leaves as it binds the clip's end.
    for (const bool isOneShot : {false, true}) {
        const Ref<Agent> other = SpawnAgent();
        const Ref<AnimationModule> module = Puppet::Animate(*other, 1);
        RunFrames();
        heard.clear();
        const int wave = AnimationHash(WAVE);
        const auto ended = Note("ended");
        // Declared before it is assigned, because the lambda captures the listener itself in order
        // to unbind it.
        AnimationModule::StateListener began;
        began = AnimationModule::StateListener::Unowned([&](AnimationModule&, int hash, auto&) {
            if (hash == wave) {
                heard += "began ";
                // The time asked for, 0.0f, is already reached when the state begins, so the
                // listener must be served although it joins in the middle of the telling.
                module->BindAnimationClipEnded(WAVE, 0.0f, ended);
                if (isOneShot) {
                    // The listener leaves while it is being called, and the clip end it has just
                    // bound must still be told.
                    module->animationChanged.Unbind(began);
                }
            }
        });
        module->animationChanged.Bind(began);
        module->Trigger("Wave", 0);
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
        // RunUntil stops once `heard` has text, so both words have to come from the step in which
        // Wave began.
        EXPECT_EQ(heard, "began ended(Base Layer.Wave) ") << "one-shot " << isOneShot;

        // The module stays in the world, and its listeners must not outlive their row.
        module->UnbindAnimationClipEnded(WAVE, ended);
        // In the one-shot round the listener has already left, and this call changes nothing.
        module->animationChanged.Unbind(began);
    }
}

TEST_F(AnimationModuleTest, AClipEndIsHeardOnTheWatchersOfTheBodyThatCameBack)
{
    RunFrames();
    const auto ended = Note("ended");
    agent->actorSceneObjectDisabled.Execute();
    // Bound and removed while the body is away. Nothing from this may linger, or the bind after
    // the return would rely on watchers that are no longer heard.
    animation->BindAnimationClipEnded(WAVE, 0.8f, ended);
    animation->UnbindAnimationClipEnded(WAVE, ended);
    agent->actorSceneObjectEnabled.Execute();

    animation->BindAnimationClipEnded(WAVE, 0.8f, ended);
    animation->Trigger("Wave", 0);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_NEAR(first.GetCurrentState(0).normalizedTime, 0.81f, 0.02f);
}

TEST_F(AnimationModuleTest, AWatcherRaisesTheUpdatesOfTheStatesThatItsListenersHear)
{
    StateMachineWatcher& watcher = *first.GetBehaviour<StateMachineWatcher>();
    std::set<std::string> updated;
    // A set records which states were heard and not how many frames told of them. It is sorted, so
    // "other" comes before "wave" in the expected lists.
    watcher.stateUpdate.Bind(decltype(watcher.stateUpdate)::Listener::Unowned(
        [&](Animator&, const AnimatorStateInfo& state) { updated.insert(state.IsName(WAVE) ? "wave" : "other"); }));
    const auto updatedAfter = [&](double seconds) {
        updated.clear();
        RunSeconds(seconds);
        return std::vector(updated.begin(), updated.end());
    };
    animation->Trigger("Wave", 0);
    // A listener on stateUpdate is not enough: until SetHearing asks for a state, its updates are
    // not raised even while it plays.
    EXPECT_EQ(updatedAfter(0.3), std::vector<std::string>());

    // Said twice and stopped once, as a listener that is told twice to start hears but once.
    watcher.SetHearing(*agent, AnimationHash(WAVE), true);
    watcher.SetHearing(*agent, AnimationHash(WAVE), true);
    EXPECT_EQ(updatedAfter(0.3), std::vector<std::string>{"wave"});
    watcher.SetHearingEvery(*agent, true);
    // Wave has been playing for 0.6 seconds, and the next 0.6 take in its end, so both Wave and
    // the state after it are heard.
    EXPECT_EQ(updatedAfter(0.6), (std::vector<std::string>{"other", "wave"}));
    watcher.SetHearingEvery(*agent, false);
    // This single withdrawal ends both requests made above, as the silence after the next trigger
    // shows.
    watcher.SetHearing(*agent, AnimationHash(WAVE), false);
    animation->Trigger("Wave", 0);
    EXPECT_EQ(updatedAfter(0.3), std::vector<std::string>());
}

TEST_F(AnimationModuleTest, AListenerThatActsFromLaterHearsEveryUpdateFromItsTime)
{
    StateMachineWatcher& watcher = *first.GetBehaviour<StateMachineWatcher>();
    const int wave = AnimationHash(WAVE);
    std::vector<float> raised;
    // -1 until Wave is entered, then the number of updates raised before that moment.
    int enteredAtUpdate = -1;
    watcher.stateUpdate.Bind(decltype(watcher.stateUpdate)::Listener::Unowned(
        [&](Animator&, const AnimatorStateInfo& state) { raised.push_back(state.normalizedTime); }));
    // Entering the state starts the count again, as a path's cycles do, in the frame that tells its first update.
    watcher.stateEnter.Bind(
        decltype(watcher.stateEnter)::Listener::Unowned([&](Animator&, const AnimatorStateInfo& state) {
            if (state.IsName(WAVE)) {
                enteredAtUpdate = static_cast<int>(raised.size());
                // Lowers the time from the 0.5 set below to 0 as the state begins, and has to
                // count for the update of this same frame.
                watcher.SetHearingFrom(*agent, wave, 0.0f);
            }
        }));
    watcher.SetHearing(*agent, wave, true);
    watcher.SetHearingFrom(*agent, wave, 0.5f);
    animation->Trigger("Wave", 0);
    ASSERT_TRUE(RunUntil([&] { return !raised.empty(); }));
    EXPECT_EQ(enteredAtUpdate, 0);
    // Had the reset come too late, the first update heard would lie at 0.5 or beyond.
    EXPECT_LT(raised.front(), 0.1f);

    // From a later time, the first update at or after it is told, and none before.
    raised.clear();
    watcher.SetHearingFrom(*agent, wave, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !raised.empty(); }));
    EXPECT_GE(raised.front(), 0.5f);
    // The margin of 0.05 leaves room for a frame to step past 0.5.
    EXPECT_LT(raised.front(), 0.55f);

    // A listener of every state, or one that hears the state anew, hears it at any time.
    watcher.SetHearingFrom(*agent, wave, 2.0f);
    raised.clear();
    RunFrames();
    // Wave does not reach 2.0 in these frames, so the request for this state stays silent.
    EXPECT_TRUE(raised.empty());
    watcher.SetHearingEvery(*agent, true);
    RunFrames();
    EXPECT_FALSE(raised.empty());
    watcher.SetHearingEvery(*agent, false);
    // Ending the request and making it anew drops the 2.0f that was tied to it.
    watcher.SetHearing(*agent, wave, false);
    watcher.SetHearing(*agent, wave, true);
    raised.clear();
    RunFrames();
    EXPECT_FALSE(raised.empty());
}

TEST_F(AnimationModuleTest, ANonInPlaceStateLocksItsTriggerAndMovesTheActorAtItsEnd)
{
    Transform& transform = agent->actor->sceneObject->transform;
    transform.SetEulerAngles({0, 90, 0});
    // The offset is in the actor's own space. Turned 90 degrees, the actor faces along x, so (0,
    // 0, 2) becomes (2, 0, 0) in the world; the further quarter turn makes 180 degrees, which
    // faces back.
    animation->RegisterNonInPlaceAnimation(WAVE, {0, 0, 2}, Math::FromEuler(0, 90, 0), "Wave");
    animation->BindAnimationChanged(WAVE, Note("in"));
    animation->BindAnimationStateEnded(WAVE, Note("out"));
    animation->Trigger("Wave", 0);
    RunSeconds(0.5);
    // Halfway through, the trigger is locked and the transform has not moved: the offset is
    // applied in one go when the state ends.
    EXPECT_TRUE(animation->IsLocked("Wave"));
    EXPECT_EQ(transform.Position(), Math::ZERO);

    RunSeconds(0.7);
    EXPECT_FALSE(animation->IsLocked("Wave"));
    EXPECT_TRUE(Testing::Near(agent->actor->position, {2, 0, 0}));
    EXPECT_TRUE(Testing::Near(transform.Forward(), Math::BACK));
}

TEST_F(AnimationModuleTest, AStatesSoundInterruptsTheFootstepsUntilTheStateEnds)
{
    const auto steps = New<AudioClip>(std::vector<int16_t>(16000), 8000);
    const auto shout = New<AudioClip>(std::vector<int16_t>(16000), 8000);
    const auto audition = New<Audition>();
    audition->auditionSource = {{.name = "voice", .autoGenerate = true}};
    audition->listenPace = true;
    audition->locomotionSFXSource = "voice";
    audition->locomotionSFX = {{.clip = steps}};
    // The shout uses the same source as the footsteps, so it has to take their place there.
    audition->animationSFX = {{.animationName = WAVE, .clip = shout, .auditionSourceName = "voice"}};

    engine->paceBaseEngine = true;
    engine->paces = {Pace(0, "Run", 1.0f, 9.0f)};
    const Ref<LocomotionModule> walker = SpawnWalker();
    walker->owner->AddModule(New<AuditionModule>(audition));
    const Ref<AnimationModule> waver = Puppet::Animate(*walker->owner);
    walker->Restore();
    walker->MoveTo({0, 0, 100});
    RunSeconds(0.2);
    waver->Trigger("Wave");
    RunSeconds(0.5);
    EXPECT_EQ(audition->SourceNamed("voice").clip, shout);
    // By now the state is over while the walk to z = 100 goes on, so the source must have returned
    // to the steps.
    RunSeconds(1.0);
    EXPECT_EQ(audition->SourceNamed("voice").clip, steps);
}

} // namespace
} // namespace Quillon
