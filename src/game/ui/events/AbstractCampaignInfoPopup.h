#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class BasicItemPoolWidget;
class CustomText;
class DoubleTitleHeaderWidget;
class GearsConfigModel;
class GuildModel;
class ItemsConfigModel;
class LootReward;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// What one campaign is about: a header, an illustration, a description, every reward it can give and the rules on
/// the soldiers who may play it. The base draws the header and the rewards a frame after it opens; the subclass says
/// what they are and draws the rest.
template <class T>
class AbstractCampaignInfoPopup : public Vantor::BasePopup<T>
{
    DECLARE_TYPE(AbstractCampaignInfoPopup, Vantor::BasePopup<T>);

public:
    static void Describe(TypeBuilder<AbstractCampaignInfoPopup>& type);

    /// The rewards as last drawn, in the order of their tiles.
    const std::vector<Ref<LootReward>>& PossibleRewards() const { return _possibleRewards; }

protected:
    void Initialize() override;

    virtual std::string GetTitle() const = 0;
    virtual std::string GetSubTitle() const = 0;
    /// Fills _possibleRewards; the base sorts them.
    virtual void SetLootRewards() = 0;
    virtual void SetGatingConfigs() = 0;
    /// Whether the popup has a campaign to describe in the current context.
    virtual bool ShouldIExecute() const = 0;
    virtual void RefreshImage() = 0;
    virtual void RefreshDescription() = 0;
    virtual void RefreshRewards();
    virtual void RefreshHeader();

    Handle<DoubleTitleHeaderWidget> _header;
    Handle<BasicItemPoolWidget> _rewardPool;
    Handle<Image> _illustration;
    Handle<CustomText> _description;

    Handle<GuildModel> _guildModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    std::vector<Ref<LootReward>> _possibleRewards;

private:
    Task<> RefreshAll();
};

class CampaignInfoPopup;
extern template class AbstractCampaignInfoPopup<CampaignInfoPopup>;

} // namespace Halberd
