/*
 * Fills the title and the rules text from localization keys when the popup initializes, skipping
 * either one if its handle is empty, and leaves the bound image untouched.
 */
#include "game/ui/deployment/info/ThreatRulesPopup.h"

#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void ThreatRulesPopup::Describe(TypeBuilder<ThreatRulesPopup>& type)
{
    type.Field("rulesTitle", &Self::_rulesTitle);
    type.Field("rulesText", &Self::_rulesText);
    type.Field("threatImage", &Self::_threatImage);
}

void ThreatRulesPopup::Initialize()
{
    if (_rulesTitle) {
        _rulesTitle->SetText("THREAT_RULES_TITLE"_key.GetReadable());
    }
    if (_rulesText) {
        _rulesText->SetText("THREAT_RULES_INFO"_key.GetReadable());
    }
}

} // namespace Halberd
