/*
 * Drives the hub entries that open when the player reaches a level, with variants that add a
 * countdown or a soldier preview. An entry is dressed as locked as soon as its models are fetched,
 * and initialization then sorts it into coming soon, locked or unlocked. Signals from the
 * progression model repeat that check until the entry opens, after which it stops listening and
 * keeps its open look. The countdown runs on two timers, of which each update stops one and uses
 * the other. The soldier variant shows a loaded preview at once, or listens, requests it and swaps
 * it in when it arrives.
 */
#include "game/ui/hub/AbstractHUBEntityView.h"

#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/materials/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "framework/tessel/Timer.h"
#include "game/bundles/Bundles.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/soldiers/SoldierPreviewHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

namespace Halberd {
namespace {

constexpr char FLOATING_TEXT_ANCHOR_NAME[] = "FloatingTextAnchorForHubEntityViews";
// The length of a loop for the two countdown timers. UpdateCountdown compares the chosen period
// with SECOND_PERIOD to tell which timer to use, so the two values must differ.
constexpr float MINUTE_PERIOD = 60;
constexpr float SECOND_PERIOD = 1;

Task<> ActivateAtEndOfFrame(Handle<SceneObject> object)
{
    co_await EndOfFrame();
    // The object may be destroyed during the wait, so the handle is tested again before use.
    if (object) {
        object->SetActive(true);
    }
}

void Tint(Image& image, Color color)
{
    // Keeps the image's own alpha, so that a half-transparent image stays so whatever colour it is
    // given.
    image.SetColor(color.WithAlpha(image.GetColor().a));
}

/// Where a point of the world falls on the screen. An overlay canvas's world is the screen already.
Vector3 ScreenPointOf(const SceneObject& object)
{
    const Vector3 position = object.transform.Position();
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    Camera* camera = Camera::Main();
    if ((canvas && canvas->Root().IsOverlay()) || !camera) {
        return position;
    }
    return camera->WorldToScreenPoint(position);
}

} // namespace

// The title and the badge are used without a null test, hence Required. The label, the icon, the
// gauge and the chromatic script may be left out, and code that touches them must test them first.
// The entries of the lists are not tested while the view is in use, so a list may be empty but
// must not hold an empty slot.
void AbstractHUBEntityView::Describe(TypeBuilder<AbstractHUBEntityView>& type)
{
    type.Field("lockedObjects", &Self::_lockedObjects);
    type.Field("unlockedObjects", &Self::_unlockedObjects);
    type.Field("imagesToColor_White", &Self::_imagesToColor_White);
    type.Field("imagesToColor_Color", &Self::_imagesToColor_Color);
    type.Field("buttons", &Self::_buttons);
    type.Field("title", &Self::_title).Required();
    type.Field("chromaticBehaviourScript", &Self::_chromaticBehaviourScript);
    type.Field("badgeNotification", &Self::badgeNotification).Required();
    type.Field("lockedLabel", &Self::_lockedLabel);
    type.Field("lockedIcon", &Self::_lockedIcon);
    type.Field("lockedGauge", &Self::_lockedGauge);
    type.Field("comingSoonTranslationTuple", &Self::_comingSoonTranslationTuple);
    type.Field("playerLevelRequirementTranslationTuple", &Self::_playerLevelRequirementTranslationTuple);
}

// Splits the gauge into one chunk per required level and fills it by the share of levels reached.
// A width of 200, a required level of 8 and a player at level 6 give 8 chunks of 25 and an hp of
// 0.75. A requirement of zero or less returns the default values, which avoids a division by zero.
AbstractHUBEntityView::GaugeValues AbstractHUBEntityView::LevelGaugeValues(float width, int requiredLevel,
                                                                           int playerLevel)
{
    if (requiredLevel <= 0) {
        return {};
    }
    return {
        .chunkCount = requiredLevel,
        .chunkWidth = width / static_cast<float>(requiredLevel),
        .hp = static_cast<float>(playerLevel) / static_cast<float>(requiredLevel),
    };
}

// The locked look comes last because it reads the models: the gauge needs the unlockables and the
// player's level, and the badge widget is given its model there.
void AbstractHUBEntityView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _unlockablesConfigModel = GetModel<UnlockablesConfigModel>();
    _localizationModel = GetModel<LocalizationModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    SetUpLockedLook();
}

// Puts the entry in its full locked look, whatever the player owns, before the first check runs.
// ShowLockedLook relies on this and sets neither colours nor object visibility itself.
void AbstractHUBEntityView::SetUpLockedLook()
{
    // The title's material must be kept before it is cleared on the next line, since
    // ShowUnlockedLook puts this one back.
    _glitchMaterial = _title->OwnMaterial();
    _title->SetMaterial(nullptr);
    _title->SetColor(CustomColorHelper::DISABLE_GREY);
    TintImages(CustomColorHelper::DISABLE_GREY, CustomColorHelper::DISABLE_GREY);

    if (_lockedLabel) {
        _lockedLabel->SetColor(Color::WHITE);
        _lockedLabel->Owner().SetActive(true);
    }
    if (_lockedIcon) {
        _lockedIcon->Owner().SetActive(true);
    }
    if (_lockedGauge) {
        // A copy of its own, so that the values never reach the shared material.
        _lockedGauge->SetMaterial(_lockedGauge->GetMaterial().Copy());
        RefreshLevelGauge();
        // The gauge is shown and hidden through its parent, so that whatever else sits under that
        // parent goes with it.
        _lockedGauge->Owner().Parent()->SetActive(true);
    }
    for (const Handle<SceneObject>& locked : _lockedObjects) {
        locked->SetActive(true);
    }
    for (const Handle<SceneObject>& unlocked : _unlockedObjects) {
        unlocked->SetActive(false);
    }
    badgeNotification->Init(_badgeNotificationModel);
}

void AbstractHUBEntityView::TintImages(Color white, Color colour)
{
    for (const Handle<Image>& image : _imagesToColor_White) {
        Tint(*image, white);
    }
    for (const Handle<Image>& image : _imagesToColor_Color) {
        Tint(*image, colour);
    }
}

void AbstractHUBEntityView::OnCustomViewInitialized()
{
    Super::OnCustomViewInitialized();
    InitializationComplete();
}

void AbstractHUBEntityView::InitializationComplete()
{
    for (const Handle<HB_BaseButton>& button : _buttons) {
        button->InitButton();
        // Both callbacks are registered up front, so that a later change of state is enough to
        // switch what a tap does.
        button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnNormalButtonClick}});
        button->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedButtonClick}});
    }
    RefreshLockText();
    // Bound before the coming-soon return below, so that the label of an announced feature also
    // follows a change of language.
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});

    if (IsComingSoon()) {
        if (_lockedIcon) {
            _lockedIcon->SetEnabled(false);
        }
        if (_lockedGauge) {
            _lockedGauge->Owner().Parent()->SetActive(false);
        }
        // What is only announced must never open, so its buttons are those of a locked feature; but it needs no
        // level, so a tap says nothing rather than "not unlocked yet" under a sign that reads "coming soon".
        SetButtonsState(ButtonStateEnum::LOCK);
        // Leaving here means that CreateFloatingTextAnchor is never reached, and without an anchor
        // OnLockedButtonClick does nothing. The level, the unlockables and the application state
        // are not followed either, so no badge is displayed from here.
        return;
    }
    _playerProgressionModel->playerLevelChanged.Bind({this, &Self::RefreshLevelGauge});
    _playerProgressionModel->playerUnlockablesInitialized.Bind({this, &Self::OnPlayerUnlockables});
    _playerProgressionModel->playerUnlockablesReached.Bind({this, &Self::OnPlayerUnlockables});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler reports only later changes, so a hub that is already the current state has to be
    // checked by hand.
    CheckBadge(StateMachine().CurrentState().Get());
    // This must stay after the bindings above. If the entry is already unlocked, the call ends in
    // StopFollowingProgression; bindings made after it would stay in place for a feature that is
    // already open.
    OnUnlockableReached({});
}

// Tests the models and each button first, so that a view destroyed before it fetched its models
// does not fail on them. Clearing the button states drops the callbacks that point to this view.
void AbstractHUBEntityView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_playerProgressionModel) {
        StopFollowingProgression();
    }
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
    for (const Handle<HB_BaseButton>& button : _buttons) {
        if (button) {
            button->ClearStates();
        }
    }
}

bool AbstractHUBEntityView::IsUnlocked() const
{
    return _playerProgressionModel->HasPlayerUnlockable(unlockableType());
}

bool AbstractHUBEntityView::IsComingSoon() const
{
    // A type without an entry in the unlockables config counts as coming soon: there is no level
    // to compare the player with.
    return !_unlockablesConfigModel->unlockablesByType.Contains(unlockableType());
}

// The new level passed by the signal is ignored and read from the model instead, so that the same
// method also serves set-up and ShowLockedLook.
void AbstractHUBEntityView::RefreshLevelGauge(int)
{
    if (!_lockedGauge) {
        return;
    }
    const Vector2 size = RectTransform::Of(_lockedGauge->Owner()).Size();
    const Vector3 scale = _lockedGauge->Owner().Parent()->transform.LocalScale();
    // The shader gets the size after the parent's scale: a gauge 200 wide under a parent scaled by
    // 1.5 counts as 300, and the chunk width is derived from that same figure.
    const float width = size.x * scale.x;
    Material& material = *_lockedGauge->OwnMaterial();
    material.SetVector(ShaderModel::healthBar_size, Vector4(width, size.y * scale.y, 0, 0));
    // Emptied first, so that an entry without a config shows an empty gauge when the method
    // returns early.
    material.SetFloat(ShaderModel::healthBar_hp, 0);

    const Ref<UnlockableConfig> config = _unlockablesConfigModel->unlockablesByType.GetOr(unlockableType(), nullptr);
    if (!config) {
        return;
    }
    const GaugeValues values = LevelGaugeValues(width, config->value, _playerProgressionModel->playerLevel);
    material.SetFloat(ShaderModel::healthBar_chunkCount, static_cast<float>(values.chunkCount));
    material.SetFloat(ShaderModel::healthBar_chunkwidth, values.chunkWidth);
    material.SetFloat(ShaderModel::healthBar_hp, values.hp);
}

ReadableText AbstractHUBEntityView::LevelRequirementText() const
{
    const Ref<UnlockableConfig> config = _unlockablesConfigModel->unlockablesByType.GetOr(unlockableType(), nullptr);
    // Without a config the level reads 0. The callers avoid that case by handling coming-soon
    // entries first.
    return LocalizationKey(_playerLevelRequirementTranslationTuple.key)
        .ToUpperReplace("{:PlayerLevel}", std::to_string(config ? config->value : 0));
}

void AbstractHUBEntityView::RefreshLockText()
{
    if (!_lockedLabel) {
        return;
    }
    // Coming soon is tested first because such an entry is normally not unlocked either and would
    // otherwise ask for a level. An unlocked entry matches neither branch, and its label is hidden
    // anyway.
    if (IsComingSoon()) {
        _lockedLabel->SetText(Localization::GetReadable(_comingSoonTranslationTuple.key, true));
    } else if (!IsUnlocked()) {
        _lockedLabel->SetText(LevelRequirementText());
    }
}

void AbstractHUBEntityView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshLockText();
}

// The list is not read. The model is asked instead, which lets InitializationComplete call this
// with an empty list for the first check.
void AbstractHUBEntityView::OnUnlockableReached(const std::vector<UnlockableType>&)
{
    if (IsUnlocked()) {
        ShowUnlockedLook();
    } else {
        ShowLockedLook();
    }
}

// Reverses what SetUpLockedLook did, piece by piece: an element added to one of the two usually
// needs its counterpart in the other. There is no way back to the locked look.
void AbstractHUBEntityView::ShowUnlockedLook()
{
    SetButtonsState(ButtonStateEnum::NORMAL);
    _title->SetColor(Color::WHITE);
    _title->SetMaterial(_glitchMaterial);
    TintImages(CustomColorHelper::PUR_WHITE, CustomColorHelper::SUN_YELLOW);
    if (_chromaticBehaviourScript) {
        _chromaticBehaviourScript->SetEnabled(true);
    }
    if (_lockedLabel) {
        _lockedLabel->Owner().SetActive(false);
    }
    if (_lockedIcon) {
        _lockedIcon->Owner().SetActive(false);
    }
    if (_lockedGauge) {
        _lockedGauge->Owner().Parent()->SetActive(false);
    }
    for (const Handle<SceneObject>& locked : _lockedObjects) {
        locked->SetActive(false);
    }
    for (const Handle<SceneObject>& unlocked : _unlockedObjects) {
        unlocked->SetActive(true);
    }
    // An open entry has nothing more to wait for, so later level changes no longer reach its
    // hidden gauge.
    StopFollowingProgression();
}

// Refreshes only what can change while the entry stays locked. It may run many times, once for
// each signal that leaves the feature locked.
void AbstractHUBEntityView::ShowLockedLook()
{
    if (_lockedLabel) {
        _lockedLabel->SetText(LevelRequirementText());
    }
    RefreshLevelGauge();
    SetButtonsState(ButtonStateEnum::LOCK);
    CreateFloatingTextAnchor();
}

// Also called on destruction, possibly after an earlier call on unlocking, so it may run twice.
// The language binding is separate and lasts until the view is destroyed.
void AbstractHUBEntityView::StopFollowingProgression()
{
    _playerProgressionModel->playerLevelChanged.UnbindAll(this);
    _playerProgressionModel->playerUnlockablesInitialized.UnbindAll(this);
    _playerProgressionModel->playerUnlockablesReached.UnbindAll(this);
}

void AbstractHUBEntityView::SetButtonsState(ButtonStateId state)
{
    for (const Handle<HB_BaseButton>& button : _buttons) {
        button->ChangeState(state);
    }
}

/// One anchor for the entry's whole life, however often it is found locked.
void AbstractHUBEntityView::CreateFloatingTextAnchor()
{
    // No anchor is made without buttons. OnLockedButtonClick takes the first button once it has
    // seen an anchor, so this test also protects that access.
    if (_buttons.empty() || _floatingTextAnchor) {
        return;
    }
    SceneObject& anchor = SceneObject::Create(FLOATING_TEXT_ANCHOR_NAME, &Owner());
    // With no size of its own, the anchor is a mere point for the text to start from.
    RectTransform::Of(anchor).SetSizeDelta({0, 0});
    _floatingTextAnchor = &anchor;
}

void AbstractHUBEntityView::CheckBadge(const StateController* state)
{
    // The state may be null at initialization, when the state machine's current state is passed
    // straight in.
    if (state && state->Is<HUBState>()) {
        DisplayBadgeNotification();
    }
}

void AbstractHUBEntityView::ApplicationStateChangedHandler(StateController*, StateController& toState)
{
    CheckBadge(&toState);
}

void AbstractHUBEntityView::OnNormalButtonClick(int)
{
    _badgeNotificationModel->SetAsSeen(badgeNotification->BadgeType(), "");
}

void AbstractHUBEntityView::OnLockedButtonClick(int)
{
    if (!_floatingTextAnchor) {
        return;
    }
    // Placed on each tap rather than once, because the button may have moved on the screen since
    // the last one.
    _floatingTextAnchor->transform.SetPosition(ScreenPointOf(_buttons.front()->Owner()));
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = _floatingTextAnchor,
        .text = Localization::GetReadable("FLOATING_LOCKED_HUB"),
        .duration = 1,
    });
}

void AbstractHUBEntityWithTimerView::Describe(TypeBuilder<AbstractHUBEntityWithTimerView>& type)
{
    type.Field("timeRemaining", &Self::_timeRemaining).Required();
}

// Gives no period when less than a second is left, SECOND_PERIOD from 1 up to and including
// LAST_HOUR_SECONDS, and MINUTE_PERIOD above that. So 0 gives nothing, 1 gives 1, and
// LAST_HOUR_SECONDS + 1 gives 60.
std::optional<float> AbstractHUBEntityWithTimerView::TimerPeriodFor(int remainingSeconds)
{
    if (remainingSeconds < 1) {
        return std::nullopt;
    }
    return remainingSeconds > LAST_HOUR_SECONDS ? MINUTE_PERIOD : SECOND_PERIOD;
}

void AbstractHUBEntityWithTimerView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _dateModel = GetTesselModel<DateModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
}

void AbstractHUBEntityWithTimerView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    for (const Ref<Tessel::Timer>& timer : {_timer, _lastTimer}) {
        if (timer) {
            timer->Stop();
            timer->Dispose();
        }
    }
}

// Takes the time left from the caller and does not count down itself. Timers are created on first
// need and kept for reuse, and each loop calls OnLooped.
void AbstractHUBEntityWithTimerView::UpdateCountdown(int remainingSeconds)
{
    const std::optional<float> period = TimerPeriodFor(remainingSeconds);
    // The time is up: both timers stop and the text is hidden. A later call with time left shows
    // it again.
    if (!period) {
        for (const Ref<Tessel::Timer>& timer : {_timer, _lastTimer}) {
            if (timer && timer->IsRunning()) {
                timer->Stop();
            }
        }
        _timeRemaining->SetEnabled(false);
        return;
    }
    // Comparing floats for equality holds here because TimerPeriodFor returns this very constant.
    const bool isLastHour = *period == SECOND_PERIOD;
    // Stops the timer of the other period before the chosen one goes on. When the time left falls
    // from LAST_HOUR_SECONDS + 1 to LAST_HOUR_SECONDS, the minute timer stops here and the second
    // timer takes over.
    Ref<Tessel::Timer>& other = isLastHour ? _timer : _lastTimer;
    if (other && other->IsRunning()) {
        other->Stop();
    }
    Ref<Tessel::Timer>& chosen = isLastHour ? _lastTimer : _timer;
    if (chosen) {
        chosen->Reset(true);
    } else {
        chosen = New<Tessel::Timer>(*period, true);
        chosen->looped.Bind({this, &Self::OnLooped});
        chosen->Start();
    }
    _timeRemaining->SetText(StringFormatHelper::SecondToTime(remainingSeconds));
    _timeRemaining->SetColor(remainingSeconds >= LAST_HOUR_SECONDS ? CustomColorHelper::SUN_YELLOW
                                                                   : CustomColorHelper::ALERT_RED);
    _timeRemaining->SetEnabled(true);
}

void AbstractHUBEntityWithTimerView::ApplicationStateChangedHandler(StateController* fromState,
                                                                    StateController& toState)
{
    const bool isHub = toState.Is<HUBState>();
    for (const Ref<Tessel::Timer>& timer : {_timer, _lastTimer}) {
        if (timer && isHub) {
            timer->Resume();
        } else if (timer) {
            timer->Pause();
        }
    }
    // Called on each state change, to the hub or away from it, once the timers have been dealt
    // with.
    OnCustomApplicationStateChanged(fromState, toState);
}

void AbstractHUBEntityWithSoldierView::Describe(TypeBuilder<AbstractHUBEntityWithSoldierView>& type)
{
    type.Field("seasonSoldierRoot", &Self::_seasonSoldierRoot).Required();
}

void AbstractHUBEntityWithSoldierView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    soldiersModel = GetModel<SoldiersConfigModel>();
    uiSoldiersModel = GetModel<UISoldiersModel>();
}

// Stops listening before the previews are cleared, so that no preview can reach a view that is
// going away.
void AbstractHUBEntityWithSoldierView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    FollowPreviews(false);
    Dispatch(ClearSoldiersPreviewCommand());
}

void AbstractHUBEntityWithSoldierView::FollowPreviews(bool isFollowing)
{
    // The model is missing when the view is destroyed before it was ready.
    if (!uiSoldiersModel) {
        return;
    }
    // Unbinding first keeps at most one binding, however often a preview is requested while
    // another is still awaited.
    uiSoldiersModel->onSoldierPreviewReady.Unbind({this, &Self::OnSoldierPreviewReady});
    if (isFollowing) {
        uiSoldiersModel->onSoldierPreviewReady.Bind({this, &Self::OnSoldierPreviewReady});
    }
}

// Brings the shown soldier in line with GetHubSoldierReference. A loaded preview is shown at once;
// otherwise the view listens, may set up a placeholder, removes the old preview and requests the
// new one.
void AbstractHUBEntityWithSoldierView::UpdateHubSoldier()
{
    if (!IsHubSoldierDataValid()) {
        // An id of 0 means that no preview has been shown yet, so there is nothing to remove.
        if (currentSoldierId != 0) {
            const Ref<SoldierConfig> shown = soldiersModel->soldiersById.GetOr(currentSoldierId, nullptr);
            Dispatch(RemoveSoldierPreviewCommand(shown ? std::vector{shown} : std::vector<Ref<SoldierConfig>>()));
        }
        return;
    }
    const uint32_t reference = GetHubSoldierReference();
    if (const Ref<UISoldier> ready = uiSoldiersModel->GetSoldier(reference); ready && ready->soldierRoot) {
        ShowPreview(*ready);
        return;
    }
    // Listening starts before the request is dispatched, so that a preview that becomes ready
    // during the dispatch is not missed.
    FollowPreviews(true);
    const Ref<SoldierConfig> config = soldiersModel->soldiersById.GetOr(reference, nullptr);
    if (Bundles::Instance().Enabled()) {
        ShowPlaceholder(config.Get());
    }
    if (currentSoldierId != 0) {
        const Ref<SoldierConfig> shown = soldiersModel->soldiersById.GetOr(currentSoldierId, nullptr);
        Dispatch(RemoveSoldierPreviewCommand(shown ? std::vector{shown} : std::vector<Ref<SoldierConfig>>()));
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    std::vector<Ref<SoldierConfig>> requested;
    // An id without a config leaves the list empty, but the request is still sent.
    if (config) {
        requested.push_back(config);
    }
    Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, std::move(requested)));
}

void AbstractHUBEntityWithSoldierView::ShowPreview(UISoldier& soldier)
{
    SceneObject& root = *soldier.soldierRoot;
    // Walks a copy, because detaching a child changes the list of children. The former children
    // are only detached here, not destroyed.
    for (const Ref<SceneObject>& child : std::vector(_seasonSoldierRoot->Children())) {
        child->SetParent(nullptr);
    }
    currentSoldierObject = &root;
    currentSoldierId = soldier.SoldierId();
    // The parent is set before the scale, rotation and position, since these local values count
    // from the parent. The soldier then stands exactly on the root, whatever placement it had
    // before.
    root.SetParent(_seasonSoldierRoot.Get());
    root.transform.SetLocalScale(Math::ONE);
    root.transform.SetLocalRotation(Math::IDENTITY);
    root.transform.SetLocalPosition(Math::ZERO);
    // Shown again a frame later, once it stands in its place.
    root.SetActive(false);
    StartRoutine(ActivateAtEndOfFrame(currentSoldierObject));
}

void AbstractHUBEntityWithSoldierView::ShowPlaceholder(const SoldierConfig* config)
{
    if (!config) {
        LiveLogger::LogWarning("Cannot instanciate placeholder soldier for null related soldier config.");
        return;
    }
    // One placeholder per soldier id: asking again for the same soldier while it loads adds no
    // second one.
    if (placeholderSoldiersById.Contains(config->id)) {
        return;
    }
    const Ref<Template>& original = uiSoldiersModel->placeholderTemplate;
    SceneObject* placeholder =
        SoldierPreviewHelper::GetPlaceholderSoldier(original ? &original->Root() : nullptr, Owner().Name());
    if (!placeholder) {
        LiveLogger::LogWarning(fmt::format("No placeholder could be made for the soldier {} from the template {}",
                                           config->id, original ? original->name : "none"));
        return;
    }
    // Recorded by id, so that DestroyPlaceholder can find it when the preview arrives or the hub
    // is left.
    placeholderSoldiersById.Set(config->id, placeholder);
    placeholder->SetParent(nullptr);
    placeholder->transform.SetLocalPosition(Math::ZERO);
    placeholder->transform.SetLocalRotation(Math::IDENTITY);
    placeholder->transform.SetLocalScale(Math::ONE);
}

void AbstractHUBEntityWithSoldierView::DestroyPlaceholder(uint32_t soldierId)
{
    // The handle is taken before the entry is removed, as it could not be looked up afterwards. An
    // unknown id does nothing, and an object that is already gone only loses its entry.
    const Handle<SceneObject> placeholder = placeholderSoldiersById.GetOr(soldierId, {});
    if (placeholderSoldiersById.Remove(soldierId) && placeholder) {
        placeholder->Destroy();
    }
}

void AbstractHUBEntityWithSoldierView::OnSoldierPreviewReady(UISoldier& soldier)
{
    // The signal also reports other soldiers, and the wanted one may have changed since the
    // request. Those are skipped and the view keeps listening.
    if (soldier.SoldierId() != GetHubSoldierReference()) {
        return;
    }
    FollowPreviews(false);
    DestroyPlaceholder(soldier.SoldierId());
    if (soldier.soldierRoot) {
        ShowPreview(soldier);
    }
}

// Leaving the hub ends the wait: a preview that becomes ready afterwards is not shown until
// UpdateHubSoldier runs again and finds it loaded.
void AbstractHUBEntityWithSoldierView::OnCustomApplicationStateChanged(StateController*, StateController& toState)
{
    if (toState.Is<HUBState>()) {
        return;
    }
    FollowPreviews(false);
    const uint32_t reference = GetHubSoldierReference();
    // The same two conditions under which UpdateHubSoldier makes a placeholder: bundles are
    // enabled and the soldier has a config.
    if (Bundles::Instance().Enabled() && soldiersModel->soldiersById.Contains(reference)) {
        DestroyPlaceholder(reference);
    }
}

} // namespace Halberd
