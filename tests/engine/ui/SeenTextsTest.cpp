/*
 * Checks a register that finds the objects of texts by the line they read. One test makes a chain
 * of changes and after each compares the register's answer with a slow walk over the scenes; the
 * other lets texts die at different moments and asks for their lines again. Both start from a row
 * of three texts, two of which read "Marrow".
 */
#include "engine/ui/text/SeenTexts.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"

#include <functional>

namespace Testing {
namespace {

/// The texts by what they read against a look at every text of every object, as texts and the hierarchy change.
class SeenTextsTest : public EngineTest
{
protected:
    Text& AddText(SceneObject& parent, std::string name, std::string words)
    {
        Text& text = NewRect(parent, std::move(name), {0, 0, 200, 40}).Owner().AddComponent<Text>();
        text.SetSettings({.font = Font::FromFamily("Play"), .fontSize = 20});
        text.SetText(std::move(words));
        return text;
    }

    /// The objects of the enabled texts that read `line`, by every text of every object, in the order of the walk.
    static std::vector<SceneObject*> Walked(std::string_view line)
    {
        std::vector<SceneObject*> objects;
        for (SceneObject* object : Global<Scenes>().Objects(Inactive::INCLUDE)) {
            for (const Text* text : object->GetComponents<Text>()) {
                // Asks SeenTexts::LineOf what a text reads, so the comparison tests which texts
                // are filed, and not how a line is formed.
                if (text->IsActiveAndEnabled() && SeenTexts::LineOf(*text) == line) {
                    objects.push_back(object);
                }
            }
        }
        return objects;
    }

    /// What the register found, in the order of the walk, each as often as it came.
    static std::vector<SceneObject*> Registered(std::string_view line)
    {
        // The order in which the register answers is not tested: the walk sorts its answer, and
        // two lists can then be compared. An object with two texts that read the line is counted
        // twice on both sides.
        const std::vector<SceneObject*> found = Global<SeenTexts>().Reading(line);
        std::vector<SceneObject*> objects;
        for (SceneObject* object : Global<Scenes>().Objects(Inactive::INCLUDE)) {
            objects.insert(objects.end(), std::ranges::count(found, object), object);
        }
        // An object that the walk does not meet, such as a destroyed one, would drop out of the
        // sorted list unseen; the sizes tell. The pointers are only compared, never followed.
        EXPECT_EQ(objects.size(), found.size()) << "found beyond the scenes: " << line;
        return objects;
    }

    // Initialised in the order of declaration, which must stay: the row needs the canvas, and the
    // texts need the row.
    SceneObject& canvas = NewCanvas();
    SceneObject& row = NewRect(canvas, "Row", {0, 0, 400, 100}).Owner();
    Text& name = AddText(row, "Name", "Marrow");
    Text& line = AddText(row, "Line", "Line 1 of the long watch");
    Text& time = AddText(row, "Time", "Marrow");
};

TEST_F(SeenTextsTest, FindsTheObjectsOfTheTextsThatReadALineAsALookAtEveryTextWould)
{
    SceneObject& other = NewRect(canvas, "Other", {0, 0, 400, 100}).Owner();
    // Null until the step that adds a second text has run; the later steps that use it rely on
    // that order.
    Text* second = nullptr;
    // The steps build on one another and cannot be reordered freely: a text in capitals stays so
    // until its settings are put back, and what a step destroys is not touched by a later one.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"as made", [] {}},
        {"a text changed", [&] { line.SetText("Line 2 of the long watch"); }},
        {"a text changed and changed back before anybody looked",
         [&] {
             name.SetText("Line 2 of the long watch");
             name.SetText("Marrow");
         }},
        {"a text in capitals", [&] { time.SetSettings({.font = name.GetFont(), .textCase = TextCase::UPPER}); }},
        {"markup and lines", [&] { time.SetText("<b>Line 2</b> of the\nlong watch "); }},
        {"back as it was written", [&] { time.SetSettings(name.Settings()); }},
        {"a text switched off", [&] { line.SetEnabled(false); }},
        {"its object switched off", [&] { time.Owner().SetActive(false); }},
        {"the text switched on beneath it", [&] { line.SetEnabled(true); }},
        {"the object switched on", [&] { time.Owner().SetActive(true); }},
        {"a second text on an object", [&] { second = &other.AddComponent<Text>(); }},
        {"which reads the same", [&] { second->SetText("Marrow"); }},
        {"a row under another parent", [&] { row.SetParent(&other); }},
        {"a text emptied", [&] { name.SetText(""); }},
        {"a text destroyed", [&] { second->DestroyNow(); }},
        {"an object destroyed", [&] { line.Owner().DestroyNow(); }},
        {"a row destroyed at the end of the frame",
         [&] {
             // Destroy takes effect as the frame ends, so a frame must run before the lists are
             // compared.
             row.Destroy();
             RunFrames();
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        for (const std::string_view text : {"Marrow", "MARROW", "Line 1 of the long watch", "Line 2 of the long watch",
                                            "LINE 2 OF THE LONG WATCH", "Line 2 of the\nlong watch", "Nothing"}) {
            EXPECT_EQ(Registered(text), Walked(text)) << change << ": " << text;
        }
        // Not compared with the walk, which does find the emptied text.
        EXPECT_EQ(Registered(""), std::vector<SceneObject*>()) << change << ": a text that reads nothing is not filed";
    }
    EXPECT_EQ(Walked("Marrow").size(), 0u) << "all is gone at the end";
}

// What the register holds must be alive when it is next read, however a text died.
TEST_F(SeenTextsTest, ATextIsForgottenAsItDiesWhetherItWasFiledOrWaitingToBe)
{
    SeenTexts& texts = Global<SeenTexts>();
    // Reading files both texts under "Marrow". The change to "Passing" below is followed by no
    // reading, so one text dies filed and the other with a change still waiting.
    EXPECT_EQ(texts.Reading("Marrow").size(), 2u);
    time.SetText("Passing");
    {
        // A text without an object, which dies with its last reference at the end of the block.
        const Ref<Text> loose = New<Text>();
        loose->SetText("Marrow");
    }
    name.Owner().DestroyNow();
    time.Owner().DestroyNow();
    RunFrames();
    EXPECT_EQ(texts.Reading("Marrow"), std::vector<SceneObject*>());
    EXPECT_EQ(texts.Reading("Passing"), std::vector<SceneObject*>());
    // The register must still take changes of the living after it has forgotten the dead.
    line.SetText("Marrow");
    EXPECT_EQ(texts.Reading("Marrow"), std::vector<SceneObject*>{&line.Owner()});
}

} // namespace
} // namespace Testing
