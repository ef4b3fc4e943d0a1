/*
 * Runs the start-up job that settles which server the game talks to, once with a signed file and
 * once by asking a switcher over HTTP. The fixture writes the file and its signature into a
 * temporary folder and hands the matching public key to DeploymentSettings. Start then runs that
 * job together with InitObbJob, which must not start if the first one fails. The outcome is read
 * from ApplicationModel, the console and the lists that the sequence's callbacks fill.
 */
#include "base/files/Files.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/startup/JobSequence.h"
#include "game/startup/jobs/InitEnvironmentSwitcherJob.h"
#include "game/startup/jobs/InitObbJob.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Halberd {
namespace {

/// A release build reads its server from the environment file only once the file's signature holds.
class EnvironmentFileJobTest : public Testing::EngineTest
{
protected:
    EnvironmentFileJobTest()
    {
        Global<SharedSymbols>().IS_ENVIRONMENT_SWITCHER_ENABLED = false;
        Global<Application>().streamingAssetsFolder = folder.Path();
        Global<Application>().isDevelopmentBuild = false;
        // The key pair is made anew for the fixture, so the public half has to be put where the
        // job looks for it, or no signature would match.
        Global<DeploymentSettings>().environmentFileKey = keys.publicKey;
        Files::Write(folder / "network.env", TEXT);
        // The signature covers the exact bytes of TEXT and is stored as Base64 text, so any change
        // to the file alone breaks the match.
        Files::Write(folder / "network.env.signature", Base64::Encode(Crypto::SignRsa(keys.privateKey, TEXT)));
    }

    // May be called several times in one test. Each call makes a new sequence, but failed and
    // isFinished are not reset, so they cover all the runs so far.
    void Start()
    {
        sequence = New<JobSequence>(TypesOf<InitEnvironmentSwitcherJob, InitObbJob>());
        sequence->onFinished.Bind({sequence.Get(), [this] { isFinished = true; }});
        sequence->onJobFailed.Bind(
            {sequence.Get(), [this](const Job& job) { failed.push_back(job.GetType().Name()); }});
        sequence->Run();
        RunFrames(10);
    }

    static constexpr char TEXT[] = "server=https://signed.example/api/\nplatform=Android\n";

    // The folder and the keys are initialised before the constructor's body runs, which already
    // needs both.
    const Testing::TemporaryFolder folder;
    const Crypto::KeyPair keys = Crypto::GenerateRsaKeyPair();
    Ref<JobSequence> sequence;
    std::vector<std::string> failed;
    bool isFinished = false;
};

TEST_F(EnvironmentFileJobTest, ASignedFileGivesTheServer)
{
    Start();
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(ApplicationModel::ServerUrl(), "https://signed.example/api/");
    console.Take();
}

TEST_F(EnvironmentFileJobTest, ATamperedFileStopsTheStartUpAtItsJobAndSaysWhy)
{
    // The signature on disk still belongs to the shorter text. The added line names a second
    // server, which must not reach ApplicationModel.
    Files::Write(folder / "network.env", std::string(TEXT) + "server=https://elsewhere.example/api/\n");
    Start();
    EXPECT_EQ(console.Take("Network env signature is not valid"), 1);
    EXPECT_EQ(failed, std::vector<std::string>{"InitEnvironmentSwitcherJob"});
    // The second job is named as held up, and onFinished stays silent because the sequence never
    // gets through its list.
    EXPECT_EQ(console.Take("will not start: InitObbJob"), 1);
    EXPECT_FALSE(isFinished);
    EXPECT_NE(ApplicationModel::ServerUrl(), "https://elsewhere.example/api/");
}

/// Whatever the switcher leaves out or cannot say is taken from the live servers.
TEST_F(EnvironmentFileJobTest, TheSwitcherGivesWhatItSaysAndTheLiveServersTheRest)
{
    struct Row
    {
        Engine::HttpResponse answer;
        std::string serverUrl;
        std::string environment;
        std::string bundlesCategory;
        // Text expected once in the console; when it is empty, the row makes no check of the
        // messages.
        std::string error;
    };
    const std::string live = Global<DeploymentSettings>().ServerUrl(EnvironmentEnum::LIVE);
    // Fallback works field by field: an answer with just the environment "uat" keeps it, but takes
    // the live server and the "PROD" bundles. Blank fields count as left out, and the unknown
    // platform "x" does not fail the job. A 502 is dropped whole, so the "uat" in its body is
    // ignored. None of these cases may stop the start-up.
    const std::vector<Row> rows = {
        {{.status = 200, .body = R"({"serverUrl":"https://uat/api/","environment":"uat","bundlesCategory":"QA"})"},
         "https://uat/api/",
         "uat",
         "QA",
         ""},
        {{.status = 200, .body = R"({"serverUrl":"","environment":"","bundlesCategory":"QA","platform":"x"})"},
         live,
         "production",
         "QA",
         ""},
        {{.status = 200, .body = R"({"environment":"uat"})"}, live, "uat", "PROD", ""},
        {{.status = 200, .body = ""}, live, "production", "PROD", "[InitEnvironmentSwitcherJob] invalid answer: "},
        {{.status = 200, .body = "[1]"}, live, "production", "PROD", ""},
        {{.status = 502, .body = R"({"environment":"uat"})"},
         live,
         "production",
         "PROD",
         "[InitEnvironmentSwitcherJob] invalid answer: 502"},
        {{.outcome = Engine::HttpOutcome::NO_ANSWER},
         live,
         "production",
         "PROD",
         "[InitEnvironmentSwitcherJob] Cannot reach environement switcher"},
    };
    // Undoes the constructor's setting, so that the job asks the switcher instead of reading the
    // signed file.
    Global<SharedSymbols>().IS_ENVIRONMENT_SWITCHER_ENABLED = true;
    Global<DeploymentSettings>().environmentSwitcherUrl = "https://switcher.example/";
    Testing::ScriptedHttp& http = Testing::ScriptedHttp::Install();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer.body);
        // One answer is queued for each run. As the rows share ApplicationModel, a later row also
        // shows that the values of the one before are replaced.
        http.answers.push_back(row.answer);
        Start();
        EXPECT_TRUE(failed.empty());
        EXPECT_EQ(ApplicationModel::ServerUrl(), row.serverUrl);
        // The model is asked only whether this is production, so "uat" is checked as not being
        // production and not by its name.
        EXPECT_EQ(ApplicationModel::IsEnvironmentProduction(), row.environment == "production");
        EXPECT_EQ(ApplicationModel::BundlesCategory(), row.bundlesCategory);
        if (!row.error.empty()) {
            EXPECT_EQ(console.Take(row.error), 1);
        }
        // Empties the console, so that the count in the next row covers that row's messages alone.
        console.Take();
    }
    EXPECT_EQ(http.sent.at(0).url,
              fmt::format("https://switcher.example/?product={}&portal=All&version={}",
                          Global<DeploymentSettings>().productId, ApplicationModel::BuildVersion()));
}

} // namespace
} // namespace Halberd
