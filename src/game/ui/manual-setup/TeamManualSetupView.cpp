/*
 * Edits a team through a row of slot widgets and a collection of all configured soldiers.
 * Selecting a slot sets _selectedIndex, which counts across the whole team, and a soldier picked
 * from the collection goes to that slot. Level, rank, gear and status fields are shown only while
 * a filled slot is being edited. Changes leave as events with the side, the index, a progression
 * and a status. _selectedSoldierIds remembers the soldiers by their place in the visible row, so
 * code moves between team index and row position with SLOTS. Changing side or wave drops the
 * selection first.
 */
#include "game/ui/manual-setup/TeamManualSetupView.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/GameParts.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatFormulas.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/battle/ManualSetupHelper.h"
#include "game/ui/manual-setup/ManualSoldierWidget.h"

namespace Halberd {

namespace {

// The number of widgets in the row, and also the stride from one red wave to the next in the team
// lists.
constexpr int SLOTS = ManualSetupHelper::MAX_SOLDIERS_PER_WAVE;
constexpr int PORTRAIT_SUBASSET_INDEX = 1;
constexpr char FALLBACK_PORTRAIT[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";

} // namespace

void TeamManualSetupView::Describe(TypeBuilder<TeamManualSetupView>& type)
{
    type.Field("editBlue", &Self::_editBlue).Required();
    type.Field("wave", &Self::_wave).Required();
    type.Field("clear", &Self::_clear).Required();
    type.Field("level", &Self::_level).Required();
    type.Field("rank", &Self::_rank).Required();
    type.Field("gear", &Self::_gear).Required();
    type.Field("status", &Self::_status).Required();
    type.Field("buttonTemplate", &Self::_buttonTemplate).Required();
    type.Field("soldierSlotsGroup", &Self::_soldierSlotsGroup).Required();
    type.Field("selectionGroup", &Self::_selectionGroup).Required();
}

// Positions follow the order of the options given to _status in OnCustomTesselReady: 0 is BASIC, 1
// is ELITE, and anything else is taken as BOSS. The options and this switch must change together.
int TeamManualSetupView::GetSoldierStatusValue(int position)
{
    switch (position) {
    case 0:
        return EnemyStatus::NORMAL;
    case 1:
        return EnemyStatus::ELITE;
    default:
        return EnemyStatus::BOSS;
    }
}

// The way back from GetSoldierStatusValue, needed to show a stored status. A value other than
// NORMAL or ELITE shows as the third option.
int TeamManualSetupView::GetStatusDropdownValue(int status)
{
    switch (status) {
    case EnemyStatus::NORMAL:
        return 0;
    case EnemyStatus::ELITE:
        return 1;
    default:
        return 2;
    }
}

// Ranks count from 1 and gear from 0, so tables of 10 entries would allow ranks 1 to 10 and gear 0
// to 9. Level has a lower bound only. A status arrives as a dropdown position and is accepted as
// it is.
bool TeamManualSetupView::IsInRange(SoldierParam param, int value)
{
    const StatFormulas& formulas = Global<StatFormulas>();
    switch (param) {
    case SoldierParam::Level:
        return value >= 1;
    case SoldierParam::Rank:
        return value >= 1 && value <= std::ssize(formulas.rankToRankMod);
    case SoldierParam::Gear:
        return value >= 0 && value < std::ssize(formulas.gradeToGradMod);
    case SoldierParam::Status:
        return true;
    }
    return false;
}

void TeamManualSetupView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _soldierModel = GetModel<SoldiersConfigModel>();
    // The widgets have to exist before the first refresh, because UpdateTeamSlots and Bind use
    // them without a test.
    CreateWidgets();
    // The labels count from 1, but the code works with the dropdown's position: choosing \"3\"
    // gives wave 2.
    _wave->SetOptions({"1", "2", "3"});
    _status->SetOptions({"BASIC", "ELITE", "BOSS"});
    // No slot is selected yet, so the progression fields start hidden.
    StopListeningFields();
    UpdateVisibilityStatus();
}

void TeamManualSetupView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Unbind();
    // Unbind covers the side toggle, the wave list and the clear button only, so the widgets'
    // signals are released here.
    for (const auto* widgets : {&_selectedSoldiersWidgets, &_availableSoldiersWidgets}) {
        for (const Handle<ManualSoldierWidget>& widget : *widgets) {
            if (widget) {
                widget->onSoldierClick.UnbindAll(this);
                widget->onEmptySlotClick.UnbindAll(this);
            }
        }
    }
}

void TeamManualSetupView::CreateWidgets()
{
    // Continues from the widgets already present, so a second call makes no duplicates. The stored
    // index starts at 0 while the object's name starts at 1.
    for (int index = std::ssize(_selectedSoldiersWidgets); index < SLOTS; ++index) {
        auto& widget = Instantiate(*_buttonTemplate, _soldierSlotsGroup.Get()).RequireComponent<ManualSoldierWidget>();
        widget.Owner().SetName("Slot" + std::to_string(index + 1));
        widget.SetSoldier(index, nullptr, nullptr);
        widget.DisallowEmptySlotButton();
        _selectedSoldiersWidgets.emplace_back(&widget);
    }
    _availableSoldiersConfigs = _soldierModel->soldiersById.Values();
    for (int index = std::ssize(_availableSoldiersWidgets); index < std::ssize(_availableSoldiersConfigs); ++index) {
        const Ref<SoldierConfig>& soldier = _availableSoldiersConfigs[index];
        auto& widget = Instantiate(*_buttonTemplate, _selectionGroup.Get()).RequireComponent<ManualSoldierWidget>();
        widget.Owner().SetName("Soldier" + std::to_string(soldier->id));
        // Here the index is the place in the collection, not a team slot. OnSoldierChosen
        // therefore ignores it and asks the widget for its soldier's id.
        widget.SetSoldier(index, soldier, PortraitOf(*soldier));
        widget.DisallowEmptySlotButton();
        _availableSoldiersWidgets.emplace_back(&widget);
    }
}

/// The portraits here are single pictures: the whole one stands in for a missing small one.
Ref<Sprite> TeamManualSetupView::PortraitOf(const SoldierConfig& soldier) const
{
    return Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUBASSET_INDEX, FALLBACK_PORTRAIT);
}

bool TeamManualSetupView::IsEditingBlue() const
{
    return _editBlue->IsOn();
}

ManualSetupService::Side TeamManualSetupView::EditedSide() const
{
    return IsEditingBlue() ? ManualSetupService::Side::BLUE : ManualSetupService::Side::RED;
}

int TeamManualSetupView::Wave() const
{
    return _wave->Value();
}

void TeamManualSetupView::Refresh()
{
    Unbind();
    // Waves are offered only for the red side of a battle that is not PvP.
    _wave->Owner().SetActive(!IsEditingBlue() && !Setup().isPvp);
    UpdateTeamSlots();
    UpdateProgressionFields();
    Bind();
}

void TeamManualSetupView::UpdateTeamSlots()
{
    // Blue has a single row starting at 0, while red's waves lie one after another in the same
    // list. With five slots per wave, for example, wave 2 covers indices 10 to 14.
    const int firstSlot = IsEditingBlue() ? 0 : SLOTS * Wave();
    for (int position = 0; position < SLOTS; ++position) {
        ManualSoldierWidget& widget = *_selectedSoldiersWidgets[position];
        const Ref<SoldierConfig> soldier =
            _manualSetupService->GetSoldierConfigByIndex(EditedSide(), firstSlot + position);
        if (soldier) {
            // Stored by row position, without the wave's offset, which is why readers of this
            // array take the index modulo SLOTS.
            _selectedSoldierIds[position] = soldier->id;
            widget.Refresh(soldier, PortraitOf(*soldier));
            widget.AllowEmptySlotButton();
        } else {
            widget.Refresh(nullptr, nullptr);
            widget.DisallowEmptySlotButton();
        }
    }
}

void TeamManualSetupView::Bind()
{
    _editBlue->valueChanged.Add({this, &Self::OnSideChanged});
    _wave->valueChanged.Add({this, &Self::OnWaveChanged});
    _clear->clicked.Add({this, &Self::OnClearSide});
    for (const Handle<ManualSoldierWidget>& widget : _selectedSoldiersWidgets) {
        widget->onSoldierClick.Bind({this, &Self::OnSlotSelected});
        widget->onEmptySlotClick.Bind({this, &Self::OnSlotEmptied});
    }
    for (const Handle<ManualSoldierWidget>& widget : _availableSoldiersWidgets) {
        widget->onSoldierClick.Bind({this, &Self::OnSoldierChosen});
    }
}

void TeamManualSetupView::Unbind()
{
    if (_editBlue) {
        _editBlue->valueChanged.RemoveAll(this);
    }
    if (_wave) {
        _wave->valueChanged.RemoveAll(this);
    }
    if (_clear) {
        _clear->clicked.RemoveAll(this);
    }
}

void TeamManualSetupView::OnSlotSelected(ManualSoldierWidget& widget, int index)
{
    SelectSlot(&widget, index);
}

void TeamManualSetupView::SelectSlot(ManualSoldierWidget* widget, int index)
{
    // The fields must stop listening before the index changes; otherwise, filling them for the new
    // slot could be taken as an edit of it.
    StopListeningFields();
    // Turns the row position into a team index. With five slots per wave, position 2 of red wave 1
    // becomes 7; blue positions stay as they are, and so does -1, which means no selection.
    _selectedIndex = index < 0 || IsEditingBlue() ? index : index + SLOTS * Wave();
    for (const Handle<ManualSoldierWidget>& slot : _selectedSoldiersWidgets) {
        // A null widget matches none of the slots, so unselecting clears the mark everywhere.
        if (slot.Get() == widget) {
            slot->Select();
        } else {
            slot->Unselect();
        }
    }
    // An empty slot stays selected with its fields hidden, ready to receive a soldier from the
    // collection.
    if (!widget || widget->isEmpty()) {
        return;
    }
    // Values are written before the handlers are attached, so showing a slot does not dispatch it
    // back.
    UpdateProgressionFields();
    StartListeningFields();
}

void TeamManualSetupView::UnselectSoldier()
{
    SelectSlot(nullptr, -1);
}

Ref<SoldierProgression> TeamManualSetupView::EditedSlot() const
{
    const ManualSetup& setup = Setup();
    const auto& slots = IsEditingBlue() ? setup.blueTeamSoldierProgressions : setup.redTeamSoldierProgressions;
    return At(slots, _selectedIndex);
}

void TeamManualSetupView::UpdateProgressionFields()
{
    if (_selectedIndex < 0) {
        return;
    }
    const Ref<SoldierProgression> slot = EditedSlot();
    // A slot without a progression shows the defaults of a new one; nothing is stored in the
    // set-up by displaying it.
    const SoldierProgression progression = slot ? *slot : SoldierProgression();
    _level->SetText(std::to_string(progression.soldierLevel));
    _rank->SetText(std::to_string(progression.rank));
    _gear->SetText(std::to_string(progression.gearLevel));
    // Statuses are kept for the red team only.
    if (!IsEditingBlue()) {
        _status->SetValue(GetStatusDropdownValue(At(Setup().redTeamStatuses, _selectedIndex)));
    }
}

void TeamManualSetupView::StartListeningFields()
{
    // OnSoldierChosen can call this while the fields are already listening; removing the handlers
    // first keeps one edit from being dispatched twice.
    StopListeningFields();
    const std::array<std::pair<InputField*, SoldierParam>, 3> fields{
        {{_level.Get(), SoldierParam::Level}, {_rank.Get(), SoldierParam::Rank}, {_gear.Get(), SoldierParam::Gear}}};
    for (const auto& [field, param] : fields) {
        field->Owner().SetActive(true);
        // The three text fields share one handler, and the captured param tells it which value was
        // edited.
        field->valueChanged.Add({this, [this, param](const std::string& text) { OnProgressionEdited(text, param); }});
    }
    _status->Owner().SetActive(!IsEditingBlue());
    _status->valueChanged.Add(
        {this, [this](int position) { OnProgressionEdited(std::to_string(position), SoldierParam::Status); }});
}

void TeamManualSetupView::StopListeningFields()
{
    for (InputField* field : {_level.Get(), _rank.Get(), _gear.Get()}) {
        if (field) {
            field->Owner().SetActive(false);
            field->valueChanged.RemoveAll(this);
        }
    }
    if (_status) {
        _status->Owner().SetActive(false);
        _status->valueChanged.RemoveAll(this);
    }
}

void TeamManualSetupView::OnProgressionEdited(const std::string& text, SoldierParam param)
{
    if (_selectedIndex < 0) {
        return;
    }
    // Brings the team index back to the row: with five slots per wave, index 7 gives position 2.
    const uint32_t soldierId = _selectedSoldierIds.at(static_cast<size_t>(_selectedIndex % SLOTS));
    if (!_soldierModel->soldiersById.Contains(soldierId)) {
        return;
    }
    const std::optional<int> value = Numbers::TryParse<int>(text);
    // Text that is no number, or a number out of range, is ignored while typing, and the slot
    // keeps its last accepted value.
    if (!value || !IsInRange(param, *value)) {
        return;
    }
    // An existing progression is reused, so editing one value leaves the other two as they were. A
    // new one is made only for a slot that has none, and it needs the soldier's id.
    Ref<SoldierProgression> progression = EditedSlot();
    if (!progression) {
        progression = New<SoldierProgression>();
        progression->soldierId = soldierId;
    }
    if (param == SoldierParam::Level) {
        progression->soldierLevel = *value;
    } else if (param == SoldierParam::Rank) {
        progression->rank = *value;
    } else if (param == SoldierParam::Gear) {
        progression->gearLevel = *value;
    }
    // Every event carries a status, so an edit of level, rank or gear sends the one the dropdown
    // shows instead of resetting it.
    const int status = GetSoldierStatusValue(param == SoldierParam::Status ? *value : _status->Value());
    DispatchSoldier(progression, status);
}

void TeamManualSetupView::OnSoldierChosen(ManualSoldierWidget& widget, int)
{
    // The collection can be clicked with no slot selected; there is then no place to put the
    // soldier.
    if (_selectedIndex < 0) {
        StopListeningFields();
        return;
    }
    // Recorded before the fields start listening, because OnProgressionEdited looks up the soldier
    // of the selected slot in this array.
    _selectedSoldierIds.at(static_cast<size_t>(_selectedIndex % SLOTS)) = widget.soldierId();
    // A chosen soldier starts from a new progression and NORMAL status, so nothing carries over
    // from the soldier previously in the slot.
    const Ref<SoldierProgression> progression = New<SoldierProgression>();
    progression->soldierId = widget.soldierId();
    DispatchSoldier(progression, EnemyStatus::NORMAL);
    StartListeningFields();
}

void TeamManualSetupView::OnSlotEmptied(ManualSoldierWidget& widget, int)
{
    if (_selectedIndex < 0) {
        return;
    }
    uint32_t& soldierId = _selectedSoldierIds.at(static_cast<size_t>(_selectedIndex % SLOTS));
    // The event below goes out for _selectedIndex, not for the index the widget reports, so a
    // widget showing a different soldier from the selected slot's is ignored.
    if (widget.soldierId() != soldierId) {
        return;
    }
    soldierId = 0;
    widget.Refresh(nullptr, nullptr);
    StopListeningFields();
    // A null progression stands for the emptied slot in the same SET_SOLDIER event that fills one.
    DispatchSoldier(nullptr, EnemyStatus::NORMAL);
}

void TeamManualSetupView::TakeSoldierIds(ManualSetupService::Side side, int firstSlot)
{
    for (int position = 0; position < SLOTS; ++position) {
        const Ref<SoldierConfig> soldier = _manualSetupService->GetSoldierConfigByIndex(side, firstSlot + position);
        // Empty positions are set to 0 here because UpdateTeamSlots writes ids for filled slots
        // only. Without this, ids from the previous row would remain.
        _selectedSoldierIds[position] = soldier ? soldier->id : 0;
    }
}

void TeamManualSetupView::OnSideChanged(bool isBlue)
{
    UnselectSoldier();
    TakeSoldierIds(isBlue ? ManualSetupService::Side::BLUE : ManualSetupService::Side::RED, 0);
    Refresh();
}

void TeamManualSetupView::OnWaveChanged(int wave)
{
    // The selected index includes the old wave's offset, so it is dropped before the new row is
    // loaded.
    UnselectSoldier();
    TakeSoldierIds(ManualSetupService::Side::RED, SLOTS * wave);
    Refresh();
}

void TeamManualSetupView::OnClearSide()
{
    // Comes before the dispatch so that no field is still listening to a slot that is about to be
    // cleared.
    UnselectSoldier();
    Dispatch(New<ManualSetupSoldierProgressionEvent>(ManualSetupSoldierProgressionEvent::CLEAR_TEAM, IsEditingBlue(), 0,
                                                     nullptr, 0));
    Refresh();
}

void TeamManualSetupView::Clear()
{
    if (_selectedIndex >= 0) {
        UnselectSoldier();
    }
}

// Callers check that a slot is selected before they get here, since _selectedIndex is sent
// unchecked. It is the team index, with the wave's offset already included.
void TeamManualSetupView::DispatchSoldier(Ref<SoldierProgression> progression, int status) const
{
    Dispatch(New<ManualSetupSoldierProgressionEvent>(ManualSetupSoldierProgressionEvent::SET_SOLDIER, IsEditingBlue(),
                                                     _selectedIndex, std::move(progression), status));
}

} // namespace Halberd
