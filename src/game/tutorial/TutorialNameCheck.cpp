#include "game/tutorial/TutorialNameCheck.h"

#include "base/Error.h"
#include "base/text/Unicode.h"
#include "game/data/tutorial/TutorialInfoParser.h"
#include "game/flow/states/StateUtils.h"
#include "game/tutorial/TutorialStates.h"

#include <algorithm>

namespace Halberd {

namespace {

/// A trigger names a state as configuration files do, such as "HUB", in any letter case.
bool IsStateName(const std::string& name)
{
    try {
        StateUtils::FromOldEnumString(Unicode::ToUpper(name));
        return true;
    } catch (const Error&) {
        return false;
    }
}

class NameCheck
{
public:
    NameCheck(const TutorialConfigV2& chain, const TypeList& applicationStates)
        : _chain(chain), _applicationStates(applicationStates)
    {
    }

    void Expect(bool leadsSomewhere, std::string_view kind, const std::string& name)
    {
        if (!leadsSomewhere) {
            problems.push_back(_chain.chainReference + " names no " + std::string(kind) + " '" + name + "'");
        }
    }

    void CheckTrigger(const TutorialTriggerConfigV2& trigger)
    {
        switch (trigger.type) {
        case TutorialTriggerType::ApplicationState:
        case TutorialTriggerType::ScreenSequence:
            Expect(IsStateName(trigger.item), "state", trigger.item);
            break;
        case TutorialTriggerType::Popup:
            Expect(FindPopupType(trigger.item) != nullptr, "popup", trigger.item);
            break;
        default:
            break;
        }
    }

    void CheckAction(const TutorialActionConfig& action)
    {
        switch (action.type) {
        case TutorialActionType::OpenPopup:
        case TutorialActionType::BlockUIWaitPopUp:
            Expect(FindPopupType(action.valueString) != nullptr, "popup", action.valueString);
            break;
        case TutorialActionType::GoToState:
        case TutorialActionType::ApplicationWaitState:
            Expect(IsStateClass(action.valueString), "application state", action.valueString);
            break;
        default:
            break;
        }
    }

    void CheckCondition(const TutorialConditionConfig& condition)
    {
        if (condition.type == TutorialConditionType::CheckStateReached) {
            Expect(IsStateClass(condition.valueString), "application state", condition.valueString);
        }
    }

    std::vector<std::string> problems;

private:
    /// As the tutorial's actions find them: by the class's name.
    bool IsStateClass(std::string_view name) const
    {
        return std::ranges::any_of(_applicationStates, [&](const TypeInfo* state) { return state->Name() == name; });
    }

    const TutorialConfigV2& _chain;
    const TypeList& _applicationStates;
};

} // namespace

std::vector<std::string> FindTutorialNamesLeadingNowhere(std::string_view tutorialFile,
                                                         const TypeList& applicationStates)
{
    const Ref<TutorialsConfigModel> model = New<TutorialsConfigModel>();
    TutorialInfoParser::Parse(tutorialFile, *model, /*allowLogs=*/false);
    std::vector<std::string> problems;
    for (const Ref<TutorialConfigV2>& chain : model->tutorialConfigs) {
        NameCheck check(*chain, applicationStates);
        for (const TutorialTriggerConfigV2& trigger : chain->triggers) {
            check.CheckTrigger(trigger);
        }
        for (const TutorialActionConfig& action : chain->actions) {
            check.CheckAction(action);
        }
        for (const TutorialConditionConfig& condition : chain->conditions) {
            check.CheckCondition(condition);
        }
        problems.insert(problems.end(), check.problems.begin(), check.problems.end());
    }
    return problems;
}

} // namespace Halberd
