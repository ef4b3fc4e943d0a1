#include "engine/animation/animator/LayerPlayer.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/StateBehaviour.h"

#include <algorithm>
#include <cstddef>

namespace Engine {
namespace {

/// Seconds of a state without a clip, so that its exit times can be read as seconds.
constexpr float EMPTY_STATE_LENGTH = 1.0f;

/// Adds a parameter to a state's list, which begins at `begin` and ends the layer's list.
void AddParameter(int parameter, std::vector<int>& parameters, size_t begin)
{
    const auto stateParameters = std::span(parameters).subspan(begin);
    if (parameter != Motion::NONE && !Contains(stateParameters, parameter)) {
        parameters.push_back(parameter);
    }
}

void AddParametersOfConditions(const AnimatorState& state, std::vector<int>& parameters, size_t begin)
{
    for (const AnimatorTransition& transition : state.transitions) {
        for (const AnimatorCondition& condition : transition.conditions) {
            AddParameter(condition.parameter, parameters, begin);
        }
    }
}

void AddParametersOfBlends(const Motion& motion, std::vector<int>& parameters, size_t begin)
{
    AddParameter(motion.xParameter, parameters, begin);
    AddParameter(motion.yParameter, parameters, begin);
    for (const Motion& child : motion.children) {
        AddParametersOfBlends(child, parameters, begin);
    }
}

} // namespace

LayerPlayer::LayerPlayer(AnimatorContext& context, LayerClock& clock, uint64_t& readInputs, const AnimatorLayer& layer,
                         int index)
    : _context(context),
      _clock(clock),
      _weight(layer.weight),
      _layer(layer),
      _isAdditive(layer.isAdditive),
      _index(index),
      _readInputs(readInputs)
{
    // What a heard update and noting the pose read of the current state lies on the first cache line, and what the
    // layer's whole step writes on the line of the fades.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(LayerPlayer, _current) + offsetof(Playing, state) + sizeof(_current.state) <= 64);
    static_assert(offsetof(LayerPlayer, _fading) / 64 == offsetof(LayerPlayer, _transition) / 64);
#pragma clang diagnostic pop
    for (const AnimatorState& state : _layer.states) {
        ReadParameters& read = _readParameters.emplace_back();
        read.begin = static_cast<uint32_t>(_parameters.size());
        AddParametersOfConditions(state, _parameters, read.begin);
        read.conditionsEnd = static_cast<uint32_t>(_parameters.size());
        AddParameter(state.speedParameter, _parameters, read.begin);
        AddParametersOfBlends(state.motion, _parameters, read.begin);
        read.end = static_cast<uint32_t>(_parameters.size());
    }
    // Never grown, so that a pose that waits to be written can keep pointing at the bindings.
    _boundClips.resize(context.controller->Graph().clips.size());
    Restart();
}

bool LayerPlayer::Play(AnimationName state, std::optional<float> normalizedTime)
{
    const AnimatorState* target = FindFirst(_layer.states, [&](const AnimatorState& candidate) {
        return candidate.fullPathHash == state.hash || candidate.shortNameHash == state.hash;
    });
    if (!target) {
        return false;
    }
    if (target == _current.state && !normalizedTime) {
        return true;
    }

    if (std::exchange(_isAnnounced, false)) {
        _abandonedState = _current.state;
        _abandonedInfo = CurrentState();
    }
    _fading.clear();
    _transition = nullptr;
    Begin(*target, normalizedTime.value_or(0.0f));
    return true;
}

void LayerPlayer::Restart()
{
    // The parameters may have been made afresh, with their count of changes.
    _unmet = {};
    _hearing = {};
    _acting = {};
    _isAnnounced = false;
    _abandonedState = nullptr;
    _fading.clear();
    _transition = nullptr;
    Begin(_layer.states.front(), 0.0f);
}

void LayerPlayer::Advance(float seconds, bool movesRoot)
{
    if (IsSteady() || StaysSteady()) {
        const float time = _clock.time + seconds * _clock.rate;
        if (time < _steadyInputs.departsAt) {
            PlayOn(time, movesRoot);
            return;
        }
    }
    // A layer with a mask moves no root, so its clips' steps would be summed for nobody.
    movesRoot = movesRoot && _layer.mask.empty();
    _rootMotion = {};
    _hasRootStep = false;
    if (_fading.empty()) {
        _transition = nullptr;
    }
    // Most layers, most of the time, play nothing and have no way out that is open: their time passes, and that is all.
    if (IsIdle()) {
        const float rate = RateOf(_current);
        _clock.time += seconds * rate;
        NotifyUpdate();
        KeepIfSteady(rate);
        return;
    }
    // A state that plays nothing, as most layers do most of the time, weighs the same every time: Begin has weighed it.
    // Another weighs the same until a parameter or a clip changes.
    if (!_current.state->motion.PlaysNothing() && !IsWeighed(_current)) {
        Weigh(_current);
    }
    AnnounceJump();

    const float step = seconds * RateOf(_current);
    float secondsLeft = seconds;
    if (const std::optional<Departure> departure = FindDeparture(_clock.time + step)) {
        // The old state plays up to the very moment of leaving and the new one gets the rest, so no time is lost.
        if (departure->time != _clock.time) {
            secondsLeft *= Math::Clamp01(1.0f - (departure->time - _clock.time) / step);
            RunTo(departure->time, movesRoot);
        }
        Take(*departure->transition);
    }
    const float rate = RateOf(_current);
    RunTo(_clock.time + secondsLeft * rate, movesRoot);
    AdvanceFades(secondsLeft);
    KeepIfSteady(rate);
}

bool LayerPlayer::StaysSteady()
{
    // The inputs alone, so that a layer that stays steady reads no more of itself than playing on does.
    const SteadyInputs& inputs = _steadyInputs;
    const bool isOtherwiseSteady = inputs.state && inputs.hearingRevision == _context.hearingRevision &&
                                   inputs.controller == _context.controller.Get() &&
                                   inputs.clipRevision == inputs.controller->ClipRevision();
    if (!isOtherwiseSteady) {
        return false;
    }
    if (!_context.parameters.AreUnchangedSince(inputs.parameters, inputs.parameterRevision)) {
        return false;
    }
    _steadyInputs.parameterRevision = _context.parameters.Revision();
    _clock.isSteady = true;
    return true;
}

void LayerPlayer::PlayOn(float time, bool movesRoot)
{
    const float from = std::exchange(_clock.time, time);
    if (_current.shares.empty()) {
        return;
    }
    // Its step is cleared at its first play-on, and while it stays steady one whose clips move no root leaves it so.
    if (_steady.stepsRoot || !_steady.isStepCleared) {
        _rootMotion = {};
        _hasRootStep = false;
        _steady.isStepCleared = true;
    }

    // As RunClipsTo, from what the layer was found steady with.
    const bool stepsRoot = movesRoot && _steady.stepsRoot;
    if (stepsRoot || _steady.sendsEvents) {
        StepClips(from, time, stepsRoot);
    }
    if (_steady.isHeard) {
        NotifyUpdate();
    }
    LetTimePassAlone();
}

void LayerPlayer::LetTimePassAlone()
{
    if (_steady.stepsRoot || _steady.sendsEvents) {
        _clock.passing = 0;
        return;
    }
    const float departsAt = _steadyInputs.departsAt;
    if (!_steady.isHeard) {
        _clock.passing = LayerClock::ALWAYS;
        _clock.passesBefore = departsAt;
        return;
    }
    // Most heard updates come before the time from which anybody acts on them, and are told to nobody while no notice
    // is kept before them. The times that hearers act from are the run's steady inputs, so the answer holds while the
    // clock is steady.
    _clock.passing = LayerClock::WHILE_NOTHING_IS_KEPT;
    _clock.passesBefore = std::min(departsAt, ActsFrom());
}

void LayerPlayer::KeepIfSteady(float rate)
{
    if (_transition || !_fading.empty() || !IsUnmetKnown()) {
        return;
    }
    const std::optional<float> departsAt = EarliestFixedExit();
    if (!departsAt) {
        return;
    }
    // A state that plays nothing is weighed once, as it begins. One whose clips play on tells of its update as it
    // runs them; one that has none, only if nobody hears it.
    const bool isWeighed = _current.state->motion.PlaysNothing() || IsWeighed(_current);
    const bool isHeard = AreUpdatesHeard();
    if (!_isAnnounced || !isWeighed || (_current.shares.empty() && isHeard)) {
        return;
    }
    const AnimatorController& controller = *_context.controller;
    const AnimationClip* heaviestClip = _current.heaviestClip;
    // A state with clips may have taken a step of the root as it ran: its first play-on clears it.
    _clock.isSteady = true;
    _clock.rate = rate;
    _clock.passing = _current.shares.empty() ? LayerClock::ALWAYS : 0;
    _clock.passesBefore = *departsAt;
    _readInputs = 0;
    for (const int parameter : SteadyParametersOf(*_current.state)) {
        _readInputs |= AnimatorParameters::BitOf(parameter);
    }
    for (const int behaviour : _current.state->behaviours) {
        _readInputs |= AnimatorContext::BitOfBehaviour(behaviour);
    }
    _steady = {.isHeard = isHeard,
               .sendsEvents = heaviestClip && !heaviestClip->events.empty(),
               .stepsRoot = _current.movesRoot && _layer.mask.empty()};
    _steadyInputs = {.state = _current.state,
                     .parameterRevision = _context.parameters.Revision(),
                     .hearingRevision = _context.hearingRevision,
                     .controller = &controller,
                     .clipRevision = controller.ClipRevision(),
                     .parameters = SteadyParametersOf(*_current.state),
                     .departsAt = *departsAt};
}

void LayerPlayer::SetWeight(float weight)
{
    _weight = weight;
    _context.hasNoteChanged = true;
    NoteWhetherItMixes();
}

void LayerPlayer::ForgetBindings()
{
    for (ClipBinding& binding : _boundClips) {
        binding = {};
    }
    _context.hasNoteChanged = true;
}

void LayerPlayer::Mix(SceneObject& root, PoseMixer& mixer, Binding binding)
{
    if (_clock.notesNothing) {
        return;
    }
    Mix(root, mixer, _current, _clock.time, _current.presence, binding);
    float uncovered = 1.0f - _current.presence;
    for (auto fading = _fading.rbegin(); fading != _fading.rend(); ++fading) {
        const Playing& playing = fading->playing;
        Mix(root, mixer, playing, fading->time, uncovered * playing.presence, binding);
        uncovered *= 1.0f - playing.presence;
    }
    mixer.Override(_weight);
}

void LayerPlayer::MixRootMotion(RootMotion& motion) const
{
    if (!_layer.mask.empty()) {
        return;
    }
    const bool hasStep = !_current.shares.empty() || _rootMotion != RootMotion();
    if (!hasStep) {
        return;
    }
    if (!_isAdditive) {
        motion.Add(RootMotion(motion), -_weight);
    }
    motion.Add(_rootMotion, _weight);
}

void LayerPlayer::Begin(const AnimatorState& state, float time)
{
    _clock = {.time = time};
    _steady = {};
    _steadyInputs = {};
    _current.state = &state;
    _current.presence = 1.0f;
    Weigh(_current);
}

bool LayerPlayer::IsWeighed(const Playing& playing) const
{
    const Playing::Weighing& weighing = playing.weighing;
    return weighing.state == playing.state && weighing.controller == _context.controller &&
           weighing.clipRevision == _context.controller->ClipRevision() &&
           weighing.parameterRevision == _context.parameters.Revision();
}

void LayerPlayer::Weigh(Playing& playing)
{
    _context.hasNoteChanged = true;
    const AnimatorController& controller = *_context.controller;
    playing.weighing = {playing.state, _context.controller, controller.ClipRevision(), _context.parameters.Revision()};
    playing.shares.clear();
    playing.state->motion.Share(_context.parameters, playing.shares);

    // One pass, which looks each clip up once: the shares whose clip is missing are dropped, and the others summed in
    // the order that they came.
    size_t kept = 0;
    float lengths = 0.0f;
    float weights = 0.0f;
    playing.heaviestClip = nullptr;
    playing.movesRoot = false;
    for (const ClipShare& share : playing.shares) {
        AnimationClip* clip = controller.ClipAt(share.clip);
        if (!clip) {
            continue;
        }
        // The first of the heaviest, as a search for the greatest would find it.
        if (!playing.heaviestClip || share.weight > playing.shares[playing.heaviest].weight) {
            playing.heaviestClip = clip;
            playing.heaviest = kept;
        }
        playing.shares[kept++] = share;
        lengths += clip->Length() * share.weight;
        weights += share.weight;
        playing.movesRoot = playing.movesRoot || clip->HasRootMotion();
    }
    playing.shares.resize(kept);
    if (playing.heaviestClip) {
        playing.length = lengths / weights;
        playing.loops = playing.heaviestClip->loop;
    } else {
        playing.length = EMPTY_STATE_LENGTH;
        playing.loops = false;
    }
    NoteWhetherItMixes();
}

void LayerPlayer::NoteWhetherItMixes()
{
    _clock.notesNothing = _weight <= 0.0f || (_current.shares.empty() && _fading.empty());
}

float LayerPlayer::RateOf(const Playing& playing) const
{
    const int parameter = playing.state->speedParameter;
    const float factor = parameter == Motion::NONE ? 1.0f : _context.parameters.ValueAt(parameter);
    return playing.state->speed * factor / playing.length;
}

bool LayerPlayer::IsIdle()
{
    return _fading.empty() && _isAnnounced && _current.state->motion.PlaysNothing() && AreAllUnmet();
}

bool LayerPlayer::IsUnmetKnown()
{
    const uint64_t revision = _context.parameters.Revision();
    if (_unmet.state != _current.state) {
        return false;
    }
    if (_unmet.revision == revision) {
        return true;
    }
    // Other values have changed, which these conditions do not read: they are as closed as they were.
    if (!_context.parameters.AreUnchangedSince(ConditionParametersOf(*_current.state), _unmet.revision)) {
        return false;
    }
    _unmet.revision = revision;
    return true;
}

std::span<const int> LayerPlayer::ConditionParametersOf(const AnimatorState& state) const
{
    const ReadParameters& read = _readParameters[&state - _layer.states.data()];
    return std::span(_parameters).subspan(read.begin, read.conditionsEnd - read.begin);
}

std::span<const int> LayerPlayer::SteadyParametersOf(const AnimatorState& state) const
{
    const ReadParameters& read = _readParameters[&state - _layer.states.data()];
    return std::span(_parameters).subspan(read.begin, read.end - read.begin);
}

bool LayerPlayer::AreAllUnmet()
{
    const size_t count = _current.state->transitions.size();
    return count < 64 && _unmet.bits == (uint64_t{1} << count) - 1 && IsUnmetKnown();
}

std::optional<LayerPlayer::Departure> LayerPlayer::FindDeparture(float endTime)
{
    const std::vector<AnimatorTransition>& transitions = _current.state->transitions;
    if (!IsUnmetKnown()) {
        _unmet = {_current.state, _context.parameters.Revision()};
    } else if (AreAllUnmet()) {
        return std::nullopt;
    }

    // The conditions come first, as they are kept; past the 64th transition the bit is shifted out, and they are
    // tested every time.
    uint64_t bit = 1;
    for (const AnimatorTransition& transition : transitions) {
        if (!(_unmet.bits & bit)) {
            if (!_context.parameters.Satisfy(transition.conditions)) {
                _unmet.bits |= bit;
            } else if (const std::optional<float> time =
                           transition.exitTime ? TimeOfExit(*transition.exitTime, endTime) : _clock.time) {
                return Departure{&transition, *time};
            }
        }
        bit <<= 1;
    }
    return std::nullopt;
}

std::optional<float> LayerPlayer::EarliestFixedExit() const
{
    const std::vector<AnimatorTransition>& transitions = _current.state->transitions;
    if (transitions.size() >= 64) {
        return std::nullopt;
    }
    // The search has tested every way out that it does not know to be closed, and taken none: each of them waits for
    // its exit time, which stays where it is unless it comes round with the cycles.
    float earliest = std::numeric_limits<float>::infinity();
    uint64_t bit = 1;
    for (const AnimatorTransition& transition : transitions) {
        if (!(_unmet.bits & bit)) {
            if (!transition.exitTime || (_current.loops && *transition.exitTime <= 1.0f)) {
                return std::nullopt;
            }
            earliest = std::min(earliest, *transition.exitTime);
        }
        bit <<= 1;
    }
    return earliest;
}

std::optional<float> LayerPlayer::TimeOfExit(float exitTime, float endTime) const
{
    const bool recurs = _current.loops && exitTime <= 1.0f;
    const float time = recurs ? std::floor(_clock.time - exitTime) + 1.0f + exitTime : exitTime;
    return time <= endTime ? std::optional(std::max(time, _clock.time)) : std::nullopt;
}

void LayerPlayer::Take(const AnimatorTransition& transition)
{
    _context.parameters.UseTriggers(transition.conditions);
    Notify(AnimatorNotice::Kind::EXIT, *_current.state, CurrentState());

    // The state left takes its shares along, and the one taken weighs its own in spared storage.
    _fading.push_back({std::move(_current), _clock.time});
    _current.shares = std::exchange(_sparedShares, {});
    _transition = &transition;
    Begin(_layer.states[transition.target], 0.0f);
    if (transition.fade > 0.0f) {
        _current.presence = 0.0f;
        _current.fadeRate = 1.0f / transition.fade;
    }
    Notify(AnimatorNotice::Kind::ENTER, *_current.state, CurrentState());
}

void LayerPlayer::RunTo(float time, bool movesRoot)
{
    RunClipsTo(time, movesRoot);
    NotifyUpdate();
}

void LayerPlayer::RunClipsTo(float time, bool movesRoot)
{
    const float from = std::exchange(_clock.time, time);
    if (_current.shares.empty()) {
        return;
    }
    // Clips without root motion step by exactly nothing, at any finite share, which leaves a step of nothing as it is.
    // A step taken before this one in the frame may hold a negative zero, which it would not.
    const bool stepsRoot = movesRoot && (_current.movesRoot || _hasRootStep);

    // The current state is weighed before it runs. Most clips send no events, so most only move their time.
    if (stepsRoot || !_current.heaviestClip->events.empty()) {
        StepClips(from, time, stepsRoot);
    }
}

void LayerPlayer::StepClips(float from, float time, bool stepsRoot)
{
    if (stepsRoot) {
        RootMotion step;
        for (const ClipShare& share : _current.shares) {
            step.Add(_context.controller->ClipAt(share.clip)->RootMotionBetween(from, time), share.travel);
        }
        _rootMotion = _rootMotion.Then(step);
        _hasRootStep = true;
        _context.hasRootStep = true;
    }

    AnimationClip* clip = _current.heaviestClip;
    if (!clip->events.empty()) {
        clip->VisitEventsBetween(from, time, [&](const AnimationEvent& event) {
            _context.notices.push_back({.kind = AnimatorNotice::Kind::EVENT, .event = &event, .clip = clip});
        });
    }
}

void LayerPlayer::NotifyUpdate()
{
    // Every layer updates every frame, and most of their states have nobody waiting on them.
    if (!AreUpdatesHeard()) {
        return;
    }
    // Most of those who wait act only from some time on, and the rest are told nothing unless that time changes first.
    // Only a notice told before it could change that time: with none kept yet, an update before it is told to nobody.
    const bool isQuiet = _clock.time < ActsFrom();
    if (isQuiet && _context.notices.empty()) {
        return;
    }
    _context.notices.push_back({
        .kind = AnimatorNotice::Kind::UPDATE,
        .isQuiet = isQuiet,
        .layer = _index,
        .state = _current.state,
        .info = CurrentState(),
        .actingRevision = _context.actingRevision,
        .hearingRevision = _context.hearingRevision,
    });
}

float LayerPlayer::ActsFrom()
{
    // Asked at every heard update, and answered anew only when the state or the times that behaviours act from change.
    if (_acting.state == _current.state && _acting.revision == _context.actingRevision) [[likely]] {
        return _acting.from;
    }
    return AskActsFrom();
}

float LayerPlayer::AskActsFrom()
{
    const std::vector<Ref<StateBehaviour>>& behaviours = _context.behaviours;
    const AnimatorStateInfo info = CurrentState();
    float from = std::numeric_limits<float>::infinity();
    for (const int index : _current.state->behaviours) {
        if (HasIndex(behaviours, index) && behaviours[index]->HearsUpdatesOf(info)) {
            from = std::min(from, behaviours[index]->ActsOnUpdatesFrom(info));
        }
    }
    _acting = {_current.state, _context.actingRevision, from};
    return from;
}

void LayerPlayer::AdvanceFades(float seconds)
{
    if (_fading.empty()) {
        return;
    }
    // The shares of the states change, and some may end.
    _context.hasNoteChanged = true;

    const auto fadeIn = [seconds](Playing& playing) {
        playing.presence = std::min(playing.presence + std::abs(seconds) * playing.fadeRate, 1.0f);
    };
    fadeIn(_current);
    size_t firstShown = 0;
    for (size_t index = 0; index < _fading.size(); ++index) {
        Fading& fading = _fading[index];
        fading.time += seconds * RateOf(fading.playing);
        fadeIn(fading.playing);
        if (fading.playing.presence == 1.0f) {
            firstShown = index;
        }
    }
    const auto shownFrom = _current.presence == 1.0f ? _fading.end() : _fading.begin() + firstShown;
    if (shownFrom != _fading.begin()) {
        _sparedShares = std::move(_fading.front().playing.shares);
    }
    _fading.erase(_fading.begin(), shownFrom);
    NoteWhetherItMixes();
}

void LayerPlayer::AnnounceJump()
{
    if (std::exchange(_isAnnounced, true)) {
        return;
    }
    if (const AnimatorState* abandoned = std::exchange(_abandonedState, nullptr)) {
        Notify(AnimatorNotice::Kind::EXIT, *abandoned, _abandonedInfo);
    }
    Notify(AnimatorNotice::Kind::ENTER, *_current.state, CurrentState());
}

void LayerPlayer::Notify(AnimatorNotice::Kind kind, const AnimatorState& state, const AnimatorStateInfo& info)
{
    if (!state.behaviours.empty()) {
        _context.notices.push_back({.kind = kind, .layer = _index, .state = &state, .info = info});
    }
}

bool LayerPlayer::AreUpdatesHeard()
{
    // Asked every frame, and answered anew only when the state or what behaviours hear has changed.
    const uint64_t revision = _context.hearingRevision;
    if (_hearing.state == _current.state && _hearing.revision == revision) [[likely]] {
        return _hearing.isHeard;
    }
    const std::vector<Ref<StateBehaviour>>& behaviours = _context.behaviours;
    const AnimatorStateInfo info = CurrentState();
    const bool isHeard = std::ranges::any_of(_current.state->behaviours, [&](const int index) {
        return HasIndex(behaviours, index) && behaviours[index]->HearsUpdatesOf(info);
    });
    _hearing = {_current.state, revision, isHeard};
    return isHeard;
}

void LayerPlayer::Mix(SceneObject& root, PoseMixer& mixer, const Playing& playing, float time, float share,
                      Binding binding)
{
    for (const ClipShare& clipShare : playing.shares) {
        const float clipWeight = share * clipShare.weight;
        if (clipWeight <= 0.0f) {
            continue;
        }
        const bool isBound = binding == Binding::CHECKED ? BindClip(root, mixer, clipShare.clip)
                                                         : _boundClips[clipShare.clip].bound.clip != nullptr;
        if (!isBound) {
            continue;
        }
        const BoundClip& bound = _boundClips[clipShare.clip].bound;
        if (_isAdditive) {
            mixer.Add(bound, time, clipWeight * _weight);
        } else {
            mixer.Gather(bound, time, clipWeight);
        }
    }
}

bool LayerPlayer::BindClip(SceneObject& root, PoseMixer& mixer, int index)
{
    // Most clips were bound, or found bound, since any controller last replaced a clip, and the controller, whose
    // lookup calls out to it, need not be asked.
    const ClipBinding& binding = _boundClips[index];
    if (binding.bound.clip && binding.checkedAt == Global<ClipReplacements>().count) {
        return true;
    }
    return AskControllerAndBind(root, mixer, index);
}

bool LayerPlayer::AskControllerAndBind(SceneObject& root, PoseMixer& mixer, int index)
{
    ClipBinding& binding = _boundClips[index];
    const uint64_t replacements = Global<ClipReplacements>().count;
    AnimationClip* clip = _context.controller->ClipAt(index);
    if (!clip) {
        return false;
    }
    if (binding.bound.clip != clip) {
        Rebind(root, mixer, binding.bound, *clip);
    }
    binding.checkedAt = replacements;
    return true;
}

void LayerPlayer::Rebind(SceneObject& root, PoseMixer& mixer, BoundClip& bound, AnimationClip& clip) const
{
    // A pose that still waits to be written may have been made with the binding that goes.
    mixer.Settle();
    bound = mixer.Bind(root, &clip, _layer.mask);
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playing& playing, float time)
{
    return {playing.state->fullPathHash, playing.state->shortNameHash, time, playing.length, playing.loops};
}

} // namespace Engine
