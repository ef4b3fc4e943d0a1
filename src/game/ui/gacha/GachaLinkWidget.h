#pragma once

#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CustomText;
class HB_TitlePriceButton;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class TeamDeploymentModel;

/// A shortcut to one gacha on a screen outside the store: its icon, name and price, in its call-to-action look when the
/// player can pay. A tap opens the gacha itself in event play, and the gacha store at its category elsewhere.
class GachaLinkWidget final : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(GachaLinkWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<GachaLinkWidget>& type);

    void Initialize(StoreModel& storeModel, PlayerSessionModel& playerModel, PlayerProgressionModel& progressionModel,
                    ApplicationStateProxyService& stateProxyModel);

    /// Warns of a missing offer and keeps what it showed.
    void SetOffer(Ref<StoreOffer> offer, Ref<Sprite> gachaIcon, Ref<Sprite> currencyIcon, bool displayPrice);
    void SetGachaText(const std::string& gachaText);
    void RefreshAll();

private:
    void OnDestroy() override;
    void OnButtonClicked(int state);

    Handle<Image> _gachaIcon;
    Handle<CustomText> _gachaName;
    Handle<HB_TitlePriceButton> _gachaButton;

    Ref<StoreOffer> _offer;
    Ref<Sprite> _gachaSprite;
    Ref<Sprite> _currencySprite;
    bool displayPrice = false;
    Handle<StoreModel> storeModel;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Handle<ApplicationStateProxyService> stateProxyService;
    Handle<TeamDeploymentModel> teamDeploymentModel;
};

} // namespace Halberd
