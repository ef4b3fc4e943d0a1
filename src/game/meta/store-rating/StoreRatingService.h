#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/meta/store-rating/StoreRatingCommands.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class ConstantsConfigModel;
class PlayerProgressionModel;

/// Asks the player, at the first arrival in the hub after one of three player levels, to rate the game in the
/// platform's app store. Whether a prompt is due, and whether the player has declined for good, survive restarts in
/// the device's preferences.
class StoreRatingService final : public Service
{
    DECLARE_TYPE(StoreRatingService, Service);

public:
    StoreRatingService();

    bool MustDisplayRatePopup() const;
    void SetMustDisplayRatePopup(bool mustDisplay);

    void MarkRatingPopupAsDisplayed() { SetMustDisplayRatePopup(false); }
    bool IsLastRatingReached(int level) const;
    bool CanDisplayRatePopup(int level) const;

private:
    void OnReset() override;
    void OnTesselReady();
    void ChoosePlatformActions();
    void PlayerLevelChangedHandler(int level);
    void OnApplicationStateChanged(StateController* previous, StateController& next);

    void HandleStoreRatingAccepted(const StoreRatingAcceptedCommand& command);
    void HandleStoreRaringDeclinedForever(const StoreRatingDeclinedForeverCommand& command);
    void HandleTryShowStoreRatingPopup(const TryShowStoreRatingPopupCommand& command);
    void PreventFuturePrompts();

    void TryDisplayRatingPopup();
    Task<> DisplayRatingPopupAtEndOfFrame();
    bool CouldPrompt() const;
    /// Shows the prompt once: the flag is cleared with it.
    void ProcessRatingPopup();
    void ShowCustomRatingPopup();
    void OpenStorePage() const;
    float RatingLevel(uint32_t constantId) const;

    Handle<ConstantsConfigModel> _constantModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TutorialModel> _tutorialModel = GetModel<TutorialModel>();

    /// Empty where the platform has no prompt.
    Action _showTargetRatePopup;
    Action _onRatePromptAcceptedByCustomPopup;
};

} // namespace Halberd
