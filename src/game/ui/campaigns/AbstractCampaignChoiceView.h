#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class CampaignTilePoolWidget;
class DoubleTitleHeaderWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class UnlockablesConfigModel;

/// The base of the campaign choice screens: it hides the screen outside the campaign choice states and wires every tile
/// to the selection hooks. Showing and filling the screen is the subclass's work.
class AbstractCampaignChoiceView : public VantorComplientView
{
    DECLARE_TYPE(AbstractCampaignChoiceView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractCampaignChoiceView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;

    virtual void CheckViewActivate(const StateController* state);
    virtual void RefreshHeader() = 0;
    virtual void CheckTilePool(int index);
    virtual void OnSelectCampaign(uint32_t campaignId) {}
    virtual void OnCampaignInfoClick(uint32_t campaignId) {}
    /// The row stands in the middle while the screen holds all of it; a longer one opens at its first tile.
    void ScrollToFirstTile() const;

    /// A tile's effect, or nothing for an empty path or one that names no T.
    template <class T>
    static Ref<T> LoadUIEffectIfExists(std::string_view path)
    {
        return path.empty() ? nullptr : GameAccessor::Assets().Load<T>(path);
    }

    Handle<SceneObject> _root;
    Handle<CampaignTilePoolWidget> _campaignTilePool;
    Handle<DoubleTitleHeaderWidget> _titleHeader;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UnlockablesConfigModel> _unlockableModel;

private:
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
};

} // namespace Halberd
