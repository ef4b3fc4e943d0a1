/*
 * Loads configuration that other start-up jobs build on: constants, items with their gear, and
 * unlockables. The constants and items jobs fill several models, so they collect the parse results
 * in a local struct and publish them after the await, while the unlockables come from two texts
 * and go into one model. The constants text also supplies the audio and loading screen models.
 * InitOrdersConfigJob and InitLootTableConfigJob name jobs from here as parents.
 */
#include "game/startup/config/CommonConfigJobs.h"

#include "base/json/Json.h"
#include "base/types/Type.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/catalogue/ItemParser.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantParser.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/gear/GearItemsRecipeParser.h"
#include "game/data/gear/GearPiecesParser.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/unlockables/UnlockableConfigParser.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"

namespace Halberd {

using namespace ConfigHelper;

Task<> InitConstantsConfigJob::OnRun()
{
    // Gathers what one text holds for three models, so that none of them is touched while the
    // parsing is under way.
    struct Constants
    {
        ConstantsConfigModel model;
        std::vector<std::string> tips;
        std::vector<std::string> backgrounds;
        OrderedMap<uint32_t, ConstantMusicInfo> music;
    };

    const std::string path = GetCorrectPopulationPath(CONSTANT_CONFIG_RESOURCES_PATH);
    std::string text = LoadText(path, "Cannot load the constant config data asset at path " + path);
    // Returning here leaves all three models as they were, and the job still counts as finished.
    if (!CanParse(text, "Cannot load constant config data due to empty constant content.")) {
        co_return;
    }
    Constants parsed = co_await Parse<Constants>([text = std::move(text)](Constants& constants) {
        ConstantParser::Parse(text, constants.model.constantsById, constants.tips, constants.backgrounds,
                              constants.model.abilityCinematicMissionIdsBySoldierId, constants.music);
        // Works on the parsed constants, so it has to follow the parser, and it is done before the
        // model is published.
        constants.model.FillLists();
    });
    *GetModel<ConstantsConfigModel>() = std::move(parsed.model);
    GetModel<AudioConfigModel>()->musicInfosById = std::move(parsed.music);
    LoadingScreenModel& loadingScreen = *GetTesselModel<LoadingScreenModel>(this);
    loadingScreen.tipsLocKeys = std::move(parsed.tips);
    loadingScreen.backgroundPaths = std::move(parsed.backgrounds);
}

Task<> InitItemsConfigJob::OnRun()
{
    struct Catalogue
    {
        ItemsConfigModel items;
        GearsConfigModel gears;
    };

    std::string itemText =
        LoadText(ITEM_CONFIG_RESOURCES_PATH, "Cannot load Iteam config data at path JSON/Data/Item_Info");
    std::string economyText = LoadText(SOLDIER_ECO_INFO_RESOURCES_PATH,
                                       "Cannot load soldier eco info data at path JSON/Data/Soldier_Eco_Info");
    Catalogue parsed = co_await Parse<Catalogue>(
        [itemText = std::move(itemText), economyText = std::move(economyText)](Catalogue& catalogue) {
            // The names are bound by reference, so filling items and gears fills the catalogue
            // that Parse returns.
            auto& [items, gears] = catalogue;
            if (CanParse(itemText, "Cannot parse items and gear pieces due to empty data content.")) {
                const Json itemFile = Json::Parse(itemText);
                ItemParser::ParseDocument(itemFile, items);
                GearPiecesParser::ParseDocument(itemFile, gears.gearItemsById);
            }
            if (CanParse(economyText, "Cannot parse gear items recipe due to empty data content.")) {
                const GearRecipeRoot recipes = GearItemsRecipeParser::ParseRoot(economyText);
                GearItemsRecipeParser::ParseRecipes(recipes, gears.itemRecipesById);
                // Writes to the same gearItemsById as the item text above, so the gear pieces have
                // to be parsed first. The recipe text is read into recipes once and serves both
                // calls.
                GearItemsRecipeParser::ParseStats(recipes, gears.gearItemsById);
            }
            // Stands outside both checks and after them: the index takes in the gear pieces, and
            // it is built from whatever was parsed, even if one text was empty.
            items.IndexItems(gears.gearItemsById);
        });
    *GetModel<ItemsConfigModel>() = std::move(parsed.items);
    *GetModel<GearsConfigModel>() = std::move(parsed.gears);
}

void InitItemsConfigJob::FinalizeData()
{
    GuardedConfigJob::FinalizeData();
    // OnRun assigns the whole ItemsConfigModel, this flag included, so a value set before that
    // would be overwritten. It is set even when a text was empty.
    GetModel<ItemsConfigModel>()->isInitialized = true;
}

void InitUnlockableConfigJob::Describe(TypeBuilder<InitUnlockableConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitUnlockableConfigJob::OnRun()
{
    const std::string path = GetCorrectPopulationPath(PLAYER_ECO_INFO_RESOURCES_PATH);
    std::string playerText = LoadText(path, "Cannot load player eco info data at path " + path);
    std::string soldierText = LoadText(SOLDIER_ECO_INFO_RESOURCES_PATH,
                                       "Cannot load soldier eco info data at path JSON/Data/Soldier_Eco_Info");
    // The two texts are independent: if the player text is empty, the soldier unlockables are
    // still read, and the other way round.
    co_await Load<UnlockablesConfigModel>(
        [playerText = std::move(playerText), soldierText = std::move(soldierText)](UnlockablesConfigModel& model) {
            if (CanParse(playerText, "Cannot parse player eco info due to empty data content.")) {
                UnlockableConfigParser::ParsePlayerUnlockables(playerText, model.unlockablesByType);
            }
            if (CanParse(soldierText, "Cannot parse soldier eco info due to empty data content.")) {
                UnlockableConfigParser::ParseSoldierUnlockables(soldierText, model.unlockablesByType);
            }
            // Both parsers add to unlockablesByType, so the grouping waits until the second is
            // done; run between them, it would miss the soldier unlockables.
            model.GroupByUpgradeMetric();
        });
}

} // namespace Halberd
