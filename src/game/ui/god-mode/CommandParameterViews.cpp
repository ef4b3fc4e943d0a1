/*
 * Lets a debug command's parameters be entered one by one, each in a view suited to its type. The
 * views listen to the command model's current index; a change stores the parameter's config, and a
 * view that recognises the type refreshes itself, while a negative index hides them. Input gathers
 * in the view's selection, and the validate button hides the view and dispatches an event with the
 * parameter built from that selection. Refresh attaches listeners and resets the selection; Hide
 * detaches the listeners but must leave the selection alone, because the parameter is created
 * after it.
 */
#include "game/ui/god-mode/CommandParameterViews.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "game/data/debug/CommandConfig.h"
#include "game/data/debug/CommandEnumerations.h"
#include "game/data/debug/CommandModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/kit/toolkit/tabs/GenericCaroussel.h"

namespace Halberd {

namespace {

/// A click on a carousel's item: it is picked, or unpicked when it was; a single pick replaces the one before.
void TogglePick(std::vector<int>& picks, int index, bool isMultiple)
{
    // With picks {2, 5}, a click on 5 leaves {2}. With a single pick {2}, a click on 5 gives {5},
    // and another click on 5 gives an empty list. Picks keep the order of the clicks, not that of
    // the items.
    if (const int found = IndexOf(picks, index); found >= 0) {
        picks.erase(picks.begin() + found);
        return;
    }
    if (!isMultiple) {
        picks.clear();
    }
    picks.push_back(index);
}

void ShowItems(GenericCaroussel& caroussel, const std::vector<ClickableIcon>& items)
{
    caroussel.Owner().SetActive(true);
    caroussel.RefreshItems(items);
    // The highlight is emptied along with the new items, to match the view's own picks, which its
    // Refresh has just cleared.
    caroussel.RefreshSelectedItems({});
}

void HideItems(GenericCaroussel& caroussel)
{
    caroussel.RefreshSelectedItems({});
    caroussel.Owner().SetActive(false);
}

} // namespace

void AbstractCommandParameterView::Describe(TypeBuilder<AbstractCommandParameterView>& type)
{
    type.Field("titleLabel", &Self::_titleLabel).Required();
    type.Field("multiplicityLabel", &Self::_multiplicityLabel).Required();
    type.Field("validateButton", &Self::_validateButton).Required();
}

void AbstractCommandParameterView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    commandModel = GetTesselModel<CommandModel>(this);
    // The member is virtual, so this one binding reaches the override of the derived view.
    commandModel->currentParameterIndexChanged.Bind({this, &Self::OnCommandParameterIndexChanged});
    // Also virtual: the derived view puts away its own control, and the page starts with nothing
    // to enter.
    Hide();
}

void AbstractCommandParameterView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The model is set in OnCustomTesselReady, so a view destroyed before that has nothing to
    // unbind.
    if (commandModel) {
        commandModel->currentParameterIndexChanged.Unbind({this, &Self::OnCommandParameterIndexChanged});
    }
    if (_validateButton) {
        _validateButton->clicked.RemoveAll(this);
    }
}

/// The generic views and the enumeration view each decide from the parameter whether it is theirs.
void AbstractCommandParameterView::OnCommandParameterIndexChanged(int index)
{
    // Hides and leaves the stored config as it was. Overrides must therefore test the index again
    // before they read the config, or the last parameter would open once more.
    if (index < 0) {
        Hide();
        return;
    }
    parameterConfig = At(commandModel->currentConfig->parameters, index);
}

void AbstractCommandParameterView::Refresh()
{
    _titleLabel->SetText(parameterConfig->description);
    _multiplicityLabel->SetText(parameterConfig->multipleSelection ? "Select N" : "Select 1");
    // Removed before it is added, so that repeated refreshes leave one listener and a click
    // validates once.
    _validateButton->clicked.RemoveAll(this);
    _validateButton->clicked.Add({this, &Self::OnValidate});
    // Hidden until there is something to send; derived views call this Refresh first and then show
    // the button when they have a value.
    ShowValidateButton(false);
}

void AbstractCommandParameterView::Hide()
{
    if (_validateButton) {
        _validateButton->clicked.RemoveAll(this);
        ShowValidateButton(false);
    }
}

void AbstractCommandParameterView::ShowValidateButton(bool isShown) const
{
    _validateButton->Owner().SetActive(isShown);
}

void AbstractCommandParameterView::OnValidate()
{
    // An invalid selection changes nothing: the view stays open and no event goes out.
    if (!IsSelectionValid()) {
        return;
    }
    // Hidden before the event, since a listener may move on to the next parameter at once. If that
    // one has the same type, this very view is refreshed, and a later Hide would take it down
    // again.
    Hide();
    Dispatch(New<CommandParameterEvent>(CommandParameterEvent::PARAMETER_VALIDATED, CreateCommandParameter()));
}

template <class T>
void GenericCommandParameterView<T>::OnCommandParameterIndexChanged(int index)
{
    AbstractCommandParameterView::OnCommandParameterIndexChanged(index);
    // The index is tested first because the base skips storing the config for a negative one.
    // Refresh is virtual, so the concrete view's version runs.
    if (index >= 0 && this->parameterConfig->targetTypeName == this->targetType()) {
        Refresh();
    }
}

template <class T>
void GenericCommandParameterView<T>::Refresh()
{
    AbstractCommandParameterView::Refresh();
    // Cleared here and not in Hide, so values of the previous parameter last until it has been
    // created and do not leak into the next.
    selection.clear();
}

template <class T>
Ref<AbstractCommandParameter> GenericCommandParameterView<T>::CreateCommandParameter() const
{
    // The config is taken from the model's current index at the time of validation, and the
    // targets are a copy of the selection.
    const Ref<GenericCommandParameter<T>> parameter = New<GenericCommandParameter<T>>(
        At(this->commandModel->currentConfig->parameters, this->commandModel->currentParameterIndex));
    parameter->targets = selection;
    return parameter;
}

// The template's members are defined in this file, so a view for another value type needs its own
// line here to link.
template class GenericCommandParameterView<bool>;
template class GenericCommandParameterView<int>;
template class GenericCommandParameterView<float>;
template class GenericCommandParameterView<Ref<Quillon::Agent>>;

void BooleanCommandParameterView::Describe(TypeBuilder<BooleanCommandParameterView>& type)
{
    type.Field("toggle", &Self::_toggle).Required();
}

void BooleanCommandParameterView::Refresh()
{
    Super::Refresh();
    // A toggle has a value from the start, so the selection is filled and the button shown at
    // once: a toggle that is on sends {true} without being touched.
    selection.push_back(_toggle->IsOn());
    _toggle->Owner().SetActive(true);
    _toggle->valueChanged.RemoveAll(this);
    _toggle->valueChanged.Add({this, &Self::OnToggled});
    ShowValidateButton(true);
}

void BooleanCommandParameterView::OnToggled(bool isOn)
{
    // Replaces the value instead of adding one, so the selection stays at one entry however often
    // the toggle flips.
    selection = {isOn};
}

void BooleanCommandParameterView::Hide()
{
    Super::Hide();
    // The base's OnCustomTesselReady already calls this, so the control is tested before use.
    if (_toggle) {
        _toggle->valueChanged.RemoveAll(this);
        _toggle->Owner().SetActive(false);
    }
}

template <class T>
void NumberCommandParameterView<T>::Refresh()
{
    GenericCommandParameterView<T>::Refresh();
    // Text left in the field counts as input: "12" gives an integer view the selection {12} and
    // its button at once. Text that cannot be parsed leaves the selection empty and the button
    // hidden.
    if (const std::optional<T> value = Numbers::TryParse<T>(_input->GetText())) {
        this->selection.push_back(*value);
        this->ShowValidateButton(true);
    }
    _input->Owner().SetActive(true);
    _input->editEnded.RemoveAll(this);
    _input->valueChanged.RemoveAll(this);
    _input->editEnded.Add({this, &NumberCommandParameterView::OnEditEnded});
    _input->valueChanged.Add({this, &NumberCommandParameterView::OnTextChanged});
}

template <class T>
void NumberCommandParameterView<T>::OnEditEnded(const std::string& text)
{
    // Text that cannot be parsed keeps the number read before.
    if (const std::optional<T> value = Numbers::TryParse<T>(text)) {
        this->selection = {*value};
    }
}

/// The text that lets the button show is the text that is read: both go through the one format.
template <class T>
void NumberCommandParameterView<T>::OnTextChanged(const std::string& text)
{
    // Typing moves just the button, while the number is stored when the edit ends. The test is
    // whether a number was parsed, not its value, so "0" shows the button too.
    this->ShowValidateButton(!text.empty() && Numbers::TryParse<T>(text));
}

template <class T>
void NumberCommandParameterView<T>::Hide()
{
    GenericCommandParameterView<T>::Hide();
    if (_input) {
        _input->editEnded.RemoveAll(this);
        _input->valueChanged.RemoveAll(this);
        _input->Owner().SetActive(false);
    }
}

// As with the generic view, another number type has to be instantiated here.
template class NumberCommandParameterView<int>;
template class NumberCommandParameterView<float>;

void IntegerCommandParameterView::Describe(TypeBuilder<IntegerCommandParameterView>& type)
{
    type.Field("input", &Self::_input).Required();
}

void FloatCommandParameterView::Describe(TypeBuilder<FloatCommandParameterView>& type)
{
    type.Field("input", &Self::_input).Required();
}

void AgentCommandParameterView::Describe(TypeBuilder<AgentCommandParameterView>& type)
{
    type.Field("caroussel", &Self::_caroussel).Required();
}

void AgentCommandParameterView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    Quillon::EnvironmentManager::Instance().environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    // Called by hand for a world that was added before this view began to listen. If layer 0 has
    // none yet, the handler returns early and the binding above goes on waiting.
    OnEnvironmentAdded(0);
}

void AgentCommandParameterView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    // The view waits for either an added or a removed world, depending on whether it holds one, so
    // both bindings are released.
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    worlds.environmentRemoved.Unbind({this, &Self::OnEnvironmentRemoved});
    if (_caroussel) {
        _caroussel->itemClicked.Unbind({this, &Self::OnItemClicked});
    }
}

void AgentCommandParameterView::OnEnvironmentAdded(int layerId)
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    const Ref<Quillon::Environment> world = worlds.GetEnvironment(layerId);
    if (!world) {
        return;
    }
    // A bare pointer that does not keep the world alive, which is why the view listens for removal
    // from now on. It stops listening for additions, so the first world found is kept.
    _environment = world.Get();
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    worlds.environmentRemoved.Bind({this, &Self::OnEnvironmentRemoved});
}

void AgentCommandParameterView::OnEnvironmentRemoved(int)
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    // Dropped before the view goes back to waiting, so a Refresh in between lists no agents
    // instead of using a world that is gone.
    _environment = nullptr;
    worlds.environmentRemoved.Unbind({this, &Self::OnEnvironmentRemoved});
    worlds.environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
}

void AgentCommandParameterView::Refresh()
{
    Super::Refresh();
    _candidates.clear();
    _selectedCandidates.clear();
    std::vector<ClickableIcon> items;
    if (_environment) {
        for (const Ref<Quillon::Agent>& agent : _environment->Agents()) {
            // The title below is read through the agent's actor, so agents without a body are
            // passed over along with those of other jobs.
            if (agent->jobName != JobHelper::SOLDIER || !agent->HasBody()) {
                continue;
            }
            // Candidates and items grow together, so an index in the carousel is also one in the
            // candidates. If the second of three agents is skipped, the third is item 1 and
            // candidate 1.
            _candidates.push_back(agent);
            items.push_back({.title = agent->actor->sceneObject->Name(), .iconPath = {}});
        }
    }
    _caroussel->itemClicked.Bind({this, &Self::OnItemClicked});
    ShowItems(*_caroussel, items);
}

void AgentCommandParameterView::OnItemClicked(int index)
{
    if (index < 0 || index >= std::ssize(_candidates)) {
        return;
    }
    // Shown on any valid click, even one that unpicks the last item; OnValidate checks the
    // selection before anything is sent.
    ShowValidateButton(true);
    TogglePick(_selectedCandidates, index, parameterConfig->multipleSelection);
    // Rebuilt whole from the picks, so the two cannot drift apart: picks {2, 0} send the third
    // candidate and then the first.
    selection.clear();
    for (const int picked : _selectedCandidates) {
        selection.push_back(_candidates[picked]);
    }
    _caroussel->RefreshSelectedItems(_selectedCandidates);
}

void AgentCommandParameterView::Hide()
{
    Super::Hide();
    if (_caroussel) {
        _caroussel->itemClicked.Unbind({this, &Self::OnItemClicked});
        HideItems(*_caroussel);
    }
}

void EnumCommandParameterView::Describe(TypeBuilder<EnumCommandParameterView>& type)
{
    type.Field("caroussel", &Self::_caroussel).Required();
}

void EnumCommandParameterView::OnCommandParameterIndexChanged(int index)
{
    Super::OnCommandParameterIndexChanged(index);
    if (index < 0) {
        return;
    }
    // An enumeration has many possible type names, so the view asks for the value names instead of
    // comparing with one type. No names means that the parameter belongs to another view.
    const std::optional<std::vector<std::string>> names =
        CommandEnumerations::ValueNames(parameterConfig->targetTypeName);
    if (!names) {
        return;
    }
    _enumType = parameterConfig->targetTypeName;
    _valueNames = *names;
    // Kept for the range check on clicks, and set before Refresh shows the items.
    _enumValueCount = Count(_valueNames);
    Refresh();
}

void EnumCommandParameterView::Refresh()
{
    Super::Refresh();
    _selection.clear();
    std::vector<ClickableIcon> items;
    for (const std::string& name : _valueNames) {
        items.push_back({.title = name, .iconPath = {}});
    }
    _caroussel->itemClicked.Bind({this, &Self::OnItemClicked});
    ShowItems(*_caroussel, items);
}

void EnumCommandParameterView::OnItemClicked(int index)
{
    if (index < 0 || index >= _enumValueCount) {
        return;
    }
    ShowValidateButton(true);
    TogglePick(_selection, index, parameterConfig->multipleSelection);
    _caroussel->RefreshSelectedItems(_selection);
}

Ref<AbstractCommandParameter> EnumCommandParameterView::CreateCommandParameter() const
{
    const Ref<GenericCommandParameter<int>> parameter = New<GenericCommandParameter<int>>(parameterConfig);
    // The targets are positions in the list of names: picking the first and the third name sends
    // {0, 2}.
    parameter->targets = _selection;
    return parameter;
}

void EnumCommandParameterView::Hide()
{
    Super::Hide();
    if (_caroussel) {
        // Undoes the binding made in Refresh, so a hidden carousel no longer changes the picks.
        _caroussel->itemClicked.Unbind({this, &Self::OnItemClicked});
        HideItems(*_caroussel);
    }
}

} // namespace Halberd
