#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
}

namespace Halberd {

class CustomText;

/// Explains how the enemies choose whom to aim at on the tactical grid.
class ThreatRulesPopup final : public BasePopup<ThreatRulesPopup>
{
    DECLARE_TYPE(ThreatRulesPopup, BasePopup);

public:
    static void Describe(TypeBuilder<ThreatRulesPopup>& type);

private:
    void Initialize() override;

    Handle<CustomText> _rulesTitle;
    Handle<CustomText> _rulesText;
    /// Shows the picture that the template gives it.
    Handle<Image> _threatImage;
};

} // namespace Halberd
