#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/data/abilities/AbilityConfig.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
struct AnimatorStateInfo;
} // namespace Engine

namespace Halberd {

class MotionGroup;

/// Fills while a soldier channels its active ability, flashes in the ability's colour when the channel completes, and
/// plays a short cancel animation when it is cancelled. On a portrait of the order bar it stays visible with the
/// ability's icon, which glows once a channel's images have gone until the ability ends.
class SoldierAbilityChannelBehaviour final : public Component
{
    DECLARE_TYPE(SoldierAbilityChannelBehaviour, Component);

public:
    static constexpr char CANCELLED_ABILITY_ANIMATION_NAME[] = "Base Layer.Cancel";
    static constexpr char HALO_FACTOR[] = "_HaloFactor";

    static void Describe(TypeBuilder<SoldierAbilityChannelBehaviour>& type);

    void SetType(Color color, AbilityType type);
    void SetIcon(Ref<Engine::Sprite> sprite);
    Engine::Image* GetIcon() const;
    void StartChannel(float duration);
    void ResetChannel();
    void PauseChannel();
    void ResumeChannel();
    void InterruptChannel();
    void CancelChannel();
    void EndChannel();
    void HideChannel();

    bool isChannelDisplayed() const;
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    float FillAmount() const;

    bool portraitChannel = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnShowEnded();
    void OnHidden();
    void OnStateUpdated(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void SetHaloFactor(float factor);
    void SetHaloScale(float scale);
    void SetFadeAlpha(float alpha);

    Handle<Engine::Image> _backgroundImage;
    Handle<Engine::Image> _coloredHaloImage;
    Handle<Engine::Image> _foregroundImage;
    Handle<Engine::Image> _iconImage;
    Handle<SceneObject> _iconGlow;
    Handle<Engine::Image> _gaugeImage;
    Handle<Engine::Image> _coloredBackgroundImage;
    Handle<Engine::Image> _iconCancelImage;
    Handle<Engine::Animator> _cancelledAbilityAnimator;
    std::vector<Handle<Engine::Image>> _brackets;
    Handle<MotionGroup> _offensiveGroup;
    Handle<MotionGroup> _defensiveGroup;
    Handle<MotionGroup> _healingGroup;

    int _cancelledAbilityAnimationHash = -1;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isCancelled = false;
    float _duration = 0;
    float _elapsedTime = 0;
    AbilityType _abilityType = AbilityType::OFFENSIVE;
    Color _normalIconColor{1, 1, 1, 0.3f};
};

} // namespace Halberd
