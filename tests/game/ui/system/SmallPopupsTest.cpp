/*
 * Opens the small system popups and plays them through with taps, key strokes and answers sent in
 * place of the server's. The name tests type into the registration popup, read the field and the
 * state of its button, and then send a profanity answer that keeps the popup or closes it. The
 * rating tests watch the stars and the values they report, and the last ones check the error and
 * loading popups, whose texts come from the session model or from the caller. Time must be run
 * after opening or closing, since neither is looked at in the same frame.
 */
#include "base/text/Utf8.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/system/errors/SystemPopups.h"
#include "game/ui/system/naming/PlayerNameRegistrationPopup.h"
#include "game/ui/system/rating/RatingPopups.h"
#include "game/ui/system/rating/RatingWidgets.h"
#include "support/engine/Taps.h"
#include "support/game/EnteredNames.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// The button reports its state as an id, so the enum value is turned into an id before the two are
// compared.
bool IsInState(SceneObject& button, ButtonStateEnum state)
{
    return button.RequireComponent<HB_BaseButton>().CurrentStateId() == ButtonStateId(state);
}

bool IsOpen()
{
    return GameAccessor::Popup().IsShowingPopup();
}

class NameRegistration : public SystemScreenTest
{
protected:
    // Both fields are set before the popup opens because it starts from them. The old name is
    // stored even for a first naming, where the field must nevertheless begin empty.
    Handle<PlayerNameRegistrationPopup> Open(bool isEditing)
    {
        Get<PlayerModel>().isEditingName = isEditing;
        Get<PlayerModel>().username = "Corsair";
        const Handle<PlayerNameRegistrationPopup> popup = PlayerNameRegistrationPopup::Open();
        RunSeconds(1);
        return popup;
    }

    // Typing adds to what the field already holds, so calls in a row build up one name. A test
    // that wants a fresh name clears the field first.
    void TypeName(std::string_view text)
    {
        TapOn("PlayerNameRegistrationPopup/Root/Name");
        Type(std::string(text));
        RunFrames();
    }

    // The sender tells whose check is being answered: the popup acts only on an answer that
    // carries the popup itself. The half second gives it time to close.
    void Answer(Object* sender, ProfanityCheckerResponse response)
    {
        Get<ProfanityCheckerModel>().profanityChecked.Execute(sender, response);
        RunSeconds(0.5);
    }

    static InputField& Input()
    {
        return FindInPopups("PlayerNameRegistrationPopup/Root/Name").RequireComponent<InputField>();
    }
    static SceneObject& Validate() { return FindInPopups("PlayerNameRegistrationPopup/Root/Buttons/Confirm"); }
};

TEST_F(NameRegistration, TheNameIsFilteredAndNeedsTwoCharacters)
{
    Open(false);
    EXPECT_FALSE(FindInPopups("PlayerNameRegistrationPopup/Root/Close").IsActiveSelf());
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::LOCK));

    TypeName("K");
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::LOCK));
    // The mark is dropped on entry, so the name stays "K", one character short.
    TypeName("!");
    EXPECT_EQ(Input().GetText(), "K");
    // Of the two spaces only one is kept, and with "Ka" the name reaches the two characters that
    // unlock the button.
    TypeName("a  ");
    EXPECT_EQ(Input().GetText(), "Ka ");
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::CALL_TO_ACTION));
    Shoot("name-registration");
}

TEST_F(NameRegistration, TheEntryLeavesWhatTheServerTakesAndCountsTheNameByWhatShows)
{
    Open(false);
    // Each entry holds what is typed, what must be left in the field and what of it shows. The
    // button follows the length of the last, so characters that stay in the field without showing
    // don't help a name reach the minimum.
    for (const auto& [typed, left, shown] : ENTERED_NAMES) {
        Input().SetText("");
        TypeName(typed.name);
        EXPECT_EQ(Input().GetText(), left) << typed.what;
        const bool isLongEnough = Utf8::Length(shown) >= PlayerNameRegistrationPopup::MIN_NAME_LENGTH;
        EXPECT_EQ(IsInState(Validate(), ButtonStateEnum::CALL_TO_ACTION), isLongEnough) << typed.what;
    }
}

/// As the keyboards of Bengali and Malayalam type, one character a key.
TEST_F(NameRegistration, TheCaretStepsOverWholeClustersAndTheLimitKeepsThemWhole)
{
    Open(false);
    TapOn("PlayerNameRegistrationPopup/Root/Name");
    const auto typeKeyByKey = [](std::string_view text) {
        for (const char32_t character : Utf8::Decode(text)) {
            Type(Utf8::Encode(std::u32string(1, character)));
        }
    };
    // The first step left passes ন and the second passes য়া as one cluster, so ক lands before
    // য়ান. Steps of one character would have put it between য় and its vowel sign.
    typeKeyByKey("র\u200D্যায়ান");
    Strike(Key::LEFT);
    Strike(Key::LEFT);
    typeKeyByKey("ক");
    EXPECT_EQ(Input().GetText(), "র\u200D্যাকয়ান");

    // Selects the whole Bengali name, so the first key typed next replaces it.
    Strike(Key::A, Key::LEFT_CONTROL);
    typeKeyByKey("മോഹന്\u200Dലാല്\u200D അരുണ്\u200D കുമാർ");
    // The cluster ণ্ with its joiner doesn't fit whole after അരു, so none of it may stay, not even
    // a bare ണ. The letters typed after it don't slip in either.
    EXPECT_EQ(Input().GetText(), "മോഹന്\u200Dലാല്\u200D അരു");
}

/// The arrows move the caret the way they point, in a Hebrew name, which shows its end on the left, as in one that
/// mixes Latin letters with Hebrew ones; with SHIFT they select that way, and without it a selection drops at its edge
/// on that side.
TEST_F(NameRegistration, TheArrowsMoveTheCaretTheWayTheyPointInAHebrewOrAMixedName)
{
    Open(false);
    TapOn("PlayerNameRegistrationPopup/Root/Name");
    // The strokes are pairs of a key and the modifier held with it. Afterwards the text in then is
    // typed to reveal where the caret stood or what was selected.
    struct Case
    {
        std::string_view typed;
        std::vector<std::pair<Key, Key>> strokes;
        std::string_view then;
        std::string_view name;
    };
    // The caret starts at the end of the name, which is the left edge of the Hebrew. Two steps
    // right pass י and נ, so ש comes after ד, while a step left has nowhere to go. With SHIFT the
    // same two letters are selected and replaced, and a plain LEFT drops that selection at the
    // left edge, the name's end. In the mixed name LEFT passes the space, so x joins "Ali".
    const Case cases[] = {
        {"דני", {{Key::RIGHT, Key::NONE}, {Key::RIGHT, Key::NONE}}, "ש", "דשני"},
        {"דני", {{Key::LEFT, Key::NONE}}, "ש", "דניש"},
        {"דני", {{Key::RIGHT, Key::LEFT_SHIFT}, {Key::RIGHT, Key::LEFT_SHIFT}}, "ש", "דש"},
        {"דני", {{Key::RIGHT, Key::LEFT_SHIFT}, {Key::RIGHT, Key::LEFT_SHIFT}, {Key::LEFT, Key::NONE}}, "ש", "דניש"},
        {"Ali דני", {{Key::RIGHT, Key::NONE}}, "ש", "Ali דנשי"},
        {"Ali דני", {{Key::LEFT, Key::NONE}}, "x", "Alix דני"},
    };
    for (const Case& entry : cases) {
        Input().SetText("");
        for (const char32_t character : Utf8::Decode(entry.typed)) {
            Type(Utf8::Encode(std::u32string(1, character)));
        }
        for (const auto& [key, modifier] : entry.strokes) {
            Strike(key, modifier);
        }
        Type(std::string(entry.then));
        EXPECT_EQ(Input().GetText(), entry.name) << entry.typed << " " << entry.strokes.size();
    }
}

TEST_F(NameRegistration, ARefusedFirstNameKeepsThePopupAndAFailedCheckLetsTheServerChoose)
{
    const auto popup = Open(false);
    TypeName("Kestrel");
    TapOn("PlayerNameRegistrationPopup/Root/Buttons/Confirm");
    // The button is locked while the check is under way, so the same name can't be sent twice.
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::LOCK));

    Answer(nullptr, {.status = true, .text = "Someone else"});
    EXPECT_TRUE(IsOpen()) << "answers for others are ignored";

    // A refused first name leaves the popup open with the button usable again, because the player
    // has no name yet. The log gets the redacted text and not the name as typed.
    Answer(popup.Get(), {.status = false, .redactedText = "K*****"});
    EXPECT_EQ(console.Take("Profanity checker revocation after having processed the player name K*****"), 1);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::CALL_TO_ACTION));

    TapOn("PlayerNameRegistrationPopup/Root/Buttons/Confirm");
    // An error isn't a refusal: the check has said nothing about the name, so the popup closes and
    // doesn't hold the player up.
    Answer(popup.Get(), {.isError = true});
    EXPECT_EQ(console.Take("Profanity checker error"), 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(NameRegistration, AChangeOfNameStartsFromTheOldOneAndARefusalCloses)
{
    const auto popup = Open(true);
    EXPECT_EQ(Input().GetText(), "Corsair");
    EXPECT_TRUE(FindInPopups("PlayerNameRegistrationPopup/Root/Close").IsActiveSelf());
    // The old name is long enough already, so the button is usable before anything is typed.
    EXPECT_TRUE(IsInState(Validate(), ButtonStateEnum::CALL_TO_ACTION));
    Shoot("name-change");

    TapOn("PlayerNameRegistrationPopup/Root/Buttons/Confirm");
    // The same refusal that keeps a first naming open closes a change of name, since the player
    // still has the old one.
    Answer(popup.Get(), {.status = false, .redactedText = "C******"});
    EXPECT_EQ(console.Take("Profanity checker revocation"), 1);
    EXPECT_FALSE(IsOpen());
}

using Rating = SystemScreenTest;

TEST_F(Rating, StarsSelectUpToTheTouchedOneAndPulseInAWave)
{
    InGameQuestionPopup::Open({{{.title = "SQUAD BRIEFING", .description = "Did the briefing tell you enough?"}}});
    RunSeconds(1);
    Shoot("question");
    EXPECT_EQ(FindInPopups("InGameQuestionPopup/Root/Title").RequireComponent<CustomText>().GetText(),
              "SQUAD BRIEFING");
    auto& widget = FindInPopups("InGameQuestionPopup/Root/Scale/Stars").RequireComponent<HB_RatingWidget>();
    // Stops the test here if stars are missing, since the code that follows uses indices up to 4.
    ASSERT_EQ(widget.Stars().size(), 5);
    SceneObject& confirm = FindInPopups("InGameQuestionPopup/Root/Buttons/Confirm");
    EXPECT_TRUE(IsInState(confirm, ButtonStateEnum::LOCK));

    // The button is still locked, so this tap confirms nothing and sets the stars pulsing instead.
    // After 0.39 s the fifth star must be at rest, and at 0.44 s it must have begun to grow.
    Tap(confirm);
    RunSeconds(0.39);
    EXPECT_EQ(widget.Stars()[4]->Owner().transform.LocalScale().x, 1) << "the fifth star waits 0.4 s";
    RunSeconds(0.05);
    EXPECT_GT(widget.Stars()[4]->Owner().transform.LocalScale().x, 1);
    // Lets the wave run out before the stars are tapped.
    RunSeconds(1);

    std::vector<int> ratings;
    widget.onRatingClicked.Bind({&widget, [&](int count) { ratings.push_back(count); }});
    // The star at index 2 reports 3 and the one at index 0 reports 1, so the value is the index
    // plus one, and a later tap can lower it.
    Tap(widget.Stars()[2]->Owner());
    Tap(widget.Stars()[0]->Owner());
    EXPECT_EQ(ratings, (std::vector<int>{3, 1}));
    EXPECT_TRUE(IsInState(confirm, ButtonStateEnum::CALL_TO_ACTION));
}

TEST_F(Rating, LaterAndNeverBothClose)
{
    for (const char* answer : {"Later", "Never"}) {
        StoreRatingPopup::Open();
        RunSeconds(1);
        // Both rounds open the same popup, so one picture of it is enough.
        if (std::string_view(answer) == "Later") {
            Shoot("store-rating");
        }
        TapOn(std::string("StoreRatingPopup/Root/Buttons/") + answer);
        EXPECT_FALSE(IsOpen()) << answer;
    }
}

using SystemPopup = SystemScreenTest;

TEST_F(SystemPopup, ASoftErrorWithoutStateOnlyCloses)
{
    // The popup takes its texts from the session model, so they must be there before it opens.
    auto& session = Get<PlayerSessionModel>();
    session.softErrorTitle = "SQUAD FULL";
    session.softErrorDescription = "Your squad already has six soldiers. Dismiss one before you recruit another.";
    SoftErrorPopup::Open();
    RunSeconds(1);
    Shoot("soft-error");
    EXPECT_EQ(FindInPopups("SoftErrorPopup/Root/Title").RequireComponent<CustomText>().GetText(), "SQUAD FULL");
    TapOn("SoftErrorPopup/Root/Buttons/Confirm");
    EXPECT_FALSE(IsOpen());
}

TEST_F(SystemPopup, TheServerLoadingLineIsTheOpenersText)
{
    // This popup is closed through its handle and not by a tap, so the handle is kept until the
    // end.
    const auto popup = LoadingServerPopup::Open("WAITING FOR THE SERVER");
    RunSeconds(1);
    Shoot("loading-server");
    EXPECT_EQ(FindInPopups("LoadingServerPopup/Root/Title").RequireComponent<CustomText>().GetText(),
              "WAITING FOR THE SERVER");
    popup->Close();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

// The spinner turns about its own centre: anchored at the top, it had turned about its top edge and wandered round.
TEST_F(SystemPopup, TheServerLoadingSpinnerTurnsInPlace)
{
    const auto popup = LoadingServerPopup::Open("WAITING FOR THE SERVER");
    RunSeconds(1);
    const RectTransform& spinner = RectTransform::Of(FindInPopups("LoadingServerPopup/Root/Spinner"));
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre at whatever angle
    // the rectangle stands.
    const auto centreOf = [](const RectTransform& rect) {
        const std::array<Vector3, 4> corners = rect.WorldCorners();
        return (corners[0] + corners[2]) / 2.0f;
    };
    const Vector3 centre = centreOf(spinner);
    const std::array<Vector3, 4> corners = spinner.WorldCorners();
    // Measured between two neighbouring corners in world space, so the width is in the same unit
    // as the distances compared with it.
    const float width = Math::Distance(corners[1], corners[2]);
    // The spinner is looked at after 0.2 s and again 0.25 s later, against the centre taken at the
    // start. A spinner 100 wide may stray by less than 5, while turning about an edge would carry
    // its centre round a circle of half its height.
    for (const float seconds : {0.2f, 0.25f}) {
        RunSeconds(seconds);
        EXPECT_LT(Math::Distance(centreOf(spinner), centre), width / 20);
    }
    popup->Close();
    RunSeconds(1);
}

} // namespace
} // namespace Testing
