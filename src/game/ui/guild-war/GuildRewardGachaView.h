#pragma once

#include "game/ui/gacha/AbstractRewardGachaView.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

class HB_StandardButton;

/// The guild war's crate opened on the guild screens, through the guild's own route rather than the store: what each
/// opening gave, over the guild hub, with the button to open another for the season's price. A first opening comes
/// from the crate's own button beside the store's link; the panel closes with its close button.
class GuildRewardGachaView final : public AbstractRewardGachaView
{
    DECLARE_TYPE(GuildRewardGachaView, AbstractRewardGachaView);

public:
    static void Describe(TypeBuilder<GuildRewardGachaView>& type);

    void OnOpenButtonClick(int state) override;
    void OnClosePopup() override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

    void RefreshButton() override;
    void RefreshCurrency() override;
    void RefreshRewards() override;

    /// After each opening the panel shows what it gave.
    void OnGachaClaimed();
    void RefreshFirstOpenButton();
    bool CanOpen() const;
    Ref<Sprite> CurrencyIcon() const;
    void OnCloseButtonClick(int) { OnClosePopup(); }

    /// Each may be absent.
    Handle<HB_TitlePriceButton> _firstOpenButton;
    Handle<SceneObject> _panel;
    Handle<HB_StandardButton> _closeButton;
};

} // namespace Halberd
