#include "game/kit/toolkit/tabs/GenericCaroussel.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void GenericCaroussel::Describe(TypeBuilder<GenericCaroussel>& type)
{
    type.Field("selectionRoot", &Self::_selectionRoot).Required();
    type.Field("itemTemplate", &Self::_itemTemplate).Required();
}

void GenericCaroussel::RefreshItems(const std::vector<ClickableIcon>& items)
{
    while (_candidateItems.size() < items.size()) {
        _candidateItems.push_back(&Instantiate(*_itemTemplate, &_selectionRoot->Owner()));
    }
    for (int index = 0; index < std::ssize(_candidateItems); ++index) {
        SceneObject& item = *_candidateItems[index];
        const bool isUsed = index < std::ssize(items);
        item.SetActive(isUsed);
        if (isUsed) {
            Handle(item.GetComponentInChildren<Text>())->SetText(items[index].title);
            Button& button = item.RequireComponent<Button>();
            button.clicked.Clear();
            button.clicked.Add({this, [this, index] { OnButtonClick(index); }});
        }
    }
    ResetCarousel();
}

void GenericCaroussel::RefreshSelectedItems(const std::vector<int>& selectedItems)
{
    for (int index = 0; index < std::ssize(_candidateItems); ++index) {
        const bool isSelected = std::ranges::count(selectedItems, index) > 0;
        _candidateItems[index]->RequireComponent<Image>().SetColor(isSelected ? CustomColorHelper::SUN_YELLOW
                                                                              : Color::WHITE);
    }
}

void GenericCaroussel::ResetCarousel()
{
    _selectionRoot->SetOffsets({}, {});
}

void GenericCaroussel::OnDrag(const PointerEvent& event)
{
    Transform& strip = _selectionRoot->GetTransform();
    strip.SetPosition({strip.Position().x + event.delta.x, strip.Position().y, 0});
}

} // namespace Halberd
