/*
 * Writes bundles, reads them back and damages their bytes by hand to see that the damage is
 * refused. BundleArchive holds a whole bundle in memory, while BundleFile opens one and gives out
 * its files one at a time, some of them read ahead or handed over from elsewhere. The tests find
 * their way in the written bytes by the layout of a ZIP archive, in which a file has a local
 * record before its data and another in the central directory at the end. Bad input must end in a
 * FormatError, and a false claim of size must not cost the memory it names.
 */
#include "engine/bundles/BundleArchive.h"

#include "base/text/Strings.h"
#include "support/Throws.h"

#include <cstring>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace Engine {
namespace {

// On Linux ru_maxrss is in kilobytes and is the highest mark of the process so far. It does not
// fall when memory is freed, so the difference of two readings tells how far the peak rose between
// them.
long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Stored without compression, so the text of a file stands in the written bytes as it is, where
// tests can find and replace it.
BundleArchive SmallBundle()
{
    BundleArchive archive{.name = "common_assets", .compression = BundleCompression::None};
    archive.bytesByPath.Set("Assets/Res/JSON/Info.json", R"({"a": 1})");
    return archive;
}

TEST(BundleArchiveTest, ReadsBackWhatItWrote)
{
    // Files of a few bytes, of none and of several times the room that reading takes at a time, stored and deflated.
    std::string large;
    // The lines start 0, 7919, 15838 and go on without a short cycle, so the text is the same at
    // each run yet does not pack down to almost nothing.
    for (int line = 0; large.size() < 300'000; ++line) {
        large += std::to_string(line * 7919 % 1000003) + "\n";
    }
    for (const BundleCompression compression : {BundleCompression::None, BundleCompression::Lz4}) {
        BundleArchive archive = SmallBundle();
        archive.compression = compression;
        archive.bytesByPath.Set("Assets/Res/Text/Empty.txt", "");
        archive.bytesByPath.Set("Assets/Res/Text/Large.txt", large);
        const BundleArchive read = BundleArchive::Read(archive.Write());
        EXPECT_EQ(read.name, "common_assets");
        EXPECT_EQ(read.bytesByPath, archive.bytesByPath) << EnumName(compression);
        EXPECT_EQ(read.ContentHash(), archive.ContentHash());
    }
}

TEST(BundleArchiveTest, ADeflatedFileThatDoesNotUnpackToItsRecordIsRefused)
{
    constexpr std::string_view LARGE = "Assets/Res/Text/Large.txt";
    std::string large;
    for (int line = 0; large.size() < 300'000; ++line) {
        large += std::to_string(line * 7919 % 1000003) + "\n";
    }
    BundleArchive archive = SmallBundle();
    archive.compression = BundleCompression::Lz4;
    archive.bytesByPath.Set(std::string(LARGE), large);
    const std::string bytes = archive.Write();

    // Where the file's local record and its central directory record begin, each before the file's name, and the
    // offsets of the unpacked size in each. The file is the last, so its packed bytes end where the directory begins.
    const size_t local = bytes.find(LARGE) - 30;
    // The name stands in the bytes twice: the first find meets the local record, this search from
    // the end meets the one in the directory. A ZIP's fixed fields take 30 and 46 bytes ahead of
    // the name.
    const size_t central = bytes.rfind(LARGE) - 46;
    const size_t dataStart = local + 30 + LARGE.size();
    const size_t directoryStart = bytes.rfind("PK\x01\x02", central);
    // With more than 1000 bytes in between, the byte in the middle that is flipped below falls
    // inside the packed data and not into a record.
    ASSERT_LT(dataStart + 1000, directoryStart);
    // Changes the size in both records alike, so they still agree with each other and only
    // unpacking can show that the claim is false. The fields need not be aligned, hence memcpy,
    // and adding a negative change to the unsigned size wraps round to the smaller value.
    const auto withSize = [&](int change) {
        std::string damaged = bytes;
        uint32_t size = 0;
        std::memcpy(&size, &damaged[central + 24], sizeof(size));
        size += change;
        std::memcpy(&damaged[local + 22], &size, sizeof(size));
        std::memcpy(&damaged[central + 24], &size, sizeof(size));
        return damaged;
    };
    std::string flipped = bytes;
    // Flips bits in place, so the length and the recorded sizes stay right and only the packed
    // content is wrong.
    flipped[(dataStart + directoryStart) / 2] ^= 0x5A;

    // Shows that the bytes are readable before they are damaged. It also has to come before the
    // first reading of memory, so that what a normal read takes is already part of the peak.
    ASSERT_EQ(BundleArchive::Read(bytes).bytesByPath.At(std::string(LARGE)), large);
    // A claim of 48 MiB more than it holds, which its packed bytes could unpack to, takes no memory that is not filled.
    constexpr int FAR_MORE = 48 << 20;
    const long before = PeakResidentKilobytes();
    for (const std::string& damaged : {withSize(-1), withSize(1), withSize(FAR_MORE), flipped}) {
        EXPECT_THAT(Testing::ThrownMessage([&] { BundleArchive::Read(damaged); }),
                    testing::HasSubstr("damaged file 'Assets/Res/Text/Large.txt'"));
    }
    // 16 MiB is a third of the false claim of 48 MiB, which leaves room for normal work but not
    // for a buffer of the claimed size.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

TEST(BundleArchiveTest, AFileThatClaimsMoreThanItHoldsIsRefusedWithoutTakingTheMemoryItClaims)
{
    std::string bytes = SmallBundle().Write();
    // The central directory's record of the last file claims 256 MiB, as a damaged or hostile download may.
    constexpr size_t UNPACKED_SIZE_OFFSET = 24;
    // Searching from the end gives the last record of the directory, which here is the one file's.
    // Its local record keeps the true size of 8 bytes.
    const size_t record = bytes.rfind("PK\x01\x02");
    ASSERT_NE(record, std::string::npos);
    const uint32_t claimed = 1u << 28;
    std::memcpy(&bytes[record + UNPACKED_SIZE_OFFSET], &claimed, sizeof(claimed));

    const long before = PeakResidentKilobytes();
    EXPECT_THROW(BundleArchive::Read(bytes), FormatError);
    // The bound of 64 MiB is a quarter of the 256 MiB claimed.
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024);
}

TEST(BundleArchiveTest, AnOpenedFileChecksEachOfItsFilesAsItIsRead)
{
    BundleArchive archive = SmallBundle();
    archive.bytesByPath.Set("Assets/Res/JSON/Other.json", R"({"b": 2})");
    // The replacement is as long as the original, so the offsets and sizes still hold and only the
    // recorded checksum gives the change away.
    const std::string damaged = Strings::Replace(archive.Write(), R"({"b": 2})", R"({"b": 3})");

    // Opening succeeds in spite of the damage, and so does reading the intact file. The damage
    // shows when its own file is read, when CheckFiles goes through them, or when BundleArchive
    // reads the bundle whole.
    BundleFile file(damaged);
    EXPECT_EQ(file.Name(), "common_assets");
    EXPECT_EQ(file.Paths(), (std::vector<std::string>{"Assets/Res/JSON/Info.json", "Assets/Res/JSON/Other.json"}));
    EXPECT_EQ(file.Read("Assets/Res/JSON/Info.json"), R"({"a": 1})");
    EXPECT_THAT(Testing::ThrownMessage([&] { file.Read("Assets/Res/JSON/Other.json"); }),
                testing::HasSubstr("damaged file 'Assets/Res/JSON/Other.json'"));
    EXPECT_THROW(file.CheckFiles(), FormatError);
    EXPECT_THROW(file.Read("Assets/Res/JSON/Missing.json"), FormatError);
    EXPECT_THROW(BundleArchive::Read(damaged), FormatError);
}

TEST(BundleArchiveTest, AFileReadAheadIsReadOnceInItsPlaceAndADamagedOneStillFailsItsRead)
{
    BundleArchive archive = SmallBundle();
    archive.bytesByPath.Set("Assets/Res/JSON/Other.json", R"({"b": 2})");
    const std::string damaged = Strings::Replace(archive.Write(), R"({"b": 2})", R"({"b": 3})");
    constexpr std::string_view INFO = "Assets/Res/JSON/Info.json";
    constexpr std::string_view OTHER = "Assets/Res/JSON/Other.json";

    BundleFile file(damaged);
    // Reading ahead does not throw, neither for the damaged file nor for a path that the bundle
    // lacks; both failures wait for the Read of that path.
    file.ReadAhead(INFO);
    file.ReadAhead(OTHER);
    file.ReadAhead("Assets/Res/JSON/Missing.json");
    EXPECT_EQ(file.Read(INFO), R"({"a": 1})");
    EXPECT_EQ(file.Read(INFO), R"({"a": 1})");
    EXPECT_THAT(Testing::ThrownMessage([&] { file.Read(OTHER); }),
                testing::HasSubstr("damaged file 'Assets/Res/JSON/Other.json'"));
    EXPECT_THROW(file.Read("Assets/Res/JSON/Missing.json"), FormatError);

    // A result that was forgotten must not keep the file from being read again.
    file.ReadAhead(INFO);
    file.Forget(INFO);
    EXPECT_EQ(file.Read(INFO), R"({"a": 1})");

    // A file let go of while it reads ahead waits for the reading to end.
    BundleFile(damaged).ReadAhead(INFO);
}

TEST(BundleArchiveTest, AFileInflatedElsewhereIsTakenAndOneThatFailedThereIsReadFromTheBundle)
{
    BundleArchive archive = SmallBundle();
    archive.bytesByPath.Set("Assets/Res/JSON/Other.json", R"({"b": 2})");
    constexpr std::string_view INFO = "Assets/Res/JSON/Info.json";
    constexpr std::string_view OTHER = "Assets/Res/JSON/Other.json";
    // The future is ready at once and outlives its promise, as the two share the stored value.
    // Tests thus need no second thread.
    const auto inflated = [](std::string bytes) {
        std::promise<std::string> inflation;
        inflation.set_value(std::move(bytes));
        return inflation.get_future();
    };
    const auto failed = [] {
        std::promise<std::string> inflation;
        inflation.set_exception(std::make_exception_ptr(FormatError("The bundle is not an archive")));
        return inflation.get_future();
    };

    BundleFile file(archive.Write());
    // The text differs from what the bundle holds, so a read shows where it came from. The first
    // Read uses up what was handed over and the second gets the bundle's own content; "taken
    // twice" appears in neither, so a second offer for the same path is dropped.
    file.TakeReadAhead(INFO, inflated("as read elsewhere"));
    file.TakeReadAhead(INFO, inflated("taken twice"));
    file.TakeReadAhead(OTHER, failed());
    // Handing over content does not add a file: a path that the bundle lacks still fails its read.
    file.TakeReadAhead("Assets/Res/JSON/Missing.json", inflated("missing"));
    EXPECT_EQ(file.Read(INFO), "as read elsewhere");
    EXPECT_EQ(file.Read(INFO), R"({"a": 1})");
    EXPECT_EQ(file.Read(OTHER), R"({"b": 2})");
    EXPECT_THROW(file.Read("Assets/Res/JSON/Missing.json"), FormatError);
}

} // namespace
} // namespace Engine
