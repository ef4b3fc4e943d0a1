/*
 * Carries out four console cheats: selecting a soldier, opening a popup, opening a gear slot and
 * changing the application state. The two Run overloads of a cheat lead to one static method,
 * which receives a null history when the console passes none. That method checks the parameter and
 * whatever it depends on, acts, and words the outcome through Answer. A refused input leaves the
 * game as it was, since the checks come before the dispatch or state change.
 */
#include "game/tools/console/UpgradeCheats.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractContextAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/StateUtils.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"

#include <fmt/format.h>

namespace Halberd::Pellam {
namespace {

// T must offer static NAME and DESCRIPTION members, because the mark is built from them.
template <class T>
void MarkCheat(TypeBuilder<T>& type)
{
    type.Mark(DisplayName{T::NAME, T::DESCRIPTION});
    type.Mark(SingleInstanceAttribute());
}

// With a null history the text is dropped, so a cheat run that way acts without reporting.
void Answer(History* history, const std::string& text)
{
    if (history) {
        history->PushRecord({HistoryRecordType::Output, text});
    }
}

} // namespace

void SelectSoldierCheat::Describe(TypeBuilder<SelectSoldierCheat>& type)
{
    MarkCheat(type);
}

void SelectSoldierCheat::TrySelect(std::string_view parameters, History* history)
{
    const Handle<PlayerSessionModel> session = Tessel::AbstractContextAccessor::GetModel<PlayerSessionModel>();
    // Text that is not a number counts as rank 1, so a bare "selectSoldier" picks the first in the
    // list. A parsed 0 stays 0 and is refused below.
    const int rank = Numbers::TryParse<int>(parameters).value_or(1);
    // The session is tested before its list is read. With three unlocked soldiers, rank 3 passes
    // and reads index 2, while rank 4 is refused.
    if (!session || rank < 1 || rank > static_cast<int>(session->unlockedSoldiersIdsSortByPower.size())) {
        Answer(history, fmt::format("There is no soldier {}", parameters));
        return;
    }
    const uint32_t soldierId = session->unlockedSoldiersIdsSortByPower[rank - 1];
    DispatchTessel(session.Get(), New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    Answer(history, fmt::format("Selected soldier {}", soldierId));
}

void OpenPopupCheat::Describe(TypeBuilder<OpenPopupCheat>& type)
{
    MarkCheat(type);
}

void OpenPopupCheat::TryOpen(std::string_view parameters, History* history)
{
    const bool isOpen = MissingScreenGuard::TryOpenPopup(parameters) != nullptr;
    Answer(history, isOpen ? fmt::format("Opened {}", parameters) : fmt::format("There is no popup {}", parameters));
}

void OpenGearSlotCheat::Describe(TypeBuilder<OpenGearSlotCheat>& type)
{
    MarkCheat(type);
}

void OpenGearSlotCheat::TryOpen(std::string_view parameters, History* history)
{
    const Handle<PlayerSessionModel> session = Tessel::AbstractContextAccessor::GetModel<PlayerSessionModel>();
    const std::optional<int> slot = Numbers::TryParse<int>(parameters);
    // Unlike the rank above, the slot has no default. Negative numbers have to stop here: the cast
    // to uint32_t below would turn -1 into 4294967295.
    if (!session || !session->SelectedSoldierConfig() || !slot || *slot < 0) {
        Answer(history, "Select a soldier and name a slot from 0");
        return;
    }
    GameAccessor::Dispatch(SelectGearSlotCommand{
        {.SoldierId = session->SelectedSoldierConfig()->id, .SlotId = static_cast<uint32_t>(*slot)}});
    // The popup follows the crafting model, so it shows the slot once the command has been handled.
    const bool isOpen = MissingScreenGuard::TryOpenPopup("GearCraftingPopup") != nullptr;
    Answer(history, isOpen ? fmt::format("Opened the slot {}", *slot) : "There is no gear crafting popup");
}

void ChangeStateCheat::Describe(TypeBuilder<ChangeStateCheat>& type)
{
    MarkCheat(type);
}

void ChangeStateCheat::TryChange(std::string_view parameters, History* history)
{
    // Upper-casing lets "weapon_change" find WEAPON_CHANGE. A null type means that no state
    // matched.
    const TypeInfo* state = StateUtils::FromOldEnumString(Unicode::ToUpper(parameters)).type;
    const Handle<ApplicationStateProxyService> proxy = GetTesselService<ApplicationStateProxyService>();
    if (!state || !proxy) {
        Answer(history, fmt::format("There is no state {}", parameters));
        return;
    }
    proxy->ChangeState(*state);
    Answer(history, fmt::format("Going to {}", state->Name()));
}

} // namespace Halberd::Pellam
