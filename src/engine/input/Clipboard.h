#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Engine {

/// Global<Clipboard>(). This one is private to the process; a window replaces it with the desktop's.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const { return _text; }
    virtual void SetText(const std::string& text) { _text = text; }

private:
    std::string _text;
};

} // namespace Engine
