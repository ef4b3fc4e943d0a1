/*
 * Runs timed animations on scene objects. A start event, or the component's own start, adds a run
 * that refers to its entry by index; each update advances the runs, turns elapsed time into a
 * share between source and destination, and applies it to the target. Runs leave the list when
 * their time is up, on their off event, or when the component is stopped.
 */
#include "game/presentation/scene-events/timed/AnimManager.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <cmath>

namespace Halberd {
namespace {

// A sprite takes its colour directly, and only without one is a renderer's material coloured.
// Image and text are handled independently of that, so one object may have several parts faded.
void Fade(const SceneObject& object, Color color)
{
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    } else if (auto* renderer = object.GetComponent<Renderer>()) {
        renderer->OwnMaterial().SetColor(ShaderProperties::COLOR, color);
    }
    if (auto* image = object.GetComponent<Image>()) {
        image->SetColor(color);
    }
    if (auto* text = object.GetComponent<Text>()) {
        text->SetColor(color);
    }
}

// Registers the inherited fields for either entry type, so that both use the same field names.
template <class Animation>
void DescribeEvents(TypeBuilder<Animation>& type)
{
    type.Field("targetObject", &sEngineAnimation::targetObject);
    type.Field("inStartEvent", &sEngineAnimation::inStartEvent);
    type.Field("inOffEvent", &sEngineAnimation::inOffEvent);
    type.Field("outEndEvents", &sEngineAnimation::outEndEvents);
}

} // namespace

void sEngineAnimation::Describe(TypeBuilder<sEngineAnimation>& type)
{
    DescribeEvents(type);
}

void sAnimation::Describe(TypeBuilder<sAnimation>& type)
{
    DescribeEvents(type);
    type.Field("animType", &sAnimation::animType);
    type.Field("source", &sAnimation::source);
    type.Field("destination", &sAnimation::destination);
    type.Field("alphaSource", &sAnimation::alphaSource);
    type.Field("alphaDestination", &sAnimation::alphaDestination);
    type.Field("duration", &sAnimation::duration);
    type.Field("nbSteps", &sAnimation::nbSteps);
    type.Field("backAndFore", &sAnimation::backAndFore);
    type.Field("loop", &sAnimation::loop);
    type.Field("stepMultiplicator", &sAnimation::stepMultiplicator);
}

float sAnimation::ShareAt(float progress) const
{
    // Keeps the fraction within the current step: 2 steps at progress 0.75 give 1.5, so a share of
    // 0.5. At progress 1 the fraction is 0, which puts a repeated motion back on its source.
    float share = nbSteps < 2 ? progress : std::fmod(progress * static_cast<float>(nbSteps), 1.0f);
    if (backAndFore) {
        // Folds the share so that it peaks halfway: 0.25 becomes 0.5, 0.5 becomes 1 and 0.75
        // becomes 0.5 again.
        share = 2 * (share <= 0.5f ? share : 1 - share);
    }
    // With a multiplicator of 4, a share of 0.8 at progress 0.5 is halved to 0.4. Early on the
    // divisor is below 1 and enlarges the share, hence the cap at 1. The condition also keeps the
    // divisor from being zero.
    if (progress > 0 && stepMultiplicator != 0) {
        share = std::min(share / (progress * stepMultiplicator), 1.0f);
    }
    return share;
}

void AnimManager::Describe(TypeBuilder<AnimManager>& type)
{
    type.Field("animations", &Self::_animations);
}

void AnimManager::OnStart()
{
    WiredReceiver::OnStart();
    for (size_t id = 0; id < _animations.size(); ++id) {
        // The target is settled before AddAnim, so that a run begun here has an object to work on.
        _animations[id].targetObject = &OrOwner(_animations[id].targetObject);
        if (_animations[id].inStartEvent.empty()) {
            AddAnim(id);
        }
    }
}

WiredReceiver::Settings AnimManager::EventSettings()
{
    return SettingsOf<sAnimation>(_animations, {&sAnimation::inStartEvent, &sAnimation::inOffEvent});
}

void AnimManager::Receive(const std::string& eventName, SceneObject*)
{
    for (size_t id = 0; id < _animations.size(); ++id) {
        if (eventName == _animations[id].inStartEvent) {
            AddAnim(id);
        }
    }
    // Removes all runs of the entry without sending its end events, and the object keeps the value
    // applied last. As this follows the starting loop, a name used for both start and off leaves
    // no run.
    std::erase_if(_activAnimation,
                  [&](const sActivAnimation& running) { return eventName == _animations[running.id].inOffEvent; });
}

void AnimManager::Stop()
{
    _activAnimation.clear();
    WiredReceiver::Stop();
}

void AnimManager::AddAnim(size_t id)
{
    _activAnimation.push_back({.id = id});
}

void AnimManager::OnUpdate()
{
    for (auto running = _activAnimation.begin(); running != _activAnimation.end();) {
        const sAnimation& animation = At(_animations, running->id);
        running->elapsedTime += Time::Delta();
        // An entry without a duration counts as complete in its first update.
        float progress = animation.duration > 0 ? running->elapsedTime / animation.duration : 1;
        const bool isOver = progress > 1 || animation.duration <= 0;
        if (isOver) {
            // A loop restarts from zero, without the time by which it overran, and sends its end
            // events after each round.
            running->elapsedTime = 0;
            SendUIEvents(animation.outEndEvents, &Owner());
        }
        if (isOver && !animation.loop) {
            // Brings an overrun back to exactly 1, so that 1.02 seconds of a 1-second run still
            // apply the final value.
            progress = 1;
            running = _activAnimation.erase(running);
        } else {
            ++running;
        }
        // The run is timed and its end events are sent even if the target is gone.
        if (animation.targetObject) {
            Apply(animation, animation.ShareAt(progress));
        }
    }
}

void AnimManager::Apply(const sAnimation& animation, float share) const
{
    // Source 10 and destination 20 at a share of 0.25 give 12.5. Scale, position and angles are
    // all set relative to the parent.
    const Vector3 value = animation.source * (1 - share) + animation.destination * share;
    SceneObject& object = *animation.targetObject;
    switch (animation.animType) {
    case eAnimType::EANIM_SCALE:
        object.transform.SetLocalScale(value);
        break;
    case eAnimType::EANIM_MOVE:
        object.transform.SetLocalPosition(value);
        break;
    case eAnimType::EANIM_ROTATE:
        object.transform.SetLocalEulerAngles(value);
        break;
    case eAnimType::EANIM_FADE: {
        const float alpha = animation.alphaSource * (1 - share) + animation.alphaDestination * share;
        Fade(object, {value.x, value.y, value.z, alpha});
        break;
    }
    case eAnimType::EANIM_NOTHING:
        break;
    }
}

} // namespace Halberd
