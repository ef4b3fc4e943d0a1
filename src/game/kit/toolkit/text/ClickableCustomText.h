#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

/// A text in which `<a href=address>words</a>` shows as coloured words that open the address when they are tapped.
/// Only web addresses are opened. The text must be a raycast target.
class ClickableCustomText final : public CustomText, public PressHandler
{
    DECLARE_TYPE(ClickableCustomText, CustomText);

public:
    static constexpr std::string_view HYPERLINK_COLOR = "#0DDE9F";

    void OnPointerClick(const PointerEvent& event) override;
    /// Its links as it shows them, coloured words.
    std::vector<TextVariant> Variants() override;

private:
    std::string ShownText() override;
};

} // namespace Halberd
