/*
 * Sends a whole snapshot of the player on three occasions: a soldier is unlocked, the level
 * changes or the campaign completion is updated. What the signals carry is dropped, and
 * SendPlayerState reads the values anew from the models. The collection comes from the session
 * model and everything else from the progression model.
 */
#include "game/tracking/events/PlayerStateUpdateTracker.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace Halberd {

PlayerStateUpdateTracker::PlayerStateUpdateTracker()
    : _playerSessionModel(GetMowdel<PlayerSessionModel>()), _playerProgressionModel(GetMowdel<PlayerProgressionModel>())
{
    _playerProgressionModel->soldierUnlocked.Bind({this, &PlayerStateUpdateTracker::OnSoldierUnlocked});
    _playerProgressionModel->playerLevelChanged.Bind({this, &PlayerStateUpdateTracker::OnPlayerLevelChanged});
    // This signal brings no argument, so it is bound to SendPlayerState directly, without a
    // handler in between.
    _playerProgressionModel->campaignCompletionUpdated.Bind({this, &PlayerStateUpdateTracker::SendPlayerState});
}

void PlayerStateUpdateTracker::Dispose()
{
    // Only the progression model has listeners to take off; the session model is just read.
    if (_playerProgressionModel) {
        _playerProgressionModel->soldierUnlocked.Unbind({this, &PlayerStateUpdateTracker::OnSoldierUnlocked});
        _playerProgressionModel->playerLevelChanged.Unbind({this, &PlayerStateUpdateTracker::OnPlayerLevelChanged});
        _playerProgressionModel->campaignCompletionUpdated.Unbind({this, &PlayerStateUpdateTracker::SendPlayerState});
    }
}

void PlayerStateUpdateTracker::OnSoldierUnlocked(uint32_t)
{
    SendPlayerState();
}

void PlayerStateUpdateTracker::OnPlayerLevelChanged(int)
{
    SendPlayerState();
}

void PlayerStateUpdateTracker::SendPlayerState()
{
    // Summed wide: a large collection cannot wrap.
    int64_t collectionPower = 0;
    // Soldiers with powers 1200 and 800 give a collection power of 2000 and a count of 2. An empty
    // collection gives 0 for both, and the event still goes out.
    for (const Ref<SoldierProgression>& soldier : _playerSessionModel->unlockedSoldiers) {
        collectionPower += soldier->power;
    }
    // Experience has no signal bound in this tracker, so a gain that changes nothing else is first
    // told with the next event.
    const PlayerProgressionModel& progression = *_playerProgressionModel;
    SetAttributes(Json::Members{
        {"player_state_level", progression.playerLevel},
        {"player_state_collection_p", collectionPower},
        {"player_state_collection_c", static_cast<int>(_playerSessionModel->unlockedSoldiers.size())},
        {"player_state_campaign_n", progression.normalMissionCompletedCpt},
        {"player_state_campaign_h", progression.hardMissionCompletedCpt},
        {"player_state_campaign_n_medals", progression.normalObjectiveCompletedCpt},
        {"player_state_campaign_h_medals", progression.hardObjectiveCompletedCpt},
        {"player_state_xp", progression.playerXp},
    });
    Send();
}

} // namespace Halberd
