/*
 * Staggers clips by a fixed step. RebuildSequence turns a list of clips into elements with a start
 * time each, and also sets the duration. From then on SpecificUpdate converts progress into
 * seconds, and UpdateElement compares each element's new state with its last one to decide what to
 * apply and report. The list comes from the target's children, from the authored clips or straight
 * from a caller.
 */
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"

#include "base/containers/Lists.h"

namespace Halberd {

void MotionSequenceWithEqualDelay::Describe(TypeBuilder<MotionSequenceWithEqualDelay>& type)
{
    type.Field("target", &Self::_target);
    type.Field("stepBetween", &Self::stepBetween);
    type.Field("reverseOrder", &Self::reverseOrder);
    type.Field("forceClipsToInitialState", &Self::forceClipsToInitialState);
    type.Field("initializeWithTargetChildren", &Self::initializeWithTargetChildren);
    type.Field("initialClips", &Self::_initialClips);
}

void MotionSequenceWithEqualDelay::InitClipCollection()
{
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    if (initializeWithTargetChildren) {
        FillWithTargetChildren();
    } else {
        RebuildSequence(_initialClips, true);
    }
}

void MotionSequenceWithEqualDelay::ResetClipCollection()
{
    for (size_t index = 0; index < _elements.size(); ++index) {
        if (auto* collection = Cast<AbstractMotionClipCollection>(_elements[index].clip)) {
            collection->ResetClipCollection();
        }
    }
}

void MotionSequenceWithEqualDelay::ResetClip(bool resetToBegining)
{
    _stepValue = resetToBegining ? 0 : 1;
    for (size_t index = 0; index < _elements.size(); ++index) {
        _elements[index].state = resetToBegining ? ChildState::PRE_DELAY : ChildState::POST_DELAY;
        if (AbstractMotionClip* clip = _elements[index].clip.Get()) {
            clip->ResetClip(resetToBegining);
        }
    }
}

void MotionSequenceWithEqualDelay::SpecificUpdate(float value)
{
    // Goes by index and reads the size on each pass, because a listener may replace the list
    // during the loop.
    for (size_t index = 0; index < _elements.size(); ++index) {
        UpdateElement(index, duration * value);
    }
}

void MotionSequenceWithEqualDelay::RebuildSequence(const Clips& clips, bool initCollections)
{
    // Set here too, so that a later InitClipCollection does not replace a list that a caller
    // passed in.
    _isInitialized = true;
    _elements.clear();
    duration = 0;
    for (int index = 0; index < Count(clips); ++index) {
        AbstractMotionClip& clip = *clips[index];
        if (initCollections) {
            // Must precede the reading of clip.duration below, which a nested collection only
            // knows once it is built.
            clip.TryInitializeAsCollection();
        }
        if (forceClipsToInitialState) {
            clip.ResetClip(true);
        }
        // With three clips and a step of 0.1 the starts are 0, 0.1 and 0.2, or 0.2, 0.1 and 0 in
        // reverse.
        const float startDelay = stepBetween * static_cast<float>(reverseOrder ? Count(clips) - 1 - index : index);
        _elements.push_back({&clip, startDelay});
        // The clip that ends last need not be the last in the list, because of reverse order or
        // unequal lengths.
        duration = std::max(duration, startDelay + clip.duration);
    }
}

void MotionSequenceWithEqualDelay::FillWithTargetChildren()
{
    Clips clips;
    for (const Ref<SceneObject>& child : (_target ? *_target : Owner()).Children()) {
        // A collection is preferred over other clips on the same child, since those may be the
        // ones it drives. A child with neither is left out.
        AbstractMotionClip* collection = child->GetComponent<AbstractMotionClipCollection>();
        if (AbstractMotionClip* clip = collection ? collection : child->GetComponent<AbstractMotionClip>()) {
            clips.emplace_back(clip);
        }
    }
    RebuildSequence(clips, true);
}

void MotionSequenceWithEqualDelay::UpdateElement(size_t index, float time)
{
    // A listener may rebuild the list, so the element is done with before the first call out.
    MotionCollectionElement& element = _elements[index];
    AbstractMotionClip* clip = element.clip.Get();
    if (!clip) {
        return;
    }
    const float elapsed = time - element.startDelay;
    // An infinite clip is never ended, so it stays in PLAYING once it has started.
    const ChildState whenStarted = clip->IsEnded(elapsed) ? ChildState::POST_DELAY : ChildState::PLAYING;
    const ChildState state = elapsed <= 0 ? ChildState::PRE_DELAY : whenStarted;
    // The state before is absent on a first update without a reset. It then differs from any new
    // state, so a value is applied even outside the clip's window.
    const std::optional<ChildState> before = std::exchange(element.state, state);

    if (state == ChildState::PLAYING) {
        // Coming back from POST_DELAY, as in a backward play, is not a beginning.
        if (before.value_or(ChildState::PRE_DELAY) == ChildState::PRE_DELAY) {
            clip->TriggerCallback(MotionCallBackType::BEGIN_FORWARD);
        }
        // A clip of 0.5 seconds shows 0.8 after 0.4 seconds. One without length counts as a full
        // pass, which avoids a division by 0.
        const float passes = clip->duration > 0 ? (elapsed - clip->delay) / clip->duration : 1;
        clip->SpecificUpdate(passes <= 1 ? passes : 2 - passes);
    } else if (before != state && state == ChildState::PRE_DELAY) {
        // Reached when time runs back past the start, or on a first update before it; nothing is
        // reported.
        clip->SpecificUpdate(0);
    } else if (before != state) {
        clip->DoLastUpdate();
    }
}

} // namespace Halberd
