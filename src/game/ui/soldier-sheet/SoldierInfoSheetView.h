/*
 * Declares a view that shows one soldier at a time across four tabs. The private Refresh methods
 * share the stored config and progress of that soldier, which RefreshAll sets before it calls
 * them. The layout handles come from the fields registered in Describe, and the model handles are
 * fetched when the view becomes ready. The open tab and the waiting flag carry over from one
 * selection to the next.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vantor {
class LoadingSession;
}

namespace Halberd {

class ConstantsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SkillRadar;
class SoldierConfig;
class SoldierInfoSheetAbilityWidget;
class SoldierInfoSheetTeamBonusWidget;
class SoldierProgression;
class SoldiersConfigModel;
class StatWidget;
class TabPanelWidget;
class UnlockablesConfigModel;
enum class StatType : std::uint32_t;

/// The tabbed detail panel beside the soldier sheet: the selected soldier's biography with the skill radar, abilities,
/// team bonuses and stats. The sheet's panels open it on a tab; it follows the selected soldier once that soldier's
/// bundle is there.
class SoldierInfoSheetView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierInfoSheetView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierInfoSheetView>& type);

    // These numbers are passed to the tab panel and arrive in RefreshAll and SwitchTabHandler, so
    // they have to match the order of the tabs in the layout.
    static constexpr int TAB_INDEX_0_BIO = 0;
    static constexpr int TAB_INDEX_1_ABILITIES = 1;
    static constexpr int TAB_INDEX_2_FORMATION_BONUSES = 2;
    static constexpr int TAB_INDEX_3_STATS = 3;

    /// The text of one stat line: a percentage where the stat is one, with the stat's own decimals.
    static std::string StatText(StatType type, float value);

private:
    // Holds localization keys, not finished texts; they are handed to a stat widget when it is
    // initialized.
    struct StatDescriptionAsset
    {
        std::string name;
        std::string description;
    };

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void RefreshAll(int tab);
    void RefreshCommon();
    void RefreshBio();
    void RefreshAbilities();
    void RefreshTeamBonuses();
    void RefreshStats();
    // Pass isSeconds for a duration, which then gets a trailing "s".
    void RefreshStat(const Handle<StatWidget>& widget, StatType type, float value, bool isSeconds = false);
    void SwitchTabHandler(int tab);
    void SelectedSoldierChangedHandler(uint32_t soldierId);
    void OnBundleDownload(const Vantor::LoadingSession& session);
    bool IsSelectedBundleAvailable() const;
    // Chooses between the first active and the first passive ability; 0 means that no unlockable
    // is configured.
    int UnlockRank(bool active) const;

    Handle<TabPanelWidget> _tabPanel;
    Handle<Image> _factionImage;
    Handle<Image> _soldierPortrait;
    Handle<SkillRadar> skillRadar;
    Handle<Image> _bioFactionImage;
    Handle<Image> _countryFlag;
    Handle<Text> _factionName;
    Handle<Text> _soldierRealName;
    Handle<Text> _nationality;
    Handle<Text> _gender;
    Handle<Text> _age;
    Handle<Text> _height;
    Handle<Text> _weight;
    Handle<Text> _soldierBio;
    Handle<Text> _biographyTitle;
    Handle<SceneObject> _descriptionTitleParent;
    Handle<SoldierInfoSheetAbilityWidget> _activeAbilityWidget;
    Handle<SoldierInfoSheetAbilityWidget> _passiveAbilityWidget;
    Handle<SoldierInfoSheetTeamBonusWidget> _factionFormationBonusWidget;
    Handle<SoldierInfoSheetTeamBonusWidget> _traitFormationBonusWidget;
    Handle<StatWidget> _damageStat;
    Handle<StatWidget> _abilityStat;
    Handle<StatWidget> _healthStat;
    Handle<StatWidget> _armorStat;
    Handle<StatWidget> _resistanceStat;
    Handle<StatWidget> _abilityChargeStat;
    Handle<StatWidget> _potencyStat;
    Handle<StatWidget> _tenacityStat;
    Handle<SceneObject> _switchSoldier;

    // Both are empty until the first RefreshAll that finds a selected soldier, and they are
    // replaced together so that they describe the same one.
    Ref<SoldierConfig> _currentSoldierConfig;
    Ref<SoldierProgression> _currentSoldierProgress;
    // Keyed by the numeric value of StatType; filled once during initialization.
    OrderedMap<int, StatDescriptionAsset> _statIdToStatDescriptionAsset;
    int _currentTabOpen = TAB_INDEX_0_BIO;
    // True exactly while OnBundleDownload is registered with the bundle state. Change the two
    // together, or the listener is added twice or left behind.
    bool _isWaitingForBundle = false;

    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
};

} // namespace Halberd
