/*
 * Writes a small tree into a temporary folder and checks that a folder source lists its files by
 * relative path, the same for each spelling of the folder.
 */
#include "engine/assets/AssetSource.h"

#include "base/files/Files.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FolderSourceTest, ListsTheFilesUnderItsFolderInOrderHoweverTheFolderIsWritten)
{
    const Testing::TemporaryFolder folder;
    for (const char* path : {"b.json", "Scenes/Arena/floor.yaml", "a.txt", "Scenes/hub.yaml"}) {
        Files::Write(folder / path, "");
    }
    std::filesystem::create_directories(folder / "Empty");
    // Sorted by byte, so capitals come before small letters; the empty folder adds no entry.
    const std::vector<std::string> expected = {"Scenes/Arena/floor.yaml", "Scenes/hub.yaml", "a.txt", "b.json"};

    const std::string written = folder.Path().string();
    for (const std::string& name : {written, written + "/", written + "/.", written + "/Scenes/.."}) {
        EXPECT_EQ(FolderSource(name).Paths(), expected) << name;
    }
    EXPECT_TRUE(FolderSource(folder / "Missing").Paths().empty());
}

} // namespace
} // namespace Engine
