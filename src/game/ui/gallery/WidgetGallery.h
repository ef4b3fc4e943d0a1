#pragma once

#include "base/tasks/Task.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class CheckBoxWidget;
class DoubleTitleHeaderWidget;
class ExternalURLPopup;
class FoldableInfoWidget;
class GalleryRow;
class GenericCaroussel;
class HB_BaseButton;
class HB_BasicPriceButton;
class AbstractStateButton;
class HB_SelectSoldierOrderButton;
class HB_Slider;
class HB_StateButton;
class HB_StandardButton;
class InfiniteScrollBehaviour;
class ItemToolTipWidget;
class LineToggleWidget;
class OnOffWidget;
class StoreSoldierInfoWidget;
class SwitchPanelWidget;

template <class T>
class VerticalInfiniteScrollView;

/// A page of the toolkit's widgets in each of their states, put together from the shared templates, on which the look
/// is judged at every shape of screen. Its long list recycles its rows, and its dialog button opens a notice that a
/// more urgent question pre-empts a moment later.
class WidgetGallery final : public VantorComplientView
{
    DECLARE_TYPE(WidgetGallery, VantorComplientView);

public:
    /// A button of the page and the state that it shows.
    struct ShownState
    {
        static void Describe(TypeBuilder<ShownState>& type);

        Handle<HB_BaseButton> button;
        ButtonStateEnum state = ButtonStateEnum::NORMAL;
    };

    /// An order button of the page and the state of its own that it shows.
    struct OrderState
    {
        static void Describe(TypeBuilder<OrderState>& type);

        Handle<AbstractStateButton> button;
        int state = 0;
    };

    /// A state button of the page, given the one state that it shows as a screen would give it.
    struct AddedState
    {
        static void Describe(TypeBuilder<AddedState>& type);

        Handle<HB_StateButton> button;
        ButtonStateEnum state = ButtonStateEnum::NORMAL;
        ButtonStateLook look;
        LocalizationKey title;
    };

    static void Describe(TypeBuilder<WidgetGallery>& type);

    WidgetGallery();
    ~WidgetGallery() override;

private:
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void OnCustomDestroy() override;
    /// Keeps the tooltip on its element, which moves with the shape of the screen.
    void OnLateUpdate() override;

    void ShowButtonStates();
    void ShowOrders();
    void ShowPrice();
    void ShowToggles();
    void ShowSwitches();
    void ShowTooltip();
    void ShowPanels();
    void ShowList();
    void ShowStoreSoldier();

    void FillRow(GalleryRow& row, int dataIndex);
    void OnRowClicked(const GalleryRow& row);
    bool IsRow(int dataIndex) const;
    const std::string& RowName(int dataIndex) const;
    std::string RowLevel(int dataIndex) const;

    void OnDialogClicked(int);
    Task<> AskWhileNoticeIsOpen();
    void CloseNotice();

    std::vector<ShownState> _states;
    std::vector<AddedState> _addedStates;
    std::vector<OrderState> _orderStates;
    Handle<HB_SelectSoldierOrderButton> _readySoldierOrder;

    std::vector<Handle<HB_BasicPriceButton>> _priceButtons;
    Ref<Sprite> _currency;
    int _price = 0;

    Handle<OnOffWidget> _onSwitch;
    Handle<OnOffWidget> _offSwitch;
    Handle<OnOffWidget> _lockedSwitch;
    LocalizationKey _onTitle;
    LocalizationKey _offTitle;
    Handle<CheckBoxWidget> _checkedBox;
    Handle<LineToggleWidget> _lineToggle;
    /// One for each stop; only those of the ends show.
    std::vector<LocalizationKey> _lineToggleLabels;
    Handle<HB_Slider> _stepSlider;

    Handle<SwitchPanelWidget> _switches;
    std::vector<LocalizationKey> _switchTitles;
    Handle<SwitchPanelWidget> _iconSwitches;

    Handle<DoubleTitleHeaderWidget> _header;
    LocalizationKey _headerTitle;
    LocalizationKey _headerSubTitle;
    Handle<FoldableInfoWidget> _foldable;
    Handle<GenericCaroussel> _carousel;
    std::vector<LocalizationKey> _carouselTitles;

    Handle<StoreSoldierInfoWidget> _storeSoldier;
    /// The soldier's reference in the soldier tables.
    std::string _storeSoldierReference;
    int _storeSoldierRank = 0;

    Handle<ItemToolTipWidget> _tooltip;
    /// What the tooltip points at.
    Handle<RectTransform> _tooltipTarget;
    LocalizationKey _tooltipTitle;
    LocalizationKey _tooltipDescription;
    LocalizationKey _tooltipDetail;

    Handle<InfiniteScrollBehaviour> _list;
    int _rowCount = 10000;
    /// Taken in turn, row by row.
    std::vector<LocalizationKey> _rowNames;
    /// With the placeholder of a soldier's level.
    LocalizationKey _rowLevel;
    /// Shows the row last tapped; hidden until then.
    Handle<Text> _picked;
    Ref<VerticalInfiniteScrollView<GalleryRow>> _rows;

    Handle<HB_StandardButton> _dialogButton;
    LocalizationKey _noticeTitle;
    LocalizationKey _noticeDescription;
    LocalizationKey _noticeButton;
    std::string _noticeUrl;
    LocalizationKey _questionTitle;
    LocalizationKey _questionDescription;
    LocalizationKey _questionYes;
    LocalizationKey _questionNo;
    /// Seconds between the notice and the question.
    float _questionDelay = 1.5f;
    Handle<ExternalURLPopup> _notice;
};

} // namespace Halberd
