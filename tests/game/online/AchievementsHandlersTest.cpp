#include "game/online/achievements/AchievementsHandlers.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/online/social/GameCenterPlatform.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

/// Play Games with the achievements it lists, recording each report.
class ListedGameServices final : public GameServices
{
public:
    void Initialize(const std::string&, const std::string&, const Requests&) override {}
    void Authenticate(AuthenticateCallback callback) override { callback(true, ""); }
    void SignOut() override {}
    bool IsAuthenticated() const override { return true; }
    const SignedInPlayer& Player() const override { return player; }
    void ShowAchievements() override {}
    void ShowLeaderboard(const std::string&) override {}
    void UnlockAchievement(const std::string&, ResultCallback) override {}
    // Just the report is kept; the result callback is not called, so the handler under test cannot
    // depend on it.
    void ReportProgress(const std::string& id, float percent, ResultCallback) override
    {
        reports.push_back(id + " " + Numbers::ToText(percent));
    }
    void ReportScore(const std::string&, int64_t, ResultCallback) override {}
    void LoadAchievements(AchievementsCallback callback) override { callback(listed); }

    SignedInPlayer player;
    std::vector<AchievementProgress> listed;
    std::vector<std::string> reports;
};

class RecordedGameCenter final : public GameCenterPlatform
{
public:
    bool IsLocalPlayerAuthenticated() const override { return true; }
    void ReportAchievement(const std::string& id, double percent) override
    {
        // Narrowing back to float makes the text come out as 42.86, without the extra digits that
        // the float gains when widened to double.
        reports.push_back(id + " " + Numbers::ToText(static_cast<float>(percent)));
    }

    std::vector<std::string> reports;
};

class AchievementsHandlersTest : public Testing::EngineTest
{
protected:
    // In order: partly done, complete, a quantity of zero, no platform IDs, and no progress
    // received. The tests look the cases up by these IDs.
    AchievementsHandlersTest()
    {
        Add(1, 7, "ACH_DRILL", "halberd.drill", 3);
        Add(2, 6, "ACH_FOOTHOLD", "halberd.foothold", 6);
        Add(3, 0, "ACH_EMPTY", "halberd.empty", 0);
        Add(4, 5, "", "", 1);
        Add(5, 5, "ACH_UNTOLD", "halberd.untold", std::nullopt);
    }

    void Add(uint32_t id, int quantity, std::string gpgsId, std::string gcId, std::optional<int> current)
    {
        const auto objective = New<ObjectiveConfig>();
        objective->id = id;
        objective->quantity = quantity;
        objective->gpgsId = std::move(gpgsId);
        objective->gcId = std::move(gcId);
        config->objectivesById.Set(id, objective);
        // Without a current quantity no response is stored, which differs from a stored quantity
        // of 0.
        if (current) {
            objectives->idToObjectiveResponse.Set(id, {.id = id, .currentQuantity = *current});
        }
    }

    const Ref<ObjectivesConfigModel> config = New<ObjectivesConfigModel>();
    const Ref<ObjectiveModel> objectives = New<ObjectiveModel>();
};

TEST_F(AchievementsHandlersTest, ProgressIsInPercentToTwoDecimals)
{
    // 3 of 7 is 42.857 percent, rounded to 42.86. A quantity of 0 has no percentage, and neither
    // has an objective without a response.
    EXPECT_EQ(ObjectiveProgress(*config->objectivesById.At(1), *objectives), 42.86f);
    EXPECT_EQ(ObjectiveProgress(*config->objectivesById.At(2), *objectives), 100.0f);
    EXPECT_EQ(ObjectiveProgress(*config->objectivesById.At(3), *objectives), std::nullopt);
    EXPECT_EQ(ObjectiveProgress(*config->objectivesById.At(5), *objectives), std::nullopt);
}

TEST_F(AchievementsHandlersTest, PlayGamesIsToldOnlyOfAChangedProgress)
{
    auto installed = std::make_unique<ListedGameServices>();
    // The reference is taken before ownership moves to the global, so that the test can still
    // reach the recorder.
    ListedGameServices& services = *installed;
    SetGlobal<GameServices>(std::move(installed));
    const auto handler = New<AndroidAchievementsHandler>(config);
    handler->SetObjectiveModel(objectives);

    // Nothing listed: nothing is told.
    handler->UpdateAchievementProgress();
    EXPECT_TRUE(services.reports.empty());

    // The listed 42.857 counts as equal to the computed 42.86, so ACH_DRILL is not reported.
    // ACH_FOOTHOLD goes from 50 to 100 and is. ACH_UNTOLD is listed but has no progress to
    // compare.
    services.listed = {{"ACH_DRILL", 42.857f}, {"ACH_FOOTHOLD", 50}, {"ACH_UNTOLD", 0}};
    handler->UpdateAchievementProgress();
    EXPECT_EQ(services.reports, (std::vector<std::string>{"ACH_FOOTHOLD 100"}));

    // Reporting an achievement as achieved sends 100, whatever its progress; this one stands at
    // 42.86.
    handler->ReportAchievementAchieved(handler->GetAchievementID(*config->objectivesById.At(1)));
    EXPECT_EQ(services.reports.back(), "ACH_DRILL 100");
}

TEST_F(AchievementsHandlersTest, GameCenterIsToldOfEveryProgressChangedOrNot)
{
    auto installed = std::make_unique<RecordedGameCenter>();
    RecordedGameCenter& gameCenter = *installed;
    SetGlobal<GameCenterPlatform>(std::move(installed));
    const auto handler = New<IOSAchievementsHandler>(config);
    handler->SetObjectiveModel(objectives);
    handler->UpdateAchievementProgress();
    handler->UpdateAchievementProgress();
    // Two updates give the same pair twice. Objective 4 has progress, 1 of 5, but no ID to report
    // it under; 3 and 5 have no progress.
    EXPECT_EQ(gameCenter.reports, (std::vector<std::string>{"halberd.drill 42.86", "halberd.foothold 100",
                                                            "halberd.drill 42.86", "halberd.foothold 100"}));
    EXPECT_EQ(handler->GetAchievementID(*config->objectivesById.At(2)), "halberd.foothold");
}

} // namespace
} // namespace Halberd
