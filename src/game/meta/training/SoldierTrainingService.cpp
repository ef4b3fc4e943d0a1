/*
 * Plans soldier training from the player's stock of materials and cash, and writes each plan to
 * the training model as a TrainingSolution. RefreshTrainingValuesForSoldier fills _levels with one
 * listing per reachable level, then GenerateTrainingSolution copies them out, so _levels serves
 * one soldier at a time. Plans are worked out again only while _trainingSolutionsNeedRefresh is
 * up, as it is at the start and after the training model reports them outdated. The command
 * handlers rely on the session and player models, which arrive with tesselReady.
 */
#include "game/meta/training/SoldierTrainingService.h"

#include "base/containers/Lists.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

SoldierTrainingService::SoldierTrainingService()
    : _trainingModel(GetModel<SoldierTrainingModel>()), _soldiersModel(GetModel<SoldiersConfigModel>())
{
    BindCommand(&SoldierTrainingService::UpdateSoldiersTrainableStateCommandHandler);
    BindCommand(&SoldierTrainingService::UpdateSoldierTrainingInfoCommandHandler);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &SoldierTrainingService::OnTesselReady});
    _trainingModel->onTrainingSolutionsOutdated.Bind({this, &SoldierTrainingService::OnTrainingSolutionsOutdated});
}

// The refresh loop takes this as the experience between startingLevel and the next level, and adds
// the values up.
int SoldierTrainingService::GetExperienceNeeded(int startingLevel) const
{
    return At(_soldiersModel->levelThresholds, startingLevel);
}

std::optional<SoldierTrainingService::TrainingMaterialListing>
SoldierTrainingService::GetMaterialListNeeded(int xp, int currentSoftCurrency, bool checkCurrency,
                                              const std::vector<HeldMaterial>& materials)
{
    // Example: 250 xp with three materials of 100 and one of 20. The first pass takes two of 100
    // and the one of 20, leaving 30; the second finds the 20 used up and takes the third 100, so
    // modulo ends at 70.
    int remaining = xp;
    int money = currentSoftCurrency;
    std::vector<int> counts(materials.size(), 0);

    for (std::size_t index = 0; index < materials.size() && remaining > 0; ++index) {
        const auto& [material, held] = materials[index];
        // A material worth more than what remains is left to the second pass, as using it here
        // would overshoot. The test for a positive xpValue also guards the division below.
        if (held <= 0 || material->xpValue <= 0 || material->xpValue > remaining) {
            continue;
        }
        const int count = std::min(remaining / material->xpValue, held);
        // The whole plan is refused rather than tried with fewer units: three units at 50 each
        // fail with 120 left.
        if (checkCurrency && money < count * material->scCost) {
            return std::nullopt;
        }
        counts[index] = count;
        money -= count * material->scCost;
        remaining -= count * material->xpValue;
    }

    // The top-up goes from the weakest material up, so that it overshoots by as little as it can.
    for (std::size_t index = materials.size(); index-- > 0 && remaining > 0;) {
        const auto& [material, held] = materials[index];
        while (counts[index] < held && remaining >= 1) {
            money -= material->scCost;
            if (checkCurrency && money < 0) {
                return std::nullopt;
            }
            remaining -= material->xpValue;
            ++counts[index];
        }
    }
    if (remaining > 0) {
        return std::nullopt;
    }

    // What remains is now zero or negative, so its negation is the overshoot.
    TrainingMaterialListing listing{.modulo = -remaining};
    for (std::size_t index = 0; index < materials.size(); ++index) {
        if (counts[index] > 0) {
            listing.list.Set(materials[index].first->itemIdCRC, counts[index]);
        }
    }
    // The difference is the full cost even when the check is off and money has gone below zero:
    // 100 held and -200 left give 300.
    listing.list.Set(ItemIdHelper::CASH, currentSoftCurrency - money);
    return listing;
}

void SoldierTrainingService::OnTesselReady()
{
    _sessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerModel = GetTesselModel<PlayerProgressionModel>(this);
}

void SoldierTrainingService::UpdateSoldiersTrainableStateCommandHandler(const UpdateSoldiersTrainableStateCommand&)
{
    for (const Ref<SoldierProgression>& soldier : _sessionModel->unlockedSoldiers) {
        if (_trainingSolutionsNeedRefresh) {
            RefreshTrainingValuesForSoldier(soldier->soldierId, true);
        }
        // The trainable state is set only for soldiers that have a solution. A stopLevel equal to
        // the soldier's level means that no further level can be paid for.
        if (const Ref<TrainingSolution>* solution =
                _trainingModel->soldierTrainingSolutionById.Find(soldier->soldierId)) {
            _trainingModel->soldierTrainableStateById.Set(soldier->soldierId,
                                                          soldier->soldierLevel < (*solution)->stopLevel);
        }
    }
    // Lowered only after the loop, because each soldier's turn reads the flag.
    _trainingSolutionsNeedRefresh = false;
    _trainingModel->SoldierTrainableInfoUpdated();
}

void SoldierTrainingService::UpdateSoldierTrainingInfoCommandHandler(const UpdateSoldierTrainingInfoCommand& command)
{
    // The other soldiers' plans stay stale, so the flag stays up.
    if (_trainingSolutionsNeedRefresh) {
        RefreshTrainingValuesForSoldier(command.SoldierId, command.CheckCurrency);
    }
    const Ref<SoldierConfig>& selected = _sessionModel->SelectedSoldierConfig();
    if (command.UpdateSelectedSoldier && selected && selected->id == command.SoldierId) {
        _trainingModel->TrainingInfoUpdated(command.SoldierId);
    }
}

void SoldierTrainingService::RefreshTrainingValuesForSoldier(uint32_t soldierId, bool checkCurrency)
{
    // Left over from the soldier handled before, and must not leak into this one's solution.
    _levels.Clear();
    int level = _playerModel->soldierIdToSoldierProgression.At(soldierId)->soldierLevel;
    // A soldier cannot be trained past the player's level: with both at 20, 20 < 21 ends it here.
    if (_playerModel->playerLevel < level + 1) {
        return;
    }
    const int currency = _playerModel->GetItemQuantity(ItemIdHelper::CASH);
    if (checkCurrency && currency < 1) {
        return;
    }

    std::vector<HeldMaterial> materials;
    for (const Ref<TrainingMaterialItemConfig>& material : _trainingModel->trainingMaterials) {
        materials.emplace_back(material, _playerModel->GetItemQuantity(material->itemIdCRC));
    }
    // GetMaterialListNeeded depends on this order for both its passes. Being stable, the sort
    // keeps materials of equal value in the model's order.
    StableSortByDescending(materials, [](const HeldMaterial& material) { return material.first->xpValue; });

    // Each level is solved from scratch for all the experience from the soldier's level, against the whole stock.
    int xp = 0;
    while (level + 1 <= _playerModel->playerLevel) {
        // The experience adds up across levels. From level 5, with thresholds of 100 and 150,
        // level 6 is solved for 100 and level 7 for 250.
        xp += GetExperienceNeeded(level);
        std::optional<TrainingMaterialListing> listing = GetMaterialListNeeded(xp, currency, checkCurrency, materials);
        if (!listing) {
            // Stopping at the first level that fails leaves no gap in _levels, which
            // GenerateTrainingSolution needs when it looks up every level in its range.
            break;
        }
        _levels.Set(level + 1, std::move(*listing));
        ++level;
    }
    GenerateTrainingSolution(soldierId);
}

void SoldierTrainingService::GenerateTrainingSolution(uint32_t soldierId)
{
    // GetOrAdd returns a reference into the map, so assigning a new solution to it also stores it
    // there.
    Ref<TrainingSolution>& solution = _trainingModel->soldierTrainingSolutionById.GetOrAdd(soldierId);
    if (!solution) {
        solution = New<TrainingSolution>();
    }
    const int currentLevel = _playerModel->soldierIdToSoldierProgression.At(soldierId)->soldierLevel;
    solution->startLevel = currentLevel + 1;
    // With no reachable level the range is made empty: a soldier at level 5 gets start 6 and stop
    // 5, and the check below returns.
    solution->stopLevel = _levels.IsEmpty() ? currentLevel : _levels.Keys().back();
    if (solution->stopLevel < solution->startLevel) {
        return;
    }

    const OrderedMap<uint32_t, int>& materialIndexes = ItemIdHelper::TrainingMaterialIdsToLevel();
    for (int level = solution->startLevel; level <= solution->stopLevel; ++level) {
        TrainingExpense& expense = solution->GetTrainingExpenseAtLevel(level);
        expense.Reset();
        const TrainingMaterialListing& listing = _levels.At(level);
        for (const auto& [itemId, quantity] : listing.list) {
            // Item ids become positions in materialQuantities. CASH goes to the currency cost
            // instead, and an id that is neither is passed over.
            if (const int* index = materialIndexes.Find(itemId)) {
                expense.materialQuantities.at(static_cast<std::size_t>(*index)) = quantity;
            } else if (itemId == ItemIdHelper::CASH) {
                expense.softCurrencyCost = quantity;
            }
        }
        expense.modulo = listing.modulo;
    }
}

} // namespace Halberd
