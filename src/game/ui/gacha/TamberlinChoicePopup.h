#pragma once

#include "framework/popups/BasePopup.h"

namespace Halberd {

class CustomText;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class StoreTileWidget;

/// The tutorial's choice of a first soldier: up to three offers of the store's special category, each on its tile. A
/// tap opens that offer's content screen, where the player takes it.
class TamberlinChoicePopup final : public BasePopup<TamberlinChoicePopup>
{
    DECLARE_TYPE(TamberlinChoicePopup, BasePopup);

public:
    static void Describe(TypeBuilder<TamberlinChoicePopup>& type);

    void RefreshAll();

private:
    void Initialize() override;
    void OnDestroy() override;
    void OnOfferCliked(StoreOffer& offer);

    Handle<CustomText> title;
    Handle<StoreTileWidget> firstOffer;
    Handle<StoreTileWidget> secondOffer;
    Handle<StoreTileWidget> thirdOffer;

    Handle<StoreModel> storeModel;
    Handle<PlayerSessionModel> playerSessionModel;
};

} // namespace Halberd
