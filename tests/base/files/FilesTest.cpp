/*
 * Writes, reads and lists real files in a temporary folder and checks contents, errors,
 * permissions and order. Each test makes its own folder, so none depends on what another leaves on
 * the disk.
 */
#include "base/files/Files.h"

#include "base/Error.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Base {

TEST(FilesTest, WritesReplacesAndReadsExactBytes)
{
    const Testing::TemporaryFolder folder;
    const auto path = folder / "new/save.bin";
    // A UTF-8 byte order mark and zero bytes: reading must neither stop at a zero nor drop the
    // mark, while ReadText() leaves the mark out. Of 3 + 100000 + 1 bytes it returns 100001.
    const std::string bytes = "\xEF\xBB\xBF" + std::string(100000, '\0');

    EXPECT_FALSE(Files::TryRead(path));
    // The folder "new" does not exist yet, so writing has to make it.
    Files::Write(path, "old");
    Files::WriteAtomically(path, bytes);
    Files::Append(path, "!");

    EXPECT_EQ(Files::Read(path), bytes + "!");
    EXPECT_EQ(Files::ReadText(path).size(), 100001u);
}

TEST(FilesTest, FailuresThrowAndLeaveNoDraftBehind)
{
    const Testing::TemporaryFolder folder;
    Files::Write(folder / "taken/file", "");

    EXPECT_THROW(Files::Read(folder / "missing"), FileError);
    // TryRead() comes back empty for a missing file only; a path that exists but cannot be read as
    // a file still throws.
    EXPECT_THROW(Files::TryRead(folder / "taken"), FileError);
    // On Linux this device can be opened but refuses the bytes as if the disk were full, so the
    // error arises in writing rather than in opening.
    EXPECT_THROW(Files::Write("/dev/full", "bytes"), FileError);
    // The target is a folder with a file in it, which a file cannot replace. The count below finds
    // "taken" alone, so the draft was cleared away.
    EXPECT_THROW(Files::WriteAtomically(folder / "taken", "bytes"), FileError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesTest, AFileOfTheOwnersIsTheirsAloneFromItsFirstByteAndAnOlderOneIsMadeSo)
{
    using std::filesystem::perms;
    constexpr perms OWNER_FILE = perms::owner_read | perms::owner_write;
    const auto permissionsOf = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & perms::mask;
    };
    const Testing::TemporaryFolder folder;
    Files::WriteAtomically(folder / "keys.json", "secret", Files::Access::OWNER);
    Files::Append(folder / "ids.log", "id", Files::Access::OWNER);
    EXPECT_EQ(permissionsOf(folder / "keys.json"), OWNER_FILE);
    EXPECT_EQ(permissionsOf(folder / "ids.log"), OWNER_FILE);
    // Replacing the file must not bring back wider permissions.
    Files::WriteAtomically(folder / "keys.json", "secret again", Files::Access::OWNER);
    EXPECT_EQ(permissionsOf(folder / "keys.json"), OWNER_FILE);

    const auto older = folder / "preferences.json";
    Files::Write(older, "{}");
    permissions(older, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    Files::MakePrivate(older);
    EXPECT_EQ(permissionsOf(older), OWNER_FILE);
    EXPECT_EQ(Files::Read(older), "{}");
    // A missing file is no error here.
    Files::MakePrivate(folder / "missing");
}

TEST(FilesTest, ListsEveryFileBeneathAFolderInOrderAndFollowsNoLinkedFolder)
{
    using std::filesystem::create_directory_symlink;
    const Testing::TemporaryFolder folder;
    for (const char* path : {"b.json", "Scenes/Arena/floor.yaml", "a.txt", "Scenes/hub.yaml", ".hidden"}) {
        Files::Write(folder / path, "");
    }
    std::filesystem::create_directories(folder / "Empty");
    create_symlink(folder / "a.txt", folder / "Scenes/link.txt");
    // A link to a file is listed under its own name, but one whose target is missing is left out.
    create_symlink(folder / "gone.txt", folder / "broken.txt");
    // Gone into, the link would list the tree again and again.
    create_directory_symlink(folder.Path(), folder / "Scenes/Arena/loop");

    // Paths are relative to the folder and sorted by their bytes, so "." comes before capitals and
    // capitals before small letters. The empty folder does not appear.
    const std::vector<std::string> expected = {
        ".hidden", "Scenes/Arena/floor.yaml", "Scenes/hub.yaml", "Scenes/link.txt", "a.txt", "b.json"};
    EXPECT_EQ(Files::ListFiles(folder.Path()), expected);
    // Neither a missing folder nor a path to a file is an error; both give an empty list.
    EXPECT_TRUE(Files::ListFiles(folder / "Missing").empty());
    EXPECT_TRUE(Files::ListFiles(folder / "a.txt").empty());
}

} // namespace Base
