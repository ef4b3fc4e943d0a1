#include "engine/animation/animator/AnimatorRun.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/types/Copier.h"
#include "engine/animation/animator/Animator.h"

#include <cstddef>

namespace Engine {

AnimatorRun::AnimatorRun(Animator& animator, Ref<AnimatorController> controller)
    : context{std::move(controller)}, _animator(animator)
{
    // What each update reads of the run's own fields lies on one cache line.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(AnimatorRun, _clocks) / 64 ==
                  (offsetof(AnimatorRun, _steadyInputs) + sizeof(SteadyInputs) - 1) / 64);
#pragma clang diagnostic pop
    const AnimatorGraph& graph = context.controller->Graph();
    context.parameters = AnimatorParameters(graph.parameters);
    _clocks = std::make_unique<LayerClock[]>(graph.layers.size());
    _clockCount = graph.layers.size();
    _readInputs = std::make_unique<uint64_t[]>(graph.layers.size());
    layers.reserve(graph.layers.size());
    for (const AnimatorLayer& layer : graph.layers) {
        const int index = Count(layers);
        layers.emplace_back(context, _clocks[index], _readInputs[index], layer, index);
    }
    for (const Ref<StateBehaviour>& original : graph.behaviours) {
        const int index = Count(context.behaviours);
        const Ref<StateBehaviour>& behaviour =
            context.behaviours.emplace_back(Cast<StateBehaviour>(Copier().Copy(*original)));
        behaviour->_run = this;
        behaviour->_index = index;
    }
}

void AnimatorRun::Update(float seconds, bool movesRoot)
{
    const Ref<AnimatorRun> keep = this;
    context.hasRootStep = false;
    StampSteadiness();
    _mixer.BeginPose();
    // Most layers are steady most of the time, and most of those only let their time pass: their clocks alone do.
    // Nothing calls out while the layers advance, so neither the layers nor their steadiness change.
    // A heard layer's quiet update is told to nobody until a notice is kept before it.
    const std::span<LayerClock> clocks(_clocks.get(), _clockCount);
    LayerClock::Passing now = PassingNow();
    for (LayerClock& clock : clocks) {
        if (!clock.PassTime(seconds, now)) {
            layers[&clock - clocks.data()].Advance(seconds, movesRoot);
            now = PassingNow();
        }
    }
    // Most frames the layers play on the clips of the frame before, and most poses are never read when nothing draws:
    // such a pose is noted only when something first needs it, and each object is written when something needs it.
    const bool notesAsBefore = !context.hasNoteChanged && _mixer.CanDeferUnnoted();
    if (!notesAsBefore) {
        MixLayers(_mixer, LayerPlayer::Binding::CHECKED);
        context.hasNoteChanged = false;
    }
    context.parameters.ClearUsedTriggers();

    // Most updates no layer takes a step. Mixing steps of exactly nothing gives zeros, which move nothing.
    if (movesRoot && context.hasRootStep) {
        MoveRoot();
    }
    if (notesAsBefore) {
        _mixer.DeferUnnoted(*this);
    } else {
        _mixer.Defer();
    }
    // Most updates have nothing to tell.
    if (!context.notices.empty()) {
        DeliverNotices();
    }
}

void AnimatorRun::Restamp()
{
    const AnimatorController& controller = *context.controller;
    const bool isSameGraph =
        _steadyInputs.controller.Get() == &controller && _steadyInputs.clipRevision == controller.ClipRevision();
    const bool isActingChanged = _steadyInputs.actingRevision != context.actingRevision;
    const uint64_t changes = context.parameters.TakeChanges() | std::exchange(_hearingChanges, 0);
    _steadyInputs = {.parameterRevision = context.parameters.Revision(),
                     .hearingRevision = context.hearingRevision,
                     .controller = context.controller,
                     .clipRevision = controller.ClipRevision(),
                     .clipReplacements = Global<ClipReplacements>().count,
                     .actingRevision = context.actingRevision};
    const std::span<LayerClock> clocks(_clocks.get(), _clockCount);
    if (!isSameGraph) {
        for (LayerClock& clock : clocks) {
            clock.isSteady = false;
        }
        return;
    }
    // Most new stamps are for a change of parameters, which most steady layers do not read, of what a behaviour hears,
    // which most do not lie on, or of the times from which behaviours act: their clocks, side by side, say so, where
    // each layer's own test would read a line of its own. A heard layer plays on once more, which asks anew from when
    // its update is heard.
    for (size_t index = 0; index < clocks.size(); ++index) {
        LayerClock& clock = clocks[index];
        if (!clock.isSteady) {
            continue;
        }
        if ((_readInputs[index] & changes) != 0) {
            clock.isSteady = false;
        } else if (isActingChanged && clock.passing == LayerClock::WHILE_NOTHING_IS_KEPT) {
            clock.passing = 0;
        }
    }
}

void AnimatorRun::NotePose(PoseMixer& mixer)
{
    MixLayers(mixer, LayerPlayer::Binding::AS_UPDATED);
}

void AnimatorRun::MixLayers(PoseMixer& mixer, LayerPlayer::Binding binding)
{
    // Most layers note nothing most of the time: their clocks, side by side, say so, where each layer would read two
    // lines of its own. Neither the layers nor their clocks are ever moved.
    const std::span<const LayerClock> clocks(_clocks.get(), _clockCount);
    const std::span<LayerPlayer> players(layers);
    SceneObject& root = _animator.Owner();
    for (size_t index = 0; index < clocks.size(); ++index) {
        if (!clocks[index].notesNothing) {
            players[index].Mix(root, mixer, binding);
        }
    }
}

void AnimatorRun::Restart()
{
    NoteWaitingPose();
    DropNotices();
    context.parameters = AnimatorParameters(context.controller->Graph().parameters);
    for (LayerPlayer& layer : layers) {
        layer.Restart();
    }
}

void AnimatorRun::Rebind()
{
    _mixer.Release();
    for (LayerPlayer& layer : layers) {
        layer.ForgetBindings();
    }
}

void AnimatorRun::End()
{
    // The objects keep the last pose.
    _mixer.Settle();
    DropNotices();
    for (const Ref<StateBehaviour>& behaviour : std::exchange(context.behaviours, {})) {
        Console::Guard(behaviour->TypeName(), [&] { behaviour->OnDestroy(); });
    }
}

void AnimatorRun::NoteHearingChange(int behaviour)
{
    ++context.hearingRevision;
    ++context.actingRevision;
    _hearingChanges |= AnimatorContext::BitOfBehaviour(behaviour);
}

LayerPlayer* AnimatorRun::FindLayer(int index)
{
    return HasIndex(layers, index) ? &layers[index] : nullptr;
}

void AnimatorRun::MoveRoot()
{
    RootMotion motion;
    for (const LayerPlayer& layer : layers) {
        layer.MixRootMotion(motion);
    }

    Transform& transform = _animator.GetTransform();
    if (motion.move != Math::ZERO) {
        transform.SetPosition(transform.Position() + transform.TransformDirection(motion.move));
    }
    if (motion.turn != 0.0f) {
        transform.Rotate({0.0f, motion.turn, 0.0f});
    }
}

void AnimatorRun::DeliverNotices()
{
    while (_deliveredCount < context.notices.size()) {
        AnimatorNotice& next = context.notices[_deliveredCount++];
        // Most updates that are heard come before the time from which anybody acts on them, and nobody has changed
        // that time since.
        if (next.isQuiet && next.actingRevision == context.actingRevision) {
            continue;
        }
        const AnimatorNotice notice = std::move(next);
        Deliver(notice);
    }
    DropNotices();
}

void AnimatorRun::Deliver(const AnimatorNotice& notice)
{
    if (notice.kind == AnimatorNotice::Kind::EVENT) {
        notice.event->Send(_animator.Owner());
        return;
    }

    const auto hook = notice.kind == AnimatorNotice::Kind::ENTER  ? &StateBehaviour::OnStateEnter
                      : notice.kind == AnimatorNotice::Kind::EXIT ? &StateBehaviour::OnStateExit
                                                                  : &StateBehaviour::OnStateUpdate;
    // One that has stopped hearing the state since the update was kept is not told of it. Nothing has stopped while
    // the revision holds, and then a state's only behaviour is the one that heard it.
    const bool isUpdate = notice.kind == AnimatorNotice::Kind::UPDATE;
    const bool isSurelyHeard =
        notice.hearingRevision == context.hearingRevision && notice.state->behaviours.size() == 1;
    for (const int index : notice.state->behaviours) {
        const std::vector<Ref<StateBehaviour>>& behaviours = context.behaviours;
        if (behaviours.empty()) {
            return;
        }
        if (isUpdate && !isSurelyHeard && !behaviours[index]->HearsUpdatesOf(notice.info)) {
            continue;
        }
        const Ref<StateBehaviour> behaviour = behaviours[index];
        Console::Guard("A state behaviour", [&] { (*behaviour.*hook)(_animator, notice.info, notice.layer); });
    }
}

void AnimatorRun::DropNotices()
{
    context.notices.clear();
    _deliveredCount = 0;
}

} // namespace Engine
