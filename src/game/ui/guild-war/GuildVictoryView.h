#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/ui/results/AbstractVictoryView.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class DateModel;
class GuildModel;
class GuildsConfigModel;
class PvpRank;

/// The result of a guild war battle or of an enlistment mission: after a won war battle the guild's place, rank, score
/// and the points won, after a won enlistment mission the war company's progress. Continue goes to the hub when the
/// enlistment ended during the battle.
class GuildVictoryView final : public AbstractVictoryView
{
    DECLARE_TYPE(GuildVictoryView, AbstractVictoryView);

public:
    /// The highest season rank that the guild's trophies reach, none below the first. The season's list is sorted.
    Ref<PvpRank> getCurrentRank();
    /// The enlistment's end has come while the war is still enlisting.
    bool EnslistementFinishedDuringBattle() const;

private:
    void OnCustomTesselReady() override;

    void CheckVictoryScreen(const StateController* state) override;
    void RefreshRecapScreen() override;
    void RefreshGuildPvpRankInfos() override;
    void RefreshGuildEnlistmentRankInfos() override;
    void RefreshTitle() override;
    Action GetChapterEndCinematicActionOnRestoreState() override;

    /// The game mode of the battle, DEFAULT without a battle context.
    GameMode BattleMode() const;
    void RefreshEnlistmentMissionNames();
    Ref<Sprite> RankOutline(const PvpRank* rank) const;
    Ref<Sprite> OwnGuildIcon() const;

    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<DateModel> _dateModel;
};

} // namespace Halberd
