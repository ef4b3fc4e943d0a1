/*
 * Registers the fields of a rank and builds the paths of its pictures from the icon name and the
 * game mode. Solo PvP has small, big, 3D and outline pictures, while guild wars have an icon and a
 * full icon. GetIconPath() and GetRankFullIconPath() pass on the modes they do not handle, and the
 * chain ends in GetOutlinePath(), which gives an empty path for any other mode.
 */
#include "game/data/pvp/PvpRank.h"

#include "game/data/SyncMarks.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"

namespace Halberd {

void PvpRank::Describe(TypeBuilder<PvpRank>& type)
{
    type.Mark(SyncProperty());
    type.Field("name", &PvpRank::name);
    type.Field("icon", &PvpRank::icon);
    type.Field("points", &PvpRank::points);
    type.Field("seasonReward", &PvpRank::seasonReward);
    type.Field("milestoneReward", &PvpRank::milestoneReward);
    type.Field("leaderboardCode", &PvpRank::leaderboardCode);
}

std::string PvpRank::LocalizationFriendlyName() const
{
    return name.empty() ? std::string() : PvpHelper::ConvertToLocalizationFriendlyName(name);
}

std::string PvpRank::GetIconPath(GameMode mode, bool bigVersion) const
{
    if (icon.empty()) {
        return {};
    }
    if (mode == GameMode::PVP) {
        // The parentheses matter: without them the icon would be added to the small path only. The
        // size plays no part in other modes.
        return (bigVersion ? PathHelper::PVP_RANK_BIG_ICON_PATH : PathHelper::PVP_RANK_ICON_PATH) + icon;
    }
    return GetRankFullIconPath(mode);
}

std::string PvpRank::Get3DIconPath(GameMode mode) const
{
    return mode == GameMode::PVP && !icon.empty() ? PathHelper::PVP_RANK_3D_ICON_PATH + icon : std::string();
}

std::string PvpRank::GetOutlinePath(GameMode mode) const
{
    switch (mode) {
    case GameMode::PVP:
        // Cuts the icon at its last underscore, so "Gold_02" gives "Gold". A name without an
        // underscore is used whole.
        return icon.empty() ? PathHelper::PVP_OUTLINE_PATH_DEFAULT
                            : PathHelper::PVP_OUTLINE_PATH + icon.substr(0, icon.rfind('_'));
    case GameMode::GUILD_PVP:
        return icon.empty() ? PathHelper::GUILD_RANK_DEFAULT_PATH : PathHelper::GUILD_RANK_ICON_PATH + icon;
    default:
        return {};
    }
}

std::string PvpRank::GetRankFullIconPath(GameMode mode) const
{
    if (mode == GameMode::GUILD_PVP) {
        return icon.empty() ? PathHelper::GUILD_RANK_FULL_DEFAULT_PATH : PathHelper::GUILD_RANK_FULL_ICON_PATH + icon;
    }
    // Solo PvP has no separate full icon, so its outline serves as one.
    return GetOutlinePath(mode);
}

} // namespace Halberd
