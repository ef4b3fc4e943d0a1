#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

#include <climits>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Halberd {

class BattleModel;
class CommandConfig;
class CommandModel;
class GenericCaroussel;
class HB_StandardButton;

/// The QA tool's battle command panel. While a battle runs, opening it pauses the battle and lists the configured
/// commands; the tester picks one, fills its parameters in the parameter views, may queue more, and applies the
/// queue, which closes the panel and lets the battle run on. A second button stops the looping of QA battles.
class CommandView final : public VantorComplientView
{
    DECLARE_TYPE(CommandView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CommandView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBattleStateChanged(BattleStateType state);
    void OnDisplayChange();
    void Refresh();
    void OnItemClicked(int index);
    void OnCommandValidated();
    void HideCommandSelection();
    void OnStopLoop();
    void OnApply(int);
    void OnApplyNothing(int);
    void SetOpenLabel(const char* label) const;

    static constexpr int NO_CANDIDATE = INT_MIN;

    Handle<SceneObject> _overallRoot;
    Handle<Button> _openCommandsButton;
    Handle<Button> _stopLoopButton;
    Handle<SceneObject> _contentRoot;
    Handle<Text> _titleLabel;
    Handle<Text> _multiplicityLabel;
    Handle<Button> _validationButton;
    Handle<HB_StandardButton> _applyButton;
    Handle<GenericCaroussel> _caroussel;
    std::vector<Ref<CommandConfig>> _candidates;
    int _selectedCandidate = NO_CANDIDATE;
    Handle<CommandModel> _commandModel;
    Handle<BattleModel> _battleModel;
};

} // namespace Halberd
