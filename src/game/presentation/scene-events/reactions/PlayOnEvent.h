#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "game/presentation/communicator/Receiver.h"

#include <deque>

namespace Halberd {

/// Plays a state of an animator, or a clip of a clip player, from its beginning. The name "-" disables them instead.
/// Actions without an event play by themselves, one in each of the first frames.
class PlayOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(PlayOnEvent, WiredReceiver);

public:
    struct EventAnim
    {
        static void Describe(TypeBuilder<EventAnim>& type);

        std::string inEventName;
        std::string animName;
    };

    static void Describe(TypeBuilder<PlayOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Settings EventSettings() override { return SettingsOf(_actions, {&EventAnim::inEventName}); }

    void Play(const std::string& animName);
    bool ReadyPlayer(Component* player, const std::string& animName) const;

    Handle<Animator> _anim;
    Handle<ClipPlayer> _anim2;
    std::vector<EventAnim> _actions;
    bool _activeObjectIfNotActive = true;
    std::deque<std::string> _animToPlay;
};

} // namespace Halberd
