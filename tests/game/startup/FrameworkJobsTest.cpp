/*
 * Runs the job that registers the game's asset library with the AI framework, then fetches that
 * library through the framework's own provider, as the AI code would. The job has to finish first,
 * because the lookup depends on its registration.
 */
#include "game/startup/jobs/FrameworkJobs.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "engine/assets/TextAsset.h"
#include "game/startup/JobSequence.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class FrameworkJobsTest : public GameTest
{
};

TEST_F(FrameworkJobsTest, TheAiReadsTheGamesAssetsAndHearsOfEachOneMissing)
{
    const auto jobs = New<JobSequence>(TypesOf<InitQuillonJob>());
    jobs->Run();
    ASSERT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }, 2));

    const auto library = Quillon::Provider<Quillon::IClientAssetLibrary<TextAsset>>::Instance().Get(
        Quillon::ProviderHelper::AI_PROVIDER_ID);
    ASSERT_TRUE(library);
    // Asked twice on purpose: a miss gives null and is logged each time, hence the count of 2.
    EXPECT_FALSE(library->GetAsset("AI/Missing"));
    EXPECT_FALSE(library->GetAsset("AI/Missing"));
    EXPECT_EQ(console.Take("Cannot load the Ai config asset at path AI/Missing"), 2);
}

} // namespace
} // namespace Testing
