/*
 * Reads the missions sheet of a campaign file into MissionConfig objects. The document is first
 * read whole into rows that mirror the sheet, then ToMission turns each row into a mission for the
 * caller's list. The mission that unlocks hard mode is also reported to CampaignHelper, so parsing
 * changes state outside that list.
 */
#include "game/data/campaigns/MissionParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/helpers/battle/ArenaConfigHelper.h"
#include "game/helpers/battle/BattleConfigHelper.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/sheets/CampaignSheets.h"

namespace Halberd::MissionParser {
namespace {

// Waves in a battle, the surprise wave included.
constexpr int WAVES_COUNT = 3;

// A row as the sheet holds it: whole numbers for prices and timers, names for the battle and the
// environment. ToMission does the conversion.
struct MissionRow
{
    static void Describe(TypeBuilder<MissionRow>& type)
    {
        type.Field(CampaignHelper::INDEX, &MissionRow::index);
        type.Field(CampaignHelper::CHAPTER, &MissionRow::chapterId);
        type.Field(CampaignHelper::MISSION_ID_REFERENCE, &MissionRow::reference);
        type.Field(CampaignHelper::MISSION_ID, &MissionRow::id);
        type.Field(CampaignHelper::MISSION_NAME, &MissionRow::name);
        type.Field(CampaignHelper::MISSION_ATTEMPTS, &MissionRow::attempts);
        type.Field(CampaignHelper::PRICE, &MissionRow::entryPrice);
        type.Field(CampaignHelper::SIMULATION_PRICE, &MissionRow::simulationCost);
        type.Field(CampaignHelper::BATTLE_ID, &MissionRow::battle);
        type.Field(CampaignHelper::ENVIRONMENT, &MissionRow::environment);
        type.Field("Arena_Preset", &MissionRow::arenaPreset);
        type.Field(CampaignHelper::MISSION_TIMER, &MissionRow::timer);
        type.Field(CampaignHelper::SURPRISE_WAVE, &MissionRow::hasSurpriseWave);
        type.Field(CampaignHelper::MISSION_OBJECTIVE_TIMER_VALUE, &MissionRow::objectiveTimer);
        type.Field(CampaignHelper::MISSION_REWARD_REFERENCE, &MissionRow::rewardReference);
        type.Field(CampaignHelper::MISSION_REWARD, &MissionRow::reward);
        type.Field(CampaignHelper::INTRO, &MissionRow::intro);
        type.Field(CampaignHelper::OUTRO, &MissionRow::outro);
    }

    uint32_t index = 0;
    uint32_t chapterId = 0;
    std::string reference;
    uint32_t id = 0;
    std::string name;
    int attempts = 0;
    int entryPrice = 0;
    int simulationCost = 0;
    std::string battle;
    std::string environment;
    std::string arenaPreset;
    int timer = 0;
    bool hasSurpriseWave = false;
    int objectiveTimer = 0;
    std::string rewardReference;
    uint32_t reward = 0;
    bool intro = false;
    bool outro = false;
};

struct MissionsRoot
{
    static void Describe(TypeBuilder<MissionsRoot>& type)
    {
        type.Field(CampaignHelper::MISSIONS_ROOT, &MissionsRoot::missions);
    }

    std::vector<MissionRow> missions;
};

Ref<MissionConfig> ToMission(const MissionRow& row)
{
    // The chain ids keep their default of 0, since a row says nothing of its neighbours.
    const auto mission = New<MissionConfig>();
    mission->index = row.index;
    mission->chapterId = row.chapterId;
    // The one reference fills both fields. MissionConfig::CopyUnlinked clears referenceId but
    // leaves missionReferenceId.
    mission->missionReferenceId = row.reference;
    mission->referenceId = row.reference;
    mission->missionId = row.id;
    mission->name = row.name;
    mission->attempts = row.attempts;
    // An entry price of 0 makes IsFreeTutorialMission true.
    mission->entryPrice = Price(ItemType::ENERGY, row.entryPrice);
    mission->simulationPrice = Price(ItemType::SIMULATE_CURRENCY, row.simulationCost);
    mission->battleId = BattleConfigHelper::ConvertNameReferenceToId(row.battle);
    mission->arenaId = ArenaConfigHelper::ConvertNameReferenceToId(row.environment);
    mission->arenaPreset = row.arenaPreset;
    mission->timeOut = static_cast<float>(row.timer);
    // The surprise wave is kept out of the number shown: 3 - 1 = 2 with one, 3 without.
    mission->displayedWavesCount = row.hasSurpriseWave ? WAVES_COUNT - 1 : WAVES_COUNT;
    mission->objectiveTimeOut = static_cast<float>(row.objectiveTimer);
    mission->rewardReferenceId = row.rewardReference;
    mission->reward = row.reward;
    mission->intro = row.intro;
    mission->outro = row.outro;
    return mission;
}

} // namespace

void Parse(std::string_view json, std::vector<Ref<MissionConfig>>& missions)
{
    ParseDocument(Json::Parse(json), missions);
}

void ParseDocument(const Json& document, std::vector<Ref<MissionConfig>>& missions)
{
    // All rows are read before the first mission is appended, so a row that cannot be read leaves
    // the list as it was. A failure in ToMission comes later, when the missions of earlier rows
    // are already in.
    const auto root = ConvertingReader().Read<MissionsRoot>(document);
    for (const MissionRow& row : root.missions) {
        JsonPathError::Within(row.reference, [&] { missions.push_back(ToMission(row)); });
        // Matched by reference but stored by numeric id. Without such a row the setter is not
        // called, and CampaignHelper keeps what it had.
        if (row.reference == CampaignHelper::MISSION_THAT_UNLOCKED_HARD_MODE) {
            CampaignHelper::SetMissionIdThatUnlockedHardMode(row.id);
        }
    }
}

} // namespace Halberd::MissionParser
