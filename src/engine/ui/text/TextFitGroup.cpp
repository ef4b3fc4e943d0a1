/*
 * Counts how many member texts ask for each font size and sets the smallest size asked for as the
 * ceiling of texts and followers alike. Changes are queued and settled together in Refresh, which
 * recounts only the queued texts. While everything is marked as changed, the lists merely grow,
 * and the next Refresh rebuilds the counts from them.
 */
#include "engine/ui/text/TextFitGroup.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace Engine {
namespace {

bool AddOnce(std::vector<Handle<Text>>& texts, Text& text)
{
    std::erase_if(texts, [](const Handle<Text>& member) { return !member; });
    if (Contains(texts, Handle<Text>(&text))) {
        return false;
    }
    texts.emplace_back(&text);
    return true;
}

/// The size that best fit gives the text, or none when it is hidden or empty.
std::optional<int> AskedBy(Text& text)
{
    if (!text.Settings().bestFit || !text.IsActiveAndEnabled() || text.GetText().empty()) {
        return std::nullopt;
    }
    return text.FittedFontSize();
}

} // namespace

void TextFitGroup::Describe(TypeBuilder<TextFitGroup>& type)
{
    type.Field("texts", &TextFitGroup::_texts);
    type.Field("followers", &TextFitGroup::_followers);
}

void TextFitGroup::Add(Text& text)
{
    if (_isAllChanged) {
        AddOnce(_texts, text);
        return;
    }
    const Handle<Text> handle = &text;
    // Once the group has refreshed, this map holds each of the texts, so membership takes a lookup
    // and not a scan of the list.
    if (_asked.contains(handle)) {
        return;
    }
    _texts.push_back(handle);
    _asked.emplace(handle, std::nullopt);
    text.JoinFitGroup(*this);
    MarkChanged(text);
}

void TextFitGroup::AddFollower(Text& text)
{
    // AddOnce has to come first: a follower added before the first refresh must still be listed,
    // and RefreshAll then joins it to the group.
    if (AddOnce(_followers, text) && !_isAllChanged) {
        text.JoinFitGroup(*this);
        MarkChanged(text);
    }
}

void TextFitGroup::MarkChanged(Text& text)
{
    if (!_isAllChanged) {
        _changed.emplace_back(&text);
    }
}

void TextFitGroup::Refresh()
{
    if (std::exchange(_isAllChanged, false)) {
        RefreshAll();
        return;
    }
    if (_changed.empty()) {
        return;
    }
    // Taken out before the loop, so a text marked during it waits for the next Refresh. A text
    // queued twice is harmless, as Recount first takes back what it counted.
    const std::vector<Handle<Text>> changed = std::exchange(_changed, {});
    for (const Handle<Text>& text : changed) {
        Recount(text);
    }
    if (std::exchange(_hasLostTexts, false)) {
        std::erase_if(_texts, [](const Handle<Text>& text) { return !text; });
        std::erase_if(_followers, [](const Handle<Text>& text) { return !text; });
    }
    const std::optional<int> shared = Smallest();
    // If sizes 14 and 20 are asked for, a new 12 moves every ceiling, while a new 18 leaves the
    // shared size at 14 and only the queued texts need it set.
    if (std::exchange(_shared, shared) != shared) {
        SetCeilings();
        return;
    }
    for (const Handle<Text>& text : changed) {
        if (text) {
            SetCeiling(*text);
        }
    }
}

/// Asks every text again.
void TextFitGroup::RefreshAll()
{
    _changed.clear();
    _asked.clear();
    _askedSizes.clear();
    std::erase_if(_texts, [](const Handle<Text>& text) { return !text; });
    std::erase_if(_followers, [](const Handle<Text>& text) { return !text; });
    for (const Handle<Text>& text : _texts) {
        _asked.emplace(text, std::nullopt);
        Recount(text);
    }
    for (const std::vector<Handle<Text>>* texts : {&_texts, &_followers}) {
        for (const Handle<Text>& text : *texts) {
            text->JoinFitGroup(*this);
        }
    }
    _shared = Smallest();
    // Set even if the shared size is the same as before, because OnDisable takes the ceilings away
    // without resetting it.
    SetCeilings();
}

void TextFitGroup::Recount(const Handle<Text>& text)
{
    const auto counted = _asked.find(text);
    // Followers are queued too but have no entry here, so they never affect the counts.
    if (counted == _asked.end()) {
        return;
    }
    // A size that nobody asks for any more must lose its entry, since Smallest reads the first key
    // whatever its count.
    if (const std::optional<int> before = counted->second; before && --_askedSizes[*before] == 0) {
        _askedSizes.erase(*before);
    }
    if (!text) {
        _asked.erase(counted);
        _hasLostTexts = true;
        return;
    }
    counted->second = AskedBy(*text);
    if (counted->second) {
        ++_askedSizes[*counted->second];
    }
}

std::optional<int> TextFitGroup::Smallest() const
{
    return _askedSizes.empty() ? std::nullopt : std::optional(_askedSizes.begin()->first);
}

void TextFitGroup::SetCeilings() const
{
    for (const std::vector<Handle<Text>>* texts : {&_texts, &_followers}) {
        for (const Handle<Text>& text : *texts) {
            if (text) {
                SetCeiling(*text);
            }
        }
    }
}

void TextFitGroup::SetCeiling(Text& text) const
{
    // A text without best fit is given no size, but a ceiling is lifted from any text once nobody
    // asks for one.
    if (text.Settings().bestFit || !_shared) {
        text.SetFontSizeCeiling(_shared);
    }
}

/// Without its group, each text shrinks on its own again.
void TextFitGroup::OnDisable()
{
    _isAllChanged = true;
    _changed.clear();
    for (const std::vector<Handle<Text>>* texts : {&_texts, &_followers}) {
        for (const Handle<Text>& text : *texts) {
            if (text) {
                text->SetFontSizeCeiling(std::nullopt);
            }
        }
    }
}

} // namespace Engine
