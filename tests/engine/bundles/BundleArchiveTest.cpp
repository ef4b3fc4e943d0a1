#include "engine/bundles/BundleArchive.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace Engine {
namespace {

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

BundleArchive SmallBundle()
{
    BundleArchive archive{.name = "common_assets", .compression = BundleCompression::None};
    archive.bytesByPath.Set("Assets/Res/JSON/Info.json", R"({"a": 1})");
    return archive;
}

TEST(BundleArchiveTest, ReadsBackWhatItWrote)
{
    const BundleArchive archive = SmallBundle();
    const BundleArchive read = BundleArchive::Read(archive.Write());
    EXPECT_EQ(read.name, "common_assets");
    EXPECT_EQ(read.bytesByPath, archive.bytesByPath);
    EXPECT_EQ(read.ContentHash(), archive.ContentHash());
}

TEST(BundleArchiveTest, AFileThatClaimsMoreThanItHoldsIsRefusedWithoutTakingTheMemoryItClaims)
{
    std::string bytes = SmallBundle().Write();
    // The central directory's record of the last file claims 256 MiB, as a damaged or hostile download may.
    constexpr size_t UNPACKED_SIZE_OFFSET = 24;
    const size_t record = bytes.rfind("PK\x01\x02");
    ASSERT_NE(record, std::string::npos);
    const uint32_t claimed = 1u << 28;
    std::memcpy(&bytes[record + UNPACKED_SIZE_OFFSET], &claimed, sizeof(claimed));

    const long before = PeakResidentKilobytes();
    EXPECT_THROW(BundleArchive::Read(bytes), FormatError);
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024);
}

} // namespace
} // namespace Engine
