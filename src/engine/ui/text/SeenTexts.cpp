/*
 * Keeps an index from each line to the texts that read it, brought up to date only on a lookup.
 * NoteChange merely queues a text, Reading works off the queue through FileChanged before it
 * looks, and Forget takes a dying text out of both. An entry holds the text's places in the queue
 * and among its line's readers, so that removal swaps in the last element instead of searching.
 */
#include "engine/ui/text/SeenTexts.h"

#include "base/text/Strings.h"
#include "engine/ui/text/Text.h"

namespace Engine {

std::string SeenTexts::LineOf(const Text& text)
{
    return Strings::Trim(Strings::Replace(text.SeenText(), "\n", " "));
}

std::vector<SceneObject*> SeenTexts::Reading(std::string_view line)
{
    FileChanged();
    std::vector<SceneObject*> objects;
    const auto found = _byLine.find(line);
    if (found == _byLine.end()) {
        return objects;
    }
    for (const Text* text : found->second) {
        // An enabled text has an owner; one that is not is never read.
        if (text->IsActiveAndEnabled()) {
            objects.push_back(&text->Owner());
        }
    }
    return objects;
}

void SeenTexts::NoteChange(Text& text)
{
    Entry& entry = _entries[&text];
    if (entry.changedPlace < 0) {
        entry.changedPlace = static_cast<int>(_changed.size());
        _changed.push_back(&text);
    }
}

void SeenTexts::Forget(Text& text)
{
    const auto found = _entries.find(&text);
    if (found == _entries.end()) {
        return;
    }
    if (const int place = found->second.changedPlace; place >= 0) {
        // With A, B and C queued, forgetting A moves C to place 0 and drops the last slot.
        _changed[place] = _changed.back();
        _entries.at(_changed[place]).changedPlace = place;
        _changed.pop_back();
    }
    // Unfile looks up the entry, so the entry is erased after it.
    Unfile(text);
    _entries.erase(found);
}

void SeenTexts::FileChanged()
{
    for (Text* text : _changed) {
        // Lets the next change queue the text again.
        _entries.at(text).changedPlace = -1;
        std::string line = LineOf(*text);
        if (line != _entries.at(text).line) {
            Unfile(*text);
            File(*text, std::move(line));
        }
    }
    _changed.clear();
}

void SeenTexts::Unfile(Text& text)
{
    Entry& entry = _entries.at(&text);
    if (entry.line.empty()) {
        return;
    }
    const auto found = _byLine.find(entry.line);
    std::vector<Text*>& readers = found->second;
    // The last reader takes the free place; if that is this text itself, it is simply popped.
    readers[entry.place] = readers.back();
    _entries.at(readers[entry.place]).place = entry.place;
    readers.pop_back();
    if (readers.empty()) {
        _byLine.erase(found);
    }
    entry.line.clear();
    entry.place = -1;
}

void SeenTexts::File(Text& text, std::string line)
{
    if (line.empty()) {
        return;
    }
    Entry& entry = _entries.at(&text);
    // The key is copied here, so the line can be moved into the entry afterwards.
    std::vector<Text*>& readers = _byLine[line];
    entry.line = std::move(line);
    entry.place = static_cast<int>(readers.size());
    readers.push_back(&text);
}

} // namespace Engine
