/*
 * Fills the text and image widgets of a soldier's information panel and name label. The panel
 * takes its content in one Initialize call, while the name can be read and replaced at any time.
 */
#include "game/ui/battle/canvases/SoldierInfoBehaviour.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void SoldierInfoBehaviour::Describe(TypeBuilder<SoldierInfoBehaviour>& type)
{
    type.Field("textColor", &Self::_textColor);
    // Initialize uses these three widgets without checking them, so a template has to supply them
    // all.
    type.Field("soldierLevel", &Self::_soldierLevel).Required();
    type.Field("soldierStatus", &Self::_soldierStatus).Required();
    type.Field("soldierRole", &Self::_soldierRole).Required();
}

void SoldierInfoBehaviour::Initialize(Ref<Engine::Sprite> roleSprite, const std::string& levelText,
                                      const std::string& statusText)
{
    _soldierLevel->SetColor(_textColor);
    _soldierLevel->SetText(levelText);
    if (statusText.empty()) {
        // Switches off the whole object that holds the text, not just its content.
        _soldierStatus->Owner().SetActive(false);
    } else {
        _soldierStatus->SetColor(_textColor);
        _soldierStatus->SetText(statusText);
    }
    _soldierRole->SetColor(_textColor);
    _soldierRole->SetSprite(std::move(roleSprite));
}

void SoldierNameBehaviour::Describe(TypeBuilder<SoldierNameBehaviour>& type)
{
    type.Field("soldierName", &Self::_soldierName);
}

std::string SoldierNameBehaviour::soldierName() const
{
    // An empty result can mean either a missing widget or a blank name.
    return _soldierName ? _soldierName->GetText() : std::string();
}

void SoldierNameBehaviour::SetSoldierName(const std::string& name)
{
    if (_soldierName) {
        _soldierName->SetText(name);
    }
}

} // namespace Halberd
