/*
 * Sends profanity checks through the command dispatcher to a scripted moderation service and
 * collects the verdicts. The fixture fills in the deployment settings that the request URL and
 * headers are built from, and binds listeners for verdicts and soft errors. A test starts the
 * online services first, with or without a platform behind them, then dispatches a text. Long
 * texts travel in pieces and come back as one verdict, which carries the original text and names
 * the sender who asked.
 */
#include "game/online/moderation/ProfanityCheckerService.h"

#include "base/json/Json.h"
#include "base/tasks/Routine.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/helpers/tracking/TrackingHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "game/online/services/QorvservicesManager.h"
#include "platform/online/LocalOnlineServices.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr char APP_ID[] = "6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b";

/// Whoever asks for a check.
class Sender final : public Object
{
    DECLARE_TYPE(Sender, Object);
};

// The body of a moderation answer, for one piece of text.
std::string Verdict(bool status, std::string_view redacted)
{
    return Json(Json::Members{{"status", status}, {"redactedText", redacted}}).ToText();
}

/// Checks sent to a scripted moderation service, by one sender.
class ProfanityCheckerServiceTest : public GameTest
{
protected:
    ProfanityCheckerServiceTest()
    {
        UseEmptyScenes();
        DeploymentSettings& settings = Global<DeploymentSettings>();
        settings.qorvservicesTestUrl = "https://services.example/test";
        settings.appId = APP_ID;
        settings.spaceId = "space";
        ApplicationModel::SetEnvironmentSwitcherConfig({.environment = "development"});

        // The sender is stored as a bare pointer to compare identities; the fixture's reference
        // keeps its own sender alive.
        Get<ProfanityCheckerModel>().profanityChecked.Bind(
            {sender.Get(), [this](Object* from, const ProfanityCheckerResponse& verdict) {
                 askers.push_back(from);
                 verdicts.push_back(verdict);
             }});
        Get<NetworkService>().softException.Bind(
            {sender.Get(), [this](const ResponseInfo& info) { softErrorCodes.push_back(info.codeError); }});
    }

    /// As the start-up does, with or without the platform's online services.
    void StartOnlineServices(bool isAvailable)
    {
        // Without a platform nothing is installed, and the manager's start is left to fail.
        if (isAvailable) {
            SetGlobal<OnlineServices>(std::make_unique<LocalOnlineServices>(std::filesystem::path()));
        }
        QorvservicesManager& manager = QorvservicesManager::Instance();
        StartRoutine(manager, manager.Init(APP_ID, "vantor_1.0.0_UAT", "UAT", "{}", "{}",
                                           TrackingHelper::GetEventTypesForSaveGame(), "WW", 1024));
        // Leaving NotInitialized covers failure as well as success, so this wait also ends when
        // the services are unavailable.
        ASSERT_TRUE(RunUntil([&] { return manager.Status() != QorvservicesStatus::NotInitialized; }));
    }

    void Check(std::string text, bool isRedactedTextRequired = true, bool allowSoftError = false)
    {
        GameAccessor::Dispatch(RequestProfanityCheckCommand{
            .sender = sender,
            .text = std::move(text),
            .isRedactedTextRequired = isRedactedTextRequired,
            .allowSoftError = allowSoftError,
        });
        // The wait ends at the first verdict, and its result is ignored, so the tests check the
        // number of verdicts themselves. Earlier verdicts have to be cleared before another Check,
        // or the wait ends at once.
        RunUntil([&] { return !verdicts.empty(); });
    }

    const Ref<Sender> sender = New<Sender>();
    std::vector<Object*> askers;
    std::vector<ProfanityCheckerResponse> verdicts;
    std::vector<int> softErrorCodes;
};

// With 250 characters the pieces are 120, 120 and 10. One refused piece refuses the whole text,
// yet the later piece is still sent.
TEST_F(ProfanityCheckerServiceTest, ALongTextGoesInPiecesAndPassesOnlyIfEveryPieceDoes)
{
    StartOnlineServices(true);
    http.Answer(Verdict(true, "a"));
    http.Answer(Verdict(false, "b"));
    http.Answer(Verdict(true, "c"));
    const std::string text(250, 'x');
    Check(text);

    ASSERT_EQ(http.sent.size(), 3u);
    const std::vector<size_t> pieceLengths{120, 120, 10};
    for (size_t index = 0; index < pieceLengths.size(); ++index) {
        const Engine::HttpMessage& request = http.sent[index];
        EXPECT_EQ(request.url, "https://services.example/test/v1/spaces/space/moderation?returnRedactedText=True");
        EXPECT_EQ(request.method, Engine::HttpMethod::POST);
        EXPECT_EQ(Json::Parse(request.body).At("text").AsText(), std::string(pieceLengths[index], 'x'));
        EXPECT_EQ(*Engine::FindHeader(request.headers, "Qorv-AppId"), APP_ID);
        EXPECT_EQ(*Engine::FindHeader(request.headers, "Content-Type"), "application/json");
        EXPECT_TRUE(Engine::FindHeader(request.headers, "Authorization")->starts_with("qorv_v1 t="));
    }
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(askers, std::vector<Object*>{sender.Get()});
    EXPECT_FALSE(verdicts[0].status);
    EXPECT_FALSE(verdicts[0].isError);
    // The redacted pieces are joined in the order of sending, whatever their status.
    EXPECT_EQ(verdicts[0].redactedText, "abc");
    EXPECT_EQ(verdicts[0].text, text);
    EXPECT_TRUE(softErrorCodes.empty());
}

TEST_F(ProfanityCheckerServiceTest, AFailedPieceGivesAnErrorVerdictAndASoftError)
{
    // 130 characters make two pieces, of 120 and 10. The first passes and the second gets a 404,
    // which turns the whole verdict into an error.
    StartOnlineServices(true);
    http.Answer(Verdict(true, "a"));
    http.Answer("no such space", 404);
    Check(std::string(130, 'x'), false);

    EXPECT_EQ(http.sent.at(0).url, "https://services.example/test/v1/spaces/space/moderation?returnRedactedText=False");
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_TRUE(verdicts[0].isError);
    // This soft error is raised although allowSoftError was left false: the flag matters when the
    // services are not initialized, as in the next test.
    EXPECT_EQ(softErrorCodes, std::vector{1000});
    EXPECT_EQ(console.Take("resulted in FINISHED"), 1);
    EXPECT_EQ(console.Take("no such space"), 1);
}

TEST_F(ProfanityCheckerServiceTest, WithoutOnlineServicesTheCheckFailsAndRaisesASoftErrorOnlyIfAllowed)
{
    StartOnlineServices(false);
    for (const bool allowSoftError : {false, true}) {
        // Left in place, the first pass's verdict would end the second pass's wait too early.
        verdicts.clear();
        Check("Marlowe", true, allowSoftError);
        ASSERT_EQ(verdicts.size(), 1u);
        EXPECT_TRUE(verdicts[0].isError);
        EXPECT_EQ(verdicts[0].text, "Marlowe");
        EXPECT_EQ(console.Take("QorvservicesManager is not correctly initialized"), 1);
    }
    EXPECT_TRUE(http.sent.empty());
    // The two passes give one code between them, from the pass that allowed it. No request reached
    // HTTP in either.
    EXPECT_EQ(softErrorCodes, std::vector{1000});
}

TEST_F(ProfanityCheckerServiceTest, ARepeatOfAWaitingRequestIsNotTakenButAnotherSendersIs)
{
    StartOnlineServices(true);
    const Ref<Sender> other = New<Sender>();
    // The sender and the text together tell requests apart: the second entry repeats the first
    // while that one waits, whereas the third has another sender.
    for (const Ref<Sender>& asker : {sender, sender, other}) {
        GameAccessor::Dispatch(RequestProfanityCheckCommand{.sender = asker, .text = "Marlowe"});
    }
    // Answers by function rather than from a list, so a third request would also be answered and
    // show up in the count.
    http.respond = [](const Engine::HttpMessage&) {
        return Engine::HttpResponse{.status = 200, .body = Verdict(true, "")};
    };
    RunFrames(3);
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(askers, (std::vector<Object*>{sender.Get(), other.Get()}));
}

TEST_F(ProfanityCheckerServiceTest, AnEmptyTextIsNotChecked)
{
    // The online services are not started here; the empty text is turned away with a log line and
    // no verdict.
    GameAccessor::Dispatch(RequestProfanityCheckCommand{.sender = sender, .text = ""});
    RunFrames(2);
    EXPECT_TRUE(verdicts.empty());
    EXPECT_EQ(console.Take("Cannot check profanity of an empty string."), 1);
}

} // namespace
} // namespace Testing
