#pragma once

struct _XDisplay;

namespace Engine {

/// What the desktop's input asks of the toolkit that the web views open with the first of them.
class DesktopToolkit
{
public:
    /// The X display that the toolkit has open, or null when it has none or one of another kind.
    static _XDisplay* XDisplay();

    /// The X key sign of a character.
    static unsigned long KeySignOf(char32_t character);
};

} // namespace Engine
