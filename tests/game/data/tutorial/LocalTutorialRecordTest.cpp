/*
 * Writes a tutorial snapshot to JSON and reads it back as LocalTutorialModel, to check that the
 * two types agree on the names and forms of the fields they share.
 */
#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tutorial/LocalTutorialModel.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using LocalTutorialRecordTest = Testing::EngineTest;

TEST_F(LocalTutorialRecordTest, ASnapshotIsReadBackAsTheSmallerModel)
{
    LocalTutorialStateSnapshot snapshot;
    snapshot.activatedSoldiers = {New<SoldierProgression>()};
    snapshot.activatedSoldiers[0]->soldierLevel = 4;
    snapshot.offers = {New<StoreOffer>()};
    // Larger than 2147483647, the greatest signed 32-bit number, so a narrower field on either
    // side would change it. The same goes for the item id below.
    snapshot.offers[0]->reference = 3'000'000'000;
    snapshot.playerLoadouts = {New<PlayerLoadout>(GameMode::EVENT, 7, 0)};
    snapshot.soldierLoadouts.emplace_back();
    snapshot.orderLoadouts.emplace_back();
    snapshot.itemIdToQuantity = {{2'525'254'800, 120}};
    snapshot.missionIdToObjectives = {{1, 7}};

    const Json written = JsonWriter().Write(snapshot);
    const auto record = ConvertingReader().Read<LocalTutorialModel>(written);

    // JSON object keys are strings, so the numeric id 1 is written as the key "1".
    EXPECT_EQ(written.At("missionIdToObjectives").At("1"), Json(7));
    EXPECT_EQ(At(record.activatedSoldiers, 0)->soldierLevel, 4);
    EXPECT_EQ(At(record.offers, 0)->reference, 3'000'000'000);
    EXPECT_EQ(At(record.playerLoadouts, 0)->gameMode, GameMode::EVENT);
    EXPECT_EQ(record.itemIdToQuantity, snapshot.itemIdToQuantity);
    // The snapshot is given no current offer, so the record's stays empty.
    EXPECT_FALSE(record.currentStoreOffer);
}

} // namespace
} // namespace Halberd
