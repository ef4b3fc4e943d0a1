/*
 * Adds the view classes of the settings screen to the type registry it is given, in small groups.
 * It creates no view and keeps no state; a new settings view has to be put in one of these lists
 * to be registered here.
 */
#include "game/ui/settings/SettingsTypes.h"

#include "game/ui/settings/ContactSettingsView.h"
#include "game/ui/settings/CreditsView.h"
#include "game/ui/settings/FxSettingsView.h"
#include "game/ui/settings/GameSettingsView.h"
#include "game/ui/settings/GraphicSettingsView.h"
#include "game/ui/settings/LanguageSettingsView.h"
#include "game/ui/settings/NotificationSettingsView.h"
#include "game/ui/settings/OnlineSettingsView.h"
#include "game/ui/settings/SettingsView.h"
#include "game/ui/settings/SoundSettingsView.h"
#include "game/ui/settings/SwitchLangButtonView.h"

namespace Halberd {

void RegisterSettingsTypes(TypeRegistry& types)
{
    types.Add<SettingsView, CreditsView>();
    types.Add<GameSettingsView, GraphicSettingsView, SoundSettingsView, LanguageSettingsView>();
    types.Add<FxSettingsView>();
    types.Add<NotificationSettingsView, OnlineSettingsView, ContactSettingsView, SwitchLangButtonView>();
}

} // namespace Halberd
