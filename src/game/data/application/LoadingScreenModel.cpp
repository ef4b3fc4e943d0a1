/*
 * Builds the loading screen's localization keys, LOADING_SCREEN_1 to LOADING_SCREEN_22, so the
 * count must match the numbered texts that exist.
 */
#include "game/data/application/LoadingScreenModel.h"

namespace Halberd {

std::vector<LocalizationKey> LoadingScreenModel::FlavorTexts()
{
    constexpr int FLAVOR_TEXT_COUNT = 22;

    std::vector<LocalizationKey> keys;
    for (int number = 1; number <= FLAVOR_TEXT_COUNT; ++number) {
        keys.emplace_back("LOADING_SCREEN_" + std::to_string(number));
    }
    return keys;
}

} // namespace Halberd
