#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/TrainingCommands.h"

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierTrainingModel;
class SoldiersConfigModel;
class TrainingMaterialItemConfig;

/// Works out, for each soldier, which of the player's training materials reach each level up to the player's, what
/// that costs in soft currency and how much experience it wastes. The server does the training itself.
class SoldierTrainingService final : public Service
{
    DECLARE_TYPE(SoldierTrainingService, Service);

public:
    /// A material with the units of it that the player holds.
    using HeldMaterial = std::pair<Ref<TrainingMaterialItemConfig>, int>;

    /// The materials used for an amount of experience, with CASH for the currency spent.
    struct TrainingMaterialListing
    {
        OrderedMap<uint32_t, int> list;
        /// The experience given beyond what was asked for.
        int modulo = 0;
    };

    SoldierTrainingService();

    int GetExperienceNeeded(int startingLevel) const;

    /// None when the materials, or with the check the currency, do not cover the experience. Materials come strongest
    /// first; a second pass tops up from the weakest, and only it may overshoot.
    static std::optional<TrainingMaterialListing> GetMaterialListNeeded(int xp, int currentSoftCurrency,
                                                                        bool checkCurrency,
                                                                        const std::vector<HeldMaterial>& materials);

private:
    void OnTesselReady();
    void OnTrainingSolutionsOutdated() { _trainingSolutionsNeedRefresh = true; }

    void UpdateSoldiersTrainableStateCommandHandler(const UpdateSoldiersTrainableStateCommand& command);
    void UpdateSoldierTrainingInfoCommandHandler(const UpdateSoldierTrainingInfoCommand& command);

    void RefreshTrainingValuesForSoldier(uint32_t soldierId, bool checkCurrency);
    void GenerateTrainingSolution(uint32_t soldierId);

    Handle<SoldierTrainingModel> _trainingModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<PlayerSessionModel> _sessionModel;
    Handle<PlayerProgressionModel> _playerModel;

    bool _trainingSolutionsNeedRefresh = true;
    /// Each reachable level above the soldier's with what it takes from the soldier's level.
    OrderedMap<int, TrainingMaterialListing> _levels;
};

} // namespace Halberd
