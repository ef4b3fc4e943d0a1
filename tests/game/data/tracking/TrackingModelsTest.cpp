/*
 * Checks what is reported about a player: consents held in the preferences, populations filled by
 * the synchronizer, and cohorts parsed into an ordered map of ids to names.
 */
#include "engine/device/Preferences.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/SegmentationParser.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

using TrackingModelsTest = EngineTest;

TEST_F(TrackingModelsTest, EachConsentIsRefusedUntilItIsGiven)
{
    const auto tracking = New<TrackingModel>();
    // One consent is given and the other key is left unset, which counts as refused.
    Global<Preferences>().SetInt("RA1_QMVR_GDPR_PERSONAL_OFFERS", 1);
    EXPECT_TRUE(tracking->IsAnalyticsEnabled());
    EXPECT_FALSE(tracking->IsMarketingEnabled());
    EXPECT_TRUE(tracking->IsAnyOptOut());

    Global<Preferences>().SetInt("RA1_QMVR_GDPR_TRACKING_ADS", 1);
    EXPECT_TRUE(tracking->IsAllOptIn());
}

TEST_F(TrackingModelsTest, TheStorePopulationIsReportedOnlyAfterTheLogin)
{
    const auto populations = New<PopulationsModel>();
    New<ObjectSynchronizer>()->SyncObject(*populations, R"({"storePopulation": 3})");
    // The population was already synchronised as 3, yet the text still ends with the cinematic
    // entry until Initialized is called.
    EXPECT_TRUE(populations->GetFormattedPopulations().ends_with(R"("cinematic":1}})"));

    populations->Initialized();
    EXPECT_EQ(Json::Parse(populations->GetFormattedPopulations()).At("populations").At("store"), Json(3));
}

TEST_F(TrackingModelsTest, ARepeatedCohortKeepsItsLastName)
{
    const SegmentationRoot root = SegmentationParser::ParseRoot(
        R"({"cohorts": [{"Id": "a", "Name": "Rookies"}, {"Id": "b", "Name": "Aces"}, {"Id": "a", "Name": "Cadets"}]})");
    OrderedMap<std::string, std::string> names;
    SegmentationParser::Parse(root.cohorts, names);
    // The second row for "a" overwrites the name but keeps the place of the first, so Cadets comes
    // before Aces.
    EXPECT_EQ(names.Values(), (std::vector<std::string>{"Cadets", "Aces"}));
}

} // namespace
} // namespace Halberd
