/*
 * Copies a placeholder template and names the copy after its requester and a running number.
 */
#include "game/helpers/soldiers/SoldierPreviewHelper.h"

#include "base/object/Global.h"
#include "engine/scene/Instantiate.h"

#include <fmt/format.h>

namespace Halberd::SoldierPreviewHelper {
namespace {

struct PlaceholderCounter
{
    // Shared by all requesters and raised with each copy, so two copies for "Lobby" get different
    // names, such as "Placeholder_Soldier_Lobby_0" and "Placeholder_Soldier_Lobby_1".
    uint32_t nextPlaceholderSoldierId = 0;
};

} // namespace

SceneObject* GetPlaceholderSoldier(const SceneObject* placeholderTemplate, std::string_view requester)
{
    if (!placeholderTemplate) {
        return nullptr;
    }

    SceneObject& placeholder = Instantiate(*placeholderTemplate);
    const uint32_t number = Global<PlaceholderCounter>().nextPlaceholderSoldierId++;
    placeholder.SetName(fmt::format("Placeholder_Soldier_{}_{}", requester, number));
    return &placeholder;
}

} // namespace Halberd::SoldierPreviewHelper
