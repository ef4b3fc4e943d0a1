#pragma once

#include "engine/animation/animator/LayerPlayer.h"

#include <memory>

namespace Engine {

class Animator;

/// Everything that one animator has for one graph. A callback may give the animator another graph, so whoever is
/// calling back holds on to the run, and finds it ended.
///
/// What an update reads of the run's own fields lies on one cache line, after the context and the layers' list: the
/// layers' clocks, their count and what their steadiness was stamped for. The layers' list is read only for a layer
/// that advances or notes its part of the pose.
class alignas(64) AnimatorRun final : public Object, private PoseSource
{
public:
    AnimatorRun(Animator& animator, Ref<AnimatorController> controller);

    /// The root motion is worked out only if `movesRoot`, as the animator applies it.
    void Update(float seconds, bool movesRoot);

    /// Notes the pose that waits to be read, if it is not yet, before a layer changes what it is made of.
    void NoteWaitingPose() { _mixer.NoteWaitingPose(); }
    void Restart();
    void Rebind();

    /// Destroys the behaviours. Nothing more is told afterwards.
    void End();

    /// Notes that the behaviour of this index may now hear otherwise.
    void NoteHearingChange(int behaviour);

    /// Null when there is none of this index.
    LayerPlayer* FindLayer(int index);

    AnimatorContext context;
    std::vector<LayerPlayer> layers;

private:
    void NotePose(PoseMixer& mixer) override;
    void MixLayers(PoseMixer& mixer, LayerPlayer::Binding binding);

    /// Inline, for the inputs hold in most updates.
    [[gnu::always_inline]] void StampSteadiness()
    {
        const SteadyInputs& inputs = _steadyInputs;
        const AnimatorController& controller = *context.controller;
        const bool isSame = inputs.parameterRevision == context.parameters.Revision() &&
                            inputs.hearingRevision == context.hearingRevision &&
                            inputs.controller.Get() == &controller && RestampClipsIfSame(controller) &&
                            inputs.actingRevision == context.actingRevision;
        if (!isSame) {
            Restamp();
        }
    }

    /// Whether the controller plays the clips that it played at the last stamp. Most updates no controller has
    /// replaced a clip since, and the controller, whose line is seldom still cached, is not read. When some other
    /// controller has, and this one's clips are the same, the stamp takes the new count of replacements, so that the
    /// next update need not read the controller again.
    bool RestampClipsIfSame(const AnimatorController& controller)
    {
        const uint64_t replacements = Global<ClipReplacements>().count;
        if (_steadyInputs.clipReplacements == replacements) {
            return true;
        }
        if (_steadyInputs.clipRevision != controller.ClipRevision()) {
            return false;
        }
        _steadyInputs.clipReplacements = replacements;
        return true;
    }
    void Restamp();

    /// What a clock may pass alone as the update's notices stand.
    LayerClock::Passing PassingNow() const
    {
        return context.notices.empty() ? LayerClock::WHILE_NOTHING_IS_KEPT : LayerClock::AFTER_A_NOTICE;
    }
    void MoveRoot();
    void DeliverNotices();
    void Deliver(const AnimatorNotice& notice);
    void DropNotices();

    /// Each layer's, by its index, side by side, and how many: one for each layer. Made with the layers and never
    /// moved, as each layer keeps its own. They begin the line of the run's own fields that each update reads. The
    /// count is the layers' own, kept on this line so that an update need not read the layers' list, which lies on
    /// another.
    alignas(64) std::unique_ptr<LayerClock[]> _clocks;
    size_t _clockCount = 0;

    /// What the layers' steadiness was last stamped for, and the times from which the behaviours act, which the clocks
    /// of heard layers read. The controller is held, so that no other can take its place unseen. Its clips are those
    /// of the stamp while no controller has replaced any since (`clipReplacements`), or while its own revision holds.
    struct SteadyInputs
    {
        uint64_t parameterRevision = 0;
        uint64_t hearingRevision = 0;
        Ref<AnimatorController> controller;
        uint64_t clipRevision = 0;
        uint64_t clipReplacements = 0;
        uint32_t actingRevision = 0;
    };
    SteadyInputs _steadyInputs;

    Animator& _animator;

    /// How many of the notices have gone out. An update from inside a callback carries on from here, in order.
    size_t _deliveredCount = 0;

    /// What each layer's steady state reads, by its index, as the clocks, and the behaviours whose hearing has changed
    /// since the last stamp, a bit each (`AnimatorContext::BitOfBehaviour`). Only a new stamp reads them, so they lie
    /// apart, after what each update reads.
    std::unique_ptr<uint64_t[]> _readInputs;
    uint64_t _hearingChanges = 0;

    /// Its pose points at the layers' bindings, so it goes before them.
    PoseMixer _mixer;
};

} // namespace Engine
