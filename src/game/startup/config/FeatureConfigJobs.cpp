/*
 * Fills the models for objectives, login rewards, guilds, notifications, credits and tutorials
 * from text assets, and limits the modes in which most of these jobs run. The usual path is
 * LoadText, then CanParse, then a parse on a worker, whose finished result is moved into the
 * game's model after the co_await. The text is moved into the worker's lambda, so the worker
 * shares no string with the job. An empty text ends a run early without failing it, and the model
 * keeps what it held. Credits skip the empty check, and tutorials move single tables instead of
 * replacing the model.
 */
#include "game/startup/config/FeatureConfigJobs.h"

#include "base/log/Console.h"
#include "base/types/Type.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameParts.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/credits/CreditsParser.h"
#include "game/data/guild/GuildParser.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/login-rewards/DailyLoginParser.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/notifications/NotificationParser.h"
#include "game/data/notifications/NotificationsConfigModel.h"
#include "game/data/objectives/ObjectiveConfigParser.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/tutorial/TutorialInfoParser.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/config/TutorialJobs.h"
#include "game/tutorial/TutorialRuntimeChain.h"

namespace Halberd {

using namespace ConfigHelper;

void InitObjectivesConfigJob::Describe(TypeBuilder<InitObjectivesConfigJob>& type)
{
    // The inverted mask stands for each mode except Sandbox.
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitObjectivesConfigJob::OnRun()
{
    std::string text =
        LoadText(OBJECTIVE_INFO_RESOURCES_PATH, "Cannot load objectives info asset at path JSON/Data/Achievement_Info");
    // A missing file logs two messages: LoadText reports it and returns an empty string, then
    // CanParse reports the empty text. Nothing here fails the job, so FinalizeData can still set
    // ObjectiveModel to READY for the screens that wait.
    if (!CanParse(text, "Cannot Parse objectives config data due to empty content.")) {
        co_return;
    }
    co_await Load<ObjectivesConfigModel>([text = std::move(text)](ObjectivesConfigModel& model) {
        ObjectiveConfigParser::Parse(text, model.objectivesById, model.objectivesGroupById,
                                     model.sortedObjectiveGroupIds, model.objectiveActionsById);
        // Comes after Parse because it works on the tables just filled, and stays on the worker so
        // that the game's model only ever receives the finished hierarchy.
        model.BuildHierarchy();
    });
    // Must follow the co_await, since Load replaces the model's contents there and an earlier
    // search would run on the old ones. Without a daily challenge the PvP text stays as it was.
    if (const ObjectiveConfig* challenge = GetModel<ObjectivesConfigModel>()->FindPvpDailyChallenge()) {
        GetTesselModel<PvpModel>(this)->dailyChallenge.descriptionKey = challenge->descriptionKey;
    }
}

void InitDailyLoginConfigJob::Describe(TypeBuilder<InitDailyLoginConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitDailyLoginConfigJob::OnRun()
{
    // One file feeds two models, but Parse returns a single value, so both travel in one record
    // and are moved out separately on return.
    struct Rewards
    {
        DailyLoginRewardsConfigModel daily;
        LifetimeLoginRewardsConfigModel lifetime;
    };

    std::string text = LoadText(DAILY_REWARD_RESOURCES_PATH,
                                "Cannot load daily reward config asset at path JSON/Data/Daily_Reward_Info");
    if (!CanParse(text,
                  "Cannot parse daily reward config asset at path JSON/Data/Daily_Reward_Info due to empty content ")) {
        co_return;
    }
    Rewards parsed = co_await Parse<Rewards>([text = std::move(text)](Rewards& rewards) {
        DailyLoginParser::Parse(text, rewards.daily.setConfigs, rewards.lifetime.lifetimeLoginRewardConfigs,
                                rewards.daily.dailyRewardsById);
    });
    *GetModel<DailyLoginRewardsConfigModel>() = std::move(parsed.daily);
    *GetModel<LifetimeLoginRewardsConfigModel>() = std::move(parsed.lifetime);
}

void InitGuildConfigJob::Describe(TypeBuilder<InitGuildConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitGuildConfigJob::OnRun()
{
    std::string text =
        LoadText(GUILD_PVP_RESOURCES_PATH, "Cannot load guild config asset at path JSON/Data/Guild_Info");
    // With an empty text the load is skipped, and the guild model keeps its contents.
    if (CanParse(text, "Cannot parse guild config asset at path JSON/Data/Guild_Info due to empty content ")) {
        co_await Load<GuildsConfigModel>(
            [text = std::move(text)](GuildsConfigModel& model) { GuildParser::Parse(text, model); });
    }
}

void InitEventsConfigJob::Describe(TypeBuilder<InitEventsConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void InitNotificationsConfigJob::Describe(TypeBuilder<InitNotificationsConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitItemsConfigJob>());
    // Narrower than the other jobs here: only the Game mode is named, not all but Sandbox.
    type.Mark(AvailableOnAttribute{.targetMode = ModeMask::Game});
}

Task<> InitNotificationsConfigJob::OnRun()
{
    std::string text = LoadText(NOTIFICATION_CONFIG_RESOURCES_PATH,
                                "Cannot load notification config asset at path JSON/Data/Push_Notification_Info");
    if (CanParse(text, "Cannot parse notification config asset at path JSON/Data/Push_Notification_Info due to empty "
                       "content ")) {
        co_await Load<NotificationsConfigModel>([text = std::move(text)](NotificationsConfigModel& model) {
            NotificationParser::Parse(text, model.notificationsByType);
        });
    }
}

void InitCreditsConfigJob::Describe(TypeBuilder<InitCreditsConfigJob>& type)
{
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitCreditsConfigJob::OnRun()
{
    std::string text = LoadText(CREDITS_TEXT_ASSET_PATH, "Cannot load credit asset at path JSON/Data/Credits");
    // There is no CanParse before this, so an empty text reaches TryParse as well. A failed parse
    // is only logged and the lambda returns normally, which is why the job still succeeds.
    co_await Load<CreditsConfigModel>([text = std::move(text)](CreditsConfigModel& model) {
        if (CreditsParser::TryParse(text, model.rawCreditsData)) {
            // Works from rawCreditsData, so it runs only once TryParse has accepted the text.
            model.PopulateCredits();
        } else {
            LiveLogger::LogError("Incorrect JSON string. Unable to parse Credits Config Asset at path "
                                 "JSON/Data/Credits. Credits screen will be empty.");
        }
    });
}

void InitTutorialConfigJob::Describe(TypeBuilder<InitTutorialConfigJob>& type)
{
    type.Mark(DependsOn::Of<RestoreLocalTutorialStateModelsJob>());
}

// Does not use Load, because that would assign over the whole model. The worker fills a separate
// TutorialsConfigModel, and only its tables are moved across.
Task<> InitTutorialConfigJob::OnRun()
{
    const Ref<TextAsset> asset = Assets().Load<TextAsset>(GetCorrectPopulationPath(TUTORIAL_CONFIG_RESOURCES_PATH));
    if (!asset) {
        Console::Error("Cannot load tutorial config data at path JSON/Data/Tutorial_Info");
    }
    // A missing asset becomes an empty text, so both cases leave through the same check below.
    std::string text(asset ? asset->Text() : "");
    if (!CanParse(text, "Cannot parse tutorial config data due to empty content.")) {
        co_return;
    }
    // The development-build flag is read before the worker starts and is captured as a plain
    // value, so the worker never touches Application.
    const Ref<TutorialsConfigModel> parsed =
        co_await RunInBackground([text = std::move(text), allowLogs = Global<Application>().isDevelopmentBuild] {
            const auto chains = New<TutorialsConfigModel>();
            TutorialInfoParser::Parse(text, *chains, allowLogs);
            return chains;
        });

    // The model keeps its listeners.
    TutorialsConfigModel& model = *GetModel<TutorialsConfigModel>();
    // Only these three tables are taken over. A further table that the parser fills must be moved
    // here too, or it is lost with the temporary model.
    model.tutorialConfigs = std::move(parsed->tutorialConfigs);
    model.tutorialsById = std::move(parsed->tutorialsById);
    model.tutorialIdsByReference = std::move(parsed->tutorialIdsByReference);
}

void InitTutorialConfigJob::FinalizeData()
{
    const Handle<TutorialsConfigModel> configs = GetModel<TutorialsConfigModel>();
    const Handle<TutorialModel> tutorialModel = GetModel<TutorialModel>();
    // Builds one runtime chain for each config, keyed by its chainId. This needs tutorialConfigs
    // in place, so it belongs here and not in the worker's lambda.
    for (const Ref<TutorialConfigV2>& config : configs->tutorialConfigs) {
        tutorialModel->tutorialIdToRuntimeChain.Set(config->chainId, New<TutorialRuntimeChain>(config, nullptr));
    }
    // Comes last, so whoever reacts to the loaded data finds the runtime chains already there. It
    // is also called when there are no configs.
    configs->SetDataLoaded();
}

} // namespace Halberd
