#pragma once

#include "framework/popups/BasePopup.h"
#include "framework/tessel/IModel.h"
#include "game/data/guild/GuildRank.h"

namespace Engine {
class Sprite;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class CampaignsConfigModel;
class PlayerProfileOverviewWidget;
class PvpModel;
class SoldierProgression;
class SoldiersConfigModel;

/// The logic shared by the player's own profile and another player's: it fills the overview section by section and
/// asks its subclass for every value. The root stays hidden until the subclass says that its data is ready. The
/// context is the other player's id; the own profile has none.
template <class T>
class AbstractProfileView : public BasePopup<T, std::string>
{
    DECLARE_TYPE(AbstractProfileView, BasePopup<T, std::string>);

public:
    static void Describe(TypeBuilder<AbstractProfileView>& type);

    /// Whole percents of the missions done, rounded down; none of no missions.
    static int CampaignTotalPercents(int completed, int total);

protected:
    void Initialize() override;
    void OnDestroy() override;

    virtual void ApplicationStateChangedHandler(StateController* fromState, StateController& toState) = 0;
    void TryRefreshAll();
    void TryRefreshGuild();
    virtual bool ready() const = 0;
    virtual void RefreshAll();
    virtual void RefreshGeneralData();
    virtual Ref<Sprite> GetPortraiteSprite() const = 0;
    virtual Ref<Sprite> GetHexaOutlineSprite() const = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual std::string GetPlayerHashtag() const = 0;
    virtual int GetPlayerLevel() const = 0;
    virtual uint32_t GetFavoriteSoldierId() const = 0;
    virtual int GetFavoriteSoldierPower() const = 0;
    virtual bool IsMissionLocked(uint32_t id) const = 0;
    virtual bool IsMissionComplete(uint32_t id) const = 0;
    virtual bool IsGuildUpdated() const = 0;
    virtual bool ThereIsNoGuild() const = 0;
    virtual bool GuildMayHaveRankIcon() const = 0;
    virtual std::string GetGuildBorderPath() const = 0;
    virtual std::string GetGuildIconPath() const = 0;
    virtual GuildRank GetRankInGuild() const = 0;
    virtual std::string GetGuildName() const = 0;
    virtual uint32_t GetGuildLeaderboardPlace() const = 0;
    virtual uint32_t GetGuildTotalMatches() const = 0;
    virtual uint32_t GetGuildTotalWins() const = 0;
    virtual std::string GetArenaIconPath() const = 0;
    virtual uint32_t GetArenaLeaderboardPlace() const = 0;
    virtual uint32_t GetArenaTotalMatchesCount() const = 0;
    virtual uint32_t GetArenaTotalWins() const = 0;
    virtual std::vector<Ref<SoldierProgression>> GetSoldierProgressions() const = 0;

    void RefreshGuildPart();

    Handle<PlayerProfileOverviewWidget> _overview;
    Handle<SoldiersConfigModel> _soldiers;
    Handle<CampaignsConfigModel> _campaign;
    Handle<PvpModel> pvpModel;

private:
    void RefreshFavoriteSoldierPart();
    void RefreshCampaingPart();
    void RefreshArenaPart();
    void RefreshSoldiersCollection();
};

class PlayerProfileView;
class AnotherUserPlayerProfilePopup;
extern template class AbstractProfileView<PlayerProfileView>;
extern template class AbstractProfileView<AnotherUserPlayerProfilePopup>;

} // namespace Halberd
