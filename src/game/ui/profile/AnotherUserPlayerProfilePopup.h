#pragma once

#include "game/ui/profile/AbstractProfileView.h"

namespace Halberd {

class AnotherUserPlayerProfileModel;

/// Another player's public profile. It asks the server for it as it opens, shows nothing until the answer has come,
/// and then only shows: it has no action of its own.
class AnotherUserPlayerProfilePopup final : public AbstractProfileView<AnotherUserPlayerProfilePopup>
{
    DECLARE_TYPE(AnotherUserPlayerProfilePopup, AbstractProfileView);

public:
    int Priority() const override { return PopupPriority::MID; }

    /// Every playable soldier, with the other player's progression where they have one.
    static std::vector<Ref<SoldierProgression>>
    CollectSoldierProgressions(const SoldiersConfigModel& soldiers, const AnotherUserPlayerProfileModel& profile);

private:
    void Initialize() override;
    void OnDestroy() override;

    void ApplicationStateChangedHandler(StateController*, StateController&) override {}
    bool ready() const override;
    Ref<Sprite> GetPortraiteSprite() const override;
    Ref<Sprite> GetHexaOutlineSprite() const override;
    std::string GetPlayerName() const override;
    std::string GetPlayerHashtag() const override;
    int GetPlayerLevel() const override;
    uint32_t GetFavoriteSoldierId() const override;
    int GetFavoriteSoldierPower() const override;
    bool IsMissionLocked(uint32_t) const override { return false; }
    bool IsMissionComplete(uint32_t id) const override;
    bool IsGuildUpdated() const override { return true; }
    bool ThereIsNoGuild() const override;
    bool GuildMayHaveRankIcon() const override { return true; }
    std::string GetGuildBorderPath() const override;
    std::string GetGuildIconPath() const override;
    GuildRank GetRankInGuild() const override;
    std::string GetGuildName() const override;
    uint32_t GetGuildLeaderboardPlace() const override;
    uint32_t GetGuildTotalMatches() const override;
    uint32_t GetGuildTotalWins() const override;
    std::string GetArenaIconPath() const override;
    uint32_t GetArenaLeaderboardPlace() const override;
    uint32_t GetArenaTotalMatchesCount() const override;
    uint32_t GetArenaTotalWins() const override;
    std::vector<Ref<SoldierProgression>> GetSoldierProgressions() const override;

    void DoOnModelReady(Tessel::ModelState state);
    void OnRequestFailed();

    Handle<AnotherUserPlayerProfileModel> anotherUserPlayerProfileModel;
};

} // namespace Halberd
