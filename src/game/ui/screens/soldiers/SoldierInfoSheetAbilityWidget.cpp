/*
 * Builds and fills the card of one ability. Init instantiates the icon and the lock mark and
 * registers them with the card's lock widget; SetAbilityData then writes the texts and the icon
 * and applies two separate locks. The ability's lock goes to the AbilityWidget and the level text,
 * the soldier's lock to the card's own LockWidget.
 */
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/ui/screens/soldiers/AbilityWidget.h"
#include "game/ui/screens/soldiers/LockWidget.h"

namespace Halberd {
namespace {

/// The images dimmed with a soldier not owned: the icon and its outline.
constexpr size_t DIMMED_IMAGES = 2;

const char* TypeKey(SoldierInfoSheetAbilityWidget::AbilityType type)
{
    using AbilityType = SoldierInfoSheetAbilityWidget::AbilityType;
    return type == AbilityType::ACTIVE_ABILITY ? "ACTIVE_ABILITY" : "PASSIVE_ABILITY";
}

} // namespace

void SoldierInfoSheetAbilityWidget::Describe(TypeBuilder<SoldierInfoSheetAbilityWidget>& type)
{
    type.Field("abilityRoot", &Self::_abilityRoot).Required();
    type.Field("abilityTemplate", &Self::_abilityTemplate).Required();
    type.Field("lockWidget", &Self::_lockWidget).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("abilityTypeText", &Self::_abilityTypeText).Required();
    type.Field("cap", &Self::_cap);
    type.Field("lockFeedbackTemplate", &Self::_lockFeedbackTemplate).Required();
    type.Field("lockFeedbackParent", &Self::_lockFeedbackParent).Required();
}

// A second call would add another icon and lock mark and lengthen the lock widget's lists, which
// are only appended to here.
void SoldierInfoSheetAbilityWidget::Init(std::string_view unlockLevel)
{
    SceneObject& ability = Instantiate(*_abilityTemplate, _abilityRoot.Get());
    _abilityWidget = ability.GetComponent<AbilityWidget>();

    SceneObject& lockMark = Instantiate(*_lockFeedbackTemplate, _lockFeedbackParent.Get());
    lockMark.transform.SetLocalScale(Vector3(1, 1, 1));
    if (auto* rect = lockMark.GetComponent<RectTransform>()) {
        // Zero offsets put the rectangle's corners on its anchors, so the mark takes its size from
        // the parent area that they span.
        rect->SetOffsetMin(Vector2());
        rect->SetOffsetMax(Vector2());
    }

    // Inactive images count too, so the first two found do not depend on what is visible at this
    // moment. The order in the ability template therefore decides which images dim.
    const std::vector<Image*> images = ability.GetComponentsInChildren<Image>(Inactive::INCLUDE);
    for (size_t index = 0; index < images.size() && index < DIMMED_IMAGES; ++index) {
        _lockWidget->graphicToDisable.push_back(images[index]);
    }
    _lockWidget->objectToShow.push_back(&lockMark);

    if (_cap) {
        _cap->Owner().SetActive(!unlockLevel.empty());
        _cap->SetText(std::string(unlockLevel));
    }
}

void SoldierInfoSheetAbilityWidget::SetAbilityData(bool isSoldierLocked, std::string_view name, bool isAbilityUnlocked,
                                                   Ref<Sprite> icon, std::string_view description, Color abilityColor,
                                                   AbilityType type)
{
    _name->SetText(Unicode::ToUpper(name));
    _abilityTypeText->SetText(Localization::GetReadable(TypeKey(type)));
    _abilityWidget->SetAbilityIcon(std::move(icon), abilityColor);
    // The rank text stays empty because the card shows the level in its own cap.
    _abilityWidget->RefreshLockAbility(!isAbilityUnlocked, "");
    _description->SetText(std::string(description));
    if (_cap) {
        // Replaces the visibility that Init chose: from here on the level text shows only while
        // the ability is locked.
        _cap->Owner().SetActive(!isAbilityUnlocked);
    }
    // Independent of the ability's lock: an owned soldier with a locked ability keeps this
    // widget's graphics at full alpha, while the ability's own lock shows.
    _lockWidget->SetLockFeedback(isSoldierLocked);
}

void SoldierInfoSheetAbilityWidget::Hide(bool hide)
{
    Owner().SetActive(!hide);
}

} // namespace Halberd
