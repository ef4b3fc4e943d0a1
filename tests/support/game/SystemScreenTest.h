#pragma once

#include "engine/scene/SceneObject.h"
#include "support/game/GameTest.h"

namespace Testing {

/// The game with its popup scene, its English texts and a device that draws, so that each screen can be looked at.
class SystemScreenTest : public GameTest
{
protected:
    SystemScreenTest();

    /// Draws the screen at 16:9 and at 20:9 into build/<preset>/screens/, and fails on a text that shows a raw key.
    void Shoot(std::string_view name);

    /// The object under one of the popup container's children, such as "GDPRPopup/Root/Title".
    static SceneObject& FindInPopups(std::string_view path);

    /// Taps it and lets the popups animate.
    void TapOn(std::string_view path);

    /// The texts on screen, for messages.
    static std::vector<std::string> VisibleTexts();
};

} // namespace Testing
