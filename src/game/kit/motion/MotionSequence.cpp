/*
 * Lays clips end to end by giving each a window that opens after the one before it closes. The
 * authored elements become children in RegisterElements, and ResetClipCollection then works out
 * the windows and the total duration.
 */
#include "game/kit/motion/MotionSequence.h"

namespace Halberd {

void MotionSequence::SequenceElt::Describe(TypeBuilder<SequenceElt>& type)
{
    type.Field("clip", &SequenceElt::clip).Required();
    type.Field("delay", &SequenceElt::delay);
}

void MotionSequence::Describe(TypeBuilder<MotionSequence>& type)
{
    type.Field("sequenceElts", &Self::_sequenceElts);
}

void MotionSequence::InitClipCollection()
{
    if (!std::exchange(_isInitialized, true)) {
        RegisterElements();
    }
}

void MotionSequence::ResetClipCollection()
{
    float time = 0;
    ForEachChild([&](MotionGroupChild& child) {
        if (auto* collection = Cast<AbstractMotionClipCollection>(child.clip)) {
            // Nested collections are timed first, since FullDuration below reads their result.
            collection->InitClipCollection();
            collection->ResetClipCollection();
        }
        child.clip->ResetClip(true);
        // After a clip that ends at 1, a delay of -0.25 starts the next at 0.75. The floor of 0
        // keeps a first clip with a negative delay within the sequence.
        child.start = std::max(0.0f, time + child.clip->delay);
        child.end = child.start + child.clip->FullDuration();
        time = child.end;
    });
    duration = time;
}

void MotionSequence::RegisterClip(AbstractMotionClip& clip, float clipDelay)
{
    clip.delay = clipDelay;
    AddChild(clip);
}

void MotionSequence::RebuildSequence(std::vector<SequenceElt> newClips)
{
    // Uses up the one initialisation, so that a later call cannot register the new elements a
    // second time.
    InitClipCollection();
    RemoveChildren();
    _sequenceElts = std::move(newClips);
    RegisterElements();
    // Comes last because the collections above read the new duration.
    PropagateModification();
}

void MotionSequence::ClearSequence()
{
    RemoveChildren();
    _sequenceElts.clear();
    PropagateModification();
}

void MotionSequence::RegisterElements()
{
    for (const SequenceElt& element : _sequenceElts) {
        RegisterClip(*element.clip, element.delay);
    }
    ResetClipCollection();
}

} // namespace Halberd
