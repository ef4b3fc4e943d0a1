#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// The variants of the game that this player is given. Only the store's is chosen by the server.
class PopulationsModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(PopulationsModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<PopulationsModel>& type);

    static constexpr bool IS_RATING_POPULATION = false;
    static constexpr bool IS_DOWNLOAD_POPULATION = false;
    static constexpr bool IS_DOWNLOAD_ALL_BUNDLES_POPULATION = false;
    static constexpr bool IS_FAST_RPG_POPULATION = false;
    static constexpr bool IS_CINEMATIC_POPULATION = true;

    /// SetPopulation has run on this device.
    static bool HasPopulation();

    bool IsTestingPopulation() const { return storePopulation == TESTING_POPULATION; }

    /// To be called once the login's answer is in.
    void Initialized();
    void PopulationUpdate() { populationChanged.Execute(0, storePopulation); }

    /// Writes the device's populations to its preferences.
    void SetPopulation();

    /// The JSON that analytics are sent. It names the store's population only once that is known.
    std::string GetFormattedPopulations() const;

    uint32_t storePopulation = 0;

    /// With 0 and the store's population.
    Signal<uint32_t, uint32_t> populationChanged;

private:
    static constexpr uint32_t TESTING_POPULATION = 1;
};

} // namespace Halberd
