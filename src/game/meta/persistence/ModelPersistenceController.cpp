/*
 * Copies parts of the session, battle, reward, store and event models into the device's
 * preferences and back. CreationComplete builds a table from event id to operation, and Execute
 * runs the one operation that belongs to the event received. Configurations are stored as ids and
 * looked up again on restore, so the configuration models have to be filled before a restore runs.
 * When a key is absent, the restore leaves the matching model value as it was.
 */
#include "game/meta/persistence/ModelPersistenceController.h"

#include "engine/device/Preferences.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/meta/persistence/RewardListText.h"

#include <bit>

namespace Halberd {

namespace {

// Written and read here only, but for the selected soldier, which the soldier's sheet reads too.
constexpr char UNLOCKED_BY_TUTORIAL[] = "QMVR_UNLOCKED_BY_TUTORIAL";
// Holds the PveFlowType as a plain integer, so renumbering that enum changes the meaning of values
// already on devices.
constexpr char LAST_PVE_FLOW[] = "RA1_QMVR_LAST_PVE_FLOW";
constexpr char LAST_PVE_CAMPAIGN[] = "RA1_QMVR_LAST_PVE_CAMPAIGN";
constexpr char LAST_PVE_CHAPTER[] = "RA1_QMVR_LAST_PVE_CHAPTER";
constexpr char LAST_PVE_MISSION[] = "RA1_QMVR_LAST_PVE_MISSION";
constexpr char LAST_TARGET_PVE_MISSION[] = "RA1_QMVR_LAST_TARGET_PVE_MISSION";
constexpr char LAST_MVP_SOLDIER[] = "RA1_QMVR_LAST_MVP_SOLDIER";
constexpr char LAST_BATTLE_RESULT[] = "RA1_QMVR_LAST_BATTLE_RESULT";
constexpr char LAST_MISSION_OBJECTIVE[] = "RA1_QMVR_LAST_MISSION_OBJECTIVE";
constexpr char LAST_BATTLE_REWARD[] = "RA1_QMVR_LAST_BATTLE_REWARD";
constexpr char LAST_PURCHASED_OFFER[] = "RA1_QMVR_LAST_PURCHASED_OFFER";
constexpr char LAST_PURCHASED_LOOTS[] = "RA1_QMVR_LAST_PURCHASED_LOOTS";
constexpr char LAST_PURCHASED_OFFER_COUNT[] = "RA1_QMVR_LAST_PURCHASED_OFFER_COUNT";
constexpr char LAST_GACHA_SEQUENCE[] = "RA1_QMVR_LAST_GACHA_SEQUENCE";
constexpr char LAST_EVENT[] = "RA1_QMVR_LAST_EVENT";
constexpr char LAST_EVENT_MISSION[] = "RA1_QMVR_LAST_EVENT_MISSION";

// ResetAll deletes these keys and no others. A new key has to be added here as well, or its value
// outlives a reset.
constexpr const char* ALL_KEYS[] = {
    PrefHelper::LAST_SELECTED_SOLDIER,
    UNLOCKED_BY_TUTORIAL,
    LAST_PVE_FLOW,
    LAST_PVE_CAMPAIGN,
    LAST_PVE_CHAPTER,
    LAST_PVE_MISSION,
    LAST_TARGET_PVE_MISSION,
    LAST_MVP_SOLDIER,
    LAST_BATTLE_RESULT,
    LAST_MISSION_OBJECTIVE,
    LAST_BATTLE_REWARD,
    LAST_PURCHASED_OFFER,
    LAST_PURCHASED_LOOTS,
    LAST_PURCHASED_OFFER_COUNT,
    LAST_GACHA_SEQUENCE,
    LAST_EVENT,
    LAST_EVENT_MISSION,
};

Preferences& Prefs()
{
    return Global<Preferences>();
}

/// An id keeps its bits in the preference's signed integer.
void SetId(std::string_view key, uint32_t id)
{
    // The cast keeps all 32 bits, where ids above the signed range become negative: 4000000000 is
    // stored as -294967296, and FindId turns it back into 4000000000.
    Prefs().SetInt(key, std::bit_cast<int>(id));
}

// Checks for the key first, so an absent key gives nullopt while a stored 0 comes back as 0.
// RestoreEventSession needs to see that 0, which stands for no event.
std::optional<uint32_t> FindId(std::string_view key)
{
    if (!Prefs().HasKey(key)) {
        return std::nullopt;
    }
    return std::bit_cast<uint32_t>(Prefs().GetInt(key));
}

std::optional<int> FindInt(std::string_view key)
{
    return Prefs().HasKey(key) ? std::optional(Prefs().GetInt(key)) : std::nullopt;
}

/// The configuration of a stored id, or none when the key is absent or the configuration has gone.
template <class Config>
Ref<Config> FindConfig(std::string_view key, const OrderedMap<uint32_t, Ref<Config>>& configsById)
{
    // Callers test the result, so an id whose configuration has gone is passed over just like an
    // absent key.
    const std::optional<uint32_t> id = FindId(key);
    return id ? configsById.GetOr(*id, nullptr) : nullptr;
}

} // namespace

// Clears the preferences alone. Values already restored into the models stay there, and a later
// save event writes them again.
void ModelPersistenceController::ResetAll()
{
    for (const char* key : ALL_KEYS) {
        Prefs().DeleteKey(key);
    }
}

void ModelPersistenceController::CreationComplete()
{
    _storeModel = GetTesselModel<StoreModel>(this);
    _rewardModel = GetTesselModel<RewardModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _session = GetTesselModel<PlayerSessionModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();

    using Self = ModelPersistenceController;
    using Event = ModelPersistenceEvent;
    // The keys come from two event classes that share one integer space, so the id of
    // SELECT_SOLDIER must differ from every ModelPersistenceEvent id used here. An event bound to
    // this controller also needs its entry, since Execute has no fallback for an unknown id.
    _operationsByEventId = {
        {Event::RESTORE_BATTLE_REWARD, &Self::RestoreBattleReward},
        {Event::SAVE_BATTLE_REWARD, &Self::SaveBattleReward},
        {Event::RESTORE_BATTLE_RESULT, &Self::RestoreBattleResult},
        {Event::SAVE_BATTLE_RESULT, &Self::SaveBattleResult},
        {Event::RESTORE_SOLDIER_SELECTION, &Self::RestoreSoldierSelection},
        {SoldierEvent::SELECT_SOLDIER, &Self::SaveSoldierSelection},
        {Event::RESTORE_PVE_SESSION, &Self::RestoreCampaignSession},
        {Event::SAVE_PVE_SESSION, &Self::SaveCampaignSession},
        {Event::SAVE_TARGET_MISSION, &Self::SaveTargetMission},
        {Event::SAVE_PURCHASED_OFFER, &Self::SavePurchasedOffer},
        {Event::SAVE_PURCHASED_LOOT, &Self::SavePurchasedLoots},
        {Event::SAVE_PURCHASED_OFFER_COUNT, &Self::SavePurchasedOfferCount},
        {Event::RESTORE_PURCHASED_OFFER_COUNT, &Self::RestorePurchasedOfferCount},
        {Event::RESTORE_PURCHASED_OFFER_AND_LOOTS, &Self::RestorePurchasedOfferAndLoots},
        {Event::SAVE_GACHA_SEQUENCE, &Self::SaveGachaSequence},
        {Event::RESTORE_GACHA_SEQUENCE, &Self::RestoreGachaSequence},
        {Event::SAVE_EVENT_SESSION, &Self::SaveEventSession},
        {Event::RESTORE_EVENT_SESSION, &Self::RestoreEventSession},
    };
}

void ModelPersistenceController::Execute()
{
    (this->*_operationsByEventId.At(evt->id))();
}

// Replaces the stored text as a whole. An empty map gives an empty text, from which a later
// restore reads no rewards.
void ModelPersistenceController::SaveBattleReward()
{
    Prefs().SetString(LAST_BATTLE_REWARD, RewardListText::Write(_rewardModel->battleRewards));
}

void ModelPersistenceController::RestoreBattleReward()
{
    if (!Prefs().HasKey(LAST_BATTLE_REWARD)) {
        return;
    }
    // Merges into the map instead of replacing it: with "11=5;" stored, item 11 ends at 5 whatever
    // it held before, and items the text does not name keep their quantities.
    for (const auto& [itemId, quantity] : RewardListText::ReadRewards(Prefs().GetString(LAST_BATTLE_REWARD))) {
        _rewardModel->battleRewards.Set(itemId, quantity);
    }
}

void ModelPersistenceController::SaveBattleResult()
{
    const BattleModel& battle = *_battleModel;
    // The battle must already have an MVP recap with a soldier configuration, because both are
    // followed here to reach the id.
    SetId(LAST_MVP_SOLDIER, battle.mvpCharacterRecap->soldierConfig->id);
    Prefs().SetInt(LAST_BATTLE_RESULT, battle.BattleWon() ? 1 : 0);
    Prefs().SetInt(LAST_MISSION_OBJECTIVE, battle.missionObjective);
}

void ModelPersistenceController::RestoreBattleResult()
{
    BattleModel& battle = *_battleModel;
    if (const Ref<SoldierConfig> mvp = FindConfig(LAST_MVP_SOLDIER, _soldiersModel->soldiersById)) {
        // The new recap gets its soldier and nothing else, since no other figure of the MVP was
        // saved. Screens shown after a restore can count on the soldierConfig alone.
        battle.mvpCharacterRecap = New<CharacterRecap>();
        battle.mvpCharacterRecap->soldierConfig = mvp;
    }
    if (const auto won = FindInt(LAST_BATTLE_RESULT)) {
        // SaveBattleResult writes 1 for a win and 0 for a loss, so any value other than 1 is read
        // as a loss.
        battle.SetBattleWon(*won == 1);
    }
    if (const auto objective = FindInt(LAST_MISSION_OBJECTIVE)) {
        battle.missionObjective = *objective;
    }
    if (battle.alliesCharacterRecaps.empty()) {
        battle.alliesCharacterRecaps.clear();
        battle.enemiesCharacterRecaps.clear();
    }
}

void ModelPersistenceController::SaveSoldierSelection()
{
    // The id is taken from the event and not from the session, so the save does not depend on
    // whether the session has already taken over the new selection. The tutorial flag below does
    // come from the session and must be up to date by then.
    SetId(PrefHelper::LAST_SELECTED_SOLDIER, GetEvent<SoldierEvent>()->soldierId);
    Prefs().SetInt(UNLOCKED_BY_TUTORIAL, _session->isUnlockSoldierForcedByTutorial ? 1 : 0);
}

void ModelPersistenceController::RestoreSoldierSelection()
{
    PlayerSessionModel& session = *_session;
    if (const Ref<SoldierConfig> soldier =
            FindConfig(PrefHelper::LAST_SELECTED_SOLDIER, _soldiersModel->soldiersById)) {
        session.SetSelectedSoldierConfig(soldier);
    }
    if (const auto isForced = FindInt(UNLOCKED_BY_TUTORIAL)) {
        session.isUnlockSoldierForcedByTutorial = *isForced > 0;
    }
}

// The flow is written on every save, but the campaign, chapter and mission only when the session
// has them. One that is unset keeps the id from an earlier save, and RestoreCampaignSession will
// apply that older id.
void ModelPersistenceController::SaveCampaignSession()
{
    const PlayerSessionModel& session = *_session;
    Prefs().SetInt(LAST_PVE_FLOW, static_cast<int>(session.currentPveFlow));
    if (const Ref<CampaignConfig>& campaign = session.CurrentPveCampaignConfig()) {
        // Campaigns are stored by crcId, and RestoreCampaignSession uses that value as the key
        // into campaignsById. Both sides have to change together.
        SetId(LAST_PVE_CAMPAIGN, campaign->crcId);
    }
    if (const Ref<ChapterConfig>& chapter = session.CurrentPveChapterConfig()) {
        SetId(LAST_PVE_CHAPTER, chapter->id);
    }
    if (const Ref<MissionConfig>& mission = session.CurrentPveMissionConfig()) {
        SetId(LAST_PVE_MISSION, mission->missionId);
    }
}

void ModelPersistenceController::RestoreCampaignSession()
{
    PlayerSessionModel& session = *_session;
    const CampaignsConfigModel& campaigns = *_campaignsModel;
    if (const auto flow = FindInt(LAST_PVE_FLOW)) {
        session.currentPveFlow = static_cast<PveFlowType>(*flow);
    }
    // The campaign, chapter and mission are restored independently, from the outermost to the
    // innermost. If the chapter's configuration has gone, the campaign and the mission are still
    // set, and the session keeps the chapter it had.
    if (const Ref<CampaignConfig> campaign = FindConfig(LAST_PVE_CAMPAIGN, campaigns.campaignsById)) {
        session.SetCurrentPveCampaignConfig(campaign);
    }
    if (const Ref<ChapterConfig> chapter = FindConfig(LAST_PVE_CHAPTER, campaigns.chaptersById)) {
        session.SetCurrentPveChapterConfig(chapter);
    }
    if (const Ref<MissionConfig> mission = FindConfig(LAST_PVE_MISSION, campaigns.missionsById)) {
        session.SetCurrentPveMissionConfig(mission);
    }
    // Kept as a bare id without a lookup, so it is set even if the configuration no longer has
    // that mission.
    if (const auto target = FindId(LAST_TARGET_PVE_MISSION)) {
        session.SetTargetPveMissionId(*target);
    }
}

// Has its own event and is not part of SaveCampaignSession, although RestoreCampaignSession brings
// the target back with the rest.
void ModelPersistenceController::SaveTargetMission()
{
    SetId(LAST_TARGET_PVE_MISSION, _session->TargetPveMissionId());
}

void ModelPersistenceController::SavePurchasedOffer()
{
    // Without a current offer nothing is written, and the reference of an earlier purchase stays
    // in place.
    if (const Ref<StoreOffer> offer = _storeModel->CurrentStoreOffer()) {
        SetId(LAST_PURCHASED_OFFER, offer->reference);
    }
}

void ModelPersistenceController::SavePurchasedLoots()
{
    Prefs().SetString(LAST_PURCHASED_LOOTS, RewardListText::Write(_storeModel->lastLootPurchased));
}

void ModelPersistenceController::SavePurchasedOfferCount()
{
    Prefs().SetInt(LAST_PURCHASED_OFFER_COUNT, _storeModel->purchasedOffersCount);
}

// Restores the count alone. The offer and its loot come back through
// RestorePurchasedOfferAndLoots, on a separate event.
void ModelPersistenceController::RestorePurchasedOfferCount()
{
    if (const auto count = FindInt(LAST_PURCHASED_OFFER_COUNT)) {
        _storeModel->purchasedOffersCount = *count;
    }
}

void ModelPersistenceController::RestorePurchasedOfferAndLoots()
{
    StoreModel& store = *_storeModel;
    if (const auto reference = FindId(LAST_PURCHASED_OFFER)) {
        // The offer is searched for among those the store model holds, so the store has to be
        // filled before this restore.
        store.SetCurrentStoreOffer(store.FindOfferByReference(*reference));
    }
    // The offer and the loot are stored by separate events, so either may be there without the
    // other. An offer set above stays even when no loot was saved.
    if (!Prefs().HasKey(LAST_PURCHASED_LOOTS)) {
        return;
    }
    // Replaces the whole list, unlike RestoreBattleReward, which merges into what is there.
    store.lastLootPurchased = RewardListText::ReadLists(Prefs().GetString(LAST_PURCHASED_LOOTS));
    for (const RewardList& list : store.lastLootPurchased) {
        // The saved text has only ids and quantities, so the soldier data for the loot is filled
        // in again from the items' configurations. This loop does not filter: each item id is
        // handed over, whether or not it belongs to a soldier.
        for (const uint32_t itemId : list.rewards.Keys()) {
            _session->FillSoldierData(itemId, *_itemsModel);
        }
    }
}

void ModelPersistenceController::SaveGachaSequence()
{
    // A sequence rather than an id, but it goes through SetId and FindId so that its unsigned
    // value survives the signed preference.
    SetId(LAST_GACHA_SEQUENCE, _storeModel->gachaSequence);
}

void ModelPersistenceController::RestoreGachaSequence()
{
    if (const auto sequence = FindId(LAST_GACHA_SEQUENCE)) {
        _storeModel->gachaSequence = *sequence;
    }
}

void ModelPersistenceController::SaveEventSession()
{
    const PlayerSessionModel& session = *_session;
    // Unlike the mission below, a missing event is written, as 0. It replaces the event stored
    // before and makes a later restore stop early.
    SetId(LAST_EVENT, session.CurrentEventConfig() ? session.CurrentEventConfig()->eventId : 0);

    // Without a mission the one stored before stays, and a later restore applies it.
    if (const Ref<EventMissionConfig>& mission = session.CurrentEventMissionConfig()) {
        SetId(LAST_EVENT_MISSION, mission->missionId);
    }
}

void ModelPersistenceController::RestoreEventSession()
{
    const std::optional<uint32_t> eventId = FindId(LAST_EVENT);
    // Stopping here also keeps a mission id left over from an earlier save from being applied
    // without its event.
    if (!eventId || *eventId == 0) {
        return;
    }
    const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(*eventId, nullptr);
    // The event may have ended or not been loaded. The mission and the game mode are then left
    // alone too, so the session never gets a mission from here without its event.
    if (!event) {
        return;
    }
    PlayerSessionModel& session = *_session;
    session.SetCurrentEventConfig(event);

    const std::optional<uint32_t> missionId = FindId(LAST_EVENT_MISSION);
    if (!missionId) {
        return;
    }
    // A stored mission id is enough to switch the mode to EVENT, even if the lookup below finds no
    // such mission. With an event but no mission id, the method has returned and the mode is
    // unchanged.
    _teamDeploymentModel->SetCurrentGameMode(GameMode::EVENT);
    if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(*missionId, nullptr)) {
        session.SetCurrentEventMissionConfig(mission);
    }
}

} // namespace Halberd
