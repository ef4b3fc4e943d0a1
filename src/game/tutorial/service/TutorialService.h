#pragma once

#include "framework/game/Service.h"
#include "game/tutorial/TutorialRuntimeChain.h"

#include <list>

namespace Engine {
class SceneObject;
}

namespace Vantor {
class NetworkErrorEventArgs;
}

namespace Halberd {

class AbstractButton;
class ButtonsModel;
class IBattlePause;
class ITutorialElement;
class LoadingScreenModel;
class NetworkService;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class TutorialModel;
class UIModel;
struct PressTutorialInputCommand;
struct RestartChainCommand;
struct ResponseInfo;
struct RewardList;
struct RunChainCommand;

/// Runs the tutorial: it arms every chain when the player taps to play, runs the chains that become ready one at a
/// time, and walks each through its steps. A step waits for its element to register, puts the focus on it and waits
/// for the right press; after the last step the chain's completion actions run. It has the progress saved at each
/// checkpoint and chain end, and drops everything when the server or a download fails, or the game restarts.
class TutorialService final : public Service
{
    DECLARE_TYPE(TutorialService, Service);

public:
    TutorialService();

private:
    void OnTesselReady();
    void InitTutorial();
    void HubUpdated();
    void OnTutorialRuntimeChainStateChanged(uint32_t chainId, TutorialRuntimeChainState from,
                                            TutorialRuntimeChainState to);

    void RunChain(uint32_t chainId);
    void MoveToNextStepOrComplete();
    void WaitForCurrentStepElement();
    void StopChain();
    void OnChainSuccess(TutorialRuntimeChain& chain);

    void TutorialInputReady(const std::string& elementName, Handle<ITutorialElement> view);
    void TutorialElementFailed(const std::string& elementName);
    Task<> ListenForInputAfterThisFrame();
    void OnButtonClicked(AbstractButton& button);
    void TutorialInputPressedHandler(const Engine::SceneObject* pressed);
    bool IsTutorialInputValid(const Engine::SceneObject* pressed) const;
    bool IsChainCompletedByCondition(const TutorialRuntimeChain& chain) const;
    void SaveTutorialChain(const TutorialChain& chain);

    void ForcedTutorialFinished(bool isPremature);
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
    void OnNetworkError(const ResponseInfo& responseInfo);
    void OnBundlesError(Vantor::NetworkErrorEventArgs& args);
    void OnReset() override;

    void OnRunChainCommand(const RunChainCommand& command);
    void RestartChain(const RestartChainCommand& command);
    void OnPressTutorialInputCommand(const PressTutorialInputCommand& command);

    /// The battle is paused once for a running chain; only that pause is given back.
    void PauseBattleIfInBattle();
    void ResumeOwnBattlePause();
    void BindNetworkErrors();

    /// Oldest first. An id may be listed more than once.
    std::list<uint32_t> _readyChains;
    Handle<NetworkService> _networkService;
    Handle<ButtonsModel> _buttonsModel;
    Handle<IBattlePause> _battlePause;
    Handle<TutorialModel> _tutorialModel;
    Handle<UIModel> _uiModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<StoreModel> _storeModel;
    Handle<ITutorialElement> _activeTutorialElement;
    bool _tutorialServiceRunning = false;
    Handle<LoadingScreenModel> _loadingScreenModel;

    Handle<Routine> _inputListening;
    bool _holdsBattlePause = false;
};

} // namespace Halberd
