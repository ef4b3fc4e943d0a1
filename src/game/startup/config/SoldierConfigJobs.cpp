/*
 * Loads the soldier configuration and what hangs on it. The main job reads five texts, parses them
 * into a detached result, moves that into the shared models and then derives the sorting and the
 * shooting rates. The archetype job depends on it, because it walks the finished soldiersById map
 * to learn which archetypes to read. The training job stands apart: it reads the economy text for
 * itself and fills only the training materials.
 */
#include "game/startup/config/SoldierConfigJobs.h"

#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "base/json/Json.h"
#include "base/types/Type.h"
#include "engine/logging/LiveLogger.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/abilities/BalancingConfigParser.h"
#include "game/data/abilities/TeamBonusParser.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/soldiers/AnimationFireRate.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/data/soldiers/parsers/SoldierEcoParser.h"
#include "game/data/soldiers/parsers/SoldierInfoParsers.h"
#include "game/data/stats/CombatStatParser.h"
#include "game/data/stats/StatFormulas.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/weapons/WeaponConfigParser.h"
#include "game/data/weapons/WeaponsConfigModel.h"
#include "game/helpers/battle/SandboxHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/startup/config/CommonConfigJobs.h"

namespace Halberd {

using namespace ConfigHelper;

// Holds the texts by value, so that the parse owns its input once the struct has been moved into
// the lambda.
struct InitSoldiersConfigJob::Texts
{
    std::string soldiers;
    std::string abilities;
    std::string economy;
    std::string info;
    std::string stats;
};

// Collects what the parse produces, so that the live models stay untouched until OnRun moves the
// parts over.
struct InitSoldiersConfigJob::Parsed
{
    SoldiersConfigModel soldiers;
    WeaponsConfigModel weapons;
    // Stays empty when the stats text was not parsed, and the global formulas then keep their
    // value.
    std::optional<StatFormulas> formulas;

    /// False when a file could not be read to its end. What came before stays.
    bool isWhole = false;
};

void InitSoldiersConfigJob::Describe(TypeBuilder<InitSoldiersConfigJob>& type)
{
    // The constants have to be there first, because OnRun ends by passing them to
    // SetShootingRates.
    type.Mark(DependsOn::Of<InitConstantsConfigJob, InitItemsConfigJob>());
}

Task<> InitSoldiersConfigJob::OnRun()
{
    // Only the stats path goes through GetCorrectPopulationPath; the other four paths are used as
    // they are.
    const std::string statsPath = GetCorrectPopulationPath(STAT_DEFINE_RESOURCES_PATH);
    Texts texts{
        .soldiers = LoadText(SOLDIER_CONFIG_RESOURCES_PATH,
                             "Cannot load soldiers config data at path JSON/Config/SoldiersConfig"),
        .abilities = LoadText(SOLDIER_ABILITIES_RESOURCES_PATH,
                              "Cannot load soldiers abilities data at path JSON/Data/Soldier_Abilities"),
        .economy = LoadText(SOLDIER_ECO_INFO_RESOURCES_PATH,
                            "Cannot load soldier eco info data at path JSON/Data/Soldier_Eco_Info"),
        .info = LoadText(SOLDIER_INFO_RESOURCES_PATH, "Cannot load soldier info data at path JSON/Data/Soldier_Info"),
        .stats = LoadText(statsPath, "Cannot load combat stat data at path " + statsPath),
    };
    Parsed parsed = co_await Parse<Parsed>([texts = std::move(texts)](Parsed& result) {
        // Damaged soldier data leaves the game with the soldiers read so far rather than on its loading screen.
        try {
            ParseSoldiers(texts, result);
            // Reached only when ParseSoldiers returns normally. An exception from a parser leaves
            // the flag false, while the maps keep the entries added before it.
            result.isWhole = true;
        } catch (const std::exception& error) {
            LiveLogger::LogError("Cannot read the soldiers configuration: ", error);
        }
    });

    SoldiersConfigModel& soldiers = *GetModel<SoldiersConfigModel>();
    // Both models take the parsed parts even when the parse broke off, so the partial result is
    // what the game goes on with.
    soldiers = std::move(parsed.soldiers);
    *GetModel<WeaponsConfigModel>() = std::move(parsed.weapons);
    // A parse that broke off ends here: the formulas are not replaced, and neither the sorting nor
    // the shooting rates are worked out.
    if (!parsed.isWhole) {
        co_return;
    }
    if (parsed.formulas) {
        Global<StatFormulas>() = std::move(*parsed.formulas);
    }
    soldiers.InitSorting();
    // Works on the live model, so it has to come after the parsed soldiers were moved in. The
    // rates are set on each soldier from the constants.
    for (const auto& [soldierId, soldier] : soldiers.soldiersById) {
        SetShootingRates(*soldier, *GetModel<ConstantsConfigModel>());
    }
}

// Goes text by text. A text that fails its check skips only its own block, while an exception
// leaves the function and skips the blocks after it too. If the economy text throws, for example,
// abilities, soldiers and info are already in the result and the stats are not read.
void InitSoldiersConfigJob::ParseSoldiers(const Texts& texts, Parsed& parsed)
{
    SoldiersConfigModel& model = parsed.soldiers;
    if (CanParse(texts.abilities, "Cannot parse soldier abilities data due to empty content.")) {
        // One parsed document serves both parsers, as the balancings and the team bonuses come
        // from the same text.
        const Json abilities = Json::Parse(texts.abilities);
        BalancingConfigParser::ParseDocument(abilities, model.abilityBalancingsById, model.teamBonusBalancingById);
        TeamBonusParser::ParseDocument(abilities, model.teamBonusesById);
    }
    if (CanParse(texts.soldiers, "Cannot parse soldiers data due to empty content.")) {
        SoldierConfigParser::Parse(texts.soldiers, model.soldiersById);
    }
    if (CanParse(texts.info, "Cannot parse soldier info data due to empty content.")) {
        const SoldierInfoRoot info = SoldierLayerParser::ParseRoot(texts.info);
        SoldierLayerParser::Parse(info, model);
        FactionStringIdParser::Parse(info, model.factionsStringIdByUintId);
        // The ratings come keyed by soldier id and are put on soldiers that the block above has
        // read, so the two blocks must keep their order. An id without a soldier is skipped, and
        // so is an NPC.
        for (const auto& [soldierId, ratings] : SoldierOverviewConfigParser::Parse(info, model.overviewsById)) {
            const Ref<SoldierConfig> soldier = model.soldiersById.GetOr(soldierId, nullptr);
            if (soldier && !soldier->isNpc) {
                soldier->overviewValues = ratings;
            }
        }
    }
    if (CanParse(texts.economy, "Cannot parse soldier eco info data due to empty content.")) {
        const SoldierEcoInfoRoot economy = SoldierEcoParser::ParseRoot(texts.economy);
        SoldierEcoParser::ParseLevels(economy, model.levelThresholds);
        SoldierEcoParser::ParseTiers(economy, model.tiersById, model.soldierRankMax);
    }
    if (CanParse(texts.stats, "Cannot parse combat stat data due to empty content.")) {
        const Json stats = Json::Parse(texts.stats);
        WeaponConfigParser::ParseFireTypeDocument(stats, parsed.weapons.weaponFiretypeById);
        // The emplace creates the formulas before the parser fills them, so the optional has a
        // value even if the parser then throws. It is isWhole that keeps such half-filled formulas
        // out of the global.
        CombatStatParser::ParseDocument(stats, model.statDescriptionsById, parsed.formulas.emplace());
    }
}

void InitSoldiersTrainingJob::Describe(TypeBuilder<InitSoldiersTrainingJob>& type)
{
    // No dependency is marked: the job loads its own text and reads nothing from the soldiers
    // model.
    type.Mark(AvailableOnAttribute{.targetMode = ModeMask::Game});
}

Task<> InitSoldiersTrainingJob::OnRun()
{
    using Materials = decltype(SoldierTrainingModel::trainingMaterials);

    std::string text = LoadText(SOLDIER_ECO_INFO_RESOURCES_PATH,
                                "Cannot load soldier eco info asset at path JSON/Data/Soldier_Eco_Info");
    if (CanParse(text, "Cannot parse soldier eco info due to empty info content ")) {
        // Assigned only once the awaited parse has finished. Text that fails the check leaves the
        // earlier materials in place.
        GetModel<SoldierTrainingModel>()->trainingMaterials =
            co_await Parse<Materials>([text = std::move(text)](Materials& materials) {
                SoldierEcoParser::ParseTrainingMaterials(SoldierEcoParser::ParseRoot(text), materials);
            });
    }
}

void InitArchetypeConfigJob::Describe(TypeBuilder<InitArchetypeConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitSoldiersConfigJob>());
}

Task<> InitArchetypeConfigJob::OnRun()
{
    OrderedMap<std::string, Ref<Quillon::Archetype>> archetypes;
    // Soldiers can share a path. With two soldiers on the same one, the first call loads the
    // archetype and the second returns at the check. A path that gave no archetype is not added,
    // so a later soldier with that path tries it again.
    const auto add = [&](const std::string& path) {
        if (archetypes.Contains(path)) {
            return;
        }
        if (const Ref<Quillon::Archetype> archetype = LoadArchetype(path)) {
            archetypes.Add(path, archetype);
        }
    };
    // Added apart from the loop, so the sandbox has its archetype even if no soldier names this
    // path.
    add(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
    for (const auto& [id, soldier] : GetModel<SoldiersConfigModel>()->soldiersById) {
        if (soldier->archetypePath.empty()) {
            // Only logged, so that one soldier without a path does not keep the others from
            // getting their archetypes.
            LiveLogger::LogWarning(soldier->BioNameSystem() + " has no archetype path");
        } else {
            add(soldier->archetypePath);
        }
    }
    // The map is built locally and moved over in one go, so the model never shows a half-read set.
    GetModel<ArchetypesConfigModel>()->archetypesByPath = std::move(archetypes);
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}

// Returns null both for an empty text and for one that the parser rejects with an exception. The
// caller then leaves the path out, and one damaged archetype does not stop the rest.
Ref<Quillon::Archetype> InitArchetypeConfigJob::LoadArchetype(const std::string& path)
{
    const std::string text = LoadText(path, "Did not found the archetype asset at path " + path + " in Common BT");
    try {
        return text.empty() ? nullptr : Quillon::ArchetypeParser::Parse(path, text);
    } catch (const std::exception& error) {
        LiveLogger::LogError("Error while parsing archetypes at path " + path + ". ", error);
        return nullptr;
    }
}

} // namespace Halberd
