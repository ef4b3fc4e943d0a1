#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/BundleFetchingCommands.h"

namespace Halberd {

class BattleContext;
class EventModel;
class GuildModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class UIModel;

/// Starts to load the bundles that a screen is about to need. The forced tutorial has all that it needs from the start,
/// so requests for content are dropped while it runs.
class BundlesFetchingService final : public Service
{
    DECLARE_TYPE(BundlesFetchingService, Service);

public:
    BundlesFetchingService();

private:
    using Names = std::vector<std::string>;

    void OnTesselReady();
    void OnReset() override;

    void OnRequireBundles(const RequireBundlesCommand& command);
    void OnRequireEnemySoldierBundles(const RequireEnemySoldierBundlesCommand& command);
    void OnRequireSoldierUnlockedBundles(const RequireSoldierUnlockedBundlesCommand& command);
    void OnRequireSoldierCollectionBundles(const RequireSoldierCollectionBundlesCommand& command);
    void OnRequireBattleBundles(const RequireBattleBundlesCommand& command);
    void OnRequireIntroBundles(const RequireIntroBundlesCommand& command);
    void OnRequireWeaponBundles(const RequireWeaponBundlesCommand& command);

    Names GetMissingArenaBundles(const BattleContext* context) const;

    /// The chapter's closing video, once the player has only its last mission left to win.
    std::string GetOutroVideoBundleIfAny(const BattleContext* context) const;

    void PrefetchBundles(const Names& bundlesToRequire, Action onSuccess = {});

    Handle<UIModel> _uiModel;
    Handle<GuildModel> _guildModel;
    Handle<PvpModel> _pvpModel;
    Handle<EventModel> _eventModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
