#pragma once

#include "ai/runtime/world/Environment.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Art/Feedback/Show Feedback". Parameter 0: what the running soldier shows; 1: for SHOW_ORDER_TACTIC, the tactic
/// counted from 1, which only the player's side shows.
class ShowFeedbackActionNode final : public AbstractGenericActionNode<FeedbackModule>
{
    DECLARE_TYPE(ShowFeedbackActionNode, AbstractGenericActionNode);

public:
    /// The index of a feedback that has none.
    static constexpr int NO_INDEX = std::numeric_limits<int>::min();

protected:
    bool Complete() override;
};

/// "Art/Feedback/Show Team Bonus Feedback". Parameter 0: the team bonus's id; 1: HIDE_TEAM_BONUS, SHOW_TEAM_BONUS or
/// HIGHLIGHT_TEAM_BONUS. A soldier's bonus shows on its team's bonus referee, any other agent's on itself.
class ShowTeamBonusFeedbackActionNode final : public AbstractGenericActionNode<FeedbackModule>
{
    DECLARE_TYPE(ShowTeamBonusFeedbackActionNode, AbstractGenericActionNode);

public:
    static constexpr char PLAYER_TEAM_BONUS_SUPERVISOR_TAG[] = "TeamBonuses";
    static constexpr char ENEMY_TEAM_BONUS_SUPERVISOR_TAG[] = "EnemyTeamBonuses";

protected:
    void Start() override;
    bool Complete() override;
    void OnDispose() override { environment = nullptr; }

private:
    /// Empty without a world or a referee.
    Ref<Quillon::Agent> GetTeamsBonusReferee(const std::string& teamColor) const;

    Handle<Quillon::Environment> environment;
};

/// "Art/Feedback/Show Text Feedback". Parameter 0: the agent or the set over which the text shows; 1: the text's key;
/// 2: how it shows, STANDARD_TEXT when absent. An agent without a feedback module is skipped.
class ShowTextFeedbackActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(ShowTextFeedbackActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;

private:
    void ShowFeedbackToAgent(Quillon::Agent& agent, const std::string& text, FeedbackEnum type);
    Ref<FeedbackModule> FindFeedbackModule(Quillon::Agent& agent);

    Quillon::PerAgent<Handle<FeedbackModule>> _agentIdToFeedbackModule{this};
};

/// "Art/Sfx/Play Quick Sound". Parameter 0: the sound event, under the trees' own folder of events.
class PlayQuickSoundActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(PlayQuickSoundActionNode, ActionBehaviourNode);

public:
    static constexpr char SOUND_FOLDER[] = "event:/BehaviorTree/";

protected:
    bool Complete() override;
};

} // namespace Halberd
