#pragma once

#include "base/types/Enum.h"

#include <string>
#include <string_view>

namespace Engine {

/// How a text's letters are shown, whatever case it was written in. A style of label gives it, so that labels of one
/// kind read alike.
enum class TextCase
{
    AS_WRITTEN,
    UPPER
};
ENUM_NAMES(TextCase, AS_WRITTEN, UPPER)

/// The text as shown in `textCase`; with `richText`, the markup of its tags is left as it is, and so are the runs
/// marked with RichText::KeepCase.
std::string Cased(std::string_view text, TextCase textCase, bool richText);

} // namespace Engine
