/*
 * Announces the player's populations, stores the device's share in preferences and writes the
 * analytics JSON. Only the store's population comes in by sync; the others in the JSON are fixed
 * text, which SetPopulation does not alter.
 */
#include "game/data/tracking/PopulationsModel.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "game/data/SyncMarks.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {

void PopulationsModel::Describe(TypeBuilder<PopulationsModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("storePopulation", &PopulationsModel::storePopulation);
}

bool PopulationsModel::HasPopulation()
{
    return Global<Preferences>().GetInt(PrefHelper::POPULATION) == 1;
}

void PopulationsModel::Initialized()
{
    // Set before the signal, so a listener that asks for the JSON already finds the store's
    // population in it.
    SetState(Tessel::ModelState::READY);
    PopulationUpdate();
}

void PopulationsModel::SetPopulation()
{
    Preferences& preferences = Global<Preferences>();
    preferences.SetInt(PrefHelper::RATING_POPULATION, 1);
    preferences.SetInt(PrefHelper::DOWNLOAD_POPULATION, 0);
    preferences.SetInt(PrefHelper::DOWNLOAD_ALL_BUNDLES_POPULATION, 0);
    preferences.SetInt(PrefHelper::FAST_RPG_POPULATION, 0);
    preferences.SetInt(PrefHelper::CINEMATIC_POPULATION, 0);
    // This is the entry that HasPopulation checks.
    preferences.SetInt(PrefHelper::POPULATION, 1);
    preferences.SetInt(PrefHelper::CINEMATIC_ENABLE, 0);
    PopulationUpdate();
}

std::string PopulationsModel::GetFormattedPopulations() const
{
    // Leaves both objects open so that the store can be added. With a ready model and population
    // 2, the text ends in "cinematic":1,"store":2}}.
    std::string text = R"({"populations":{"question":0,"fastRPG":0,"download":0,"downloadAllBundles":0,"cinematic":1)";
    if (State() == Tessel::ModelState::READY) {
        text += R"(,"store":)" + std::to_string(storePopulation);
    }
    return text + "}}";
}

} // namespace Halberd
