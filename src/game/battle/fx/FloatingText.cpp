/*
 * Ties a text on screen to its record in a dictionary and to the data of its routine. Register
 * links record and dictionary both ways, and Free undoes those links.
 */
#include "game/battle/fx/FloatingText.h"

#include "base/object/Global.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

namespace {

struct FloatingTextCounter
{
    int count = 0;
};

} // namespace

void FloatingTextRoutineData::Dispose()
{
    floatingText.Reset();
    feedbackType.reset();
}

FloatingText::FloatingText(Handle<Text> text, float elapsed)
    : id(Global<FloatingTextCounter>().count++), textComponent(text), elapsedTime(elapsed)
{
}

void FloatingText::SetParent(SceneObject* parent)
{
    textComponent->Owner().SetParent(parent);
}

void FloatingText::Register(int key, Dictionary& dictionary)
{
    _dictionary = &dictionary;
    _key = key;
    dictionary.texts.Set(key, this);
}

void FloatingText::Free()
{
    // The dictionary may hold the last reference, and removing it would destroy this record in the
    // middle of the method.
    const Ref<FloatingText> keep = this;
    // Emptying the member first makes a second Free skip the removal.
    if (const Handle<Dictionary> dictionary = std::exchange(_dictionary, nullptr)) {
        dictionary->texts.Remove(_key);
    }
    routine.Reset();
    if (const Ref<FloatingTextRoutineData> data = std::exchange(routineData, nullptr)) {
        data->Dispose();
    }
}

std::string FloatingText::ToString() const
{
    return fmt::format("FloatingText_{} (Text :{})", id, textComponent ? textComponent->GetText() : "");
}

} // namespace Halberd
