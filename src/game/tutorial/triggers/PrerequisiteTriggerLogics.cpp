/*
 * Triggers that test the player's progress against a tutorial record, with the comparison helper
 * that other triggers share. Init turns the record's texts into ids and numbers and takes the
 * models, so it has to run before StartListening. StartListening binds to a model's signal and
 * then tests the present value at once, since progress made before the binding would otherwise go
 * unnoticed. StopListening drops the bindings again.
 */
#include "game/tutorial/triggers/PrerequisiteTriggerLogics.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractContextAccessor.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/tutorial/TutorialRuntimeChain.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

bool ParseBool(const std::string& text)
{
    // Text that doesn't parse counts as false, just like an explicit "false".
    return Numbers::TryParse<bool>(text).value_or(false);
}

} // namespace

// With 5 watched against a value of 5, GreaterOrEqual and SmallerOrEqual hold while Greater
// doesn't.
bool HoldsCondition(TutorialTriggerCondition condition, int watched, int value)
{
    switch (condition) {
    case TutorialTriggerCondition::Equals:
        return watched == value;
    case TutorialTriggerCondition::Greater:
        return watched > value;
    case TutorialTriggerCondition::GreaterOrEqual:
        return watched >= value;
    case TutorialTriggerCondition::SmallerOrEqual:
        return watched <= value;
    case TutorialTriggerCondition::Minus:
        return false;
    }
    // Reached only by a condition outside the cases above, which then doesn't hold.
    return false;
}

void ChainCompletedLogic::Describe(TypeBuilder<ChainCompletedLogic>& type)
{
    type.Mark(TutorialRuntimePrerequisiteTrigger());
}

void ChainCompletedLogic::Init()
{
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    _playerProgressionModel = Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>();
    const auto& chainIds = GameAccessor::GetModel<TutorialsConfigModel>()->tutorialIdsByReference;
    _isKnownChain = chainIds.Contains(Config().item);
    // An unknown name yields id 0; _isKnownChain tells that apart from a chain found in the
    // config.
    _chainId = chainIds.GetOr(Config().item, 0);
    _expectsCompleted = ParseBool(Config().value);
    if (!_isKnownChain && Global<Application>().isDevelopmentBuild) {
        LiveLogger::LogError(fmt::format("Trigger {} ({}) tried to listen for nonexistant chain {}",
                                         Config().chainReference, EnumName(Config().type), Config().item));
    }
}

void ChainCompletedLogic::StartListening()
{
    _tutorialModel->tutorialChainCompleted.Bind({this, &ChainCompletedLogic::OnChainCompleted});
    // A mismatch leaves the state untouched here; only the signal bound above can change it later.
    if (_playerProgressionModel->IsTutorialChainCompleted(_chainId) == _expectsCompleted) {
        SwitchState(TutorialRuntimeTriggerState::Completed);
    }
}

void ChainCompletedLogic::StopListening()
{
    _tutorialModel->tutorialChainCompleted.UnbindAll(this);
}

void ChainCompletedLogic::OnChainCompleted(TutorialChain& chain)
{
    // The chain has just been completed, so the outcome equals the expectation: a record with
    // "true" now holds, one with "false" no longer does.
    if (chain.ChainId() == _chainId) {
        Evaluate(_expectsCompleted);
    }
}

void PlayerStateLogic::Describe(TypeBuilder<PlayerStateLogic>& type)
{
    type.Mark(TutorialRuntimePrerequisiteTrigger());
}

void PlayerStateLogic::Init()
{
    // Upper-casing lets "level" and "Level" match too.
    _isLevel = Unicode::ToUpper(Config().item) == "LEVEL";
    _value = Numbers::TryParse<int>(Config().value).value_or(0);
    _playerProgressionModel = Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>();
}

void PlayerStateLogic::StartListening()
{
    if (!_isLevel) {
        return;
    }
    _playerProgressionModel->playerLevelChanged.Bind({this, &PlayerStateLogic::OnPlayerLevelChanged});
    // Runs the handler with the current level, so a player who is already at level 5 meets
    // "GreaterOrEqual 4" without levelling up again.
    OnPlayerLevelChanged(_playerProgressionModel->playerLevel);
}

void PlayerStateLogic::StopListening()
{
    if (_playerProgressionModel) {
        _playerProgressionModel->playerLevelChanged.UnbindAll(this);
    }
}

void PlayerStateLogic::OnPlayerLevelChanged(int level)
{
    Evaluate(HoldsCondition(Config().condition, level, _value));
}

} // namespace Halberd
