#include "AnimationTest.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"

namespace Testing {
namespace {

using AnimatorStates = AnimationTest;

// Taking empties the journal, so each result holds what was noted since the last take. Notes of an
// update made without this helper turn up at the front of the next result.
std::string After(Animator& animator, float seconds)
{
    animator.Update(seconds);
    return Journal::Take();
}

// A transition written without a condition or a time waits for the end of the state, at 1. The
// fade holds back neither note: exit and entry are both told in the update that starts the
// transition.
TEST_F(AnimatorStates, AStateIsLeftAtItsExactExitTimeAndTheNextGetsTheRestOfTheFrame)
{
    Animator& animator = Animate(R"(
        parameters: {Go: trigger}
        behaviours: [Spy: {notesUpdates: true}]
        fade: 0.5
        states: {A: , B: , C: }
        transitions:
          A -> B:
          B -> C: Go
    )");
    EXPECT_EQ(After(animator, 0.75f), "+A A@0.75");
    // A stands at 0.75 and needs 0.25 of this 0.5 to reach its end. The other 0.25 is played by B
    // within the same update.
    EXPECT_EQ(After(animator, 0.5f), "A@1 -A@1 +B B@0.25");
    EXPECT_EQ(After(animator, 1.0f), "B@1.25");
    animator.SetTrigger("Go");
    // The trigger is already set when the update begins, so B gets no more time and C receives the
    // whole 0.25.
    EXPECT_EQ(After(animator, 0.25f), "-B@1.25 +C C@0.25");
}

// In a loop, an exit time of 1 is met again at 2, 3 and so on, and the condition must hold when
// one is crossed. In a state that does not loop, time runs on past 1 and the transition can be
// taken at any later moment.
TEST_F(AnimatorStates, AnExitTimeComesRoundInEveryCycleOfALoopAndStaysOpenAfterAOneShot)
{
    Animator& animator = Animate(R"(
        parameters: {Pace: 1}
        clips: {Run: {length: 2, loop: true}}
        behaviours: [Spy]
        states: {A: Run, B: , C: }
        transitions:
          A -> B: {if: Pace == 0, at: 1}
          B -> C: {if: Pace > 1, at: 1}
    )");
    // Run lasts 2 seconds, so 4.5 seconds are 2.25 cycles. The ends at 1 and 2 go by while Pace is
    // still 1.
    EXPECT_EQ(After(animator, 4.5f), "+A");
    animator.SetInteger("Pace", 0);
    // A moves from 2.25 to 2.75. The condition holds now, but no end of a cycle lies in between.
    EXPECT_EQ(After(animator, 1.0f), "");
    // A would reach 3.25 but leaves at 3. The quarter of a cycle left over is 0.5 seconds, with
    // which B starts.
    EXPECT_EQ(After(animator, 1.0f), "-A@3 +B");
    EXPECT_EQ(After(animator, 2.0f), "");
    animator.SetInteger("Pace", 2);
    // B had 0.5 and then 2 more seconds. Its exit time is long past, so it leaves at once, at 2.5.
    EXPECT_EQ(After(animator, 0.1f), "-B@2.5 +C");
}

TEST_F(AnimatorStates, MachinesLendTheirPathTransitionsAndBehavioursToTheStatesWithin)
{
    Animator& animator = Animate(R"(
        parameters: {Walk: false, Dead: false}
        layers:
          Main Layer:
            behaviours: [Spy]
            states:
              A:
              Gait:
                behaviours: [Spy: {prefix: gait}]
                states: {B: , C: {behaviours: [Spy: {prefix: own}]}}
              D:
            transitions:
              any -> D: Dead
              A -> Gait: Walk
              Gait -> A: not Walk
              B -> Gait.C:
    )");
    animator.SetBool("Walk", true);
    // A transition to a machine enters its first state, here B. The behaviours of the layer are
    // told before those of the inner machine, and those before the state's own.
    EXPECT_EQ(After(animator, 0), "+A -A@0 +B gait+B");
    EXPECT_EQ(animator.GetCurrentState(0).fullPathHash, AnimationHash("Main Layer.Gait.B"));
    EXPECT_EQ(After(animator, 1), "-B@1 gait-B@1 +C gait+C own+C");
    animator.SetBool("Walk", false);
    animator.SetBool("Dead", true);
    // Both "any -> D" and "Gait -> A" are open here, and the one from any state wins.
    EXPECT_EQ(After(animator, 0), "-C@0 gait-C@0 own-C@0 +D");
    // Dead is still true, yet D is not entered again: a transition from any state does not restart
    // its own target.
    EXPECT_EQ(After(animator, 1), "");
    // There is one copy for each place in the graph that names a Spy, however many states lie
    // beneath it.
    EXPECT_EQ(animator.GetBehaviours<Spy>().size(), 3);
    EXPECT_EQ(animator.GetBehaviour<Spy>()->prefix, "");

    // Each copy lies on the states that it is told of, named by their full paths or their short names.
    const std::vector<Spy*> spies = animator.GetBehaviours<Spy>();
    EXPECT_TRUE(spies[0]->LiesOnState("Main Layer.D"));
    EXPECT_TRUE(spies[1]->LiesOnState("Main Layer.Gait.B"));
    EXPECT_TRUE(spies[1]->LiesOnState("C"));
    EXPECT_FALSE(spies[1]->LiesOnState("Main Layer.A"));
    EXPECT_TRUE(spies[2]->LiesOnState("Main Layer.Gait.C"));
    EXPECT_FALSE(spies[2]->LiesOnState("B"));
    EXPECT_FALSE(spies[0]->LiesOnState("Other Layer.A"));
}

// A trigger stays set while the rest of its condition fails. Once used, it is cleared after both
// layers have been tested, so that the first layer does not take it away from the second.
TEST_F(AnimatorStates, ATriggerWaitsUntilItIsUsedAndAllLayersSeeIt)
{
    Animator& animator = Animate(R"(
        parameters: {Shoot: trigger, Ready: false, Type: 0}
        layers:
          Arms:
            behaviours: [Spy]
            states: {A: , B: }
            transitions: {"A, B -> B": Shoot and Ready or Type == 2}
          Recoil:
            behaviours: [Spy]
            states: {C: , D: }
            transitions: {C -> D: Shoot and Ready}
    )");
    animator.SetTrigger("Shoot");
    // Setting an unknown parameter does not create it: it reads as 0 afterwards.
    animator.SetFloat("Unknown", 3);
    EXPECT_EQ(After(animator, 0), "+A +C");
    EXPECT_TRUE(animator.GetBool("Shoot"));
    EXPECT_EQ(animator.GetFloat("Unknown"), 0);

    // Ready is a bool, which SetTrigger turns on like any other. Using it does not clear it; Shoot
    // alone goes back to false.
    animator.SetTrigger("Ready");
    EXPECT_EQ(After(animator, 0), "-A@0 +B -C@0 +D");
    EXPECT_FALSE(animator.GetBool("Shoot"));
    EXPECT_EQ(After(animator, 0.5f), "");

    animator.SetTrigger("Shoot");
    // Setting a trigger to false withdraws it before any update has seen it.
    animator.SetBool("Shoot", false);
    EXPECT_EQ(After(animator, 0), "");
    animator.SetInteger("Type", 2);
    // "and" binds tighter than "or", so Type == 2 suffices without Shoot. B is listed among its
    // own sources and therefore restarts, once in this update although Type stays 2.
    EXPECT_EQ(After(animator, 0), "-B@0.5 +B");
    EXPECT_EQ(animator.GetLayerIndex("Recoil"), 1);
}

TEST_F(AnimatorStates, AClosedTransitionOpensInTheUpdateAfterAValueChangesHoweverManyTheStateHas)
{
    // Seventy ways out of A, the last ones beyond the first 64, each open at its own value of Way. They lead to the
    // states B to Y of three machines, so that the spy can name them.
    std::string machines;
    std::string transitions;
    for (int way = 1; way <= 70; ++way) {
        const int machine = (way - 1) / 24;
        // Letters repeat from machine to machine: way 70 gives 'B' + 69 % 24 = 'B' + 21, which is
        // W in M2.
        const char letter = static_cast<char>('B' + (way - 1) % 24);
        if ((way - 1) % 24 == 0) {
            machines += fmt::format(", M{}: {{states: {{{}: ", machine, letter);
        } else {
            machines += fmt::format(", {}: ", letter);
        }
        if (way % 24 == 0 || way == 70) {
            // This string does not pass through fmt::format itself, so both braces remain: one
            // closes the states and the other the machine. The doubled braces in the format
            // strings above yield one each.
            machines += "}}";
        }
        transitions += fmt::format("          A -> M{}.{}: Way == {}\n", machine, letter, way);
    }
    Animator& animator = Animate(fmt::format(R"(
        parameters: {{Way: 0}}
        behaviours: [Spy]
        states: {{A: {}}}
        transitions:
{}          any -> A: Way < 0
    )",
                                             machines, transitions));
    EXPECT_EQ(After(animator, 0.25f), "+A");
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetInteger("Way", 71);
    // No way is open at 71. The change makes the transitions be tested again, but A plays on to
    // 0.75.
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetInteger("Way", 70);
    EXPECT_EQ(After(animator, 0.25f), "-A@0.75 +W");
    animator.SetInteger("Way", -1);
    EXPECT_EQ(After(animator, 0.25f), "-W@0.25 +A");
    animator.SetInteger("Way", 66);
    animator.SetInteger("Way", 0);
    // The update sees the values as they stand when it runs. Way 66 was open for a moment between
    // two updates and leaves no trace.
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetInteger("Way", 3);
    EXPECT_EQ(After(animator, 0.25f), "-A@0.5 +D");
}

// A condition can give a new result only after a value that it reads has changed. The steps mix
// changes that matter to the current state with others that do not, and each must still count once
// its reader becomes current.
TEST_F(AnimatorStates, AClosedTransitionStaysClosedThroughChangesOfValuesThatItDoesNotRead)
{
    Animator& animator = Animate(R"(
        parameters: {Up: false, Aim: 0}
        behaviours: [Spy]
        states: {A: , B: }
        transitions: {A -> B: Up, B -> A: Aim > 1}
    )");
    EXPECT_EQ(After(animator, 0.25f), "+A");
    animator.SetFloat("Aim", 2);
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetFloat("Aim", 3);
    animator.SetBool("Up", true);
    // Aim already opens the way back, but B is left in the next update and not in this one.
    EXPECT_EQ(After(animator, 0.25f), "-A@0.5 +B");

    // B reads the value that changed while A was current, and A finds Up as it left it.
    animator.SetBool("Up", false);
    EXPECT_EQ(After(animator, 0.25f), "-B@0.25 +A");
    animator.SetFloat("Aim", 0);
    EXPECT_EQ(After(animator, 0.25f), "");
    // Up changes while the layer is away from A, and A starts afresh: it is tested again.
    animator.Play("B");
    animator.SetBool("Up", true);
    animator.Play("A");
    // The two jumps are told as one, from A at 0.5 to A at its start. Only then does the update
    // test Up and move on to B.
    EXPECT_EQ(After(animator, 0.25f), "-A@0.5 +A -A@0 +B");
}

// A transition without a fade is over at once, yet callbacks told of it must still find it by
// name. A trigger set again inside the callback must outlive the clearing of the one just used.
TEST_F(AnimatorStates, ACallbackCanReadAnInstantTransitionAndSetTheTriggerThatItUsed)
{
    Animator& animator = Animate(R"(
        parameters: {Go: trigger}
        behaviours: [Spy]
        states: {A: , B: , C: }
        transitions:
          A -> B: {if: Go, name: Rise}
          B -> C: Go
    )");
    animator.Update(0);
    // With no transition under way, the next state is an empty one whose path hashes like the
    // empty string.
    EXPECT_EQ(animator.GetNextState(0).fullPathHash, AnimationHash(""));
    // The hook is set after A was entered, so it runs for B and C. The spy notes the entry first
    // and then calls it. Go becomes true on entering B and false on entering C.
    animator.GetBehaviour<Spy>()->entered = {&animator, [&](const AnimatorStateInfo& state) {
                                                 Journal::Note(animator.IsInTransition(0, "Rise") ? "rising" : "other");
                                                 animator.SetBool("Go", state.IsName("B"));
                                             }};
    animator.SetTrigger("Go");
    // The leading "+A" comes from the plain Update above, whose notes were not taken.
    EXPECT_EQ(After(animator, 0), "+A -A@0 +B rising");
    EXPECT_EQ(After(animator, 0), "-B@0 +C other");
    animator.Update(0);
    EXPECT_FALSE(animator.IsInTransition(0));
}

// Being deaf to a state silences its updates, while entries and exits are still told. An update
// needs a hearer at two moments: when the state plays and when the callbacks run.
TEST_F(AnimatorStates, AnUpdateGoesToTheBehavioursThatHearItsStateBothWhenItHappensAndWhenItIsTold)
{
    Animator& animator = Animate(R"(
        behaviours: [Spy: {notesUpdates: true, deafTo: BC}, Spy: {prefix: ".", notesUpdates: true, deafTo: C}]
        states: {A: , B: , C: }
        transitions: {A -> B: , B -> C: }
    )");
    EXPECT_EQ(After(animator, 0.5f), "+A .+A A@0.5 .A@0.5");

    // Told in the middle of the callbacks: the second stops hearing B before it is told of B's update, and the first
    // starts to hear C after C's update has happened unheard.
    Spy& first = *animator.GetBehaviours<Spy>()[0];
    Spy& second = *animator.GetBehaviours<Spy>()[1];
    first.entered = {&animator, [&](const AnimatorStateInfo& state) {
                         if (state.IsName("B")) {
                             second.BeDeafTo("BC");
                         } else if (state.IsName("C")) {
                             first.BeDeafTo("");
                         }
                     }};
    // B plays 0.5 in this update while the second spy still hears it, but the entry callback has
    // made that spy deaf by the time the update would be told.
    EXPECT_EQ(After(animator, 1.0f), "A@1 .A@1 -A@1 .-A@1 +B .+B");
    // C has played 0.5 here. The next update brings it to 0.75, the first that is told.
    EXPECT_EQ(After(animator, 1.0f), "-B@1 .-B@1 +C .+C");
    EXPECT_EQ(After(animator, 0.25f), "C@0.75");
}

// With a single spy, the change leaves B without any hearer between its first update and the
// telling of it, so that update must be dropped.
TEST_F(AnimatorStates, AStatesOnlyBehaviourThatStopsHearingItBeforeItsUpdateIsToldIsNotTold)
{
    Animator& animator = Animate(R"(
        behaviours: [Spy: {notesUpdates: true}]
        states: {A: , B: }
        transitions: {A -> B: }
    )");
    Spy& spy = *animator.GetBehaviour<Spy>();
    spy.entered = {&animator, [&](const AnimatorStateInfo& state) {
                       if (state.IsName("B")) {
                           spy.BeDeafTo("B");
                       }
                   }};
    EXPECT_EQ(After(animator, 0.5f), "+A A@0.5");
    EXPECT_EQ(After(animator, 1.0f), "A@1 -A@1 +B");
    EXPECT_EQ(After(animator, 0.25f), "");
}

// ActFrom sets the time in a state from which a spy wants updates. Steps of a quarter or an eighth
// add up exactly in binary, so the limits can be met to the point.
TEST_F(AnimatorStates, AnUpdateBeforeTheTimeFromWhichItsHearersActIsToldOnlyIfThatTimeChangesBeforeItIsTold)
{
    Animator& animator = Animate(R"(
        behaviours: [Spy: {notesUpdates: true}, Spy: {prefix: ".", notesUpdates: true}]
        states: {A: , B: }
        transitions: {A -> B: }
    )");
    Spy& first = *animator.GetBehaviours<Spy>()[0];
    Spy& second = *animator.GetBehaviours<Spy>()[1];
    first.ActFrom(0.5f);
    second.ActFrom(0.75f);
    // Told from the earliest time of those who hear it, to all of them.
    EXPECT_EQ(After(animator, 0.25f), "+A .+A");
    EXPECT_EQ(After(animator, 0.25f), "A@0.5 .A@0.5");
    first.BeDeafTo("A");
    // With the first spy deaf, the limit of the second counts alone: 0.625 is short of 0.75, which
    // the next eighth reaches.
    EXPECT_EQ(After(animator, 0.125f), "");
    EXPECT_EQ(After(animator, 0.125f), ".A@0.75");

    // Entering B starts a count again from inside the callbacks, before B's first update is told.
    first.BeDeafTo("");
    first.ActFrom(2.0f);
    second.ActFrom(2.0f);
    first.entered = {&animator, [&](const AnimatorStateInfo& state) {
                         if (state.IsName("B")) {
                             second.ActFrom(0.0f);
                         }
                     }};
    // A's update at 1 stays untold, as both act from 2. B's at 0.25 would too, but the entry
    // callback moves a limit to 0, and then both spies are told.
    EXPECT_EQ(After(animator, 0.5f), "-A@1 .-A@1 +B .+B B@0.25 .B@0.25");
    first.ActFrom(0.5f);
    second.ActFrom(0.5f);
    EXPECT_EQ(After(animator, 0.125f), "");
    EXPECT_EQ(After(animator, 0.125f), "B@0.5 .B@0.5");
}

// The two layers have separate spies, so that a callback of the first layer can move the limit for
// the clip playing in the second.
TEST_F(AnimatorStates, AHeardClipThatPlaysOnIsToldFromTheTimeItsHearersActOrBehindANoticeThatMovesThatTime)
{
    Animator& animator = Animate(R"(
        clips: {Walk: {length: 1, loop: true}}
        layers:
          First: {behaviours: [Spy: {prefix: ".", notesUpdates: true}], states: {A: , B: }, transitions: {A -> B: {at: 2}}}
          Second: {behaviours: [Spy: {notesUpdates: true}], states: {C: Walk}}
    )");
    Spy& first = *animator.GetBehaviours<Spy>()[0];
    Spy& second = *animator.GetBehaviours<Spy>()[1];
    first.ActFrom(10.0f);
    second.ActFrom(0.75f);
    EXPECT_EQ(After(animator, 0.25f), ".+A +C");
    EXPECT_EQ(After(animator, 0.25f), "");
    EXPECT_EQ(After(animator, 0.25f), "C@0.75");

    // From outside the callbacks, between two updates.
    second.ActFrom(2.0f);
    EXPECT_EQ(After(animator, 0.25f), "");
    EXPECT_EQ(After(animator, 0.25f), "");
    second.ActFrom(0.0f);
    EXPECT_EQ(After(animator, 0.25f), "C@1.5");

    // From inside the callbacks of a notice kept before the update, in the same update.
    second.ActFrom(10.0f);
    EXPECT_EQ(After(animator, 0.25f), "");
    first.entered = {&animator, [&](const AnimatorStateInfo& state) {
                         if (state.IsName("B")) {
                             second.ActFrom(0.0f);
                         }
                     }};
    // A reaches 2 exactly and leaves no time for B, hence ".B@0". It is noted although the first
    // spy acts from 10, because a limit moved in the callbacks before it was told. C's limit moves
    // in time for its own update as well.
    EXPECT_EQ(After(animator, 0.25f), ".-A@2 .+B .B@0 C@2");
    EXPECT_EQ(After(animator, 0.25f), "C@2.25");
}

// Each layer has its own spy. A change in what one hears must bring back that layer's updates at
// the right time and leave the other layer silent.
TEST_F(AnimatorStates, AClipThatPlaysOnWakesOnlyToAChangeInWhatItsOwnBehavioursHear)
{
    Animator& animator = Animate(R"(
        clips: {Walk: {length: 1, loop: true}}
        layers:
          First: {behaviours: [Spy: {notesUpdates: true, deafTo: A}], states: {A: Walk}}
          Second: {behaviours: [Spy: {prefix: ".", notesUpdates: true, deafTo: B}], states: {B: Walk}}
    )");
    Spy& first = *animator.GetBehaviours<Spy>()[0];
    Spy& second = *animator.GetBehaviours<Spy>()[1];
    EXPECT_EQ(After(animator, 0.25f), "+A .+B");
    EXPECT_EQ(After(animator, 0.25f), "");
    second.BeDeafTo("");
    EXPECT_EQ(After(animator, 0.25f), ".B@0.75");
    first.BeDeafTo("");
    EXPECT_EQ(After(animator, 0.25f), "A@1 .B@1");
    second.BeDeafTo("B");
    EXPECT_EQ(After(animator, 0.25f), "A@1.25");
}

// Time that passes unheard must still be exact when something asks for it, and a new speed must
// apply from the moment it is set.
TEST_F(AnimatorStates, AStateThatPlaysNothingUnheardKeepsTimeAndWakesToAValueAHearerOrAJump)
{
    Animator& animator = Animate(R"(
        parameters: {Pace: 2, Go: false}
        behaviours: [Spy: {notesUpdates: true, deafTo: A}]
        states: {A: {speedBy: Pace}, B: }
        transitions: {A -> B: Go}
    )");
    EXPECT_EQ(After(animator, 0.25f), "+A");
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetFloat("Pace", 4);
    EXPECT_EQ(After(animator, 0.25f), "");
    // Two updates at speed 2 add 0.5 each, and one at speed 4 adds 1.
    EXPECT_EQ(animator.GetCurrentState(0).normalizedTime, 2.0f);

    Spy& spy = *animator.GetBehaviour<Spy>();
    spy.BeDeafTo("");
    EXPECT_EQ(After(animator, 0.25f), "A@3");
    spy.BeDeafTo("A");
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.SetBool("Go", true);
    EXPECT_EQ(After(animator, 0.25f), "-A@4 +B B@0.25");

    animator.SetBool("Go", false);
    animator.Play("A", 0, 0.5f);
    EXPECT_EQ(After(animator, 0.25f), "-B@0.25 +A");
    EXPECT_EQ(After(animator, 0.25f), "");
    animator.Play("B", 0, 0.0f);
    // The jump to A started at 0.5, and two updates at speed 4 added 1 each. The exit note shows
    // that the unheard time was counted.
    EXPECT_EQ(After(animator, 0.25f), "-A@2.5 +B B@0.25");
}

TEST_F(AnimatorStates, AStateThatNobodyHearsLeavesAtItsExactExitTimeWhetherItPlaysAClipOrNothing)
{
    Animator& animator = Animate(R"(
        parameters: {Go: false}
        clips: {Wave: {length: 2}}
        behaviours: [Spy: {deafTo: ABC}]
        states: {A: , B: Wave, C: }
        transitions: {A -> B: {if: Go, at: 1.5}, B -> C: {at: 0.75}}
    )");
    EXPECT_EQ(After(animator, 0.25f), "+A");
    EXPECT_EQ(After(animator, 0.5f), "");
    animator.SetBool("Go", true);
    EXPECT_EQ(After(animator, 0.5f), "");
    // A gets from 1.25 to 1.5 in half of this update. The other 0.25 seconds are 0.125 of Wave,
    // which lasts 2.
    EXPECT_EQ(After(animator, 0.5f), "-A@1.5 +B");
    EXPECT_EQ(After(animator, 1.0f), "");
    // B went from 0.125 to 0.625 unheard and would reach 0.875 now, but leaves at 0.75.
    EXPECT_EQ(After(animator, 0.5f), "-B@0.75 +C");
}

TEST_F(AnimatorStates, PlayJumpsAtOnceAndTellsOnlyOfTheLastJump)
{
    Animator& animator = Animate(R"(
        parameters: {Speed: -2}
        layers:
          First: {behaviours: [Spy], states: {A: , B: }}
          Second: {states: {C: , D: {speedBy: Speed}}}
    )");
    EXPECT_EQ(After(animator, 0.5f), "+A");
    // Without a time, playing the state that is already current changes nothing. With a time, as
    // below, it is a jump.
    animator.Play("A");
    EXPECT_EQ(After(animator, 0), "");

    animator.Play("A", 0, 0.0f);
    animator.Play("First.B", 0, 0.25f);
    animator.Play("D", Animator::ANY_LAYER, 0.5f);
    // The new state can be read right after Play, before an update. The callbacks wait for the
    // update and skip the jump to A in between.
    EXPECT_EQ(animator.GetCurrentState(0).normalizedTime, 0.25f);
    EXPECT_EQ(After(animator, 1), "-A@0.5 +B");
    // D starts at 0.5 and runs 1 second at speed -2, so time goes below zero.
    EXPECT_EQ(animator.GetCurrentState(1).normalizedTime, -1.5f);

    animator.Play("D", 0);
    EXPECT_EQ(console.Take("has no state"), 1);
}

TEST_F(AnimatorStates, DisablingFreezesAndDeactivatingRestartsUnlessTheStateIsKept)
{
    Animator& animator =
        Animate("{parameters: {Up: false}, behaviours: [Spy], states: {A: , B: }, transitions: {A -> B: Up}}");
    const Spy* spy = animator.GetBehaviour<Spy>();
    animator.SetBool("Up", true);
    animator.speed = 2;
    Time::SetScale(0.25f);
    RunSeconds(1);
    const float time = animator.GetCurrentState(0).normalizedTime;
    // One second at a scale of 0.25 and a speed of 2 moves the state by 0.5, give or take a frame.
    EXPECT_NEAR(time, 0.5f, 0.03f);
    Journal::Take();

    animator.SetEnabled(false);
    RunFrames(5);
    animator.SetEnabled(true);
    animator.keepStateOnDisable = true;
    figure.SetActive(false);
    RunFrames(5);
    figure.SetActive(true);
    EXPECT_EQ(After(animator, 0), "");
    EXPECT_EQ(animator.GetCurrentState(0).normalizedTime, time);

    animator.keepStateOnDisable = false;
    figure.SetActive(false);
    figure.SetActive(true);
    // Up is false again after the restart, or A would be left for B in this same update. The exit
    // from B is not told.
    EXPECT_EQ(After(animator, 0), "+A");
    // The behaviour object itself survives the restart, while a cloned animator gets its own.
    EXPECT_EQ(animator.GetBehaviour<Spy>(), spy);
    EXPECT_NE(Instantiate(animator).GetBehaviour<Spy>(), spy);
}

TEST_F(AnimatorStates, CallbacksMayUpdateThrowReplaceTheGraphOrDestroyTheAnimator)
{
    Animator& animator = Animate(R"(
        layers:
          First: {behaviours: [Spy], states: {A: , B: }, transitions: {A -> B: }}
          Second: {behaviours: [Spy], states: {C: }}
    )");
    const Ref<AnimatorController> graph = animator.Controller();
    // Setting no graph and then the same graph again gives each case new states and new spies. The
    // hook must therefore be set each time, and the notes of the old spies' destruction are thrown
    // away.
    const auto enterWith = [&](Action action) {
        animator.SetController(nullptr);
        animator.SetController(graph);
        animator.GetBehaviour<Spy>()->entered = {&figure, [action](const AnimatorStateInfo& state) {
                                                     if (state.IsName("A")) {
                                                         action();
                                                     }
                                                 }};
        Journal::Take();
        return After(animator, 0);
    };

    // The update made inside the callback has its notes told after those of the outer one, so "+C"
    // comes before "-A@1".
    EXPECT_EQ(enterWith({&figure, [&] { animator.Update(1); }}), "+A +C -A@1 +B");
    // An error in one callback goes to the console and does not keep the second layer from being
    // told.
    EXPECT_EQ(enterWith([] { throw Error("Broken"); }), "+A +C");
    EXPECT_EQ(console.Take("Broken"), 1);
    // An override of the same graph keeps the spies and the current states: nothing is destroyed
    // or entered again.
    EXPECT_EQ(enterWith({&figure, [&] { animator.SetController(New<AnimatorOverrideController>(graph)); }}), "+A +C");
    // Once the graph is gone, the entry to C is no longer told.
    EXPECT_EQ(enterWith({&figure, [&] { animator.SetController(nullptr); }}), "+A destroyed destroyed");
    // This case must stay last, because the animator that enterWith uses goes with the figure.
    EXPECT_EQ(enterWith({&figure, [&] { figure.DestroyNow(); }}), "+A destroyed destroyed");
}

TEST_F(AnimatorStates, EventsComeInOrderOnceForEachPassAndBeforeTheExit)
{
    Animator& animator = Animate(R"(
        clips:
          Walk:
            length: 1
            loop: true
            events: {0: Step, 0.5: [{method: Say, text: half}, {method: Pick, int: 3}]}
          Stop:
            events: {0.5: {method: Relay, text: Aim, float: 0.25}, 2: Hide}
        behaviours: [Spy]
        states: {A: Walk, B: Stop}
        transitions: {A -> B: {at: 2}}
    )");
    // An update sends the events from its start up to, but not including, its end. The one at 0.5
    // waits for the next update.
    EXPECT_EQ(After(animator, 0.5f), "+A step");
    // From 0.5 to 1.75 the clip passes 0.5, 1 and 1.5, and each pass sends its events in the order
    // listed.
    EXPECT_EQ(After(animator, 1.25f), "half pick3 step half pick3");
    // A leaves at 2, so the Step that would open a third cycle is not sent.
    EXPECT_EQ(After(animator, 1), "-A@2 +B Aim=0.25");
    animator.Update(5);
    EXPECT_FALSE(figure.IsActiveSelf());

    puppet.DestroyNow();
    figure.SetActive(true);
    animator.Update(0.1f);
    // Activating the figure has restarted A, whose first event now finds no receiver and is
    // reported instead.
    EXPECT_EQ(console.Take("No component of 'Figure' receives the animation event 'Step'"), 1);
}

TEST_F(AnimatorStates, AClipThatNobodyHearsSendsItsEventsInEveryCycleAsItPlaysOn)
{
    Animator& animator = Animate(R"(
        clips: {Walk: {length: 1, loop: true, events: {0.4: Step}}}
        behaviours: [Spy: {deafTo: A}]
        states: {A: Walk}
    )");
    EXPECT_EQ(After(animator, 0.25f), "+A");
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The steps of 0.25 and 0.75 keep the phase: each cycle goes from 0.25 to 0.5, past the
        // event, and then on to 0.25 of the next.
        EXPECT_EQ(After(animator, 0.25f), "step");
        EXPECT_EQ(After(animator, 0.75f), "");
    }
}

} // namespace
} // namespace Testing
