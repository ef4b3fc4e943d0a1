/*
 * Plays the ceremony that follows a soldier's unlock, training, rank-up or gear upgrade. A signal
 * of the progression model starts a handler, which prepares texts and tweens, listens for
 * soldierCeremonyEnded, starts the session's motion sequence and plays an animator state. When the
 * end is signalled, WaitCeremonyEnd jumps to the final pose, skips the sequences and raises
 * soldierCeremonyCleared. _oldPower carries the power shown before an upgrade from one ceremony to
 * the next, so it has to be stored before the progression changes.
 */
#include "game/ui/upgrades/SoldierCeremoniesView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateMachine.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionUIParticles.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/screens/soldiers/SoldierRankHighlightWidgets.h"

#include <algorithm>

namespace Halberd {

namespace {

// The stars have an animator layer of their own, so their state can be started and ended apart
// from the ceremony's.
constexpr int STARS_LAYER = 1;
constexpr int CEREMONY_LAYER = 0;
/// The ranks above this one are shown by enhanced stars.
constexpr int BASE_STARS = 5;
// Caps the index into _starsAnimations, so that 6 stars and more share the entry at index 6.
constexpr int MOST_STARS_ANIMATION = 6;

} // namespace

void SoldierCeremoniesView::Describe(TypeBuilder<SoldierCeremoniesView>& type)
{
    type.Field("activeAbilityName", &Self::_activeAbilityName).Required();
    type.Field("passiveAbilityName", &Self::_passiveAbilityName).Required();
    type.Field("powerText", &Self::_powerText).Required();
    type.Field("gearGradeTitle", &Self::_gearGradeTitle).Required();
    type.Field("gearLevel", &Self::_gearLevel).Required();
    type.Field("power", &Self::_power).Required();
    type.Field("continueUnlockButton", &Self::_continueUnlockButton).Required();
    type.Field("starsWidgets", &Self::_starsWidgets);
    type.Field("starsAnimations", &Self::_starsAnimations).Required();
    type.Field("rankUpSequence", &Self::_rankUpSequence).Required();
    type.Field("levelUpSequence", &Self::_levelUpSequence).Required();
    type.Field("gearUpSequence", &Self::_gearUpSequence).Required();
    type.Field("tokenGaugeTween", &Self::_tokenGaugeTween).Required();
    type.Field("powerCounterTween", &Self::_powerCounterTween).Required();
    type.Field("particles", &Self::_particles).Required();
    type.Field("blueMotionHalos", &Self::_blueMotionHalos);
    type.Field("animator", &Self::_animator).Required();
    type.Field("textGlitchGroup", &Self::_textGlitchGroup);
    // These methods are reached through the registered names, so a name has to stay the same for
    // whoever calls by it, even if the method is renamed.
    type.Method("SoldierUnlockCeremonyStarted", &Self::SoldierUnlockCeremonyStarted);
    type.Method("SoldierUnlockPowerIncrease", &Self::SoldierUnlockPowerIncrease);
    type.Method("SwapRankIconsColor", &Self::SwapRankIconsColor);
    type.Method("SoldierUnlockCeremonyEnded", &Self::SoldierUnlockCeremonyEnded);
    type.Method("SoldierUpgradeCeremonyEnded", &Self::SoldierUpgradeCeremonyEnded);
}

void SoldierCeremoniesView::OnCustomTesselReady()
{
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();

    for (const Handle<Image>& halo : _blueMotionHalos) {
        halo->SetColor(CustomColorHelper::SOLDIER_UPGRADE_HALO);
    }
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.soldierUnlocked.Bind({this, &Self::SoldierUnlockedkHandler});
    player.soldierTrained.Bind({this, &Self::SoldierTrainedHandler});
    player.soldierRankUpgraded.Bind({this, &Self::SoldierRankedUpHandler});
    player.soldierGearLevelUpgraded.Bind({this, &Self::GearLevelUpgradedHandler});
    player.selectedSoldierChanged.Bind({this, &Self::SelectedSoldierChangedHandler});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Stores the power held now, which the first upgrade ceremony will count up from.
    CheckRefresh();

    _continueUnlockButton->InitButton();
    _continueUnlockButton->SetState(
        ButtonStateEnum::CALL_TO_ACTION,
        {.callback = {this, &Self::OnContinueUnlockButtonClick}, .title = "CONTINUE"_key.GetReadable(true)});
    _continueUnlockButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _gearGradeTitle->SetText("LABEL_GEARS"_key.GetReadable(true));
    for (const Handle<MotionSequence>& sequence : {_rankUpSequence, _levelUpSequence, _gearUpSequence}) {
        sequence->InitClipCollection();
    }
    // Raised last, when the handlers are bound and the button and sequences are ready, so that a
    // listener may start a ceremony straight away.
    _playerSessionModel->soldierCeremoniesInitialized.Execute();
}

void SoldierCeremoniesView::OnCustomDestroy()
{
    if (_playerProgressionModel) {
        PlayerProgressionModel& player = *_playerProgressionModel;
        player.soldierUnlocked.UnbindAll(this);
        player.soldierTrained.UnbindAll(this);
        player.soldierRankUpgraded.UnbindAll(this);
        player.soldierGearLevelUpgraded.UnbindAll(this);
        player.selectedSoldierChanged.UnbindAll(this);
    }
    if (_playerSessionModel) {
        // These two are bound only while a ceremony runs, and are dropped here in case the view is
        // destroyed in the middle of one.
        _playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
        _playerSessionModel->soldierCeremonyCleared.UnbindAll(this);
    }
    _playerSessionModel = nullptr;
    StateMachine().onStateChanged.RemoveAll(this);
}

void SoldierCeremoniesView::CheckRefresh()
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    if (!selected) {
        return;
    }
    if (const Ref<SoldierProgression>* progression =
            _playerProgressionModel->soldierIdToSoldierProgression.Find(selected->id)) {
        _currentSoldierProgress = *progression;
    }
    RefreshOldPower();
}

void SoldierCeremoniesView::RefreshOldPower()
{
    // A soldier who is not unlocked leaves _oldPower as it was.
    if (_currentSoldierProgress && _currentSoldierProgress->unlocked) {
        _oldPower = _currentSoldierProgress->power;
    }
}

// Sets the range of the power counter without starting it. With _oldPower at 1200 and a new power
// of 1350 it will count from 1200 to 1350, and _oldPower becomes 1350 for the next upgrade. The
// progression must therefore hold the new power already, and a second call for the same upgrade
// would count from 1350 to 1350.
void SoldierCeremoniesView::CountPowerUp()
{
    const int newPower = _currentSoldierProgress ? _currentSoldierProgress->power : 0;
    _powerCounterTween->from = static_cast<float>(_oldPower);
    _powerCounterTween->to = static_cast<float>(newPower);
    _oldPower = newPower;
}

void SoldierCeremoniesView::PlayCeremony(const char* state)
{
    _animator->SetEnabled(true);
    // Time 0 starts the state from its beginning, whereas WaitCeremonyEnd passes 1 to reach its
    // last frame.
    _animator->Play(state, CEREMONY_LAYER, 0.0f);
}

void SoldierCeremoniesView::SoldierUnlockedkHandler(uint32_t)
{
    // The unlock animation counts up to the number that this text holds.
    CheckRefresh();
    // SoldierUnlockPowerIncrease reads this text back with atoi, so it must stay plain digits:
    // "1,250" would be read as 1.
    _powerText->SetText(std::to_string(_currentSoldierProgress ? _currentSoldierProgress->power : 0));
    _animator->SetEnabled(true);
    _animator->Play(UNLOCK_CEREMONY, CEREMONY_LAYER, 0.0f);
    _playerSessionModel->StartMotionSequence(SoldierUpgradeType::UNLOCK, false);
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierUnlockCeremonyHandler});
}

void SoldierCeremoniesView::SoldierTrainedHandler(uint32_t)
{
    CountPowerUp();
    // Bound before the sequence starts, so that an end signalled during that call would still be
    // heard.
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierCeremonyEndedHandler});
    _playerSessionModel->StartMotionSequence(SoldierUpgradeType::LEVEL, false);
    PlayCeremony(LEVEL_UP_CEREMONY);
    _levelUpSequence->PlayForward();
}

void SoldierCeremoniesView::SoldierRankedUpHandler(uint32_t)
{
    // The soldier is taken from the selection and not from the signal's id, so one must be
    // selected, with both a config and a progression.
    const uint32_t soldierId = _playerSessionModel->SelectedSoldierConfig()->id;
    _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(soldierId);
    _currentSoldierProgress = _playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    CountPowerUp();
    const int stars = _currentSoldierProgress->unlocked ? _currentSoldierProgress->rank : 0;
    // Has to come before the animation, which may turn some of these stars into enhanced ones
    // through SwapRankIconsColor.
    SetRankIconsColors(stars);
    _tokenGaugeTween->to = TokenGaugeTarget();
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierCeremonyEndedHandler});
    _playerSessionModel->StartMotionSequence(SoldierUpgradeType::RANK, false);
    // Rank 5 plays the short ceremony. Rank 6 plays the long one, which leaves time for the
    // enhanced stars to appear.
    PlayCeremony(stars > BASE_STARS ? RANK_UP_CEREMONY_LONG : RANK_UP_CEREMONY);
    _animator->Play(STARS_DELAY, STARS_LAYER);
    // WaitCeremonyEnd reads this number back from the animator to choose the final pose of the
    // stars.
    _animator->SetInteger(STARS_COUNT, stars);
    _rankUpSequence->PlayForward();
}

void SoldierCeremoniesView::GearLevelUpgradedHandler(uint32_t)
{
    CountPowerUp();
    if (_currentSoldierProgress) {
        // The stored level counts from 0 and the label from 1, so level 3 is shown as IV.
        _gearLevel->SetText(StringFormatHelper::ToRoman(_currentSoldierProgress->gearLevel + 1));
    }
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::SoldierCeremonyEndedHandler});
    _playerSessionModel->StartMotionSequence(SoldierUpgradeType::GEAR_GRADE, false);
    // The particles' two ends are set before the ceremony and its sequence start to play.
    _particles->source = _gearLevel.Get();
    _particles->destination = _power.Get();
    PlayCeremony(GEAR_UP_CEREMONY);
    _gearUpSequence->PlayForward();
}

// Gives the share of the next rank's token cost that is held: 30 tokens against 120 give 0.25. The
// result is not capped here, so 150 against 120 give 1.25. At the highest rank, or when the cost
// is 0, the gauge is full and no division takes place.
float SoldierCeremoniesView::TokenGaugeTarget() const
{
    const SoldierProgression& soldier = *_currentSoldierProgress;
    const float* rankMax = _constantsConfigModel->constantsById.Find(ConstantsIdHelper::SOLDIER_RANK_MAX);
    // If the constant is missing, the highest rank is unknown and the cost alone decides.
    if (rankMax && soldier.rank >= *rankMax) {
        return 1;
    }
    // A soldier without a token entry is looked up with item id 0.
    const uint32_t tokenId = _itemsConfigModel->tokenIdsBySoldierId.GetOr(soldier.soldierId, 0);
    const int held = _playerProgressionModel->GetItemQuantity(tokenId);
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, soldier, GameMode::CAMPAIGN);
    return cost > 0 ? static_cast<float>(held) / static_cast<float>(cost) : 1;
}

void SoldierCeremoniesView::SetRankIconsColors(int)
{
    // Puts the stars back to their plain form whatever the rank, which undoes the enhanced ones
    // that an earlier ceremony left. The loop stops at the shorter of NUMBER_STARS and the list,
    // and skips empty entries.
    for (int i = 0; i < NUMBER_STARS && i < static_cast<int>(_starsWidgets.size()); ++i) {
        if (_starsWidgets[i]) {
            _starsWidgets[i]->SetStarUnlocked(true);
        }
    }
}

void SoldierCeremoniesView::SoldierUnlockCeremonyStarted()
{
    _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(_playerSessionModel->SelectedSoldierConfig()->id);
    const auto& abilities = _currentSoldierConfig->abilityConfigs;
    // The order in the config decides the label: the first ability is shown as the active one and
    // the second as the passive one. If either is missing, its label keeps the text that it had.
    if (!abilities.empty()) {
        _activeAbilityName->SetText(Localization::GetReadable(abilities[0]->loc_name));
    }
    if (abilities.size() > 1) {
        _passiveAbilityName->SetText(Localization::GetReadable(abilities[1]->loc_name));
    }
}

void SoldierCeremoniesView::SoldierUnlockPowerIncrease()
{
    _powerCounterTween->from = 0;
    // SoldierUnlockedkHandler wrote the power into this text when the ceremony began. Text that
    // does not start with a number would count up to 0.
    _powerCounterTween->to = static_cast<float>(std::atoi(_powerText->GetText().c_str()));
    _powerCounterTween->PlayForward();
}

void SoldierCeremoniesView::SwapRankIconsColor()
{
    StartRoutine(SwapRankIconsColorRoutine());
}

Task<> SoldierCeremoniesView::SwapRankIconsColorRoutine()
{
    const int rank = ShownRank();
    // Without a rank above five no star turns. Returning here also keeps rank 5 from dividing by
    // zero below.
    if (rank <= BASE_STARS) {
        co_return;
    }
    // The turns are spread over REDSTARS_DURATION, however many there are. Rank 7 has two, so
    // stars 0 and 1 start half of that time apart.
    const float delay = REDSTARS_DURATION / static_cast<float>(rank - BASE_STARS);
    for (int i = 0; i <= rank - BASE_STARS - 1 && i < static_cast<int>(_starsWidgets.size()); ++i) {
        // Started without being awaited, so a star may still be in motion when the next one
        // begins.
        StartRoutine(_starsWidgets[i]->StartColorSwapMotion());
        co_await WaitSeconds(delay);
    }
}

void SoldierCeremoniesView::SoldierUnlockCeremonyEnded()
{
    _playerSessionModel->StopMotionSequence(false);
}

void SoldierCeremoniesView::SoldierUpgradeCeremonyEnded(int)
{
    _playerSessionModel->StopMotionSequence(false);
}

void SoldierCeremoniesView::OnContinueUnlockButtonClick(int)
{
    if (!_playerSessionModel->isUnlockSoldierForcedByTutorial) {
        // Outside the tutorial the button only plays the closing animation, and the motion
        // sequence is not stopped from here.
        _animator->Play(UNLOCK_ENDING, CEREMONY_LAYER);
        return;
    }
    _playerSessionModel->StopMotionSequence(true);
    // Binding after the stop is still in time, because WaitCeremonyEnd lets two frames pass before
    // it raises this signal.
    _playerSessionModel->soldierCeremonyCleared.Bind({this, &Self::CeremonyClearedHandler});
}

void SoldierCeremoniesView::CeremonyClearedHandler(bool)
{
    _playerSessionModel->isUnlockSoldierForcedByTutorial = false;
    // Unbound so that later ceremonies, which raise the same signal, do not send the player to the
    // hub as well.
    _playerSessionModel->soldierCeremonyCleared.Unbind({this, &Self::CeremonyClearedHandler});
    _stateProxyService->SetState<HUBState>(false);
}

void SoldierCeremoniesView::SoldierUnlockCeremonyHandler(SoldierUpgradeType, bool)
{
    _playerSessionModel->soldierCeremonyEnded.Unbind({this, &Self::SoldierUnlockCeremonyHandler});
    StartRoutine(WaitCeremonyEnd(UNLOCK_ENDING));
}

void SoldierCeremoniesView::SoldierCeremonyEndedHandler(SoldierUpgradeType type, bool)
{
    // Each ceremony binds this handler anew, so it is removed as soon as it runs and one end is
    // handled once.
    _playerSessionModel->soldierCeremonyEnded.Unbind({this, &Self::SoldierCeremonyEndedHandler});
    switch (type) {
    case SoldierUpgradeType::LEVEL:
        StartRoutine(WaitCeremonyEnd(LEVEL_UP_CEREMONY));
        return;
    case SoldierUpgradeType::GEAR_GRADE:
        StartRoutine(WaitCeremonyEnd(GEAR_UP_CEREMONY));
        return;
    case SoldierUpgradeType::RANK:
        // Must name the state that SoldierRankedUpHandler played. ShownRank applies the same rule,
        // 0 for a soldier who is not unlocked, so both make the same choice for the same
        // progression.
        StartRoutine(WaitCeremonyEnd(ShownRank() > BASE_STARS ? RANK_UP_CEREMONY_LONG : RANK_UP_CEREMONY));
        return;
    // An unlock has its own end handler, SoldierUnlockCeremonyHandler, and needs no case here.
    default:
        return;
    }
}

/// Jumps the overlay to the last frame of the ceremony, and tells that it is cleared two frames later.
Task<> SoldierCeremoniesView::WaitCeremonyEnd(std::string animationName)
{
    _animator->SetEnabled(true);
    // Stays 0 until a rank-up has set it, and then there is no star pose to jump to.
    const int stars = _animator->GetInteger(STARS_COUNT);
    if (stars != 0) {
        if (stars > BASE_STARS) {
            // Index of the last enhanced star: rank 7 gives 1, so stars 0 and 1 are brought to
            // their final form, the same ones that SwapRankIconsColorRoutine turns.
            const int lastTurned = ShownRank() - 1 - BASE_STARS;
            for (int i = 0; i <= lastTurned && i < static_cast<int>(_starsWidgets.size()); ++i) {
                StartRoutine(_starsWidgets[i]->StopColorSwapMotion());
            }
        }
        // With 8 stars the entry at index 6 is played, and with 3 the one at index 3. A list too
        // short for the index leaves the stars layer alone.
        const size_t shown = static_cast<size_t>(std::min(stars, MOST_STARS_ANIMATION));
        if (shown < _starsAnimations.size()) {
            _animator->Play(_starsAnimations[shown], STARS_LAYER, 1.0f);
        }
    }
    if (_textGlitchGroup) {
        _textGlitchGroup->ForceStopAllTextGlitchAppear();
    }
    _animator->Play(animationName, CEREMONY_LAYER, 1.0f);
    ResetSequences();
    // The jump shows only after the animator has updated, so listeners are told once the final
    // pose has had time to appear.
    co_await NextFrame();
    co_await NextFrame();
    _playerSessionModel->soldierCeremonyCleared.Execute(true);
    co_await NextFrame();
}

void SoldierCeremoniesView::ResetSequences()
{
    for (const Handle<MotionSequence>& sequence : {_rankUpSequence, _levelUpSequence, _gearUpSequence}) {
        // All three are skipped, whichever was played, so the caller need not know which ceremony
        // has ended.
        sequence->Skip();
    }
}

/// 0 for a soldier who is not owned, whose stars never turn.
int SoldierCeremoniesView::ShownRank() const
{
    if (!_currentSoldierProgress) {
        return 0;
    }
    return _currentSoldierProgress->unlocked ? _currentSoldierProgress->rank : 0;
}

} // namespace Halberd
