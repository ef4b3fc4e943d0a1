/*
 * Fills a page of toolkit widgets with sample states taken from its described fields. Work comes
 * in stages: the popups' scene is made ready first, the widgets are filled once the game is
 * initialized, and the tooltip is then placed anew at each late update. The long list recycles its
 * rows, so a row carries the index of its present item, written by FillRow and read back when the
 * row is tapped. The dialog button opens a notice and starts a routine that later asks a question
 * over it; the notice's handle is kept so that a yes can close it.
 */
#include "game/ui/gallery/WidgetGallery.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/kit/toolkit/buttons/HB_StateButton.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/kit/toolkit/sections/FoldableInfoWidget.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/GenericCaroussel.h"
#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/kit/toolkit/toggles/LineToggleWidget.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"
#include "game/kit/toolkit/toggles/Sliders.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"
#include "game/ui/battle/orders/BattleOrderButton.h"
#include "game/ui/gallery/GalleryRow.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "game/ui/store/StoreSoldierInfoWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// Between the element and the tip, in canvas units.
constexpr float TOOLTIP_GAP = 4;

} // namespace

void WidgetGallery::ShownState::Describe(TypeBuilder<ShownState>& type)
{
    type.Field("button", &ShownState::button).Required();
    // Not required, so an entry that leaves it out stays at NORMAL.
    type.Field("state", &ShownState::state);
}

void WidgetGallery::OrderState::Describe(TypeBuilder<OrderState>& type)
{
    type.Field("button", &OrderState::button).Required();
    // A plain number, because the order buttons have state enumerations of their own; ShowOrders
    // casts the battle button's values to compare them.
    type.Field("state", &OrderState::state);
}

void WidgetGallery::AddedState::Describe(TypeBuilder<AddedState>& type)
{
    type.Field("button", &AddedState::button).Required();
    type.Field("state", &AddedState::state);
    // The title is described apart from the look, as a localization key, and is written into a
    // copy of the look when the state is added.
    type.Field("look", &AddedState::look);
    type.Field("title", &AddedState::title).Required();
}

void WidgetGallery::Describe(TypeBuilder<WidgetGallery>& type)
{
    type.Field("states", &Self::_states);
    type.Field("addedStates", &Self::_addedStates);
    type.Field("orderStates", &Self::_orderStates);
    type.Field("readySoldierOrder", &Self::_readySoldierOrder).Required();
    type.Field("priceButtons", &Self::_priceButtons);
    type.Field("currency", &Self::_currency).Required();
    type.Field("price", &Self::_price);
    type.Field("onSwitch", &Self::_onSwitch).Required();
    type.Field("offSwitch", &Self::_offSwitch).Required();
    type.Field("lockedSwitch", &Self::_lockedSwitch).Required();
    type.Field("onTitle", &Self::_onTitle).Required();
    type.Field("offTitle", &Self::_offTitle).Required();
    type.Field("checkedBox", &Self::_checkedBox).Required();
    type.Field("lineToggle", &Self::_lineToggle).Required();
    type.Field("lineToggleLabels", &Self::_lineToggleLabels);
    type.Field("stepSlider", &Self::_stepSlider).Required();
    type.Field("switches", &Self::_switches).Required();
    type.Field("switchTitles", &Self::_switchTitles);
    type.Field("iconSwitches", &Self::_iconSwitches).Required();
    type.Field("header", &Self::_header).Required();
    type.Field("headerTitle", &Self::_headerTitle).Required();
    type.Field("headerSubTitle", &Self::_headerSubTitle).Required();
    type.Field("foldable", &Self::_foldable).Required();
    type.Field("carousel", &Self::_carousel).Required();
    type.Field("carouselTitles", &Self::_carouselTitles);
    type.Field("storeSoldier", &Self::_storeSoldier).Required();
    type.Field("storeSoldierReference", &Self::_storeSoldierReference).Required();
    type.Field("storeSoldierRank", &Self::_storeSoldierRank);
    type.Field("tooltip", &Self::_tooltip).Required();
    type.Field("tooltipTarget", &Self::_tooltipTarget).Required();
    type.Field("tooltipTitle", &Self::_tooltipTitle).Required();
    type.Field("tooltipDescription", &Self::_tooltipDescription).Required();
    type.Field("tooltipDetail", &Self::_tooltipDetail).Required();
    type.Field("list", &Self::_list).Required();
    type.Field("rowCount", &Self::_rowCount);
    type.Field("rowNames", &Self::_rowNames);
    type.Field("rowLevel", &Self::_rowLevel).Required();
    type.Field("picked", &Self::_picked).Required();
    type.Field("dialogButton", &Self::_dialogButton).Required();
    type.Field("noticeTitle", &Self::_noticeTitle).Required();
    type.Field("noticeDescription", &Self::_noticeDescription).Required();
    type.Field("noticeButton", &Self::_noticeButton).Required();
    type.Field("noticeUrl", &Self::_noticeUrl).Required();
    type.Field("questionTitle", &Self::_questionTitle).Required();
    type.Field("questionDescription", &Self::_questionDescription).Required();
    type.Field("questionYes", &Self::_questionYes).Required();
    type.Field("questionNo", &Self::_questionNo).Required();
    type.Field("questionDelay", &Self::_questionDelay);
}

WidgetGallery::WidgetGallery() = default;
WidgetGallery::~WidgetGallery() = default;

/// The sandbox loads no scene of its own, and the dialogs need the popups' one.
void WidgetGallery::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Looked up first, so that a popups' scene which is already there is not loaded a second time.
    if (!Global<Scenes>().Find(SceneHelper::POP_UPS_SCENE_NAME)) {
        Global<Scenes>().Load(SceneHelper::POP_UPS_SCENE_NAME);
    }
}

// Texts are read here and not before: the start-up loads them.
void WidgetGallery::OnCustomGameInitialized()
{
    Super::OnCustomGameInitialized();
    ShowButtonStates();
    ShowOrders();
    ShowPrice();
    ShowToggles();
    ShowSwitches();
    ShowTooltip();
    ShowPanels();
    ShowList();
    ShowStoreSoldier();
    _dialogButton->InitButton();
    // The state is registered with its callback before the button changes to it, so the button
    // enters a state that already leads to OnDialogClicked.
    _dialogButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnDialogClicked}});
    _dialogButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

void WidgetGallery::OnCustomDestroy()
{
    // The view is made in ShowList, so a page destroyed before the game was initialized has none
    // to unbind.
    if (_rows) {
        _rows->reindexed.UnbindAll(this);
    }
    Super::OnCustomDestroy();
}

// Runs each time rather than once, as the target's place depends on the layout. The target's
// bounds are taken in the space of the tip's parent, the same space in which the tip is then
// placed.
void WidgetGallery::OnLateUpdate()
{
    RectTransform* tip = _tooltip->tooltipTransform.Get();
    const SceneObject* screen = tip ? tip->Owner().Parent() : nullptr;
    // Without a tip, a parent or a target there is nothing to measure, and the tip stays where it
    // is.
    if (!screen || !_tooltipTarget) {
        return;
    }
    // A page that has just opened is laid out only after the late updates.
    Layout::Flush();
    const Rect target = _tooltipTarget->BoundsIn(screen->transform);
    // Centred over the target, with the gap above its upper edge: for a target at x 100, 60 wide,
    // with its YMax at 240, the tip goes to (130, 244).
    tip->SetAnchoredPosition({target.x + target.width / 2, target.YMax() + TOOLTIP_GAP});
}

/// Every listed button gets its state, which clicks do not change.
void WidgetGallery::ShowButtonStates()
{
    for (const ShownState& shown : _states) {
        // A button may have been initialized before the page reaches it, and that is not repeated.
        if (!shown.button->IsInitialized()) {
            shown.button->InitButton();
        }
        // The empty options carry no callback, unlike those of the dialog button, so a click has
        // nothing of the page's to call.
        shown.button->SetState(shown.state, {});
        shown.button->ChangeState(shown.state);
    }
    for (const AddedState& added : _addedStates) {
        // A copy, since the entry is const: the title in the present language goes into the copy
        // and the described look stays as it was.
        ButtonStateLook look = added.look;
        look.title = added.title.ToUpper();
        added.button->AddState(New<HB_State>(added.state, look), {});
        added.button->ChangeState(added.state);
    }
}

/// A battle order button is driven as the order panel drives it: it appears, shows its lock while locked, and plays
/// its validation once active.
void WidgetGallery::ShowOrders()
{
    for (const OrderState& shown : _orderStates) {
        shown.button->ChangeState(shown.state);
        auto* battleOrder = Cast<BattleOrderButton>(shown.button.Get());
        // Any other kind of order button is finished once its state is changed; the steps below
        // belong to the battle order button.
        if (!battleOrder) {
            continue;
        }
        battleOrder->SetAppearing();
        // Called for unlocked buttons too, with false, so the lock is set either way and does not
        // depend on what the button showed before.
        battleOrder->Lock(shown.state == static_cast<int>(BattleOrderButton::ButtonStateEnum::LOCKED));
        if (shown.state == static_cast<int>(BattleOrderButton::ButtonStateEnum::ACTIVE)) {
            battleOrder->Validate();
        }
    }
    _readySoldierOrder->Ready(true);
}

void WidgetGallery::ShowPrice()
{
    // One sprite and one amount serve all the price buttons, so that they differ by their own look
    // and not by their content.
    for (const Handle<HB_BasicPriceButton>& button : _priceButtons) {
        button->RefreshCurrency(_currency, _price);
    }
}

void WidgetGallery::ShowToggles()
{
    // The three switches are set up alike, then the off and the locked one are moved to their
    // states below. The first gets no further call and shows what InitOnOff and the titles leave.
    for (const Handle<OnOffWidget>& widget : {_onSwitch, _offSwitch, _lockedSwitch}) {
        widget->InitOnOff();
        widget->SetTitles(_onTitle.ToUpper(), _offTitle.ToUpper());
    }
    _offSwitch->RefreshOnOffWidget(false);
    _lockedSwitch->RefreshOnOffStatus(OnOffStatusEnum::LOCK_ON);
    _checkedBox->SetCheckBox(true);

    LineToggleWidget::Labels labels;
    // The labels are resolved to plain texts here, in the order of the stops, because the toggle
    // takes strings and not keys.
    for (const LocalizationKey& label : _lineToggleLabels) {
        labels.push_back(label.Get());
    }
    _lineToggle->InitLineToggle(labels, LineToggleMode::Queue, LineToggleText::Limits, 1);

    _stepSlider->InitSlider();
    // Bound before the value is set, so that a change raised by SetValue already reaches the
    // display. The number is written in its shortest form, 2.5 as "2.5".
    _stepSlider->valueChanged.Add(
        {this, [this](float value) { _stepSlider->RefreshCurrentValueDisplay(fmt::format("{}", value)); }});
    _stepSlider->SetValue(4);
}

void WidgetGallery::ShowSwitches()
{
    _switches->InitSwitchs();
    // The titles bound the loop and their order decides the place: three titles go to switches 0,
    // 1 and 2. The icon switches below are initialized and get no titles.
    for (int index = 0; index < std::ssize(_switchTitles); ++index) {
        _switches->SetSwitch(index, _switchTitles[index].ToUpper(), nullptr);
    }
    _iconSwitches->InitSwitchs();
}

void WidgetGallery::ShowTooltip()
{
    // The texts go in before the tooltip is shown, so it does not appear with empty or earlier
    // ones.
    _tooltip->SetInfoToolTip(_tooltipTitle.Get(), _tooltipDescription.Get(), _tooltipDetail.Get());
    _tooltip->Show();
}

void WidgetGallery::ShowPanels()
{
    _header->SetHeader(_headerTitle.Get(), _headerSubTitle.Get());
    _foldable->Init();
    std::vector<ClickableIcon> items;
    for (const LocalizationKey& title : _carouselTitles) {
        items.push_back({.title = title.ToUpper()});
    }
    _carousel->RefreshItems(items);
    // A list with the single index 0, which picks the first item; it follows RefreshItems because
    // the index refers to the items just given.
    _carousel->RefreshSelectedItems({0});
}

// Builds the recycling view over the described list. The row widgets are far fewer than the items
// they may stand for, so listeners are attached per widget, once, while the content is written
// again whenever a widget takes another index.
void WidgetGallery::ShowList()
{
    _rows = New<VerticalInfiniteScrollView<GalleryRow>>(_list);
    // Bound before the capacity is set, so that rows reindexed by that call are filled as well.
    _rows->reindexed.Bind({this, &Self::FillRow});
    _rows->SetCapacity(_rowCount);
    for (const auto& [index, row] : _rows->GetActiveArea()) {
        // The lambda holds the row and not the index: after scrolling, the widget that began as
        // item 3 may show item 40, and the tap must report 40.
        row->button->clicked.Add({this, [this, row] { OnRowClicked(*row); }});
        // Gives the rows their first content. A second fill of the same row does no harm, as
        // FillRow simply overwrites.
        FillRow(*row, index);
    }
}

// Looks the soldier up by its reference, while the table is keyed by id, hence the walk through
// the values. The first match is shown by its id and ends the search; without a match the widget
// is left as it was and an error is logged.
void WidgetGallery::ShowStoreSoldier()
{
    const SoldiersConfigModel& soldiers = *GetModel<SoldiersConfigModel>();
    for (const Ref<SoldierConfig>& soldier : soldiers.soldiersById.Values()) {
        if (soldier->referenceId == _storeSoldierReference) {
            const StoreSoldierInfoConfig shown{
                .soldierReference = soldier->id, .showRank = true, .rank = _storeSoldierRank};
            _storeSoldier->SetUp(shown, soldiers, {}, false);
            return;
        }
    }
    LiveLogger::LogError("The gallery's store soldier is not in the soldier tables: " + _storeSoldierReference);
}

void WidgetGallery::FillRow(GalleryRow& row, int dataIndex)
{
    // Stored before the range check: a recycled row that now stands past an end must forget its
    // former item, or a tap on it would still report that one. Its texts are left alone.
    row.dataIndex = dataIndex;
    if (!IsRow(dataIndex)) {
        return;
    }
    row.name->SetText(RowName(dataIndex));
    row.figure->SetText(RowLevel(dataIndex));
}

void WidgetGallery::OnRowClicked(const GalleryRow& row)
{
    // A buffer row can hold an index such as -1, for which there is neither a name nor a level to
    // report.
    if (!IsRow(row.dataIndex)) {
        return;
    }
    _picked->SetText(fmt::format("{} · {}", RowName(row.dataIndex), RowLevel(row.dataIndex)));
    // The label starts hidden, and the first valid tap brings it up with its text already set.
    _picked->Owner().SetActive(true);
}

/// The tiles of the buffer stand past both ends of the list.
bool WidgetGallery::IsRow(int dataIndex) const
{
    // The test for names belongs here too: RowName divides by their count, so an empty list makes
    // every index invalid. With 10000 rows and some names, 0 to 9999 pass.
    return dataIndex >= 0 && dataIndex < _rowCount && !_rowNames.empty();
}

const std::string& WidgetGallery::RowName(int dataIndex) const
{
    // The names repeat in turn: with three of them, row 7 takes 7 % 3 = 1, the second name.
    // Callers check IsRow first, which keeps out negative indices and an empty list.
    return _rowNames[dataIndex % _rowNames.size()].Get();
}

std::string WidgetGallery::RowLevel(int dataIndex) const
{
    // Indices count from 0 and levels from 1, so row 0 shows level 1 and row 9999 shows level
    // 10000.
    return _rowLevel.Replace(LocalizationHelper::SOLDIER_LEVEL, std::to_string(dataIndex + 1));
}

// Opens the notice at once and leaves the question to a routine, so the click handler returns
// without waiting.
void WidgetGallery::OnDialogClicked(int)
{
    ExternalUrlPopupContext notice;
    notice.title = _noticeTitle.Get();
    notice.description = _noticeDescription.Get();
    notice.confirmButtonTitle = _noticeButton.ToUpper();
    notice.url = _noticeUrl;
    _notice = ExternalURLPopup::Open(std::move(notice));
    StartRoutine(AskWhileNoticeIsOpen());
}

/// The question outranks the notice, which comes back once it is answered, unless the answer is yes.
Task<> WidgetGallery::AskWhileNoticeIsOpen()
{
    // The routine is suspended here and the question is built only afterwards, so its texts are
    // read at the moment it opens.
    co_await WaitSeconds(_questionDelay);
    YesNoPopupContext question;
    question.title = _questionTitle.Get();
    question.description = _questionDescription.Get();
    question.confirmButtonTitle = _questionYes.ToUpper();
    question.cancelButtonTitle = _questionNo.ToUpper();
    // A yes leads to CloseNotice. The page gives no callback for a no, so the notice then stays.
    question.confirmedCallback = {this, &Self::CloseNotice};
    YesNoPopup::Open(std::move(question));
}

void WidgetGallery::CloseNotice()
{
    // The notice may already have been closed by the time the yes arrives, so the handle is tested
    // first.
    if (_notice) {
        _notice->Close();
    }
}

} // namespace Halberd
