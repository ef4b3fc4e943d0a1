#pragma once

#include "framework/game/Service.h"

namespace Halberd {

class BaseAchievementsHandler;
class ObjectiveModel;
class ObjectivesConfigModel;
class PlayerProgressionModel;
class TesselStateModel;

/// The game's objectives are the platform's achievements too: every completed objective is reported achieved, and
/// whenever the objectives are told afresh, their progress is reported. Nothing is while the player has not signed
/// in to the platform's game service.
class AchievementsService final : public Service
{
    DECLARE_TYPE(AchievementsService, Service);

public:
    AchievementsService();

private:
    void WaitForTessel();
    void OnTesselReady();
    void OnObjectiveCompleted();
    void OnObjectiveInfoUpdated();
    void Unbind();
    void OnReset() override;

    Handle<TesselStateModel> _tesselStateModel;
    Handle<ObjectivesConfigModel> _objectivesConfig;
    Ref<BaseAchievementsHandler> _handler;
    Handle<ObjectiveModel> _objectiveModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
