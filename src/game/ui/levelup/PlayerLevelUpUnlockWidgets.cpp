/*
 * Drives the items and markers of the level-up timeline. A container picks the variant for a tier
 * and passes its data on in PrepareWidgetBeforeActivate, so that data must be stored before
 * SetVariant is called. Items and markers then wait: the start of their wait clip is what sets
 * their animation going. Setting an item's state rewinds and pauses its animator again, so
 * animation flags have to be set after the state, not before.
 */
#include "game/ui/levelup/PlayerLevelUpUnlockWidgets.h"

#include "base/text/Strings.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextFitGroup.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/kit/motion/AbstractMotionClip.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/levelup/TimelineWidgets.h"

namespace Halberd {
namespace {

constexpr int BASE_LAYER = 0;
// The PARAMETER_ names are the animator's booleans and the STATE_ names its states. "Opened" and
// "Active" occur as both: setting the boolean is a request, while the state tells what is playing.
constexpr char PARAMETER_ANIMATE[] = "Animate";
constexpr char PARAMETER_OPENED[] = "Opened";
constexpr char PARAMETER_ACTIVE[] = "Active";
constexpr char PARAMETER_INFO[] = "Info";
constexpr char STATE_EMPTY[] = "Empty";
constexpr char STATE_OPENED[] = "Opened";
constexpr char STATE_ACTIVE[] = "Active";

void SetUpperText(const Handle<CustomText>& text, const std::string& key)
{
    // Several text fields are optional, so an empty handle is skipped and SetInfo can serve
    // layouts without them.
    if (text) {
        text->SetText(Localization::GetReadable(key, true));
    }
}

} // namespace

void PlayerLevelUpUnlockWidget::Describe(TypeBuilder<PlayerLevelUpUnlockWidget>& type)
{
    type.Field("unlocked", &Self::_unlocked).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("subName", &Self::_subName).Required();
    type.Field("infoName", &Self::_infoName);
    type.Field("infoSubName", &Self::_infoSubName);
    type.Field("description", &Self::_description);
    type.Field("icon", &Self::_icon);
    type.Field("animator", &Self::_animator).Required();
    type.Field("waitClip", &Self::_waitClip).Required();
    type.Field("infoButton", &Self::_infoButton);
}

void PlayerLevelUpUnlockWidget::OnCreate()
{
    if (_infoButton) {
        _infoButton->InitButton();
        // The instance id makes the name distinct per item: "Info" in the item with id 42 becomes
        // "Info_42".
        _infoButton->Owner().SetName(_infoButton->Owner().Name() + fmt::format("_{}", Owner().InstanceId()));
        // Both button states need the callback, or the info could be opened but not closed again
        // by a click.
        for (const ButtonStateEnum buttonState : {ButtonStateEnum::NORMAL, ButtonStateEnum::SELECTED}) {
            _infoButton->SetState(buttonState, {.callback = {this, &Self::OnInfoClicked}});
        }
    }
    _waitClip->AddCallback(MotionCallBackType::BEGIN_FORWARD, {this, &Self::StartAnimation});
}

void PlayerLevelUpUnlockWidget::SetInfo(const PlayerLevelUpUnlockConfig& config)
{
    tier = config.tier;
    level = config.value;
    // Also rewinds and pauses the animator, so filling an item always returns it to its starting
    // pose.
    SetState(config.state);
    if (_icon) {
        _icon->SetSprite(config.icon);
    }
    _unlocked->SetText("UNLOCKED"_key.GetReadable(true));
    SetUpperText(_name, config.name);
    // The items whose names read at one size, whatever the size of their tier's card, say so with a group above them.
    if (auto* names = Owner().GetComponentInParent<TextFitGroup>()) {
        names->Add(*_name);
    }
    SetUpperText(_infoName, config.name);
    SetUpperText(_subName, config.subName);
    SetUpperText(_infoSubName, config.subName);
    SetUpperText(_description, config.description);
}

void PlayerLevelUpUnlockWidget::SetState(PlayerLevelUpUnlockState state)
{
    _state = state;
    ResetAnimator();
}

/// Paused at the start, so that the timeline decides when each item comes in.
void PlayerLevelUpUnlockWidget::ResetAnimator()
{
    // Locked and current items start with the flag off; an item in any other state is already
    // opened and may go on to that state once the animator runs.
    const bool isOpened = _state != PlayerLevelUpUnlockState::LOCKED && _state != PlayerLevelUpUnlockState::CURRENT;
    Animator& animator = *_animator;
    animator.SetBool(PARAMETER_ANIMATE, false);
    animator.SetBool(PARAMETER_ACTIVE, false);
    animator.SetBool(PARAMETER_OPENED, isOpened);
    animator.SetBool(PARAMETER_INFO, false);
    animator.Play(STATE_EMPTY, BASE_LAYER, 0);
    // Zero speed holds the first frame of the empty state until StartAnimation sets it back to 1.
    animator.speed = 0;
}

void PlayerLevelUpUnlockWidget::SetAnimate(bool animate)
{
    _animator->SetBool(PARAMETER_ANIMATE, animate);
}

void PlayerLevelUpUnlockWidget::SetActive(bool active)
{
    _animator->SetBool(PARAMETER_ACTIVE, active);
}

void PlayerLevelUpUnlockWidget::StartAnimation()
{
    _animator->SetEnabled(true);
    _animator->speed = 1;
}

AbstractMotionClip& PlayerLevelUpUnlockWidget::waitClip() const
{
    return *_waitClip;
}

bool PlayerLevelUpUnlockWidget::isOpenedIdle() const
{
    // Reads the state the animator is in now, so this stays false after the flag is set until that
    // state is entered.
    return _animator->GetCurrentState(BASE_LAYER).IsName(STATE_OPENED);
}

bool PlayerLevelUpUnlockWidget::isActiveIdle() const
{
    return _animator->GetCurrentState(BASE_LAYER).IsName(STATE_ACTIVE);
}

void PlayerLevelUpUnlockWidget::OnInfoClicked(int /*state*/)
{
    SwitchInfoState();
}

// Works without a button too: the animator's flag is flipped from its own current value.
void PlayerLevelUpUnlockWidget::SwitchInfoState()
{
    if (_infoButton) {
        const bool isNormal = _infoButton->CurrentStateId() == ButtonStateEnum::NORMAL;
        _infoButton->ChangeState(isNormal ? ButtonStateEnum::SELECTED : ButtonStateEnum::NORMAL);
    }
    _animator->SetBool(PARAMETER_INFO, !_animator->GetBool(PARAMETER_INFO));
}

void PlayerLevelUpUnlockContainerWidget::Describe(TypeBuilder<PlayerLevelUpUnlockContainerWidget>& type)
{
    type.Field("levelText", &Self::_levelText).Required();
}

void PlayerLevelUpUnlockContainerWidget::Initialize(Ref<PlayerLevelUpUnlockConfig> config,
                                                    const std::string& levelFormat)
{
    // Stored first, because PrepareWidgetBeforeActivate reads it when the variant is set up.
    _config = std::move(config);
    SetVariant(ToIndex(_config->tier));
    const std::string level = std::to_string(_config->value);
    // A format of "Level {:PlayerLevel}" with a value of 12 gives "Level 12".
    _levelText->Setup(Strings::Replace(levelFormat, "{:PlayerLevel}", level), _config->state);
    SceneObject& levelObject = _levelText->Owner();
    levelObject.SetAsLastSibling();
    levelObject.SetName(fmt::format("{}_{}", levelObject.Name(), level));
    Owner().SetName("UnlockForLevel_" + level);
}

TimelineLevelNumWidget& PlayerLevelUpUnlockContainerWidget::levelText() const
{
    return *_levelText;
}

void PlayerLevelUpUnlockContainerWidget::PrepareWidgetBeforeActivate()
{
    _currentWidget->SetInfo(*_config);
    _currentWidget->Owner().SetName(fmt::format("Widget_Lvl_{}_{}", _config->value, EnumName(_config->tier)));
}

// Needs a current widget, so Initialize comes first. The state isn't written to the config, so
// preparing the widget again would bring back the config's own state.
void PlayerLevelUpUnlockContainerWidget::SetContentState(PlayerLevelUpUnlockState state)
{
    _levelText->SetState(state);
    _currentWidget->SetState(state);
}

void PlayerLevelUpMarkerWidget::Describe(TypeBuilder<PlayerLevelUpMarkerWidget>& type)
{
    type.Field("locked", &Self::_locked).Required();
    type.Field("unlocked", &Self::_unlocked).Required();
    type.Field("waitClip", &Self::_waitClip).Required();
    type.Field("openAnimation", &Self::_openAnimation);
    type.Field("closedAnimation", &Self::_closedAnimation);
}

void PlayerLevelUpMarkerWidget::OnCreate()
{
    _waitClip->AddCallback(MotionCallBackType::BEGIN_FORWARD, {this, &Self::PlayAnimation});
    // Applies the default flags, so a new marker shows its locked look before anyone sets it.
    RefreshParts();
}

AbstractMotionClip& PlayerLevelUpMarkerWidget::waitClip() const
{
    return *_waitClip;
}

void PlayerLevelUpMarkerWidget::PlayAnimation()
{
    // Enabled first, so that the matching part is showing when its clip starts.
    SetEnabled(true);
    if (_isUnlocked && _openAnimation) {
        _openAnimation->Play();
    } else if (_closedAnimation) {
        _closedAnimation->Play();
    }
}

void PlayerLevelUpMarkerWidget::SetUnlocked(bool isUnlocked)
{
    _isUnlocked = isUnlocked;
    RefreshParts();
}

void PlayerLevelUpMarkerWidget::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    RefreshParts();
}

// At most one part is active: a disabled marker shows none, an enabled one the part that matches
// its unlocked flag.
void PlayerLevelUpMarkerWidget::RefreshParts()
{
    _locked->SetActive(_isEnabled && !_isUnlocked);
    _unlocked->SetActive(_isEnabled && _isUnlocked);
}

void PlayerLevelUpMarkerContainerWidget::Describe(TypeBuilder<PlayerLevelUpMarkerContainerWidget>& type)
{
    type.Field("tier", &Self::tier);
}

void PlayerLevelUpMarkerContainerWidget::Initialize(PlayerLevelUpUnlockTier markerTier, bool unlocked)
{
    // Kept before SetVariant, since PrepareWidgetBeforeActivate passes it to the new widget.
    _isUnlocked = unlocked;
    // The tier alone can't tell whether a variant is up, as it defaults to the first tier: without
    // the widget test, a first call with that tier would use an empty handle.
    if (_currentWidget && tier == markerTier) {
        SetUnlocked(unlocked);
        return;
    }
    tier = markerTier;
    SetVariant(ToIndex(tier));
}

void PlayerLevelUpMarkerContainerWidget::PrepareWidgetBeforeActivate()
{
    SetUnlocked(_isUnlocked);
}

void PlayerLevelUpMarkerContainerWidget::SetUnlocked(bool unlocked)
{
    _currentWidget->SetUnlocked(unlocked);
}

float PlayerLevelUpUnlockTilePoolWidget::TileWidth() const
{
    // Measured on the template, so the width is known before the pool has made a single tile.
    return RectTransform::Of(_tileTemplate->Root()).Size().x;
}

} // namespace Halberd
