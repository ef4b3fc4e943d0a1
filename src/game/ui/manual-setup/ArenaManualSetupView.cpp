/*
 * Lets the user pick arena, weather and cover template for a manual battle set-up. Choices are not
 * stored here: each is dispatched as an event, and the lists and the lit button follow when the
 * changed set-up triggers Refresh. Refresh detaches the dropdown handlers while it writes values,
 * so that only the user's choices are dispatched.
 */
#include "game/ui/manual-setup/ArenaManualSetupView.h"

#include "base/containers/Lists.h"
#include "base/types/Enum.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/events/ToolEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {

void ArenaManualSetupView::Describe(TypeBuilder<ArenaManualSetupView>& type)
{
    type.Field("buttonTemplate", &Self::_buttonTemplate).Required();
    type.Field("arenaGroup", &Self::_arenaGroup).Required();
    type.Field("weathers", &Self::_weathers).Required();
    type.Field("templates", &Self::_templates).Required();
}

void ArenaManualSetupView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    // Kept in the order given to the dropdown, so that Refresh can turn a template name into an
    // option's position.
    _templateNames = _arenaConfigModel->coverTemplatesByName.Keys();
    _templates->SetOptions(_templateNames);
    std::vector<std::string> weathers;
    // UpdateWeathers uses the stored preset number as a position in this list, so the enum's
    // values have to run from 0 without gaps.
    for (const ArenaPresetType preset : EnumValues<ArenaPresetType>()) {
        weathers.push_back(EnumName(preset));
    }
    _weathers->SetOptions(std::move(weathers));
    _arenaGroup->GetOrAddComponent<HorizontalLayoutGroup>().SetSpacing(BUTTON_OFFSET);
    // The battle may have reached this step before the handlers were bound, so the first draw is
    // made here, once the model and both lists are ready.
    UpdateVisibilityStatus();
}

void ArenaManualSetupView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Unbind();
}

void ArenaManualSetupView::Refresh()
{
    // Without this, a SetValue below that raises valueChanged would send an event, and the
    // resulting edit would call Refresh again.
    Unbind();
    UpdateArenaButtons();
    // A template name that is not in the list falls back to the first option.
    _templates->SetValue(std::max(IndexOf(_templateNames, Setup().templateName), 0));
    UpdateWeathers();
    Bind();
}

// Makes buttons only for positions that have none yet, then sets the state of each. With three
// arenas the first refresh makes three buttons and later ones only move the highlight. This relies
// on Values() keeping its order between calls.
void ArenaManualSetupView::UpdateArenaButtons()
{
    const std::vector<Ref<ArenaConfig>> arenas = _arenaConfigModel->arenasById.Values();
    for (int index = 0; index < std::ssize(arenas); ++index) {
        if (index >= std::ssize(_arenaButtons)) {
            CreateArenaButton(arenas[index]->id, arenas[index]->name);
        }
        const auto& [arenaId, button] = _arenaButtons[index];
        button->ChangeState(arenaId == Setup().arenaId ? ButtonStateEnum::HIGHLIGHT : ButtonStateEnum::NORMAL);
    }
}

void ArenaManualSetupView::CreateArenaButton(int arenaId, const std::string& name)
{
    HB_StandardButton& button = Instantiate(*_buttonTemplate, _arenaGroup.Get()).RequireComponent<HB_StandardButton>();
    button.GetTransform().SetLocalScale(Math::ONE);
    button.InitButton();
    // The id is captured by value, since the lambda outlives this call. Both states share the
    // callback, so a press on the lit button sends its arena again.
    const ButtonCallback click{
        this, [this, arenaId](int) {
            Dispatch(New<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::ARENA_ID, static_cast<uint32_t>(arenaId)));
        }};
    button.SetState(ButtonStateEnum::NORMAL, {.callback = click, .title = name});
    button.SetState(ButtonStateEnum::HIGHLIGHT, {.callback = click, .title = name});
    _arenaButtons.emplace_back(arenaId, &button);
}

void ArenaManualSetupView::UpdateWeathers()
{
    const int preset = Setup().arenaPreset;
    // A preset outside the list shows the first option: with 4 options, both -1 and 4 give 0. Only
    // the dropdown changes; the set-up keeps its number.
    const bool isKnown = preset >= 0 && preset < std::ssize(_weathers->Options());
    _weathers->SetValue(isKnown ? preset : 0);
}

void ArenaManualSetupView::Bind()
{
    _weathers->valueChanged.Add({this, &Self::OnWeatherChosen});
    _templates->valueChanged.Add({this, &Self::OnTemplateChosen});
}

void ArenaManualSetupView::Unbind()
{
    for (Dropdown* list : {_weathers.Get(), _templates.Get()}) {
        // Also called on destruction, when a list may already be gone or was never set.
        if (list) {
            list->valueChanged.RemoveAll(this);
        }
    }
}

void ArenaManualSetupView::OnWeatherChosen(int index)
{
    // Goes back from the option's text to the enum, the reverse of the names filled in at start.
    // Text that does not parse sends nothing.
    const std::optional<ArenaPresetType> preset = TryParseEnum<ArenaPresetType>(At(_weathers->Options(), index));
    if (preset) {
        Dispatch(
            New<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::ARENA_PRESET_ID, static_cast<uint32_t>(*preset)));
    }
}

void ArenaManualSetupView::OnTemplateChosen(int index)
{
    Dispatch(New<ManualSetupStringEvent>(ManualSetupStringEvent::TEMPLATE, At(_templates->Options(), index)));
}

} // namespace Halberd
