#pragma once

#include "base/object/Handle.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class Text;

/// Sets its texts that shrink to fit at one size: the smallest that any of them needs. Neighbours of a row or a column
/// so read alike, where each would otherwise shrink on its own. A text that is hidden or empty asks for nothing.
///
/// Its followers, such as the given names over a row of surnames, ask for nothing and never stand larger than that
/// size, so that a script whose names run long does not leave the lesser text the larger.
///
/// Each text tells the group when what it asks for may have changed, and only those are looked at again: a list of a
/// thousand names that grows by one costs what a list of ten does, unless the new name is the one that sets the size.
class TextFitGroup final : public Component
{
    DECLARE_TYPE(TextFitGroup, Component);

public:
    static void Describe(TypeBuilder<TextFitGroup>& type);

    /// A text already in the group stays in it once. Texts whose objects are gone leave the group, so that a group
    /// whose texts are made again and again holds only those that still stand.
    void Add(Text& text);
    void AddFollower(Text& text);

    /// Sets the size now, rather than at the end of the frame.
    void Refresh();

    /// For the texts: the size that this one asks for, or its place in the group, may have changed.
    void MarkChanged(Text& text);

private:
    void OnLateUpdate() override { Refresh(); }
    void OnDisable() override;

    void RefreshAll();
    /// Replaces, in the counts, what one of the texts asked for before with what it asks for at present.
    void Recount(const Handle<Text>& text);
    std::optional<int> Smallest() const;
    void SetCeilings() const;
    /// Gives the text the shared size, as it gives each of its texts and followers.
    void SetCeiling(Text& text) const;

    std::vector<Handle<Text>> _texts;
    std::vector<Handle<Text>> _followers;

    /// What each of the texts asked for when it was last looked at.
    std::unordered_map<Handle<Text>, std::optional<int>> _asked;
    /// How many ask for each size.
    std::map<int, int> _askedSizes;
    std::optional<int> _shared;
    std::vector<Handle<Text>> _changed;
    /// Until the group starts, and once it is disabled, it asks every text again.
    bool _isAllChanged = true;
    bool _hasLostTexts = false;
};

} // namespace Engine
