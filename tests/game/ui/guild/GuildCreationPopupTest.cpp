/*
 * Drives the guild founding form through taps and typed text, and checks what the name entry keeps
 * and whether the form unlocks for sending. The fixture opens the popup and fills in the other
 * fields, then the test runs the rows of ENTERED_NAMES through that same popup, so the name is
 * what varies.
 */
#include "game/ui/guild/GuildCreationPopup.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "support/engine/Taps.h"
#include "support/game/EnteredNames.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

constexpr const char* POPUP = "GuildCreationPopup/Root/";

/// The founding of a guild by a player without one, with a description written and a country chosen, so that only
/// the name decides whether the form may be sent.
class GuildCreation : public SystemScreenTest
{
protected:
    GuildCreation()
    {
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        popup = GuildCreationPopup::Open();
        RunSeconds(1);
        Field("Location/List").RequireComponent<Dropdown>().SetValue(1);
        // Type has no target of its own, so the tap that focuses the description comes first.
        TapOn(std::string(POPUP) + "Form/Description/Input");
        Type("We hold the docks.");
        RunFrames();
    }

    static SceneObject& Field(std::string_view path)
    {
        return FindInPopups(std::string(POPUP) + "Form/" + std::string(path));
    }
    static InputField& Name() { return Field("Name/Input").RequireComponent<InputField>(); }

    static bool MayBeSent()
    {
        const auto& button = FindInPopups(std::string(POPUP) + "Validate").RequireComponent<HB_BaseButton>();
        return button.CurrentStateId() != ButtonStateId(ButtonStateEnum::LOCK);
    }

    Handle<GuildCreationPopup> popup;
};

TEST_F(GuildCreation, TheNameEntryLeavesWhatTheServerTakesAndANameThatShowsNothingIsNone)
{
    for (const auto& [typed, left, shown] : ENTERED_NAMES) {
        // The popup stays open from row to row, so the previous name is cleared before the next is
        // typed.
        Name().SetText("");
        TapOn(std::string(POPUP) + "Form/Name/Input");
        Type(typed.name);
        RunFrames();
        EXPECT_EQ(Name().GetText(), left) << typed.what;
        // An empty `shown` marks a name that displays nothing: `left` may still hold characters,
        // yet the form must stay locked.
        EXPECT_EQ(popup->AreMandatoryFieldsOK(), *shown != '\0') << typed.what;
        EXPECT_EQ(MayBeSent(), *shown != '\0') << typed.what;
    }
}

} // namespace
} // namespace Testing
