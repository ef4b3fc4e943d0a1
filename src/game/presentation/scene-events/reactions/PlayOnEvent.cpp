/*
 * Turns events into calls on an animator, a clip player or both. Actions without an event are
 * queued at start and played by OnUpdate; the others are played by Receive. Both ways end in Play,
 * which asks ReadyPlayer about each player separately.
 */
#include "game/presentation/scene-events/reactions/PlayOnEvent.h"

#include "base/types/Type.h"

#include <algorithm>

namespace Halberd {

void PlayOnEvent::EventAnim::Describe(TypeBuilder<EventAnim>& type)
{
    type.Field("inEventName", &EventAnim::inEventName);
    type.Field("animName", &EventAnim::animName);
}

void PlayOnEvent::Describe(TypeBuilder<PlayOnEvent>& type)
{
    type.Field("anim", &Self::_anim);
    type.Field("anim2", &Self::_anim2);
    type.Field("actions", &Self::_actions);
    type.Field("activeObjectIfNotActive", &Self::_activeObjectIfNotActive);
}

void PlayOnEvent::OnStart()
{
    // The object's own players are looked up only when neither is set. If one is set, the other
    // stays empty and is skipped.
    if (!_anim && !_anim2) {
        _anim = GetComponent<Animator>();
        _anim2 = GetComponent<ClipPlayer>();
    }
    for (const EventAnim& action : _actions) {
        if (action.inEventName.empty()) {
            _animToPlay.push_back(action.animName);
        }
    }
    WiredReceiver::OnStart();
}

void PlayOnEvent::OnUpdate()
{
    if (!_animToPlay.empty()) {
        const std::string animName = std::move(_animToPlay.front());
        _animToPlay.pop_front();
        Play(animName);
    }
}

void PlayOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    // Takes the first action for the event; later ones with the same name are not reached.
    const auto action = std::ranges::find(_actions, eventName, &EventAnim::inEventName);
    if (action != _actions.end()) {
        Play(action->animName);
    }
}

void PlayOnEvent::Play(const std::string& animName)
{
    if (ReadyPlayer(_anim.Get(), animName)) {
        _anim->Play(animName, Animator::ANY_LAYER, 0.0f);
    }
    if (ReadyPlayer(_anim2.Get(), animName)) {
        _anim2->Play(animName);
    }
}

/// True when the player is to play.
bool PlayOnEvent::ReadyPlayer(Component* player, const std::string& animName) const
{
    if (!player) {
        return false;
    }
    // Happens for the name "-" as well, so disabling a player still activates its object.
    if (_activeObjectIfNotActive) {
        player->Owner().SetActive(true);
    }
    // Activating the object does not help when an ancestor is inactive, so nothing plays then.
    if (!player->Owner().IsActiveInHierarchy()) {
        return false;
    }
    // For "-" this disables the player and the result is false, so Play makes no call on it.
    player->SetEnabled(animName != "-");
    return player->IsEnabled();
}

} // namespace Halberd
