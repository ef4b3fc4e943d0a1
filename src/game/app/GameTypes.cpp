/*
 * Fills the registry it is given with the game's classes, in one straight pass without branches.
 * Most lines pass the registry on to a group function that a feature declares in its own header;
 * classes without such a group here are added by name. Two calls fill global lists of the flow's
 * states instead, so the pass changes process-wide state as well as its argument.
 */
#include "game/app/GameTypes.h"

#include "ai/AiTypes.h"
#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "game/app/setup/GameComponent.h"
#include "game/app/setup/ToolComponents.h"
#include "game/battle/assembly/AssemblyTypes.h"
#include "game/battle/deployment/states/TeamDeploymentStateNames.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/scene/ArenaTypes.h"
#include "game/battle/states/BattlePhases.h"
#include "game/data/animation/AnimationDataTypes.h"
#include "game/data/battle/CoverStatConfig.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/data/threat/ThreatConfig.h"
#include "game/flow/states/FeatureStateNames.h"
#include "game/flow/states/SubStateLists.h"
#include "game/kit/decoration/DecorationTypes.h"
#include "game/kit/motion/MotionTypes.h"
#include "game/kit/toolkit/ApplicationStateRootView.h"
#include "game/kit/toolkit/PanelTypes.h"
#include "game/kit/toolkit/WidgetTypes.h"
#include "game/meta/gacha/GachaComponents.h"
#include "game/online/social/SocialProviders.h"
#include "game/presentation/registries/CanvasBinder.h"
#include "game/presentation/scene-events/SceneEventTypes.h"
#include "game/startup/jobs/ReadPermissionDialog.h"
#include "game/tools/console/ConsoleTypes.h"
#include "game/tools/debug/DebugTypes.h"
#include "game/tools/replay/ReplayTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/cameras/CameraViewTypes.h"
#include "game/ui/campaigns/CampaignsTypes.h"
#include "game/ui/cinematics/CinematicViewTypes.h"
#include "game/ui/collection/CollectionTypes.h"
#include "game/ui/deployment/DeploymentViewTypes.h"
#include "game/ui/events/EventsTypes.h"
#include "game/ui/find-item/FindItemTypes.h"
#include "game/ui/gacha/GachaViewTypes.h"
#include "game/ui/gallery/GalleryTypes.h"
#include "game/ui/god-mode/GodModeTypes.h"
#include "game/ui/guild-chat/GuildChatTypes.h"
#include "game/ui/guild-war/GuildWarTypes.h"
#include "game/ui/guild/GuildTypes.h"
#include "game/ui/hub/HubTypes.h"
#include "game/ui/inbox/InboxTypes.h"
#include "game/ui/info-tooltips/InfoToolTipTypes.h"
#include "game/ui/items/ItemTypes.h"
#include "game/ui/leaderboards/LeaderboardsTypes.h"
#include "game/ui/levelup/LevelUpTypes.h"
#include "game/ui/login-rewards/LoginRewardsTypes.h"
#include "game/ui/manual-setup/ManualSetupTypes.h"
#include "game/ui/motd/MOTDTypes.h"
#include "game/ui/objectives/ObjectivesTypes.h"
#include "game/ui/offers/OfferViewTypes.h"
#include "game/ui/popups/PopupTypes.h"
#include "game/ui/previews/PreviewTypes.h"
#include "game/ui/profile/ProfileTypes.h"
#include "game/ui/pvp/PvpTypes.h"
#include "game/ui/rendering/RenderingViewTypes.h"
#include "game/ui/results/ResultsTypes.h"
#include "game/ui/sandbox/SandboxTypes.h"
#include "game/ui/screens/soldiers/SoldierWidgetTypes.h"
#include "game/ui/settings/SettingsTypes.h"
#include "game/ui/shell/InGameLoadingView.h"
#include "game/ui/shell/LoadingAppView.h"
#include "game/ui/shell/NetworkConnectionErrorView.h"
#include "game/ui/shell/RestartApplicationView.h"
#include "game/ui/shell/ShellViews.h"
#include "game/ui/social/SocialTypes.h"
#include "game/ui/soldier-sheet/SoldierSheetTypes.h"
#include "game/ui/sound/SoundViewTypes.h"
#include "game/ui/store/StoreTypes.h"
#include "game/ui/support/NavBarScript.h"
#include "game/ui/support/ReportAbuseWidget.h"
#include "game/ui/support/SupdeskCreator.h"
#include "game/ui/support/SupdeskManager.h"
#include "game/ui/system/SystemScreenTypes.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "game/ui/upgrades/UpgradesTypes.h"
#include "game/ui/video/SubtitleDisplayer.h"
#include "game/ui/video/VideoManager.h"
#include "game/ui/video/VideoPlayerView.h"
#include "game/ui/weapons/WeaponsTypes.h"
#include "game/wiring/GameContextProxy.h"
#include "game/wiring/StandaloneContextProxy.h"

namespace Halberd {

// Including a group's header registers nothing by itself: the group has to be called here as well.
// A new class goes into its feature's group function or, failing that, into an Add of its own,
// which needs the full type and so its header above.
void RegisterGameTypes(TypeRegistry& types)
{
    // No condition guards the console, replay and debug groups, so their classes are registered
    // wherever this runs.
    Pellam::RegisterConsoleTypes(types);
    RegisterReplayTypes(types);
    RegisterDebugTypes(types);
    RegisterFrameworkTypes(types);
    Quillon::RegisterAiTypes(types);
    // This call and the next do not take the registry. They are where the flow and the battle
    // meet: the lists come from the flow's headers, and what goes into them from the battle's. A
    // caller that wants only the types, such as the content check, fills these globals too.
    RegisterBattlePhases(Global<SubStateLists>());
    RegisterTeamDeploymentStateNames(Global<FeatureStateNames>());
    RegisterMotionTypes(types);
    RegisterPanelTypes(types);
    RegisterInfoToolTipTypes(types);
    RegisterPopupTypes(types);
    RegisterWidgetTypes(types);
    RegisterGalleryTypes(types);
    // Only the tutorial's views. The classes of the tutorial itself have a group of their own
    // further down.
    RegisterTutorialViewTypes(types);
    // From here to the context proxies, classes are named one by one. Another class added to one
    // of their headers is not picked up until it is named here too.
    types.Add<GameComponent>();
    types.Add<QAToolComponent>();
    types.Add<SandboxComponent>();
    // Add takes several classes in one call, which lets related ones share a line.
    types.Add<ContextLoaderDebugComponent, Loader2DSceneDebugComponent>();
    types.Add<AutomationComponent>();
    types.Add<AssetBundlesSetupBehaviour>();
    types.Add<GameContextProxy>();
    types.Add<StandaloneContextProxy>();
    RegisterSceneEventTypes(types);
    RegisterDecorationTypes(types);
    types.Add<ApplicationStateRootView>();
    types.Add<CanvasBinder>();
    types.Add<SubtitleDisplayer>();
    types.Add<VideoManager>();
    types.Add<VideoPlayerView>();
    types.Add<LoadingAppView>();
    types.Add<InGameLoadingView, RestartApplicationView>();
    types.Add<TimerView, WatermarkView, GUIDView, DisableButtonView>();
    types.Add<AddUniqueSuffixToObjectNameBehaviour>();
    types.Add<NetworkConnectionErrorView>();
    types.Add<ReadPermissionDialog>();
    // Storage and configs rather than views: content can name data classes as well, so they need
    // registering just like components.
    types.Add<FontStorage>();
    types.Add<ThreatConfig>();
    types.Add<CoverStatConfig>();
    // Each config is spelled out, even those that share a stem, because the call names exact
    // types.
    types.Add<VisualConfig, VisualConfigFull, RenderConfig, RenderConfigsMaster>();
    // From here to the deployment views there is one group for each feature under the game's ui
    // folder. A new screen needs its header above and its call in this run.
    RegisterSystemScreenTypes(types);
    RegisterSoundViewTypes(types);
    RegisterSettingsTypes(types);
    RegisterManualSetupTypes(types);
    RegisterGodModeTypes(types);
    RegisterSandboxTypes(types);
    RegisterCampaignsTypes(types);
    RegisterEventsTypes(types);
    RegisterObjectivesTypes(types);
    RegisterFindItemTypes(types);
    RegisterInboxTypes(types);
    RegisterLoginRewardsTypes(types);
    RegisterMOTDTypes(types);
    RegisterHubTypes(types);
    RegisterItemTypes(types);
    RegisterStoreTypes(types);
    RegisterProfileTypes(types);
    RegisterSocialTypes(types);
    RegisterGuildTypes(types);
    RegisterGuildChatTypes(types);
    RegisterGuildWarTypes(types);
    RegisterPvpTypes(types);
    RegisterLeaderboardsTypes(types);
    RegisterLevelUpTypes(types);
    RegisterResultsTypes(types);
    RegisterDeploymentViewTypes(types);
    RegisterTutorialTypes(types);
    types.Add<PlayGamesConfig>();
    // Gacha has two groups, one from the meta folder and one for its views. A new class belongs in
    // the group of the folder it lives in.
    RegisterGachaTypes(types);
    RegisterGachaViewTypes(types);
    RegisterOfferViewTypes(types);
    // What a battle shows is split in the same way: this group comes from the battle folder, while
    // the HUD and the battle effects after it come from the ui folder.
    RegisterFxTypes(types);
    RegisterBattleHudTypes(types);
    RegisterBattleEffectTypes(types);
    RegisterCameraViewTypes(types);
    RegisterCinematicViewTypes(types);
    RegisterPreviewTypes(types);
    RegisterSoldierWidgetTypes(types);
    RegisterCollectionTypes(types);
    RegisterSoldierSheetTypes(types);
    RegisterUpgradesTypes(types);
    RegisterWeaponsTypes(types);
    RegisterAnimationDataTypes(types);
    RegisterRenderingViewTypes(types);
    // These four share a line but not a header, so dropping one means removing its include as
    // well.
    types.Add<NavBarScript, SupdeskCreator, SupdeskManager, ReportAbuseWidget>();
    RegisterAssemblyTypes(types);
    RegisterArenaTypes(types);
}

} // namespace Halberd
