/*
 * Pans the hub's camera by moving it along an animation, and asks for another camera on the menu
 * screens. Both views follow state changes; the hub one works in HUBState and otherwise rests,
 * remembering its place. While it is active, each frame reads input, which sets flags and speed,
 * then springs back to the bounds or glides. SetSpeed sets how fast the animation runs and PlayAt
 * where it stands. Unlocks and tutorial focus go through MoveTo, which cancels other motion.
 */
#include "game/ui/hub/HubCameraViews.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "engine/animation/animator/Animator.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {
namespace {

constexpr int PAN_LAYER = 0;

bool IsHubState(const StateController* state)
{
    return state && state->Is<HUBState>();
}

} // namespace

void HubCameraView::Describe(TypeBuilder<HubCameraView>& type)
{
    type.Field("startingPosition", &Self::_startingPosition);
    type.Field("speed", &Self::_speed);
    type.Field("invertAxis", &Self::_invertAxis);
    type.Field("globalDecelerationCurve", &Self::_globalDecelerationCurve);
    type.Field("decelerationCurve", &Self::_decelerationCurve);
    // The lower limit is x and the upper one y, in normalised time. x must not exceed y, because
    // Glide passes both to std::clamp, which is undefined for reversed limits.
    type.Field("bounds", &Self::_bounds);
    type.Field("eventTutorialElementKey", &Self::_eventTutorialElementKey);
    type.Field("pvpTutorialElementKey", &Self::_pvpTutorialElementKey);
    type.Field("dailyTutorialElementKey", &Self::_dailyTutorialElementKey);
    type.Field("guildTutorialElementKey", &Self::_guildTutorialElementKey);
    type.Field("eventPosition", &Self::_eventPosition);
    type.Field("pvpPosition", &Self::_pvpPosition);
    type.Field("dailyPosition", &Self::_dailyPosition);
    type.Field("guildPosition", &Self::_guildPosition);
}

float HubCameraView::DragSpeed(float gain, int deltaPixels, int screenWidth, bool invertAxis)
{
    if (screenWidth <= 0) {
        return 0;
    }
    // The drag counts as a share of the screen's width. With a gain of 20, 108 pixels on a screen
    // 1080 wide give 20 * 0.1 * 1000 = 2000. Both operands are cast because an integer division
    // would cut the share to 0.
    const float speed = gain * (static_cast<float>(deltaPixels) / static_cast<float>(screenWidth)) * DRAG_GAIN;
    return invertAxis ? -speed : speed;
}

float HubCameraView::Position() const
{
    return _animator->GetCurrentState(PAN_LAYER).normalizedTime;
}

void HubCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    _animator = &Owner().RequireComponent<Animator>();
    _animator->keepStateOnDisable = true;
    PlayAt(_startingPosition);

    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    // The records note which features are already open, so they wait for the unlockables; until
    // they are built, JumpToUnlocked finds no sign to turn to.
    if (_playerProgressionModel->HasPlayerUnlockable(UnlockableType::NORMAL)) {
        BuildEntityRecords();
    } else {
        _playerProgressionModel->playerUnlockablesInitialized.Bind({this, &Self::OnPlayerUnlockablesInitialized});
    }
    _tutorialModel->focusHitZoneUpdated.Bind({this, &Self::OnFocusHitZoneUpdated});

    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The subscription reports later changes only, so the present state is checked by hand, after
    // the animator, models and handlers are in place.
    CheckActivity(StateMachine().CurrentState().Get());
}

void HubCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_playerProgressionModel) {
        _playerProgressionModel->playerUnlockablesInitialized.UnbindAll(this);
        _playerProgressionModel->playerUnlockablesReached.UnbindAll(this);
    }
    if (_tutorialModel) {
        _tutorialModel->focusHitZoneUpdated.UnbindAll(this);
    }
}

void HubCameraView::BuildEntityRecords()
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    _unlockableEntityData.clear();
    for (const auto& [type, position] :
         {std::pair{UnlockableType::EVENT_HUB, _eventPosition}, std::pair{UnlockableType::PVP, _pvpPosition},
          std::pair{UnlockableType::DAILY_HUB, _dailyPosition}, std::pair{UnlockableType::GUILD_HUB, _guildPosition}}) {
        // A feature that is open now is recorded as such, so that only a later unlock turns the
        // camera to it.
        _unlockableEntityData.push_back(
            {.type = type, .position = position, .unlocked = player.HasPlayerUnlockable(type)});
    }
}

void HubCameraView::OnPlayerUnlockablesInitialized(const std::vector<UnlockableType>& /*unlockables*/)
{
    _playerProgressionModel->playerUnlockablesInitialized.UnbindAll(this);
    BuildEntityRecords();
}

void HubCameraView::OnPlayerUnlockablesReached(const std::vector<UnlockableType>& unlockables)
{
    JumpToUnlocked(unlockables);
}

void HubCameraView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckActivity(&toState);
}

void HubCameraView::CheckActivity(const StateController* state)
{
    if (!IsHubState(state)) {
        if (_isListeningToReached) {
            _playerProgressionModel->playerUnlockablesReached.Unbind({this, &Self::OnPlayerUnlockablesReached});
            _isListeningToReached = false;
        }
        _decelerate = false;
        _active = false;
        _snap = false;
        _savedAnimatorProgression = Position();
        return;
    }
    // Only frames spent in the hub raise _elapsedTime above zero. On the first arrival nothing is
    // restored, and the position played by OnCustomTesselReady stands.
    if (_elapsedTime > 0) {
        PlayAt(_savedAnimatorProgression);
    }
    _currentSpeed = 0;
    SetSpeed(0);
    Dispatch(ActivateCameraCommand{.cameraKind = Kind()});
    _elapsedTime = 0;
    _active = true;
    _playerProgressionModel->playerUnlockablesReached.Bind({this, &Self::OnPlayerUnlockablesReached});
    _isListeningToReached = true;

    // Features can unlock on another screen, while the event is unbound. Comparing the records
    // with the model catches these, after the saved place is restored so that the jump wins.
    std::vector<UnlockableType> newlyUnlocked;
    for (UnlockableEntityData& record : _unlockableEntityData) {
        if (!record.unlocked && _playerProgressionModel->HasPlayerUnlockable(record.type)) {
            record.unlocked = true;
            newlyUnlocked.push_back(record.type);
        }
    }
    if (!newlyUnlocked.empty()) {
        JumpToUnlocked(newlyUnlocked);
    }
}

void HubCameraView::JumpToUnlocked(const std::vector<UnlockableType>& types)
{
    for (const UnlockableType type : types) {
        auto record = std::ranges::find(_unlockableEntityData, type, &UnlockableEntityData::type);
        if (record != _unlockableEntityData.end()) {
            record->unlocked = true;
            MoveTo(record->position);
            return;
        }
    }
}

void HubCameraView::MoveTo(float position)
{
    _currentSpeed = 0;
    SetSpeed(0);
    PlayAt(position);
    _elapsedTime = 0;
    _decelerate = false;
    _active = true;
    _snap = false;
}

void HubCameraView::OnFocusHitZoneUpdated(ITutorialElement* focus)
{
    // The cast gives null both for no focus and for another kind of element. Outside the hub,
    // MoveTo must not run, as it sets _active.
    const auto* element = dynamic_cast<const TutorialElementView*>(focus);
    if (!StateMachine().IsCurrentState<HUBState>() || !element) {
        return;
    }
    const std::pair<const std::string&, float> targets[] = {
        {_eventTutorialElementKey, _eventPosition},
        {_pvpTutorialElementKey, _pvpPosition},
        {_dailyTutorialElementKey, _dailyPosition},
        {_guildTutorialElementKey, _guildPosition},
    };
    for (const auto& [key, position] : targets) {
        if (element->key() == key) {
            MoveTo(position);
            return;
        }
    }
}

void HubCameraView::OnUpdate()
{
    if (!_active) {
        return;
    }
    if (_elapsedTime < GRACE_SECONDS) {
        _elapsedTime += Time::Delta();
        return;
    }
    ReadInput();
    // Input comes first, so a release can start its spring or glide in the same frame. If both
    // flags are set, the spring wins.
    if (_snap) {
        if (!Snap()) {
            return;
        }
    } else if (_decelerate) {
        Glide();
    }
}

/// The mouse stands in for the finger away from a device; on one, only a single touch pans.
void HubCameraView::ReadInput()
{
    const Input& input = Global<Input>();
    if (!Global<SharedSymbols>().IS_ON_DEVICE) {
        const float x = input.MousePosition().x;
        // The press is tested before the hold, which may be true in the same frame; a drag would
        // then start from an old pointer position. Testing _down ignores a hold whose press was
        // not seen.
        if (input.WasPressed(MouseButton::LEFT)) {
            Press(x);
        } else if (input.IsHeld(MouseButton::LEFT) && _down) {
            Drag(x);
        } else if (input.WasReleased(MouseButton::LEFT) && _down) {
            Release();
        }
        return;
    }
    const std::optional<Touch> touch = input.FirstTouch();
    if (!touch || input.TouchCount() != 1) {
        return;
    }
    switch (touch->phase) {
    case TouchPhase::BEGAN:
        _decelerate = false;
        Press(touch->position.x);
        break;
    case TouchPhase::MOVED:
        if (_down) {
            Drag(touch->position.x);
        }
        break;
    case TouchPhase::ENDED:
        if (_down) {
            Release();
        }
        break;
    case TouchPhase::STATIONARY:
        break;
    }
}

void HubCameraView::Press(float pointerX)
{
    _oldPosX = static_cast<int>(pointerX);
    // A state that does not loop can carry its normalised time past either end. The drag then
    // starts from the nearest end, so 1.3 becomes 1, instead of first using up the excess.
    if (!_animator->GetCurrentState(PAN_LAYER).loop) {
        PlayAt(std::clamp(Position(), 0.0f, 1.0f));
    }
    _down = true;
}

void HubCameraView::Drag(float pointerX)
{
    _decelerate = false;
    const int pointer = static_cast<int>(pointerX);
    _currentSpeed = DragSpeed(_speed, _oldPosX - pointer, Global<Screen>().Width(), _invertAxis);
    SetSpeed(_currentSpeed);
    _oldPosX = pointer;
}

void HubCameraView::Release()
{
    const float position = Position();
    // With bounds 0.1 and 0.9, a release at 0.95 springs back and one at 0.5 glides. A place
    // exactly on a bound counts as inside.
    if (position < _bounds.x || position > _bounds.y) {
        _snap = true;
    } else {
        _decelerate = true;
        // Glide overwrites _currentSpeed each frame, so the speed at release is kept apart as the
        // fixed base for the curves.
        _oldSpeed = _currentSpeed;
        _deceleratingElapsedTime = 0;
    }
    _down = false;
}

bool HubCameraView::Snap()
{
    const float position = Position();
    // The pull has brought the camera back inside, perhaps a little too far, so it is set on the
    // nearer bound: with bounds 0 and 1, 0.03 goes to 0.
    if (position >= _bounds.x && position <= _bounds.y) {
        _snap = false;
        SetSpeed(0);
        PlayAt(position - _bounds.x < _bounds.y - position ? _bounds.x : _bounds.y);
        return false;
    }
    const bool isBelow = position < _bounds.x;
    const float overshoot = isBelow ? _bounds.x - position : position - _bounds.y;
    // The pull grows with the overshoot and points inwards. With bounds 0 and 1, -0.02 gives 0.02
    // * 10000 = 200, and 1.02 gives -200.
    _currentSpeed = isBelow ? overshoot * SNAP_GAIN : -overshoot * SNAP_GAIN;
    SetSpeed(_currentSpeed);
    return true;
}

void HubCameraView::Glide()
{
    const float position = Position();
    // The speed is worked out from the release speed, not from the last frame's, so the curves do
    // not compound. With the default curves, a release at 2000 is down to 1 * 0.75 * 2000 = 1500
    // after a quarter of a second.
    _currentSpeed =
        _globalDecelerationCurve.Evaluate(position) * _decelerationCurve.Evaluate(_deceleratingElapsedTime) * _oldSpeed;
    // Touching a bound ends the glide early, and the clamp takes back any overrun. SetSpeed comes
    // after this block so that the animator receives the zero.
    if (_deceleratingElapsedTime >= GLIDE_SECONDS || position <= _bounds.x || position >= _bounds.y) {
        PlayAt(std::clamp(position, _bounds.x, _bounds.y));
        _currentSpeed = 0;
        _decelerate = false;
    }
    _deceleratingElapsedTime += Time::Delta();
    SetSpeed(_currentSpeed);
}

/// Plays the current state of the pan layer from this normalised time.
void HubCameraView::PlayAt(float position)
{
    const AnimatorStateInfo state = _animator->GetCurrentState(PAN_LAYER);
    _animator->Play(AnimationName(state.fullPathHash), PAN_LAYER, position);
}

void HubCameraView::SetSpeed(float speed)
{
    // The animator keeps the parameter until it is written again, so a stop has to pass 0 through
    // here; clearing _currentSpeed alone would let the camera run on.
    _animator->SetFloat(SPEED, speed);
}

bool MenuCameraView::IsMenuState(const StateController& state)
{
    // A new screen gets the menu camera only if its state is listed here or derives from a listed
    // one.
    static const std::array MENU_STATES = {
        &TypeOf<InitState>(),
        &TypeOf<NetworkConnectionState>(),
        &TypeOf<TeamDeploymentState>(),
        &TypeOf<SoldierCollectionState>(),
        &TypeOf<PVEMissionChoiceState>(),
        &TypeOf<FindItemState>(),
        &TypeOf<PlayerLevelUpState>(),
        &TypeOf<EventCampaignChoiceState>(),
        &TypeOf<EventChildCampaignChoiceState>(),
        &TypeOf<PVECampaignChoiceState>(),
        &TypeOf<DailyCampaignChoiceState>(),
        &TypeOf<EventMissionChoiceState>(),
        &TypeOf<DailyMissionChoiceState>(),
        &TypeOf<GuildEnlistementMissionChoiceState>(),
        &TypeOf<ObjectiveState>(),
        &TypeOf<SettingsState>(),
        &TypeOf<SoloPVPMainState>(),
        &TypeOf<GuildHUBState>(),
        &TypeOf<GPVPEnlistmentState>(),
        &TypeOf<GuildEnlistmentCollectionState>(),
        &TypeOf<GuildWarChoiceState>(),
        &TypeOf<GuildInfoState>(),
        &TypeOf<StoreState>(),
        &TypeOf<GachaContentState>(),
        &TypeOf<GachaPurchasedState>(),
        &TypeOf<TimelineState>(),
    };
    return std::ranges::any_of(MENU_STATES, [&](const TypeInfo* type) { return state.GetType().IsA(*type); });
}

void MenuCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckState(StateMachine().CurrentState().Get());
}

void MenuCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void MenuCameraView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckState(&toState);
}

void MenuCameraView::CheckState(const StateController* state)
{
    // The command goes out on each entry, also from one menu state to another. Leaving sends
    // nothing: the hub's camera makes its own request.
    if (state && IsMenuState(*state)) {
        GameAccessor::Execute(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

} // namespace Halberd
