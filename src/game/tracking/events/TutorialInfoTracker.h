#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class BattleModel;
class PerformanceModel;
class TutorialModel;
class TutorialChain;
struct TutorialInfoConfig;

/// Reports the tutorial's progress: each step shown, each chain completed and each change of the battle's state
/// while the tutorial runs, with the time since the last report and the frame rate meanwhile.
class TutorialInfoTracker final : public AttributedTracker
{
    DECLARE_TYPE(TutorialInfoTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "TUTORIAL_INFO";

    TutorialInfoTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnTutorialInfoUpdated(const TutorialInfoConfig* info);
    void OnTutorialChainCompleted(TutorialChain& chain);
    void OnBattleStateChanged(BattleStateType state);

    /// Without a chain, the step of the last report that had one, and no success.
    void SendTutorialInfo(const TutorialChain* chain);

    Handle<TutorialModel> _tutorialModel;
    Handle<BattleModel> _battleModel;
    Handle<PerformanceModel> _performanceModel;

    int _lastTutorialStep = 0;
    std::string _lastTutorialChainId;
    std::string _lastTutorialChainIdCRC;

    /// Game time in seconds; 0 until the first report.
    double _lastTutorialStepTime = 0;
};

} // namespace Halberd
