/*
 * Shows the features of a big unlock while TimelineUnlocksState is current, between two phases of
 * the timeline screen. Each entry into the state looks up the unlock for the player's level, fills
 * the title and the pooled feature tiles, and plays the entrance. Continue builds the tiles' exit
 * motions and plays the exit group, whose end switches back to TimelineState. _featureWidgets
 * links the two halves: filled on entry, it is read on exit.
 */
#include "game/ui/levelup/TimelineUnlockedView.h"

#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/levelup/TimelineWidgets.h"

namespace Halberd {

void TimelineUnlockedView::Describe(TypeBuilder<TimelineUnlockedView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("unlockFeatureElementsSequence", &Self::_unlockFeatureElementsSequence).Required();
    type.Field("animator", &Self::_animator).Required();
    type.Field("transitionInSequence", &Self::_transitionInSequence).Required();
    type.Field("transitionOutGroup", &Self::_transitionOutGroup).Required();
}

void TimelineUnlockedView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _unlockableModel = GetModel<UnlockablesConfigModel>();
    // The pool and the button are initialized before the state check below, which may fill them at
    // once.
    _tilePool->Init();
    _continueButton->InitButton();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void TimelineUnlockedView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void TimelineUnlockedView::OnStateChanged(StateController* /*fromState*/, StateController& toState)
{
    CheckViewActivate(&toState);
}

void TimelineUnlockedView::CheckViewActivate(const StateController* state)
{
    if (!state || !state->Is<TimelineUnlocksState>()) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    // The tiles and their clips are in place before the entrance motions are initialized and
    // played.
    SetupData();
    SetupButton();
    _transitionInSequence->InitClipCollection();
    _transitionOutGroup->InitClipCollection();
    _transitionInSequence->ResetClipCollection();
    // An earlier visit ended with the exit group played to its finish, so it is reset before the
    // entrance plays.
    _transitionOutGroup->ResetClip(true);
    _transitionInSequence->PlayForward();
}

// Finds the unlock to present: the first record whose value equals the player's level and which
// has a preview. That first match decides; if it is of another type, the cast makes the result
// null, as it is when nothing matches. At level 5, a record with value 5 but no preview is passed
// over.
Ref<PlayerLevelUpUnlockConfig> TimelineUnlockedView::FindEntry() const
{
    const auto* records = _unlockableModel->unlockablesByUpgradeMetric.Find(UpgradeMetric::PLAYER_LEVEL);
    if (!records) {
        return nullptr;
    }
    for (const Ref<UnlockableConfig>& record : *records) {
        if (record->value == _playerProgressionModel->playerLevel && record->hasPreview) {
            return Cast<PlayerLevelUpUnlockConfig>(record);
        }
    }
    return nullptr;
}

void TimelineUnlockedView::SetupData()
{
    const Ref<PlayerLevelUpUnlockConfig> entry = FindEntry();
    // The state can be entered without a matching unlock; the screen then shows an empty title and
    // no tiles, and its continue button is still set up.
    if (!entry) {
        LiveLogger::LogError(fmt::format("No unlock with a preview at level {}", _playerProgressionModel->playerLevel));
        _title->SetText(std::string());
        _tilePool->EndOfRefresh(0);
        return;
    }
    // The parts are joined first and upper-cased together: "Heavy", "Turret" and "Unlocked" give
    // "HEAVY TURRET UNLOCKED!".
    _title->SetText(Unicode::ToUpper(fmt::format("{} {} {}!", Localization::Get(entry->name),
                                                 Localization::Get(entry->subName), "UNLOCKED"_key.Get())));
    // Tiles come from a pool and are used again, so entries of an earlier visit must go before the
    // list is refilled.
    _featureWidgets.clear();
    MotionSequenceWithEqualDelay::Clips clips;
    // The texts set the number of tiles, and the images may be fewer. With 3 texts and 2 images,
    // index 2 has no image of its own and relies on the fallback path handed to the load.
    const int count = static_cast<int>(entry->texts.size());
    for (int index = 0; index < count; ++index) {
        // The conditional yields a temporary string, which the const reference keeps alive to the
        // end of this pass.
        const std::string& image = index < std::ssize(entry->images) ? entry->images[index] : std::string();
        Ref<Sprite> sprite = Assets().Load<Sprite>(image, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        UnlockFeatureWidget& feature = _tilePool->GetTile(index);
        feature.Owner().SetName(fmt::format("UnlockFeature_{}", index + 1));
        feature.Initialize(std::move(sprite), Localization::Get(entry->texts[index]), index);
        clips.emplace_back(&feature.transitionInAnimation());
        _featureWidgets.emplace_back(&feature);
    }
    _tilePool->EndOfRefresh(count);
    _unlockFeatureElementsSequence->RebuildSequence(clips, true);
}

void TimelineUnlockedView::SetupButton()
{
    const ButtonCallback onClick{this, &Self::OnContinueClicked};
    // Runs on each entry into the state, so the handler of an earlier visit is taken off before
    // the same one is set again.
    _continueButton->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, onClick);
    _continueButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                              {.callback = onClick, .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

void TimelineUnlockedView::OnContinueClicked(int /*state*/)
{
    const Vector3 middle = _root->transform.Position();
    MotionSequenceWithEqualDelay::Clips clips;
    for (const Handle<UnlockFeatureWidget>& feature : _featureWidgets) {
        // Every tile gets the same point, the root's position, from which to prepare its exit
        // motion.
        feature->SetupOutAnimations(middle);
        clips.emplace_back(&feature->transitionOutAnimation());
    }
    // The sequence that held the entrance clips is rebuilt with the exit clips, in the same tile
    // order.
    _unlockFeatureElementsSequence->RebuildSequence(clips, true);
    _transitionOutGroup->AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::OnTransitionOutFinished});
    _transitionOutGroup->PlayForward();
    _animator->SetTrigger(CONTINUE_TRIGGER);
}

void TimelineUnlockedView::OnTransitionOutFinished()
{
    // Removed once it has fired, since the next continue click adds it again.
    _transitionOutGroup->RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::OnTransitionOutFinished});
    // TimelineScreenView recognizes the state being left here and resumes with its last step, so
    // the timeline's opening is not played twice.
    StateMachine().SetState<TimelineState>();
    _root->SetActive(false);
}

} // namespace Halberd
