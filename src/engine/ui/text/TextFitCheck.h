#pragma once

#include <set>
#include <string>

namespace Engine {

class Text;

/// Reports each text that its rectangle cannot hold whole, as it is laid out to be shown: one broken inside a word, one
/// whose lines are cut, one that stands out of its rectangle. A headless run makes one, so that a scripted play sees
/// what a player would; texts are checked only while it exists.
class TextFitCheck
{
public:
    /// Warns "Text does not fit: " with the object's path, the text as seen, what is wrong and the box, once for each
    /// object, text and box.
    void Inspect(Text& text);

private:
    std::set<std::string> _reported;
};

} // namespace Engine
