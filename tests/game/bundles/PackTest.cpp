/*
 * Checks how bundled game content is listed, packed and read back, and how a download's progress
 * is worked out. The pack tests send texts or small source files through the code and compare
 * names, hashes and error lines; one of them reads the built content folder, which has to exist
 * before it runs. The progress tests use no fixture: each sets counts on one calculator in a fixed
 * order, since a value depends on the calls before it.
 */
#include "base/files/Files.h"
#include "game/bundles/BundlesFixture.h"
#include "game/bundles/pack/IncludedBundleMapping.h"
#include "game/helpers/paths/AssetBundlesHelper.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PackTest = BundlesFixture;

TEST_F(PackTest, FindsAPathAndItsFoldersInAnySpelling)
{
    PackContent pack;
    for (const char* name : {"first", "second"}) {
        BundleContent bundle{.name = name, .size = 10};
        bundle.AddPath("Assets/Res/UI/Icon.sprite");
        bundle.AddPath(std::string("Assets/Res/") + name + ".txt");
        pack.Add(bundle);
    }

    const Ref<PackContent> read = PackContent::Parse(pack.ToText());
    // Case, backslashes and a trailing slash make no difference, but a name has to match whole:
    // Assets/Res/U is just the start of a folder's name and finds nothing.
    EXPECT_EQ(read->TryGetFirstBundleName("assets\\RES\\ui\\icon.sprite/"), "first");
    EXPECT_EQ(read->TryGetFirstBundleName("Assets/Res/second.txt"), "second");
    EXPECT_EQ(read->TryGetFirstBundleName("Assets/Res/U"), std::nullopt);
    EXPECT_THAT(read->TryGetBundleNames("Assets/Res/UI"), ElementsAre("first", "second"));
    // A name given twice counts twice and an unknown one adds nothing: 10 + 10 + 0.
    EXPECT_EQ(read->GetBundleSize({"first", "first", "third"}), 20);
    // This is the standard CRC-32 check value of 123456789 without the slash, so a leading slash
    // does not count towards the hash.
    EXPECT_EQ(BundleContent::HashPath("/123456789"), static_cast<int32_t>(0xCBF43926));
}

TEST_F(PackTest, TheCheckRefusesABuiltInAssetThatNeedsABundledOne)
{
    const OrderedMap<std::string, std::string> sources{
        {"Far/Beep.sound.yaml", "tones: [{frequency: 440, decay: 0.01}]"},
        {"Near/Bell.template.yaml", "AudioSource: {clip: Far/Beep}"},
        {"bundles.yaml", "bundles:\n  far:\n    - Far\n"}};
    EXPECT_THAT(Pack(sources), ElementsAre("bundles.yaml:3:7: error: 'Near/Bell.template' is built in, but needs "
                                           "'Far/Beep.wav', which goes into the bundle far"));
    // The other direction is allowed: a bundled template may need a built-in sound.
    EXPECT_THAT(Pack({{"bundles.yaml", "bundles: {near: [Near]}"}}), IsEmpty());
    EXPECT_FALSE(exists(Packed().builtInFolder / "Near/Bell.template"));
}

TEST_F(PackTest, TheGamesPackHasEveryStartUpBundle)
{
    const PackedContent packed(Testing::BuildPath("content"));
    const Ref<PackContent> pack = PackContent::Parse(Files::Read(packed.packFolder / PackedContent::PACK_FILE_NAME));
    for (const std::string_view name : AssetBundlesHelper::INITIAL_BUNDLES) {
        const BundleContent* bundle = pack->TryGetBundleContent(name);
        ASSERT_TRUE(bundle) << name;
        EXPECT_EQ(BundleArchive::Read(Files::Read(packed.packFolder / bundle->url)).ContentHash(), bundle->hash);
    }
}

TEST_F(PackTest, AMappingKeepsItsIncludedEntriesAndDropsATableThatOverflows)
{
    const std::string hash = Json(Hash128::Of("x").ToText()).ToText();
    // 5000000000 is above 4294967295, the largest 32-bit value, so the crc table is dropped;
    // versions stays, but the entry is no longer valid.
    const std::string tables = R"("hash": {"Android": )" + hash + R"(, "IPhonePlayer": )" + hash +
                               R"(}, "crc": {"Android": 5000000000}, "versions": {"Android": 3}})";
    const auto mappings =
        IncludedBundleMappingParser::Parse(R"({"mappings": [{"name": "in", "included": true, )" + tables +
                                           R"(, {"name": "out", "included": false, )" + tables + "]}");
    ASSERT_THAT(mappings.Keys(), ElementsAre("in"));
    EXPECT_EQ(mappings.At("in").versions->At(RuntimePlatform::Android), 3);
    EXPECT_FALSE(mappings.At("in").IsValid());
}

TEST(DownloadingProgressTest, BytesFillTheCurrentFilesShareAndMoreWorkNeverSetsTheBarBack)
{
    DownloadingProgressCalculator progress;
    progress.SetTargetFilesCount(4);
    progress.SetTargetBytes(400);
    progress.SetDownloadedBytes(200);
    // Half the bytes of one file in four: 200 / 400 / 4.
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 0.125f);

    progress.SetTargetFilesCount(8);
    progress.SetTargetBytes(800);
    progress.SetDownloadedBytes(100);
    // 100 / 800 / 8 would be about 0.016, so the bar holds its earlier 0.125.
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 0.125f);

    progress.SetTargetBytes(200);
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 1);
}

TEST(DownloadingProgressTest, BytesGivenBackLeaveTheBarAndTheNextOnesFillItAgain)
{
    DownloadingProgressCalculator progress;
    progress.SetTargetFilesCount(2);
    progress.SetTargetBytes(400);
    progress.SetDownloadedBytes(200);
    progress.SetTargetFilesCount(3);
    ASSERT_FLOAT_EQ(progress.NormalizedValue(), 0.25f);

    // The argument is the new total, not the amount given back: 100 of the former 200 bytes halves
    // the bar, and 0 empties it.
    progress.GiveBackBytes(100);
    EXPECT_EQ(progress.DownloadedBytes(), 100);
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 0.125f);
    progress.GiveBackBytes(0);
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 0);

    progress.SetDownloadedBytes(200);
    // 200 / 400 / 3: the third file counts now that no higher value is held.
    EXPECT_FLOAT_EQ(progress.NormalizedValue(), 1.0f / 6);
}

} // namespace
} // namespace Halberd
