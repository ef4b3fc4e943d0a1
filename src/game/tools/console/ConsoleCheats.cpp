/*
 * Implements developer console commands, together with two reactions that keep the game's buttons
 * from answering while the console is open. Commands come with or without a History: with one they
 * can answer in the console, without one they act silently or write to the log. Several only
 * dispatch game commands or store a preference and restart, while the bundle category and soldier
 * name commands leave listeners behind that act later. The two reactions share ClickedEvents,
 * which the opening fills and the closing empties.
 */
#include "game/tools/console/ConsoleCheats.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/assets/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/web/Url.h"
#include "framework/core/GameAccessor.h"
#include "framework/tessel/AbstractContext.h"
#include "game/bundles/download/DownloadingProtocol.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/helpers/network/ShowDesyncPopupAndRestartCommand.h"
#include "game/net/client/NetworkService.h"
#include "game/net/router/Network.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/startup/JobSequence.h"
#include "game/startup/jobs/BundleJobs.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"
#include "game/ui/shell/LoadingAppView.h"

#include <fmt/format.h>

namespace Halberd::Pellam {
namespace {

// Column at which the help's explanations start: "server <port>" has 13 characters and is followed
// by 12 spaces.
constexpr int HELP_NAME_WIDTH = 25;
constexpr char LABEL_FONT[] = "Fonts/Body";
constexpr int LABEL_FONT_SIZE = 14;
// Compared with a word already in lower case, so entries here and in HELP_WORDS must be lower case
// too.
constexpr std::array NAMED_SERVERS = {"live", "qc-next", "qc-next2", "qc", "staging", "qc2"};
constexpr std::array HELP_WORDS = {"help", "-h", "/h", "/?"};

// The cheat's type must provide NAME and DESCRIPTION as static members.
template <class T>
void MarkCheat(TypeBuilder<T>& type)
{
    type.Mark(DisplayName{T::NAME, T::DESCRIPTION});
    type.Mark(SingleInstanceAttribute());
}

bool IsOneOf(std::string_view word, std::span<const char* const> words)
{
    return std::ranges::find(words, word) != words.end();
}

/// The buttons' click events while the console is open; none while it is closed.
struct ClickedEvents
{
    // The optional tells a closed console from an open one that found no buttons. The handles
    // allow for buttons destroyed in the meantime.
    std::optional<std::vector<std::pair<Handle<AbstractButton>, ButtonClickedEvent>>> saved;
};

// Leaves the button with an empty event, so a click does nothing. The list must exist before this
// is called.
void PutClickAside(AbstractButton& button)
{
    Global<ClickedEvents>().saved->emplace_back(&button, std::exchange(button.onClick, {}));
}

} // namespace

void SkipTutorialCheat::Describe(TypeBuilder<SkipTutorialCheat>& type)
{
    MarkCheat(type);
}

void SkipTutorialCheat::Run(std::string_view)
{
    SkipTutorial();
}

void SkipTutorialCheat::Run(std::string_view, History&)
{
    SkipTutorial();
}

// The dispatcher is fetched first because the final save event goes through it. An exception at
// any step is logged here and skips the steps after it.
void SkipTutorialCheat::SkipTutorial()
{
    try {
        InitializeTutorialServices();
        MarkFtueTutorialAsCompleted();
        _contextDispatcher->Dispatch(RegisterTutorialEvent::Save(/*saveApplicationState=*/true));
    } catch (const std::exception& exception) {
        Base::Console::Error("[Cheats] " + Base::Console::Describe(exception));
    }
}

void SkipTutorialCheat::InitializeTutorialServices()
{
    // Looked up on every run instead of being kept from an earlier one.
    const Handle<Tessel::AbstractContext> context = Tessel::AbstractContextAccessor::Context();
    _contextDispatcher = context ? context->dispatcher.Get() : nullptr;
}

void SkipTutorialCheat::MarkFtueTutorialAsCompleted()
{
    // The running chain stops first. The popup's handler marks the forced tutorial complete, and restarts the game
    // once the popup is closed.
    GameAccessor::Dispatch(RestartChainCommand());
    GameAccessor::Dispatch(ShowDesyncPopupAndRestartCommand());
}

void SwitchServerCheat::Describe(TypeBuilder<SwitchServerCheat>& type)
{
    MarkCheat(type);
}

void SwitchServerCheat::Run(std::string_view parameters)
{
    // Clears the history of an earlier run, so the answers go only to the log.
    _console = nullptr;
    TrySwitchServer(parameters);
}

void SwitchServerCheat::Run(std::string_view parameters, History& history)
{
    _console = &history;
    TrySwitchServer(parameters);
}

// The first matching form wins: a whole number is a port, then come an absolute address, a known
// server name and the fixed words; anything else prints the current platform and server. Thus
// "8080" gives http, the development host, port 8080 and the path /api/. Exceptions end in the log
// and do not reach the caller.
void SwitchServerCheat::TrySwitchServer(std::string_view parameters)
{
    try {
        const std::string word = Unicode::ToLower(parameters);
        const DeploymentSettings& deployment = Global<DeploymentSettings>();
        if (Numbers::TryParse<int>(word)) {
            if (deployment.developmentServerHost.empty()) {
                throw InvalidOperationError("This installation names no development server");
            }
            OverrideConfiguration(fmt::format("http://{}:{}/api/", deployment.developmentServerHost, word));
            RestartApplication();
        } else if (Url::Parse(word).IsAbsolute()) {
            OverrideConfiguration(word);
            RestartApplication();
        } else if (IsOneOf(word, NAMED_SERVERS)) {
            if (deployment.environmentsDomain.empty()) {
                throw InvalidOperationError("This installation names no domain for its servers");
            }
            // The name goes in as typed; host names ignore case, so QC and qc lead to the same
            // server.
            OverrideConfiguration(fmt::format("https://{}.{}/api/", parameters, deployment.environmentsDomain));
            RestartApplication();
        } else if (IsOneOf(word, HELP_WORDS)) {
            PrintHelp();
        } else if (word == "clear" || word == "reset") {
            OverrideConfiguration("");
            RestartApplication();
        } else if (word == "restart") {
            RestartApplication();
        } else {
            const GameServerEndpoint& endpoint = Global<GameServerEndpoint>();
            LogToConsole(fmt::format("Platform: {0}", EnumName(endpoint.platform)));
            LogToConsole(fmt::format("Server: {0}", endpoint.environmentUrl));
        }
    } catch (const std::exception& exception) {
        Base::Console::Error("[Cheats] " + Base::Console::Describe(exception));
    }
}

// Wipes all stored preferences, not just the old address. The new address has to be written after
// the wipe and saved before the restart that follows in most of the callers' branches.
void SwitchServerCheat::OverrideConfiguration(const std::string& url)
{
    LogToConsole("Setting server url: " + url);
    Preferences& preferences = Global<Preferences>();
    preferences.DeleteAll();
    preferences.SetString(NETWORK_SERVICE_ENVIRONMENT_URL_OVERRIDE_KEY, url);
    preferences.Save();
}

void SwitchServerCheat::RestartApplication()
{
    LogToConsole("Restarting the app...");
    GameAccessor::Dispatch(RestartApplicationCommand());
}

void SwitchServerCheat::PrintHelp()
{
    const std::string host = Global<DeploymentSettings>().developmentServerHost;
    const std::pair<std::string, std::string> lines[] = {
        {"server", "prints current server"},
        {"server <url>", "sets new server"},
        {"server <port>", fmt::format("sets {} with port", host)},
        {"server <name>", "sets QC, QC-NEXT, STAGING or LIVE servers"},
        {"server reset", "removes URL override"},
        {"server help", "prints this help"},
        {"server restart", "restarts the app"},
    };
    for (const auto& [usage, meaning] : lines) {
        LogToConsole(fmt::format("{:<{}}{}", usage, HELP_NAME_WIDTH, meaning));
    }
}

// The prefix marks the line only in the log; the console's history gets the bare message.
void SwitchServerCheat::LogToConsole(const std::string& message)
{
    Base::Console::Log("[Cheats] " + message);
    if (_console) {
        _console->PushRecord({HistoryRecordType::Output, message});
    }
}

void ChangeBundleCategoryCheat::Describe(TypeBuilder<ChangeBundleCategoryCheat>& type)
{
    MarkCheat(type);
}

void ChangeBundleCategoryCheat::Run(std::string_view parameters)
{
    _history = nullptr;
    // Supplies a throwaway history so that both ways of calling share one path; an answer printed
    // to it is not shown.
    Run(parameters, *New<History>());
}

void ChangeBundleCategoryCheat::Run(std::string_view parameters, History& history)
{
    _history = &history;
    const std::vector<std::string> parts = ParseParameters(parameters);
    // The number of parts alone selects the action: print the category, schedule a new one for the
    // next launch, or apply a scheduled one. Any other number throws to the caller.
    switch (Count(parts)) {
    case PRINT_CURRENT_CATEGORY_PARAMETERS_COUNT:
        PrintCurrentCategoryName();
        return;
    case SCHEDULE_CATEGORY_SET_PARAMETERS_COUNT:
        ScheduleCategoryNameSet(parts.front());
        return;
    case SET_CATEGORY_PARAMETERS_COUNT:
        StartRoutine(*this, SetCategoryName(parts));
        return;
    default:
        throw ArgumentError("wrong parameters");
    }
}

std::vector<std::string> ChangeBundleCategoryCheat::ParseParameters(std::string_view parameters)
{
    // A blank line yields no parts at all, so it is counted as zero.
    return Strings::IsBlank(parameters) ? std::vector<std::string>() : Strings::Split(parameters, separator);
}

void ChangeBundleCategoryCheat::PrintCurrentCategoryName()
{
    _history->PushRecord(
        {HistoryRecordType::Output, "Current Bundles Category " + ApplicationModel::BundlesCategory()});
}

// Builds the line that this same cheat will receive at the next launch: its name, a space, then
// the category and the suffix joined by the separator. Parsed again, that makes two parts and
// leads to SetCategoryName. The line is queued before the game quits.
void ChangeBundleCategoryCheat::ScheduleCategoryNameSet(const std::string& category)
{
    const std::string line = fmt::format("{} {}{}{}", Name(), category, separator, queuedSuffix);
    New<EnqueueForNextLounch>()->Run(line);
    New<QuitCommand>()->Run("");
}

// Takes its parts by value, since a coroutine outlives the call that started it and a reference to
// the caller's list would dangle.
Task<> ChangeBundleCategoryCheat::SetCategoryName(std::vector<std::string> parts)
{
    // Only a line carrying the queued suffix may set the category; one typed by hand with another
    // second part is logged and dropped.
    if (parts.at(1) != queuedSuffix) {
        Base::Console::Log("[Cheats] category wasn't cnanged");
        co_return;
    }
    _targetCategory = parts.at(0);
    // The handler reads this list, so it is filled before listening starts. It comes from the
    // job's own mark and follows any change to that job's dependencies.
    const DependsOn* parents = TypeOf<InitBundlesJob>().FindMark<DependsOn>();
    _initBundleJobDependencies = parents ? parents->parentJobs : std::vector<const TypeInfo*>();
    // A queued line can run before the models exist.
    co_await WaitUntil([] { return GameAccessor::GetModel<GameInitModel>() != nullptr; }, "the game's models");
    GameAccessor::GetModel<GameInitModel>()->progress.Listen({this, &Self::GameInitProgressUpdated});
}

// Called for each progress report and does nothing until the jobs that InitBundlesJob depends on
// are done. It then stops listening first, so the category is set once.
void ChangeBundleCategoryCheat::GameInitProgressUpdated(const JobSequenceProgress& report)
{
    const auto* jobs = Cast<JobSequence>(report.sequence);
    if (!jobs || !jobs->AreJobDone(_initBundleJobDependencies)) {
        return;
    }
    GameAccessor::GetModel<GameInitModel>()->progress.Remove({this, &Self::GameInitProgressUpdated});
    ApplicationModel::SetBundlesCategory(_targetCategory);
}

// Turns a thrown Error into a false result and keeps its message for GetFailedHistoryRecord.
// Exceptions of other types pass through to the caller.
void ParameterCheat::Run(std::string_view parameters, History&, bool& succeed)
{
    try {
        Run(parameters);
        succeed = true;
    } catch (const Error& error) {
        _lastErrorMessage = error.what();
        succeed = false;
    }
}

HistoryRecord ParameterCheat::GetFailedHistoryRecord() const
{
    return {HistoryRecordType::Output, _lastErrorMessage};
}

void SetMaxParallelBundleRequests::Describe(TypeBuilder<SetMaxParallelBundleRequests>& type)
{
    MarkCheat(type);
}

void SetMaxParallelBundleRequests::Run(std::string_view parameters)
{
    for (const Ref<Protocol>& protocol : Network::Instance().Protocols()) {
        // Protocols are matched by type name and the first match ends the search. The number is
        // parsed only then, and text that is no number throws and leaves the limit as it was.
        if (protocol->TypeName() == "DownloadingProtocol") {
            CastOrThrow<DownloadingProtocol>(*protocol).maxParallelRequests = Numbers::Parse<int>(parameters);
            return;
        }
    }
    throw KeyNotFoundError("No protocol downloads the asset bundles");
}

void SetLoadingAppViewFadeInTime::Describe(TypeBuilder<SetLoadingAppViewFadeInTime>& type)
{
    MarkCheat(type);
}

void SetLoadingAppViewFadeInTime::Run(std::string_view parameters)
{
    // The loading view keeps its fade-in as a constant, until it describes a setting of this name.
    const FieldInfo* setting = TypeOf<LoadingAppView>().FindField("FadeInTime");
    if (!setting) {
        throw KeyNotFoundError("LoadingAppView has no settable FadeInTime");
    }
    // Parsed once before the loop, so a bad number changes no view.
    const float seconds = Numbers::Parse<float>(parameters);
    for (LoadingAppView* view : Global<Scenes>().FindComponents<LoadingAppView>(Inactive::INCLUDE)) {
        // The setting is edited as raw memory, so the field found by that name has to be a float.
        setting->Edit(view, [&](void* value) { *static_cast<float*>(value) = seconds; });
    }
}

void ShowSoldierNamesCheat::Describe(TypeBuilder<ShowSoldierNamesCheat>& type)
{
    MarkCheat(type);
}

void ShowSoldierNamesCheat::Run(std::string_view)
{
    ToggleSoldierIds();
}

void ShowSoldierNamesCheat::Run(std::string_view, History&)
{
    ToggleSoldierIds();
}

void ShowSoldierNamesCheat::ToggleSoldierIds()
{
    try {
        const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
        // A new battle brings a new environment without labels. If they were on in the last one,
        // the flag would still be true and this call would hide nothing; resetting it makes the
        // call show them.
        if (world != _environment.Get()) {
            _isVisible = false;
            _environment = world.Get();
        }
        if (_isVisible) {
            HideAll();
        } else {
            ShowAll();
        }
    } catch (const std::exception& exception) {
        Base::Console::Error("[Cheats] " + Base::Console::Describe(exception));
    }
    _isVisible = !_isVisible;
}

void ShowSoldierNamesCheat::ShowAll()
{
    BattleSoldiersModel& soldiers = *GameAccessor::GetModel<BattleSoldiersModel>();
    // Unbinding first keeps the handler bound once when labels are shown again without having been
    // hidden, as after a change of environment.
    soldiers.agentAdded.Unbind({this, &Self::OnAgentAdded});
    soldiers.agentAdded.Bind({this, &Self::OnAgentAdded});
    for (const Ref<SoldierAgent>& soldier : soldiers.AliveSoldierAgents()) {
        StartRoutine(*this, CreateDebugInfoLabel(soldier));
    }
}

// Labels are not tracked; they are found by their name among all images, inactive ones included.
// CreateDebugInfoLabel therefore has to give the label's root both that name and an Image.
void ShowSoldierNamesCheat::HideAll()
{
    if (const Handle<BattleSoldiersModel> soldiers = GameAccessor::GetModel<BattleSoldiersModel>()) {
        soldiers->agentAdded.Unbind({this, &Self::OnAgentAdded});
    }
    for (Image* image : Global<Scenes>().FindComponents<Image>(Inactive::INCLUDE)) {
        if (image->Owner().Name() == SOLDIER_DEBUG_VIEW_TAG) {
            image->Owner().Destroy();
        }
    }
}

void ShowSoldierNamesCheat::OnAgentAdded(SoldierAgent& agent)
{
    // The handler can still be bound after a change of environment has cleared the flag.
    if (_isVisible) {
        StartRoutine(*this, CreateDebugInfoLabel(&agent));
    }
}

// Holds the agent by Ref so that it stays alive through the wait for its canvas.
Task<> ShowSoldierNamesCheat::CreateDebugInfoLabel(Ref<SoldierAgent> agent)
{
    const double giveUpTime = Time::RealTime() + CANVAS_WAIT_SECONDS;
    // The time limit ends the wait for a soldier who gets no canvas; the missing canvas is then
    // logged and no label is made.
    co_await WaitUntil([&] { return agent->soldierCanvas || Time::RealTime() >= giveUpTime; }, "a soldier's canvas");
    SoldierCanvasBehaviour* canvas =
        agent->soldierCanvas ? agent->soldierCanvas->GetComponentInChildren<SoldierCanvasBehaviour>() : nullptr;
    if (!canvas) {
        Base::Console::Log(fmt::format("[Cheats] Agent canvas does not exist: {}", agent->Id()));
        co_return;
    }
    const Quillon::Agent& quilAgent = *agent->quilAgent;
    const std::string bodyName = quilAgent.HasBody() ? quilAgent.actor->sceneObject->Name() : "";

    SceneObject& label = SceneObject::Create(SOLDIER_DEBUG_VIEW_TAG, &canvas->Owner());
    RectTransform& labelRect = RectTransform::Of(label);
    // Centred on the canvas's bottom edge and raised 33 units, with a half-transparent black
    // background of 120 by 15.
    labelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    labelRect.SetAnchoredPosition({0, 33});
    labelRect.SetSizeDelta({120, 15});
    label.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});

    SceneObject& textObject = SceneObject::Create("Text", &label);
    RectTransform& textRect = RectTransform::Of(textObject);
    // Anchors at opposite corners with a zero size delta make the text fill the label.
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetAnchoredPosition({0, 0});
    textRect.SetSizeDelta({0, 0});
    Text& text = textObject.AddComponent<Text>();
    text.SetColor({1, 1, 1, 0.5f});
    TextSettings settings = text.Settings();
    settings.font = Resources::Load<Font>(LABEL_FONT);
    settings.fontSize = LABEL_FONT_SIZE;
    settings.bestFit = true;
    settings.alignment = Alignment::MIDDLE_CENTER;
    text.SetSettings(settings);
    // Agent 7 with a body named Archer reads "[7] Archer"; without a body only the bracketed id is
    // left.
    text.SetText(fmt::format("[{}] {}", agent->Id(), bodyName));
}

void ResetButtonsModelOnConsoleBecameVisible::Describe(TypeBuilder<ResetButtonsModelOnConsoleBecameVisible>& type)
{
    type.Mark(ReactionBinding{EventType::ConsoleBecameVisible});
    type.Mark(SingleInstanceAttribute());
}

void ResetButtonsModelOnConsoleBecameVisible::Fire()
{
    const Handle<ButtonsModel> buttons = GameAccessor::GetModel<ButtonsModel>();
    if (!buttons) {
        return;
    }
    // Starts the list before any button is touched, since PutClickAside writes into it.
    Global<ClickedEvents>().saved.emplace();
    // Loops over a copy, so changes to the model's own list cannot disturb the iteration. Handles
    // of destroyed buttons are skipped.
    for (const Handle<AbstractButton>& button : std::vector(buttons->Buttons())) {
        if (button) {
            PutClickAside(*button);
        }
    }
    // Buttons created while the console is open must fall silent too. The handler is replaced, not
    // added again, at each opening.
    buttons->buttonAdded.Unbind({this, &Self::DoOnButtonAdded});
    buttons->buttonAdded.Bind({this, &Self::DoOnButtonAdded});
}

void ResetButtonsModelOnConsoleBecameVisible::DoOnButtonAdded(AbstractButton& button)
{
    // The binding outlasts the console's closing, and a button added after that keeps its click
    // event because no list exists.
    if (Global<ClickedEvents>().saved) {
        PutClickAside(button);
    }
}

void RestoreButtonsModelOnConsoleBecameInvisible::Describe(
    TypeBuilder<RestoreButtonsModelOnConsoleBecameInvisible>& type)
{
    type.Mark(ReactionBinding{EventType::ConsoleBehaveInvisible});
    type.Mark(SingleInstanceAttribute());
}

// Does nothing unless an opening has set events aside. Each surviving button gets its own event
// back, and destroyed ones are passed over.
void RestoreButtonsModelOnConsoleBecameInvisible::Fire()
{
    auto& saved = Global<ClickedEvents>().saved;
    if (!saved) {
        return;
    }
    for (auto& [button, clicked] : *saved) {
        if (button) {
            button->onClick = std::move(clicked);
        }
    }
    // Marks the console as closed for DoOnButtonAdded, and makes a second closing in a row
    // harmless to the restored events.
    saved.reset();
}

} // namespace Halberd::Pellam
