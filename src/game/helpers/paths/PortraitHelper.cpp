/*
 * Finds a player portrait's picture by its id, given as a number or as text. The text form
 * converts and hands over to the numeric one, which looks in the item catalogue and then asks the
 * loader for the sprite.
 */
#include "game/helpers/paths/PortraitHelper.h"

#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "framework/game/Game.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/helpers/paths/PathHelper.h"

#include <fmt/format.h>

namespace Halberd::PortraitHelper {

Ref<Sprite> LoadPortrait(uint32_t portraitId)
{
    const Game& game = Game::Instance();
    // The items model is used without a null test, so it must be registered before a portrait is
    // loaded.
    const Ref<ItemConfig>* portrait = game.models.GetModel<ItemsConfigModel>()->portraitItemsById.Find(portraitId);
    const std::string path = portrait ? (*portrait)->iconPath : PathHelper::PLAYER_ICON_PATH;

    // The loader stands the generic icon in for a missing picture, and throws when that is missing too.
    Ref<Sprite> sprite = game.assets->Load<Sprite>(path, PathHelper::PLAYER_ICON_PATH);
    if (!sprite) {
        LiveLogger::LogError(
            fmt::format("[LoadPortrait] Failed to get [{}] for player portrait Id {}", path, portraitId));
    }
    return sprite;
}

Ref<Sprite> LoadPortrait(std::string_view portraitId)
{
    // Text that is no unsigned number becomes id 0, which then takes the same lookup as any other
    // id.
    return LoadPortrait(Numbers::TryParse<uint32_t>(portraitId).value_or(0));
}

} // namespace Halberd::PortraitHelper
