#pragma once

#include "game/ui/guild-war/BaseWarPhaseView.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class AssaultProgressionOverviewWidget;
class ConstantsConfigModel;
class DateModel;
class WarRequirementWidget;

/// No war is running, or the last one failed: what a new enlistment takes, and the button that starts it.
class TerritoryWarDefaultPhaseView final : public BaseWarPhaseView
{
    DECLARE_TYPE(TerritoryWarDefaultPhaseView, BaseWarPhaseView);

public:
    static void Describe(TypeBuilder<TerritoryWarDefaultPhaseView>& type);

private:
    void OnCustomTesselReady() override;
    void OwnGuildUpdated() override;

    void SetRequirements();
    void SetButtonState(bool requirementsMet);

    Handle<WarRequirementWidget> _firstGuildWarRequirement;
    Handle<WarRequirementWidget> _secondGuildWarRequirement;
    Handle<WarRequirementWidget> _thirdGuildWarRequirement;
};

/// The enlistment is running: the player's and the guild's requirements for the war, the members who have enlisted,
/// the time to the matchmaking, and the way to the enlistment map.
class TerritoryWarEnlistmentPhaseView final : public BaseWarPhaseView
{
    DECLARE_TYPE(TerritoryWarEnlistmentPhaseView, BaseWarPhaseView);

public:
    static void Describe(TypeBuilder<TerritoryWarEnlistmentPhaseView>& type);

    void RefreshAll();

    /// A player who cannot enlist only watches.
    bool IsSpectatorMode() const override;

private:
    void OnCustomTesselReady() override;
    void RefreshOnClickTick() override;
    void OwnGuildUpdated() override;
    void OwnGuildPVPInfoUpdated() override;

    Handle<WarRequirementWidget> _firstGuildWarRequirement;
    Handle<WarRequirementWidget> _secondGuildWarRequirement;
    Handle<WarRequirementWidget> _thirdGuildWarRequirement;
    Handle<Text> _participantsCurrent;
    Handle<Text> _participantsTotal;
    Handle<Text> _timer;
    Handle<DateModel> _dateModel;
    Handle<ConstantsConfigModel> _constantModel;
};

/// The server is matching guilds: nothing of its own beyond the base's.
class TerritoryWarMatchmakingPhaseView final : public BaseWarPhaseView
{
    DECLARE_TYPE(TerritoryWarMatchmakingPhaseView, BaseWarPhaseView);

public:
    static void Describe(TypeBuilder<TerritoryWarMatchmakingPhaseView>&) {}
};

/// The war is running: the own guild's place, score and lives, the members taking part, the time to the war's end, and
/// the way to the war's battles, or only to watch them for a member who did not enlist.
class TerritoryWarAssaultPhaseView final : public BaseWarPhaseView
{
    DECLARE_TYPE(TerritoryWarAssaultPhaseView, BaseWarPhaseView);

public:
    static void Describe(TypeBuilder<TerritoryWarAssaultPhaseView>& type);

    /// A member who fought no enlistment battle only watches.
    bool IsSpectatorMode() const override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void RefreshOnClickTick() override;
    void OwnGuildUpdated() override;
    void OwnGuildPVPInfoUpdated() override;

    void InitializationComplete();
    void RefreshMain();
    Ref<Sprite> GetRankSprite() const;
    void RefreshPlayerGuildPanel();
    void RealtimeMessageReceivedHandler();

    Handle<WarRequirementWidget> _warRequirement;
    Handle<AssaultProgressionOverviewWidget> _playerGuildPanel;
    Handle<SceneObject> _disableIfActiveContainer;
    Handle<Image> _lifeIcon;
    Handle<Text> _participantsCurrent;
    Handle<Text> _participantsTotal;
    Handle<Text> _timer;
    Handle<DateModel> _dateModel;
    Ref<Sprite> _guildIcon;
};

} // namespace Halberd
