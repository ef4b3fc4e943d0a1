#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "framework/popups/BasePopup.h"
#include "game/data/guild/GuildSearchValues.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Dropdown;
class Image;
class InputField;
} // namespace Engine

namespace Halberd {

class GuildModel;
class GuildsConfigModel;
class HB_StandardButton;
class OnOffWidget;

/// Narrows the guild selection by name, status, power, guild rank, members and country. Each opening starts from
/// nothing chosen; the confirmed criteria go to whoever subscribed through the button that opened it.
class GuildAdvancedSearchPopup final : public BasePopup<GuildAdvancedSearchPopup>
{
    DECLARE_TYPE(GuildAdvancedSearchPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildAdvancedSearchPopup>& type);

    /// A guild rank: the points at which it begins, and its name.
    struct RankData
    {
        RankData(int rankPoints, std::string rankName) : points(rankPoints), rank(std::move(rankName)) {}

        int points;
        std::string rank;
    };

    int Priority() const override { return PopupPriority::MID; }

    /// The criteria as the lists, the field and the switch stand.
    GuildSearchValues UpdateGuildSearchValues() const;

    Signal<const GuildSearchValues&> SearchConfirmed;

private:
    void Initialize() override;
    void InitializationComplete();
    void RetrieveRankData();
    void FillLists();
    void OnConfirmButtonClicked(int);
    void OnDeselectButtonClicked(int);
    void ChangeGuildStatus(bool);
    void CloseDropdowns();

    Handle<InputField> _searchGuildField;
    Handle<OnOffWidget> _guildStatus;
    Handle<HB_StandardButton> _deselectButton;
    Handle<HB_StandardButton> _confirmButton;
    std::vector<Handle<Image>> _backgrounds;
    Handle<Dropdown> _powerDropdown;
    Handle<Dropdown> _rankDropdown;
    Handle<Dropdown> _membersDropdown;
    Handle<Dropdown> _locationDropdown;
    std::vector<int> _memberLimits;
    std::vector<int> _powerLimits;

    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    OrderedMap<int, RankData> _ranks;
    bool _guildIsInviteOnly = false;
};

/// The button that opens the advanced search, and hands on what it confirms.
class GuildAdvancedSearchButtonWidget final : public VantorComplientView
{
    DECLARE_TYPE(GuildAdvancedSearchButtonWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildAdvancedSearchButtonWidget>& type);

    HB_StandardButton& guildInfoPopupButton() const;

    Signal<const GuildSearchValues&> SearchConfirmed;

private:
    void OnCustomTesselReady() override;
    void OnAdvancedSearchButtonClick(int);

    Handle<HB_StandardButton> _advancedSearchButton;
};

} // namespace Halberd
