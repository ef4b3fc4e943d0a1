/*
 * Keeps the running chain and its step in memory, and the forced tutorial's progress in the
 * device's preferences. The step, the focus and the drag target are lost on Reset, while
 * completion and the state to restore outlast it.
 */
#include "game/data/tutorial/TutorialModel.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/device/Preferences.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void TutorialModel::SetCurrentTutorial(Ref<TutorialChain> chain, Ref<TutorialConfigV2> config)
{
    _currentTutorial = std::move(chain);
    _currentConfig = std::move(config);
}

const TutorialInfoConfig* TutorialModel::CurrentInfo() const
{
    // NO_STEP is -1 and so no index; a step past the last, such as 3 with three infos, gives null
    // too. The pointer leads into the config's own list, so don't hold it across a change of
    // chain.
    if (!_currentConfig || !HasIndex(_currentConfig->infos, currentTutorialStep)) {
        return nullptr;
    }
    return &_currentConfig->infos[currentTutorialStep];
}

bool TutorialModel::IsCastTutorialRunning() const
{
    const TutorialInfoConfig* info = CurrentInfo();
    // Matches anywhere in the name, so "soldier_ability_42" counts.
    return info && Strings::Contains(info->inputName, FORCED_CAST_STATE_PREFIX);
}

Vector3 TutorialModel::GetDragStart() const
{
    return _currentDragStrategy ? _currentDragStrategy->GetStartPoint() : Vector3(0);
}

Vector3 TutorialModel::GetDragEnd() const
{
    return _currentDragStrategy ? _currentDragStrategy->GetFinishPoint() : Vector3(0);
}

bool TutorialModel::HasCachedStateModels() const
{
    return Global<Preferences>().HasKey(PrefHelper::APP_STATE_MODELS);
}

bool TutorialModel::IsForcedTutorialComplete() const
{
    // The key's presence decides, not its value: storing 0 would still mean complete.
    return Global<Preferences>().HasKey(PrefHelper::TUTORIAL_COMPLETED);
}

void TutorialModel::SetForcedTutorialComplete(bool notifyListeners, bool isPremature)
{
    if (IsForcedTutorialComplete() && !isPremature) {
        return;
    }
    // Stored before the signal goes out, so a listener that asks already finds the tutorial
    // complete and the drag over.
    Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
    dragTargetGridIndex = UNSET_INT;
    currentDragTutorialSoldierId = 0;
    _currentDragStrategy = nullptr;
    if (notifyListeners) {
        forcedTutorialCompleted.Execute(isPremature);
    }
}

std::string TutorialModel::ForcedRestoreStateName() const
{
    return Global<Preferences>().GetString(FORCED_TUTO_STATE_KEY);
}

void TutorialModel::SetForcedRestoreStateName(std::string_view name)
{
    if (name.empty()) {
        Global<Preferences>().DeleteKey(FORCED_TUTO_STATE_KEY);
    } else {
        Global<Preferences>().SetString(FORCED_TUTO_STATE_KEY, name);
    }
}

void TutorialModel::Reset()
{
    // Clears the config along with the chain, so CurrentInfo gives null whatever the step is.
    SetCurrentTutorial(nullptr, nullptr);
    tutorialIdToRuntimeChain.Clear();
    currentTutorialStep = NO_STEP;
    focusHitZones.clear();
    tutorialInitializationComplete = false;
    firstTimeInHub = true;
    purchasedOffers.clear();
    dragTargetGridIndex = UNSET_INT;
    currentDragTutorialSoldierId = 0;
    soldierIdToManualAbilityTutorialView.Clear();

    focusHitZoneUpdated.Dispose();
    tutorialInfoUpdated.Dispose();
    tutorialChainCompleted.Dispose();
    forcedTutorialCompleted.Dispose();
    dragStateChanged.Dispose();
}

} // namespace Halberd
