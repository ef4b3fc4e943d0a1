#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"
#include "framework/tessel/IModel.h"

#include <array>

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CustomText;
class DateModel;
class EventModel;
class HB_StandardButton;
class ItemsConfigModel;
class MOTDBonusWidget;
class MOTDItemConfig;
class MOTDModel;
class MOTDSelector;
class MOTDService;
class StoreModel;
class StoreOffer;
class TimerView;

/// The messages of the day: up to six as tabs on the left, and the selected one on the right with its image, texts,
/// count-down and buttons, which lead to the store, a game mode or an event, to where a soldier's tokens are found, or
/// out to a web page. It counts one view per message and opening, and says how the player left each message.
class MOTDPopup final : public Vantor::BasePopup<MOTDPopup>
{
    DECLARE_TYPE(MOTDPopup, BasePopup);

public:
    static void Describe(TypeBuilder<MOTDPopup>& type);

    static constexpr float ENLARGED_IMAGE_SCALE = 1.4f;

    int Priority() const override { return Vantor::PopupPriority::MID; }

    /// With the tab's index; `isAutoOpen` for the selection that the popup makes as it opens.
    void DoOnSelected(int index, bool isAutoOpen);

    const std::vector<Ref<MOTDItemConfig>>& Items() const { return _items; }

private:
    void Initialize() override;
    void OnDestroy() override;

    Task<> PopulateAfterFrame();
    void Populate();
    void OnModelStateChanged(Tessel::ModelState state);
    void RefreshRightSide();
    void RefreshImage();
    void RefreshTexts();
    void RefreshButtons();
    void RefreshTimer();
    const StoreOffer* FindOffer(const MOTDItemConfig& message) const;
    DateTime Now(bool isGlobal) const;

    void DoAction(int);
    void OpenFindItemScreen(int);
    void HandleReadMoreClick(int);
    void OpenExternalLink();
    void SendExitTrackingEvent(const std::string& reason);
    void ResetSingleVisitData(Vantor::IPopup& popup);

    Handle<MOTDSelector> _selector;
    Handle<CustomText> _title;
    Handle<CustomText> _name;
    Handle<CustomText> _typeName;
    Handle<CustomText> _specialPrice;
    Handle<Image> _asset;
    Handle<CustomText> _description;
    Handle<HB_StandardButton> _actionButton;
    Handle<HB_StandardButton> _findButton;
    Handle<HB_StandardButton> _readMoreButton;
    Handle<TimerView> _timer;
    Handle<SceneObject> _topTimer;
    Handle<SceneObject> _leftTimer;
    std::vector<Handle<MOTDBonusWidget>> _bonuses;

    Handle<MOTDModel> _model;
    Handle<StoreModel> _storeModel;
    Handle<EventModel> _eventModel;
    Handle<ItemsConfigModel> _itemModel;
    Handle<DateModel> _dateModel;
    Handle<MOTDService> _motdService;
    Handle<ApplicationStateProxyService> _stateProxyService;

    std::vector<Ref<MOTDItemConfig>> _items;
    Ref<MOTDItemConfig> _selectedItem;
    std::string _currentMessageAttribution;
    std::array<bool, 6> _viewedItems{};
    bool _isTrackEventSent = false;
    bool _isWaitingForMessages = false;
};

} // namespace Halberd
