#pragma once

#include "base/object/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Text;

/// Sets its texts that shrink to fit at one size: the smallest that any of them needs. Neighbours of a row or a column
/// so read alike, where each would otherwise shrink on its own. A text that is hidden or empty asks for nothing.
///
/// Its followers, such as the given names over a row of surnames, ask for nothing and never stand larger than that
/// size, so that a script whose names run long does not leave the lesser text the larger.
class TextFitGroup final : public Component
{
    DECLARE_TYPE(TextFitGroup, Component);

public:
    static void Describe(TypeBuilder<TextFitGroup>& type);

    /// A text already in the group stays in it once. Texts whose objects are gone leave the group as one comes in,
    /// so that a group whose texts are made again and again holds only those that still stand.
    void Add(Text& text);
    void AddFollower(Text& text);

    /// Sets the size now, rather than at the end of the frame.
    void Refresh();

private:
    void OnLateUpdate() override { Refresh(); }
    void OnDisable() override;

    std::vector<Handle<Text>> _texts;
    std::vector<Handle<Text>> _followers;
};

} // namespace Engine
