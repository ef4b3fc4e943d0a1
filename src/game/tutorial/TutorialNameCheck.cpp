/*
 * Looks up the popups and states that a tutorial file names and collects those that cannot be
 * found. CheckSheet reads the rows of one sheet and hands each to the check for its row type,
 * which picks the kind of lookup from the row's type and returns a Refusal or nothing. Refusals
 * are gathered in NameCheck's list with the sheet, row and column they came from. An error from
 * parsing the file or reading a row is not caught here, so it ends the whole check and reaches the
 * caller.
 */
#include "game/tutorial/TutorialNameCheck.h"

#include "base/Error.h"
#include "base/text/Unicode.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/flow/states/StateUtils.h"
#include "game/tutorial/TutorialStates.h"

#include <algorithm>
#include <optional>

namespace Halberd {

namespace {

// These must match the file's own sheet names exactly: CheckSheet takes an absent sheet as nothing
// to check, so a misspelt name would silence that check without any error.
constexpr char TRIGGERS[] = "Trigger_Define";
constexpr char ACTIONS[] = "Tutorial_Action";
constexpr char CONDITIONS[] = "Tutorial_Condition";
constexpr char TRIGGER_NAME_COLUMN[] = "Item";
constexpr char LOGIC_NAME_COLUMN[] = "Value";

/// A trigger names a state as configuration files do, such as "HUB", in any letter case.
bool IsStateName(const std::string& name)
{
    // The conversion reports an unknown name by throwing, so the exception is the answer "no".
    // Upper case comes first, which lets "hub" pass as "HUB".
    try {
        StateUtils::FromOldEnumString(Unicode::ToUpper(name));
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Why a row names something that leads nowhere; nothing when it leads somewhere.
using Refusal = std::optional<std::string>;

// Callers do the lookup and pass its result; `kind` only words the message.
Refusal Expect(bool leadsSomewhere, const std::string& chain, std::string_view kind, const std::string& name)
{
    if (leadsSomewhere) {
        return std::nullopt;
    }
    return chain + " names no " + std::string(kind) + " '" + name + "'";
}

class NameCheck
{
public:
    NameCheck(const Json& file, const TypeList& applicationStates) : _file(file), _applicationStates(applicationStates)
    {
    }

    Refusal CheckTrigger(const TutorialTriggerConfigV2& trigger) const
    {
        switch (trigger.type) {
        case TutorialTriggerType::ApplicationState:
        // Triggers name states by their configuration name, in any letter case, whereas actions
        // and conditions name them by class, so the two need different lookups.
        case TutorialTriggerType::ScreenSequence:
            return Expect(IsStateName(trigger.item), trigger.chainReference, "state", trigger.item);
        case TutorialTriggerType::Popup:
            return Expect(FindPopupType(trigger.item) != nullptr, trigger.chainReference, "popup", trigger.item);
        // Other trigger types pass unchecked; a new type that names a popup or state needs its own
        // case above.
        default:
            return std::nullopt;
        }
    }

    Refusal CheckAction(const TutorialActionConfig& action) const
    {
        switch (action.type) {
        case TutorialActionType::OpenPopup:
        case TutorialActionType::BlockUIWaitPopUp:
            return Expect(FindPopupType(action.valueString) != nullptr, action.chainReference, "popup",
                          action.valueString);
        case TutorialActionType::GoToState:
        case TutorialActionType::ApplicationWaitState:
            return Expect(IsStateClass(action.valueString), action.chainReference, "application state",
                          action.valueString);
        default:
            return std::nullopt;
        }
    }

    Refusal CheckCondition(const TutorialConditionConfig& condition) const
    {
        if (condition.type != TutorialConditionType::CheckStateReached) {
            return std::nullopt;
        }
        return Expect(IsStateClass(condition.valueString), condition.chainReference, "application state",
                      condition.valueString);
    }

    /// Checks each row of `sheet`, whose names are in `column`. A file without the sheet has nothing in it to check.
    template <class Row>
    void CheckSheet(const char* sheet, const char* column, Refusal (NameCheck::*check)(const Row&) const)
    {
        const Json* rows = _file.Find(sheet);
        if (!rows) {
            return;
        }
        const Json::Array& items = rows->AsArray();
        for (size_t row = 0; row < items.size(); ++row) {
            // Row is deduced from the check's parameter, so passing CheckAction makes each item be
            // read as a TutorialActionConfig.
            if (Refusal reason = (this->*check)(ConvertingReader().Read<Row>(items[row]))) {
                problems.push_back({.sheet = sheet, .row = row, .column = column, .reason = std::move(*reason)});
            }
        }
    }

    std::vector<TutorialNameProblem> problems;

private:
    /// As the tutorial's actions find them: by the class's name.
    bool IsStateClass(std::string_view name) const
    {
        // The comparison is exact, letter case included.
        return std::ranges::any_of(_applicationStates, [&](const TypeInfo* state) { return state->Name() == name; });
    }

    // Both are references, so the parsed file and the state list must outlive this object.
    const Json& _file;
    const TypeList& _applicationStates;
};

} // namespace

std::vector<TutorialNameProblem> FindTutorialNamesLeadingNowhere(std::string_view tutorialFile,
                                                                 const TypeList& applicationStates)
{
    const Json file = Json::Parse(tutorialFile);
    NameCheck check(file, applicationStates);
    // Problems come out in the order of these calls, and by row within each sheet.
    check.CheckSheet(TRIGGERS, TRIGGER_NAME_COLUMN, &NameCheck::CheckTrigger);
    check.CheckSheet(ACTIONS, LOGIC_NAME_COLUMN, &NameCheck::CheckAction);
    check.CheckSheet(CONDITIONS, LOGIC_NAME_COLUMN, &NameCheck::CheckCondition);
    return check.problems;
}

} // namespace Halberd
