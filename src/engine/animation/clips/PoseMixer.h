#pragma once

#include "engine/animation/clips/AnimationClip.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Engine {

/// A set of a mixer's slots, by index, a bit each, so that a pose's slots are known without a walk over its clips. The
/// first 64, which most sets hold alone, lie in the set itself, so that asking about them reads no other memory.
class SlotSet
{
public:
    bool Has(int slot) const
    {
        const size_t word = slot / BITS;
        return word < WordCount() && (Word(word) >> (slot % BITS) & 1);
    }

    void Add(int slot);
    void Remove(int slot);

    void Merge(const SlotSet& other)
    {
        _first |= other._first;
        if (!other._more.empty()) [[unlikely]] {
            MergeMore(other);
        }
    }

    bool Meets(const SlotSet& other) const
    {
        if (_first & other._first) {
            return true;
        }
        const size_t count = std::min(_more.size(), other._more.size());
        for (size_t word = 0; word < count; ++word) {
            if (_more[word] & other._more[word]) {
                return true;
            }
        }
        return false;
    }

    /// The first slot at `from` or after it, or -1.
    int Next(int from) const;

    /// Keeps the room that it has.
    void Clear()
    {
        _first = 0;
        for (uint64_t& word : _more) {
            word = 0;
        }
    }

private:
    static constexpr int BITS = 64;

    size_t WordCount() const { return 1 + _more.size(); }
    uint64_t Word(size_t index) const { return index == 0 ? _first : _more[index - 1]; }
    uint64_t& Word(size_t index) { return index == 0 ? _first : _more[index - 1]; }
    void MergeMore(const SlotSet& other);

    uint64_t _first = 0;

    /// The slots from 64 on.
    std::vector<uint64_t> _more;
};

/// A clip whose tracks have been matched with the properties of one mixer.
struct BoundClip
{
    struct Channel
    {
        const AnimationTrack* track;
        int slot;

        /// For a rotation that holds one value throughout, its quaternion, so that it is not made again each frame.
        std::optional<Vector4> fixedTurn;

        /// For such a rotation laid on as a change, the turn that it made at the weight of these bits. A layer's
        /// weight seldom changes from one frame to the next.
        struct ScaledTurn
        {
            uint32_t weightBits;
            Quaternion turn;
        };
        mutable std::optional<ScaledTurn> scaledTurn;
    };

    Ref<AnimationClip> clip;

    /// Ordered by the object that they place, the switches and fields first, so that one object's are read alone.
    std::vector<Channel> channels;

    /// Where the switches and fields begin, then where the channels of each placed object, by its index, begin, and
    /// at the last, where the channels end.
    std::vector<int> placedFrom;

    SlotSet slots;

    /// Whether every channel holds one value throughout, so that the clip's time changes nothing.
    bool holdsStill = true;
};

class PoseMixer;

/// Notes the steps of a pose that was deferred unnoted, when it is first needed.
class PoseSource
{
public:
    virtual void NotePose(PoseMixer& mixer) = 0;

protected:
    ~PoseSource() = default;
};

/// Blends clips, layer upon layer, and writes the result to the scene. Each property starts from its rest value, the
/// one that it had when a clip first reached it. It returns to that value, and is then left alone, when no clip plays
/// it.
///
/// The clips of a frame are noted as they come, and mixed when the pose is written. A pose that is deferred is mixed
/// and written one object at a time, when something first reads or moves that object or one beneath it, and not at
/// all if nothing does before the next: what is read is what writing every frame would have given, bit for bit. Its
/// switches and fields, whose reading nothing tells it of, are written at once, unless the pose is the one before and
/// they still hold what that wrote. A pose of places alone that plays the clips of the one before need not even be
/// noted: its source notes it when it is first needed.
///
/// It begins a cache line: what every pose reads fills the first, and what a pose that repeats the one before reads
/// of its switches and fields lies on the second.
class alignas(64) PoseMixer final : public DeferredPlacement
{
public:
    PoseMixer() = default;
    PoseMixer(const PoseMixer&) = delete;
    PoseMixer& operator=(const PoseMixer&) = delete;

    /// Writes what it still holds back. The clips bound so far must outlive it.
    ~PoseMixer();

    /// Tracks that lead nowhere are left out. A mask names the only objects that count, each with all beneath it.
    BoundClip Bind(SceneObject& root, Ref<AnimationClip> clip, const std::vector<std::string>& mask = {});

    // Noted for every layer of every frame, and mixed only when read, so they are kept to a store.

    /// Gathers a clip for the next call of Override. What the weights lack of 1 is left to the layers below.
    void Gather(const BoundClip& bound, float time, float weight)
    {
        _steps.push_back({Step::Kind::GATHER, &bound, time, weight});
    }

    /// Lays the gathered clips over the pose.
    void Override(float layerWeight) { _steps.push_back({.kind = Step::Kind::OVERRIDE, .weight = layerWeight}); }

    /// Takes the clip's values as changes: it moves, turns and scales the pose from where it is.
    void Add(const BoundClip& bound, float time, float weight)
    {
        _steps.push_back({Step::Kind::ADD, &bound, time, weight});
    }

    /// Writes the pose and begins the next.
    void Apply();

    /// Begins the next pose, and leaves the places of this one to be written object by object as they are needed. Its
    /// switches and fields are written at once.
    void Defer();

    /// Whether the next pose may be deferred unnoted, if it plays the clips of the pose before: nothing has been bound
    /// or written at once since, none of its clips places the root that they were bound under, and any switch or
    /// field is played by clips that hold still, so that the pose is the one before.
    bool CanDeferUnnoted() const { return !_isDrivenUnknown && !_placesRoot && (_unplaced.empty() || _holdsStill); }

    /// Begins the next pose as Defer does, for a source that notes the same clips as in the pose before, in the same
    /// order, and leaves its steps to be noted when the pose is first needed. Until then the source keeps what they
    /// are made of, or notes them first (NoteWaitingPose).
    void DeferUnnoted(PoseSource& source);

    /// Notes the steps of a pose that waits unnoted.
    void NoteWaitingPose();

    /// As the source begins its next pose, one that waits unnoted can no longer be noted, and gives way to it: an
    /// object needed meanwhile is held back again by the next Defer, and written from the pose that it begins.
    void BeginPose()
    {
        if (std::exchange(_unnotedSource, nullptr)) {
            _isForgone = true;
        }
    }

    /// Writes at once all that a deferred pose holds back. Before a clip bound to it changes, and at the end.
    void Settle();

    /// Returns every property to rest and forgets it. The clips bound so far must not be used again.
    void Release();

private:
    struct Slot
    {
        AnimatedProperty property;

        /// What a switch or a field read as after it was last written. Beside the property, for a pose that repeats
        /// the one before reads both of every switch and field, and nothing else of them.
        Vector4 held;

        Vector4 rest;
        Vector4 value;
        Vector4 gathered;
        float gatheredWeight = 0.0f;

        /// The object whose transform it places, or UNPLACED for a switch or a field.
        int placed = UNPLACED;
    };

    /// A clip of the pose, or the end of a layer.
    struct Step
    {
        enum class Kind
        {
            GATHER,
            OVERRIDE,
            ADD
        };

        Kind kind;
        const BoundClip* bound = nullptr;
        /// The clip's time in lengths of it, turned into its seconds only when the step is mixed.
        float time = 0.0f;
        float weight = 0.0f;
    };

    /// An object that the pose places.
    struct Placed
    {
        Handle<SceneObject> object;
        SlotSet slots;
        bool isPending = false;
    };

    /// What a pose noted has in common with the one before it.
    enum class Likeness
    {
        OTHER_CLIPS,
        SAME_CLIPS,
        SAME_POSE, ///< The same clips at the same weights and times, or at any time for those that hold still.
    };

    static constexpr int UNPLACED = -1;
    static constexpr int EVERY_OBJECT = -2;
    static constexpr uint32_t NOT_HELD = UINT32_MAX;

    int SlotOf(const AnimatedProperty& property);
    int PlacedOf(const AnimatedProperty& property);

    /// Takes the steps noted as the pose that waits to be written, and marks what it drives; says how it compares
    /// with the pose before.
    Likeness Publish();
    /// Kept apart from Publish, so that the usual pose, of the same clips, costs no more than their comparison.
    [[gnu::noinline]] void MarkDriven();
    /// SAME_POSE only when asked to compare the values too.
    static Likeness Compare(const std::vector<Step>& next, const std::vector<Step>& last, bool ofValues);

    /// Writes the switches and fields of the waiting pose.
    void WriteUnplaced(Likeness likeness);
    bool StillHoldsWhatWasWritten();
    /// Kept apart, so that a pose whose switches nobody can have changed costs no more than comparing a count.
    [[gnu::noinline]] bool ReadsAsWritten();

    /// Holds back the objects that the waiting pose places, or writes at once those whose moves somebody hears.
    void HoldBackPlaced(Likeness likeness);
    void HoldBack(int placed);

    void GroupByObject(BoundClip& bound) const;

    /// Mixes the waiting pose into the values of the slots of one placed object, of the switches and fields
    /// (UNPLACED), or of all.
    void Mix(int placed);
    static std::span<const BoundClip::Channel> ChannelsOf(const BoundClip& bound, int placed);
    void MixGather(const Step& step, std::span<const BoundClip::Channel> channels);
    void MixOverride(float layerWeight);
    void MixAdd(const Step& step, std::span<const BoundClip::Channel> channels);
    void Write(int slot);

    void Settle(int placed) override;

    /// A change of rotation at a weight. One that holds throughout is turned again only when the weight changes.
    static Quaternion ScaledTurnOf(const BoundClip::Channel& channel, float seconds, float weight);

    // Every pose reads these, whether it is written or not, so they come first.

    /// The source of a pose that waits unnoted, and whether the waiting pose has given way to the one being made.
    PoseSource* _unnotedSource = nullptr;
    bool _isForgone = false;

    /// Set when the last pose may not tell what the next drives: a clip bound anew, or all written at once.
    bool _isDrivenUnknown = true;

    /// Whether every clip of the waiting pose holds still.
    bool _holdsStill = false;

    /// Whether a clip places the object that it was bound under, which its source may move as it makes the pose.
    bool _placesRoot = false;

    /// The count of switch changes when the switches were last found holding what was written, so that while it
    /// stands they are not read again; NOT_HELD while a field, which only reading tells of, is among them.
    uint32_t _heldAtSwitchChanges = NOT_HELD;

    /// The slots of switches and fields.
    std::vector<int> _unplaced;

    /// The placed objects written since they were last held back. While the pose drives the same clips, only these can
    /// need it: the others still wait, or the pose leaves them.
    std::vector<int> _settled;

    /// The slots that a pose has driven since they were last let go at rest, which every repeated pose reads.
    SlotSet _owed;
    std::vector<Slot> _slots;

    /// Those being held back again, of the settled ones.
    std::vector<int> _holding;
    std::vector<Placed> _placed;
    std::vector<int> _gatheredSlots;

    /// The slots that the waiting pose drives.
    SlotSet _driven;

    /// The steps of the pose being made, and of the one that waits to be written.
    std::vector<Step> _steps;
    std::vector<Step> _pending;
};

} // namespace Engine
