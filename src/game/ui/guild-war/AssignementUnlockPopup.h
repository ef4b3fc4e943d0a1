#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class CurrencyWidget;
class GearsConfigModel;
class GuildModel;
class GuildPvpAssignmentConfig;
class GuildsConfigModel;
class HB_StandardButton;
class HB_TitlePriceButton;
class ItemTileWidget;
class ItemsConfigModel;
class LootTablesConfigModel;
class PlayerProgressionModel;
class TeamDeploymentModel;

/// Confirms unlocking a guild war assignment for the guild: its name, every reward that its missions can give, the
/// player's passes, and the unlock at the season's next price. Its assignment is the battle context's, which the
/// enlistment map sets just before it opens this.
class AssignementUnlockPopup final : public BasePopup<AssignementUnlockPopup>
{
    DECLARE_TYPE(AssignementUnlockPopup, BasePopup);

public:
    static void Describe(TypeBuilder<AssignementUnlockPopup>& type);

    int Priority() const override { return Vantor::PopupPriority::MID; }

    /// The season's price list at the war's unlocks so far, then its last entry.
    int GetUnlockPrice() const;

private:
    void Initialize() override;

    /// The content is built once, a frame after the popup has been set up.
    Task<> PostInit();
    void RefreshAll();
    void RefreshPossibleRewardList();
    void RefreshButtons();

    void Validate(int);
    void ValidateNotEnough(int);
    void Cancel(int);

    Handle<Text> _title;
    Handle<Text> _description;
    Ref<Template> _itemTileTemplate;
    Handle<SceneObject> _possibleRewardsLayout;
    Handle<HB_TitlePriceButton> _confirmButton;
    Handle<HB_StandardButton> _cancelButton;
    Handle<CurrencyWidget> _currencyWidget;

    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;

    std::vector<Handle<SceneObject>> _possibleRewardsTiles;
    Ref<GuildPvpAssignmentConfig> _assignmentConfig;
};

} // namespace Halberd
