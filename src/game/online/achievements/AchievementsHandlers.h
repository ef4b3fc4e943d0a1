#pragma once

#include "base/object/Object.h"
#include "base/types/Type.h"
#include "engine/online/GameServices.h"

#include <string>
#include <vector>

namespace Halberd {

class ObjectiveConfig;
class ObjectiveModel;
class ObjectivesConfigModel;

/// How far an objective has come, in percent, to two decimals (halves to even); nothing for one without a response
/// or without a quantity.
std::optional<float> ObjectiveProgress(const ObjectiveConfig& objective, const ObjectiveModel& objectives);

/// What the achievements service asks of the platform's game service.
class IAchievementsHandler
{
public:
    virtual ~IAchievementsHandler() = default;

    virtual std::string GetAchievementID(const ObjectiveConfig& objective) const = 0;
    virtual void ReportAchievementAchieved(const std::string& achievementId) = 0;
    virtual void UpdateAchievementProgress() = 0;

    /// The platform's local player has signed in: nothing is reported otherwise.
    virtual bool IsAuthenticated() const = 0;
};

/// What both platforms' handlers hold: the objectives' configuration, and their progress once the session is there.
class BaseAchievementsHandler : public Object, public IAchievementsHandler
{
    DECLARE_TYPE(BaseAchievementsHandler, Object);

public:
    explicit BaseAchievementsHandler(Handle<ObjectivesConfigModel> objectivesConfig)
        : _objectivesConfig(std::move(objectivesConfig))
    {
    }

    void SetObjectiveModel(Handle<ObjectiveModel> objectives) { _objectives = std::move(objectives); }

protected:
    Handle<ObjectivesConfigModel> _objectivesConfig;
    Handle<ObjectiveModel> _objectives;
};

/// Play Games: achievements by their Play Games ids, and only a changed progress is reported again.
class AndroidAchievementsHandler final : public BaseAchievementsHandler
{
    DECLARE_TYPE(AndroidAchievementsHandler, BaseAchievementsHandler);

public:
    using BaseAchievementsHandler::BaseAchievementsHandler;

    std::string GetAchievementID(const ObjectiveConfig& objective) const override;
    void ReportAchievementAchieved(const std::string& achievementId) override;
    void UpdateAchievementProgress() override;
    bool IsAuthenticated() const override;

private:
    void OnAchievementsLoaded(const std::vector<GameServices::AchievementProgress>& achievements);
};

/// Game Center: achievements by their Game Center ids, and every progress is reported, changed or not.
class IOSAchievementsHandler final : public BaseAchievementsHandler
{
    DECLARE_TYPE(IOSAchievementsHandler, BaseAchievementsHandler);

public:
    using BaseAchievementsHandler::BaseAchievementsHandler;

    std::string GetAchievementID(const ObjectiveConfig& objective) const override;
    void ReportAchievementAchieved(const std::string& achievementId) override;
    void UpdateAchievementProgress() override;
    bool IsAuthenticated() const override;
};

} // namespace Halberd
