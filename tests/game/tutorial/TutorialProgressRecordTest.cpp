/*
 * Tests how tutorial progress is kept between runs: as a plain list of completed chain ids, and as
 * a snapshot of the models that is written as JSON, encrypted and encoded in Base64. Seal and Open
 * are the two ends of that path, TakeSnapshot fills a record from the models, and Restore merges
 * one back into them. Save puts the results into the preferences, where the cipher's key and
 * initial vector are kept too. The fixture hands the same models to each of these steps, so a test
 * can change a model and look at the stored text, or the other way round.
 */
#include "game/tutorial/TutorialProgressRecord.h"
#include "base/json/Json.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Preferences.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tutorial/EncryptionHelper.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

Ref<SoldierProgression> Soldier(uint32_t soldierId, bool unlocked, int level = 1)
{
    auto soldier = New<SoldierProgression>();
    soldier->soldierId = soldierId;
    soldier->unlocked = unlocked;
    soldier->soldierLevel = level;
    return soldier;
}

class TutorialRecord : public GameTest
{
protected:
    TutorialProgressRecord::Models models{Get<PlayerProgressionModel>(), Get<PlayerSessionModel>(), Get<StoreModel>(),
                                          Get<RewardModel>(), Get<TutorialModel>()};
    Preferences& preferences = Global<Preferences>();
};

TEST_F(TutorialRecord, CompletedChainsAreCommaSeparatedIdsAndBadPartsAreSkipped)
{
    EXPECT_EQ(TutorialProgressRecord::CompletedChainsText({}), "");
    // Ids are written in the order of the map, not sorted, and the flag plays no part: 7 is listed
    // although its value is false.
    EXPECT_EQ(TutorialProgressRecord::CompletedChainsText({{12, true}, {7, false}}), "12,7");

    OrderedMap<uint32_t, bool> completed;
    // Just 7 and 12 are ids. The letter, the empty part and the negative number are skipped, and
    // so is 4294967296, which is one more than a uint32_t holds and must not wrap round to 0.
    TutorialProgressRecord::ReadCompletedChains("7,x,12,,-3,4294967296", completed);
    EXPECT_EQ(completed, (OrderedMap<uint32_t, bool>{{7, true}, {12, true}}));
    // Reading adds to the map and does not clear it, so the two ids from before are still there.
    TutorialProgressRecord::ReadCompletedChains("", completed);
    EXPECT_EQ(completed.Size(), 2);
}

TEST_F(TutorialRecord, TheCipherRoundTripsAndAnEmptyTextIsOneBlock)
{
    for (const std::string text : {"", "a", "0123456789abcdef", R"({"playerXp":12})"}) {
        EXPECT_EQ(EncryptionHelper::GetDecryptedString(EncryptionHelper::GetEncryptedString(text)), text);
    }
    // Padding turns an empty text into one full AES block of 16 bytes, which Base64 writes as 24
    // characters.
    EXPECT_EQ(EncryptionHelper::GetEncryptedString("").size(), 24);
    // The cipher takes ASCII only: the two UTF-8 bytes of this letter each come back as a question
    // mark. Text beyond ASCII therefore has to be escaped before it is encrypted.
    EXPECT_EQ(EncryptionHelper::GetDecryptedString(EncryptionHelper::GetEncryptedString("é")), "??");
}

TEST_F(TutorialRecord, EachInstallationMakesItsOwnKeyUnlessTheDeploymentSetsOne)
{
    const std::string sealed = EncryptionHelper::GetEncryptedString("record");
    const std::string key = preferences.GetString(PrefHelper::TUTORIAL_RECORD_KEY);
    const std::string initialVector = preferences.GetString(PrefHelper::TUTORIAL_RECORD_IV);
    // 32 characters make an AES-256 key, and 16 make an initial vector of one block.
    ASSERT_EQ(key.size(), 32);
    ASSERT_EQ(initialVector.size(), 16);
    EXPECT_TRUE(std::ranges::all_of(key, [](char c) { return c > ' ' && c < 127; }));
    // Decrypting by hand with the stored values shows that they are the ones the helper used.
    EXPECT_EQ(Crypto::DecryptAes(key, initialVector, Base64::Decode(sealed)), "record");
    EXPECT_EQ(EncryptionHelper::GetEncryptedString("record"), sealed) << "the key is kept";

    // The settings win even though this installation has already stored a key of its own.
    Global<DeploymentSettings>().tutorialRecordKey = std::string(32, 'K');
    Global<DeploymentSettings>().tutorialRecordInitialVector = std::string(16, 'V');
    const std::string withSettings = EncryptionHelper::GetEncryptedString("record");
    EXPECT_EQ(Crypto::DecryptAes(std::string(32, 'K'), std::string(16, 'V'), Base64::Decode(withSettings)), "record");
}

TEST_F(TutorialRecord, ASnapshotKeepsTextBeyondAsciiAndOnlyPositiveObjectives)
{
    auto offer = New<StoreOffer>();
    offer->reference = 41;
    offer->name = "Сталь 钢 🛡";
    models.store.offers = {offer};
    // Soldier 6 is locked, so the snapshot's activated soldiers hold soldier 5 alone.
    models.progression.soldierIdToSoldierProgression = {{5, Soldier(5, true, 3)}, {6, Soldier(6, false)}};
    // Counts of zero are left out of the snapshot: mission 1 and chapter 9 vanish, and mission 2
    // with its 3 stays.
    models.progression.missionIdToObjectives = {{1, 0}, {2, 3}};
    models.progression.chapterIdToObjectivesCount = {{9, 0}};
    models.progression.playerXp = 120;

    const std::string sealed = TutorialProgressRecord::Seal(TutorialProgressRecord::TakeSnapshot(models));
    const Json written = Json::Parse(EncryptionHelper::GetDecryptedString(sealed));
    EXPECT_EQ(written.At("SoldierLoadouts"), Json(nullptr));
    EXPECT_TRUE(written.At("chapterIdToObjectivesCount").AsObject().IsEmpty());

    const auto snapshot = TutorialProgressRecord::Open<LocalTutorialStateSnapshot>(sealed);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->offers.at(0)->name, "Сталь 钢 🛡");
    ASSERT_EQ(snapshot->activatedSoldiers.size(), 1);
    EXPECT_EQ(snapshot->activatedSoldiers[0]->soldierLevel, 3);
    EXPECT_EQ(snapshot->missionIdToObjectives, (OrderedMap<uint32_t, int>{{2, 3}}));
    EXPECT_EQ(snapshot->playerXp, 120);
    EXPECT_TRUE(TutorialProgressRecord::Open<LocalTutorialModel>(sealed));

    // The first letter fits one UTF-16 unit, 0416. The shield is U+1F6E1, beyond 16 bits, so it
    // becomes the surrogate pair d83d and dee1.
    EXPECT_EQ(TutorialProgressRecord::EscapeNonAscii(R"({"a":"Ж🛡"})"), R"({"a":"\u0416\ud83d\udee1"})");
}

TEST_F(TutorialRecord, ADamagedRecordIsIgnored)
{
    const std::string notJson = EncryptionHelper::GetEncryptedString("{\"playerXp\":");
    const std::string notAnObject = EncryptionHelper::GetEncryptedString("[1, 2]");
    const std::string wrongKind = EncryptionHelper::GetEncryptedString(R"({"playerXp": {"a": 1}})");
    // Each text fails at a different stage: the Base64, the decryption of a block of the right
    // length, JSON that is cut short, a top level that is no object, and a field of the wrong
    // kind.
    for (const std::string& stored :
         {std::string("not base64 at all!"), Base64::Encode("sixteen bytes..."), notJson, notAnObject, wrongKind}) {
        EXPECT_FALSE(TutorialProgressRecord::Open<LocalTutorialStateSnapshot>(stored)) << stored;
        TutorialProgressRecord::Restore<LocalTutorialModel>(stored, models);
    }
    // Restoring from the damaged texts has left the models as they were.
    EXPECT_EQ(models.progression.playerXp, 0);

    const std::string sealed = TutorialProgressRecord::Seal(LocalTutorialStateSnapshot());
    const EncryptionHelper::Cipher other{.key = std::string(32, 'k'), .initialVector = std::string(16, 'v')};
    EXPECT_FALSE(TutorialProgressRecord::Open<LocalTutorialModel>(sealed, other)) << "another installation's key";
    EXPECT_TRUE(TutorialProgressRecord::Open<LocalTutorialModel>(sealed, EncryptionHelper::CurrentCipher()));
}

TEST_F(TutorialRecord, RestoringReplacesTheSoldiersThatThePlayerHasByIdAndKeepsOtherObjectives)
{
    const Ref<SoldierProgression> old = Soldier(5, false);
    // One object sits in the map and in both session lists, so the test can see whether a restore
    // replaces it in each place.
    models.progression.soldierIdToSoldierProgression = {{5, old}, {8, Soldier(8, true)}};
    models.session.allSoldiers = {old, models.progression.soldierIdToSoldierProgression.At(8)};
    models.session.unlockedSoldiers = {old};
    models.progression.missionIdToObjectives = {{1, 7}};

    LocalTutorialStateSnapshot snapshot;
    snapshot.activatedSoldiers = {Soldier(5, true, 4), Soldier(9, true)};
    snapshot.missionIdToObjectives = {{2, 1}};
    TutorialProgressRecord::Restore<LocalTutorialStateSnapshot>(TutorialProgressRecord::Seal(snapshot), models);

    const auto& soldiers = models.progression.soldierIdToSoldierProgression;
    // Soldier 5 is replaced, 9 is added, and 8 stays although the snapshot does not mention it.
    ASSERT_EQ(soldiers.Size(), 3);
    EXPECT_EQ(soldiers.At(5)->soldierLevel, 4);
    ASSERT_EQ(models.session.unlockedSoldiers.size(), 2) << "no second record of soldier 5";
    EXPECT_EQ(models.session.unlockedSoldiers[0], soldiers.At(5));
    EXPECT_EQ(models.session.unlockedSoldiers[1], soldiers.At(9));
    EXPECT_EQ(models.session.allSoldiers[0], soldiers.At(5)) << "one object for each soldier";
    EXPECT_TRUE(models.session.allSoldiers[0]->unlocked);
    EXPECT_EQ(models.progression.missionIdToObjectives, (OrderedMap<uint32_t, int>{{1, 7}, {2, 1}}));
}

TEST_F(TutorialRecord, SavingWritesTheSnapshotOnlyDuringTheForcedTutorial)
{
    models.progression.tutorialsCompleted = {{3, true}};
    preferences.SetString(PrefHelper::APP_STATE_HISTORY, "old");
    // The second argument decides about the state history: false deletes the old entry, true
    // writes one.
    TutorialProgressRecord::Save(models, false);
    EXPECT_EQ(preferences.GetString(PrefHelper::TUTORIALS), "3");
    EXPECT_FALSE(preferences.HasKey(PrefHelper::APP_STATE_HISTORY));
    EXPECT_TRUE(
        TutorialProgressRecord::Open<LocalTutorialStateSnapshot>(preferences.GetString(PrefHelper::APP_STATE_MODELS)));

    TutorialProgressRecord::Save(models, true);
    EXPECT_TRUE(preferences.HasKey(PrefHelper::APP_STATE_HISTORY));

    // Cleared first, so that an entry found after the next save could only have come from that
    // save.
    preferences.DeleteKey(PrefHelper::APP_STATE_MODELS);
    models.tutorial.SetForcedTutorialComplete(false, false);
    models.progression.tutorialsCompleted.Set(4, true);
    TutorialProgressRecord::Save(models, false);
    EXPECT_EQ(preferences.GetString(PrefHelper::TUTORIALS), "3,4");
    EXPECT_FALSE(preferences.HasKey(PrefHelper::APP_STATE_MODELS));
}

} // namespace
} // namespace Testing
