/*
 * Declares a popup whose content is built in sections: a header, the portraits of the team, the
 * tier lines and a title with portraits for the whole collection. SetTeamBonus is the public way
 * in for a bonus and its reached tier, and each section has its own setup method that takes the
 * same config. Presses on either kind of portrait have their own handler, and a third handler
 * needs only a soldier id and a place on screen.
 */
#pragma once

#include "framework/popups/BasePopup.h"

#include <functional>

namespace Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

// Forward declarations are enough here because the class uses these types only through handles,
// references or pointers; a source that calls their members must include their headers.
class ArenaConfigModel;
class CampaignsConfigModel;
class ClickablePortraitPoolWidget;
class ClickablePortraitWidget;
class CustomText;
class DoubleTitleHeaderWidget;
class EventModel;
class GearsConfigModel;
class GuildsConfigModel;
class InfoToolTipService;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldiersConfigModel;
class TeamBonusConfig;
class TeamBonusSoldierPortraitWidget;
class TeamBonusTierDescriptionWidget;
class TeamBonusWidget;
class TeamDeploymentModel;

/// Explains one team bonus on the pick-team screen: its name and icon, which soldiers of the squad share it and how
/// many they are, what each tier gives with those reached lit, and every soldier of the collection who shares it.
/// The bonus and the tier reached are read from the session when the popup starts showing.
class TeamBonusPopup final : public BasePopup<TeamBonusPopup>
{
    DECLARE_TYPE(TeamBonusPopup, BasePopup);

public:
    static constexpr char PORTRAIT_FALLBACK[] = "UI/SoldierIcons/BigPortrait/SPortraitLargePlaceholder";

    static void Describe(TypeBuilder<TeamBonusPopup>& type);

    void SetTeamBonus(const TeamBonusConfig& config, int activatedIndex);

    /// The collection's soldiers who share the shown bonus, the unlocked ones first.
    const std::vector<uint32_t>& SoldiersWithBonus() const { return _soldiersWithBonus; }

private:
    void Initialize() override;
    void OnDestroy() override;
    void InitializeAfterEnabled(IPopup& popup);

    void InitSoldiersWithBonusList(const TeamBonusConfig& config);
    void SetupHeader(const TeamBonusConfig& config);
    void SetupTeamPortraits(const TeamBonusConfig& config, int activatedIndex);
    void SetupDescriptions(const TeamBonusConfig& config, int activatedIndex);
    void SetupSoldiersWithBonusTitle(const TeamBonusConfig& config);
    // The highlight rule comes from the caller as a function of the soldier id, a shape that
    // IsUnlocked already has.
    void SetupPortraits(const std::vector<uint32_t>& soldierIds, const std::function<bool(uint32_t)>& isHighlighted);

    Ref<Sprite> GetPortrait(uint32_t soldierId) const;
    bool HasBonus(uint32_t soldierId, const TeamBonusConfig& config) const;
    // Works from the two configs alone and touches no popup state, unlike the overload above,
    // which starts from an id.
    static bool HasBonus(const SoldierConfig& soldier, const TeamBonusConfig& config);
    void SetTeamPortraitsTitle(int numberOfSoldiers, int activatedIndex);
    static Color GetThresholdColor(int activatedIndex);
    std::string GetLocKey(const TeamBonusConfig& config) const;
    bool IsUnlocked(uint32_t soldierId) const;

    // The parameters match the onPortraitPressed signal of TeamBonusSoldierPortraitWidget, which
    // fires for press and release alike, so `pressed` tells the two apart.
    void OnTeamPortraitPressed(bool pressed, uint32_t soldierId, TeamBonusSoldierPortraitWidget* widget);
    void OnAllSoldiersPortraitPressed(bool pressed, uint32_t soldierId, ClickablePortraitWidget& widget);
    void OnPortraitPressed(bool pressed, uint32_t soldierId, RectTransform& anchor);
    void OnAllSoldiersPortraitClicked(uint32_t) {}

    Handle<DoubleTitleHeaderWidget> _title;
    Handle<TeamBonusWidget> _icon;
    Handle<CustomText> _teamPortraitsTitle;
    Handle<Image> _teamPortraitsTitleBackground;
    Handle<Image> _teamPortraitsBackground;
    Ref<Material> _genericBackground;
    std::vector<Handle<TeamBonusSoldierPortraitWidget>> _teamPortraits;
    // SetTierDescription numbers tiers from 1, while this vector is indexed from 0.
    std::vector<Handle<TeamBonusTierDescriptionWidget>> _tierDesciptions;
    Handle<CustomText> _allSoldiersWithBonus;
    Handle<ClickablePortraitPoolWidget> _portraitPool;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<InfoToolTipService> _infoToolTipService;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<EventModel> _eventModel;
    Handle<GuildsConfigModel> _guildConfigModel;

    std::string _stringBuilder;
    // SoldiersWithBonus returns a reference to this vector, not a copy, so a caller sees later
    // changes and must not keep it longer than the popup lives.
    std::vector<uint32_t> _soldiersWithBonus;
};

} // namespace Halberd
