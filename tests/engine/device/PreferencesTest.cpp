/*
 * Stores values, lets the Preferences go and opens the same file again to see what reached the
 * disk. No test but those of a failed or interrupted save calls Save: elsewhere the end of the
 * object's life or a notice from Application has to do it. Damage and failed writes are told by
 * the lines they leave in the console.
 */
#include "engine/device/Preferences.h"

#include "base/files/Files.h"
#include "engine/device/Application.h"
#include "engine/scene/Component.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

class PreferencesTest : public EngineTest
{
protected:
    TemporaryFolder folder;
    // Built from the folder, so it must be declared after it. The subfolder profile does not exist
    // yet, and saving has to create it.
    const std::filesystem::path file = folder / "profile/preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossASave)
{
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    {
        // The block ends the object's life, which writes the file that is opened below.
        Preferences preferences(file);
        preferences.SetInt("int", -7);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("tenth", 0.1f);
        preferences.SetFloat("infinite", INFINITE);
        preferences.SetString("empty", "");
        preferences.SetString("bytes", "\xFF\xFE");
        preferences.SetInt("deleted", 1);
        preferences.DeleteKey("deleted");
    }

    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("int"), -7);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    // A whole number stored as a float stays a float: asked for as an int it gives the fallback of
    // 9, not 2.
    EXPECT_EQ(preferences.GetInt("whole", 9), 9);
    EXPECT_EQ(preferences.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(preferences.GetFloat("infinite"), INFINITE);
    // An empty string that was stored counts as a value, so the fallback is not used.
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetString("bytes"), "\xFF\xFE");
    EXPECT_FALSE(preferences.HasKey("deleted"));
}

TEST_F(PreferencesTest, TheFileIsThePlayersAloneAndAnOlderOneBecomesSo)
{
    using std::filesystem::perms;
    const auto permissionsOf = [&] { return std::filesystem::status(file).permissions() & perms::mask; };
    {
        Preferences preferences(file);
        preferences.SetString("login", "5ec12e7f");
    }
    EXPECT_EQ(permissionsOf(), perms::owner_read | perms::owner_write);

    // Makes the file readable to others, as an older one may be. Opening it once must take that
    // away again and keep the content.
    permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
    EXPECT_EQ(Preferences(file).GetString("login"), "5ec12e7f");
    EXPECT_EQ(permissionsOf(), perms::owner_read | perms::owner_write);
}

TEST_F(PreferencesTest, DamagedFileIsSetAside)
{
    // The cases are an empty file, one cut short, a value of a kind that is not stored and a top
    // level that is no object. In the third "a" could be read, yet nothing of the file is used.
    for (const std::string damaged : {"", R"({"a": 1, "b": )", R"({"a": 1, "b": [2]})", "[]"}) {
        Files::Write(file, damaged);
        EXPECT_FALSE(Preferences(file).HasKey("a"));
        EXPECT_EQ(console.Take("damaged"), 1) << damaged;
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, FailedSaveIsLoggedAndTriedAgain)
{
    Preferences preferences(file);
    preferences.SetInt("a", 1);
    // A plain file in the folder's place makes the save fail. The failure is logged and not
    // thrown.
    Files::Write(file.parent_path(), "a file where the folder should be");
    preferences.Save();
    EXPECT_EQ(console.Take("saving the preferences"), 1);

    std::filesystem::remove(file.parent_path());
    // Nothing was set since the failed save, so this one writes only if that failure left the
    // values marked as unsaved.
    preferences.Save();
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
}

// Sets first and last to the same round, so a file mixed from two rounds would show them unequal.
// The bulk lengthens the writing, which gives the kill a better chance to fall inside it. Closing
// the pipe tells the parent that one full save is done.
[[noreturn]] void SaveForEver(const std::filesystem::path& file, int firstSaveDone)
{
    Preferences preferences(file);
    for (int round = 1;; ++round) {
        preferences.SetInt("first", round);
        preferences.SetString("bulk", std::string(200'000, 'x'));
        preferences.SetInt("last", round);
        preferences.Save();
        if (round == 1) {
            close(firstSaveDone);
        }
    }
}

TEST_F(PreferencesTest, KillDuringSaveLeavesTheOldOrTheNew)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveForEver(file, ends[1]);
        }
        // The parent has to close its own writing end, or the read below would never see the end
        // of the pipe. That read returns 0 once the child has closed its end after the first save.
        close(ends[1]);
        char nothing;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        // The kill comes from 0 to 19 * 370 = 7030 microseconds later, so the attempts hit
        // different moments of saving.
        usleep(attempt * 370);
        kill(saver, SIGKILL);
        // Waits until the saver is gone, so nothing writes to the file while it is checked.
        waitpid(saver, nullptr, 0);

        const Preferences survivor(file);
        EXPECT_GT(survivor.GetInt("first"), 0);
        EXPECT_EQ(survivor.GetInt("first"), survivor.GetInt("last"));
    }
}

struct Diarist : Component
{
    void OnFocusChanged(bool hasFocus) override { Global<Preferences>().SetString("last", "focus"); }
    void OnPauseChanged(bool isPaused) override { Global<Preferences>().SetString("last", "pause"); }
    void OnQuit() override { Global<Preferences>().SetString("last", "quit"); }
};

TEST_F(PreferencesTest, WhatComponentsStoreOnLeavingIsSaved)
{
    SetGlobal<Preferences>(std::make_unique<Preferences>(file));
    SceneObject::Create("Diarist").AddComponent<Diarist>();

    // The new Preferences reads from the disk, so the file must have been written after the
    // component stored its value and before the notice returned.
    Global<Application>().NotifyFocusChanged(false);
    EXPECT_EQ(Preferences(file).GetString("last"), "focus");
    Global<Application>().NotifyPauseChanged(true);
    EXPECT_EQ(Preferences(file).GetString("last"), "pause");
    Global<Application>().NotifyQuit();
    EXPECT_EQ(Preferences(file).GetString("last"), "quit");
}

} // namespace
} // namespace Testing
