#pragma once

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/animation/clips/PoseMixer.h"

#include <limits>

namespace Engine {

/// Something that has happened in a layer and is yet to be told. Nothing calls out while the layers advance.
struct AnimatorNotice
{
    enum class Kind : uint8_t
    {
        ENTER,
        UPDATE,
        EXIT,
        EVENT
    };

    Kind kind = Kind::UPDATE;

    /// For an UPDATE that no behaviour which hears it acts on at its time, as they said when it was kept: it is told
    /// only if the times from which they act have changed since (`actingRevision`).
    bool isQuiet = false;

    int layer = 0;
    const AnimatorState* state = nullptr;
    AnimatorStateInfo info;

    /// For an UPDATE, the animator's acting revision when the update was kept.
    uint32_t actingRevision = 0;

    /// For an EVENT, with the clip that holds it.
    const AnimationEvent* event = nullptr;
    Ref<AnimationClip> clip;

    /// For an UPDATE, the animator's hearing revision when the update was kept, as some behaviour heard it then.
    uint64_t hearingRevision = 0;
};
// Kept to a cache line: a soldier keeps a few of them at every update.
static_assert(sizeof(AnimatorNotice) <= 64);

/// What the layers of one animator share. Each update reads the fields up to the parameters' revision and used
/// triggers, so they come first, in the run's first two cache lines.
struct AnimatorContext
{
    Ref<AnimatorController> controller;

    /// Counts the changes of what the behaviours hear. They are rare, and one count is cheaper to watch than one for
    /// each behaviour of a state; the run keeps which behaviours changed (`AnimatorRun::NoteHearingChange`).
    uint64_t hearingRevision = 0;

    /// Whether a layer has taken a step of root motion in this update, if only one of nothing. A layer that took none
    /// has a step of exactly nothing, every value a positive zero.
    bool hasRootStep = false;

    /// Whether what the layers note in the pose but its times has changed since the run last noted it at an update: a
    /// weighing, a step of a fade, a weight, bindings forgotten. While it has not, the layers note the clips of the
    /// update before, in the same order and at the same weights.
    bool hasNoteChanged = false;

    /// Counts the changes of what the behaviours hear and of the times from which they act on the updates that they
    /// hear. Only a change between keeping an update and telling it matters, so 32 bits do, beside the flag.
    uint32_t actingRevision = 0;

    std::vector<AnimatorNotice> notices;
    AnimatorParameters parameters;

    /// The animator's own copies of the graph's behaviours.
    std::vector<Ref<StateBehaviour>> behaviours;

    /// A behaviour's bit in what a layer's clock reads. Parameters count theirs from the lowest bit and behaviours from
    /// the highest, so that one of each shares a bit only when there are many of both, which only makes a layer test
    /// its steadiness anew.
    static uint64_t BitOfBehaviour(int index) { return uint64_t{1} << (63 - index % 64); }
};

/// What an animator's loop reads of a layer at every update: whether it is steady, and the time of its current state.
/// An animator keeps its layers' clocks side by side, so that its loop reads a few cache lines where it would read one
/// for each layer, and what only a new stamp reads of them beside them (`LayerPlayer::readInputs`).
///
/// A layer found steady stays so while the inputs of its steadiness hold: as an update begins, the run stamps them
/// anew if the parameters, what the behaviours hear or the times from which they act, the controller or its clips
/// have changed since the update before, and keeps steady only the layers that read none of what changed
/// (`AnimatorRun::Restamp`). Nothing changes them while the layers advance.
struct LayerClock
{
    /// When playing the steady state on only moves its time, a bit each: it plays nothing, or it has cleared its step
    /// of the root, and its clips send no events and move no root. One that is heard does so only while its update
    /// would be told to nobody: before the time from which its hearers act, and while no notice is kept before it.
    enum Passing : uint8_t
    {
        WHILE_NOTHING_IS_KEPT = 1,
        AFTER_A_NOTICE = 2,
        ALWAYS = WHILE_NOTHING_IS_KEPT | AFTER_A_NOTICE
    };

    /// How fast the steady state's normalised time passes, each second.
    float rate = 0.0f;

    /// The normalised time of the current state.
    float time = 0.0f;

    /// The time before which its time may pass alone: the earliest exit time of the ways out whose conditions hold,
    /// or for a state that is heard, the time from which its hearers act if that comes first.
    float passesBefore = -std::numeric_limits<float>::infinity();

    /// Whether the layer is steady at the inputs last stamped.
    bool isSteady = false;

    /// When its time may pass alone, from `Passing`; 0 for never.
    uint8_t passing = 0;

    /// Whether the layer leaves the pose as the layers below made it, as most do most of the time: it has no weight,
    /// or it plays nothing and fades nothing. The layer keeps it as its weight, its clips and its fades change.
    bool notesNothing = false;

    /// Lets the time pass, if the layer is steady and that is all that its advance would do. `now` is
    /// `WHILE_NOTHING_IS_KEPT` or `AFTER_A_NOTICE`, as the update's notices stand.
    bool PassTime(float seconds, Passing now)
    {
        if (!isSteady || (passing & now) == 0) {
            return false;
        }
        const float next = time + seconds * rate;
        if (!(next < passesBefore)) {
            return false;
        }
        time = next;
        return true;
    }
};
// Four to a cache line, for a soldier's animator has eleven layers.
static_assert(sizeof(LayerClock) <= 16);

/// Runs one layer for one animator.
///
/// A transition changes the state at once: callbacks, events and root motion belong to the new state alone, and only
/// the pose fades over. So a fade, however long, changes neither the order of callbacks nor how far a body walks.
class alignas(64) LayerPlayer
{
public:
    /// The clock is the animator's, kept beside those of its other layers, and so are the inputs that its steady state
    /// reads: the parameters, a bit each as the parameters count their changes, and the behaviours that lie on it
    /// (`AnimatorContext::BitOfBehaviour`). It stays steady through a new stamp for changes of the other parameters and
    /// of what the other behaviours hear.
    LayerPlayer(AnimatorContext& context, LayerClock& clock, uint64_t& readInputs, const AnimatorLayer& layer,
                int index);

    /// Moved only: what it was found steady with, and the pose that waits to be written, point into its own lists.
    LayerPlayer(const LayerPlayer&) = delete;
    LayerPlayer(LayerPlayer&&) = default;

    /// Goes to a state without a fade. Its behaviours hear of it in the next Advance. False for an unknown state.
    bool Play(AnimationName state, std::optional<float> normalizedTime);

    /// Goes back to the first state, and tells nobody that the current one is left.
    void Restart();

    /// Takes one transition at most. The root motion is worked out only if `movesRoot`: nobody reads it otherwise. A
    /// steady layer whose clock passes its time alone need not be asked.
    void Advance(float seconds, bool movesRoot);

    /// How a layer finds the clips that it notes.
    enum class Binding
    {
        /// As the controller plays them, bound as they first play.
        CHECKED,
        /// As they were bound at the last update, for a pose that is noted after it: the controller may play others
        /// since.
        AS_UPDATED
    };

    /// Notes its part of the pose over that of the layers below. One whose clock says that it notes nothing need not
    /// be asked.
    void Mix(SceneObject& root, PoseMixer& mixer, Binding binding);
    void ForgetBindings();

    /// Lays the step of the last Advance over that of the layers below. Only a layer of the whole body has one, and
    /// only after an Advance that moved the root.
    void MixRootMotion(RootMotion& motion) const;

    AnimatorStateInfo CurrentState() const { return InfoOf(_current, _clock.time); }

    /// The transition that is fading, or that was taken by the last Advance.
    const AnimatorTransition* Transition() const { return _transition; }

    float Weight() const { return _weight; }
    void SetWeight(float weight);

private:
    /// A state as it plays, but for its time: the current state's is the clock's.
    struct Playing
    {
        /// First, for a steady layer that plays on reads its clips alone.
        std::vector<ClipShare> shares;

        /// With the shares, for telling of an update reads these alone.
        float length = 1.0f;
        bool loops = false;
        const AnimatorState* state = nullptr;

        /// The share that decides whether it loops and whose events it sends, and its clip.
        size_t heaviest = 0;
        AnimationClip* heaviestClip = nullptr;

        /// Whether any of the clips moves the root.
        bool movesRoot = false;

        /// How far it covers the states before it, 0 to 1, and how much more it does each second.
        float presence = 1.0f;
        float fadeRate = 0.0f;

        /// What the shares, length and looping were worked out from: they stay while all of it does. The controller is
        /// held, so that no other can take its place unseen.
        struct Weighing
        {
            const AnimatorState* state = nullptr;
            Ref<AnimatorController> controller;
            uint64_t clipRevision = 0;
            uint64_t parameterRevision = 0;
        };
        Weighing weighing;
    };

    /// A state that has been left but still shows, with its own time.
    struct Fading
    {
        Playing playing;
        float time = 0.0f;
    };

    struct Departure
    {
        const AnimatorTransition* transition;
        float time;
    };

    bool IsSteady() const { return _clock.isSteady; }

    /// Whether the current state is steady although something has changed since it was found so: a parameter that it
    /// does not read. The controller is compared first, and is held by the context while it is the same.
    bool StaysSteady();

    /// Plays a steady state on to a time.
    void PlayOn(float time, bool movesRoot);

    /// Tells the clock when and before which time it may pass the steady state's time without the layer, after a
    /// play-on has cleared its step of the root.
    void LetTimePassAlone();
    void KeepIfSteady(float rate);
    void Begin(const AnimatorState& state, float time);
    void Weigh(Playing& playing);
    bool IsWeighed(const Playing& playing) const;
    float RateOf(const Playing& playing) const;
    bool IsIdle();

    /// Whether the transitions found closed for the current state are still closed. Brings their revision up to date.
    bool IsUnmetKnown();

    /// The parameters that the conditions of a state's transitions read, and those that its steadiness depends on:
    /// these, its speed and its blends.
    std::span<const int> ConditionParametersOf(const AnimatorState& state) const;
    std::span<const int> SteadyParametersOf(const AnimatorState& state) const;

    /// Whether every transition of the current state is known to be closed.
    bool AreAllUnmet();
    std::optional<Departure> FindDeparture(float endTime);
    std::optional<float> TimeOfExit(float exitTime, float endTime) const;

    /// The earliest exit time of the ways out whose conditions were found to hold, infinity for none. None if one
    /// comes round in every cycle, or if they are not all known.
    std::optional<float> EarliestFixedExit() const;
    void Take(const AnimatorTransition& transition);
    void RunTo(float time, bool movesRoot);
    void RunClipsTo(float time, bool movesRoot);

    /// Steps the root and sends the events of the clips between two times. Apart, so that moving the time alone, as
    /// most clips do, is short.
    [[gnu::noinline]] void StepClips(float from, float time, bool stepsRoot);
    void AdvanceFades(float seconds);
    void AnnounceJump();
    void Notify(AnimatorNotice::Kind kind, const AnimatorState& state, const AnimatorStateInfo& info);
    void NotifyUpdate();
    bool AreUpdatesHeard();

    /// The earliest normalised time of the current state from which a behaviour that hears it acts on its updates.
    float ActsFrom();

    /// Apart, so that finding the answer kept, as nearly every time, is short.
    [[gnu::noinline]] float AskActsFrom();
    void NoteWhetherItMixes();
    void Mix(SceneObject& root, PoseMixer& mixer, const Playing& playing, float time, float share, Binding binding);

    /// Binds the clip of an index as the controller plays it, if it plays one.
    bool BindClip(SceneObject& root, PoseMixer& mixer, int index);

    /// Apart, so that finding a clip bound since the last replacement, as nearly every time, is short.
    [[gnu::noinline]] bool AskControllerAndBind(SceneObject& root, PoseMixer& mixer, int index);

    /// Apart, so that finding a clip bound already, as nearly every time, is short.
    [[gnu::noinline]] void Rebind(SceneObject& root, PoseMixer& mixer, BoundClip& bound, AnimationClip& clip) const;
    static AnimatorStateInfo InfoOf(const Playing& playing, float time);

    /// Kept while the current state has no fade and no way out open, but for those that wait for a fixed exit time,
    /// and plays clips or is heard by nobody, as most have most of the time: it is weighed as it was and its time
    /// passes at the clock's rate, so it only plays its clips on, until a parameter that it reads, what its behaviours
    /// hear or the clips change, or an exit time comes. Anything else that could end it begins another state. The
    /// clock holds that it is steady and its rate, and the inputs its exit time.
    struct Steady
    {
        /// Whether its updates are heard, which stays so with what the behaviours hear.
        bool isHeard = false;

        /// Whether its heaviest clip sends events, and whether its clips move the root, for a layer without a mask.
        /// Both hold while it is steady, so playing on reads neither the clips nor the layer's description.
        bool sendsEvents = false;
        bool stepsRoot = false;

        /// Whether a play-on has cleared the step of the root that the layer may have taken as it ran.
        bool isStepCleared = false;
    };

    /// What the current state was found steady for, and the parameters that it reads: it stays steady through changes
    /// of the others. Begin forgets them, so a state that they name is the current one.
    struct SteadyInputs
    {
        const AnimatorState* state = nullptr;
        uint64_t parameterRevision = 0;
        uint64_t hearingRevision = 0;
        const AnimatorController* controller = nullptr;
        uint64_t clipRevision = 0;
        std::span<const int> parameters;

        /// The earliest exit time of the ways out whose conditions hold: the state is steady only before it.
        float departsAt = std::numeric_limits<float>::infinity();
    };

    /// Where a state's parameters lie in the layer's list: those that the conditions of its transitions read, then
    /// those that its speed and its blends read besides.
    struct ReadParameters
    {
        uint32_t begin = 0;
        uint32_t conditionsEnd = 0;
        uint32_t end = 0;
    };

    /// The transitions of a state whose conditions were unmet at a revision of the parameters, a bit each for the
    /// first 64. Conditions read nothing but the parameters, so they stay unmet until one of the values that they
    /// read changes.
    struct UnmetTransitions
    {
        const AnimatorState* state = nullptr;
        uint64_t revision = 0;
        uint64_t bits = 0;
    };

    /// Whether the updates of a state are heard, as its behaviours said at a revision of what behaviours hear.
    struct Hearing
    {
        const AnimatorState* state = nullptr;
        uint64_t revision = 0;
        bool isHeard = false;
    };

    /// The earliest time from which the behaviours that hear a state act on its updates, as they said at a revision
    /// of the times that they act from.
    struct Acting
    {
        const AnimatorState* state = nullptr;
        uint32_t revision = 0;
        float from = 0.0f;
    };

    // Playing a steady state on reads the layer's first cache line, and so does noting its part of the pose, which
    // reads on into the fades. Telling of an update reads the first line and that of the hearing, and the test of a
    // layer that may have stayed steady reads the line of its inputs alone.
    AnimatorContext& _context;
    LayerClock& _clock;
    Steady _steady;
    float _weight;
    Playing _current;
    RootMotion _rootMotion;
    const AnimatorLayer& _layer;

    /// The states that have been left but still show, the oldest first.
    std::vector<Fading> _fading;

    /// Whether this layer took a step in its last Advance.
    bool _hasRootStep = false;

    /// False from a jump until its behaviours have been told.
    bool _isAnnounced = false;

    /// The description's, beside the fades, so that noting the layer's part of the pose reads nothing of the
    /// description.
    const bool _isAdditive;
    const AnimatorTransition* _transition = nullptr;

    alignas(64) Hearing _hearing;
    Acting _acting;
    int _index;
    uint64_t& _readInputs;

    alignas(64) SteadyInputs _steadyInputs;
    UnmetTransitions _unmet;

    /// The parameters that each state reads, each once for a state, the states' lists end to end in one block, and
    /// where each state's lies, by the index of the state.
    std::vector<int> _parameters;
    std::vector<ReadParameters> _readParameters;

    /// The shares' storage of a fade that has ended, which the next state taken weighs its shares in, so that taking a
    /// transition allocates nothing once a layer has faded before.
    std::vector<ClipShare> _sparedShares;

    /// The state that the behaviours last heard of, kept from a jump until they are told.
    const AnimatorState* _abandonedState = nullptr;
    AnimatorStateInfo _abandonedInfo;

    /// A clip bound to the figure, and the count of replacements (`ClipReplacements`) when it was last found to be the
    /// clip that the controller plays: while the count holds, it still is.
    struct ClipBinding
    {
        /// First, beside the clip, for finding a clip bound already reads these two alone.
        uint64_t checkedAt = 0;
        BoundClip bound;
    };

    /// By the index of the graph's clip, each bound when it first plays. The mixer's pose points at them until it is
    /// written.
    std::vector<ClipBinding> _boundClips;
};

} // namespace Engine
