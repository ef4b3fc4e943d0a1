#pragma once

#include "base/math/Curve.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Engine {
class Animator;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class ITutorialElement;
class PlayerProgressionModel;
class TutorialModel;

/// The camera of the hub's panorama. A sideways drag pans it along its animation; it glides on after the release,
/// springs back from past its bounds, keeps its place while the player is elsewhere, and turns to a feature's sign when
/// that feature unlocks or the tutorial points at it.
class HubCameraView final : public BaseCameraView
{
    DECLARE_TYPE(HubCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<HubCameraView>& type);

    /// The float parameter that scales the pan animation's playback.
    static constexpr char SPEED[] = "Speed";
    /// Seconds after an activation or a jump during which input is ignored.
    static constexpr float GRACE_SECONDS = 0.5f;
    /// The longest glide after a release.
    static constexpr float GLIDE_SECONDS = 1;
    static constexpr float SNAP_GAIN = 10000;
    static constexpr float DRAG_GAIN = 1000;

    CameraKind Kind() const override { return CameraKind::HUB; }

    /// The animation's normalised time on layer 0.
    float Position() const;

    /// The value of "Speed" for a drag of this many pixels towards the left in one frame.
    static float DragSpeed(float gain, int deltaPixels, int screenWidth, bool invertAxis);

private:
    struct UnlockableEntityData
    {
        UnlockableType type{};
        float position = 0;
        bool unlocked = false;
    };

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void BuildEntityRecords();
    void OnPlayerUnlockablesInitialized(const std::vector<UnlockableType>& unlockables);
    void OnPlayerUnlockablesReached(const std::vector<UnlockableType>& unlockables);
    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckActivity(const Vantor::StateController* state);
    void JumpToUnlocked(const std::vector<UnlockableType>& types);
    void MoveTo(float position);
    void OnFocusHitZoneUpdated(ITutorialElement* element);

    void ReadInput();
    void Press(float pointerX);
    void Drag(float pointerX);
    void Release();
    /// False once the camera stands on a bound again and the frame is done.
    bool Snap();
    void Glide();
    void PlayAt(float position);
    void SetSpeed(float speed);

    float _startingPosition = 0.5f;
    float _speed = 20;
    bool _invertAxis = false;
    Curve _globalDecelerationCurve = Curve::Constant(1);
    Curve _decelerationCurve = Curve::Linear(0, 1, 1, 0);
    Vector2 _bounds{0, 1};
    std::string _eventTutorialElementKey;
    std::string _pvpTutorialElementKey;
    std::string _dailyTutorialElementKey;
    std::string _guildTutorialElementKey;
    float _eventPosition = 0;
    float _pvpPosition = 0;
    float _dailyPosition = 0;
    float _guildPosition = 0;

    Handle<Animator> _animator;
    std::vector<UnlockableEntityData> _unlockableEntityData;
    int _oldPosX = 0;
    bool _active = false;
    bool _down = false;
    bool _decelerate = false;
    bool _snap = false;
    float _elapsedTime = 0;
    float _currentSpeed = 0;
    float _oldSpeed = 0;
    float _deceleratingElapsedTime = 0;
    float _savedAnimatorProgression = 0;
    bool _isListeningToReached = false;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TutorialModel> _tutorialModel;
};

/// The camera behind the menu screens, active in each of their states.
class MenuCameraView final : public BaseCameraView
{
    DECLARE_TYPE(MenuCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<MenuCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::MENU; }

    /// One of the menu states, or derived from one.
    static bool IsMenuState(const Vantor::StateController& state);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckState(const Vantor::StateController* state);
};

} // namespace Halberd
