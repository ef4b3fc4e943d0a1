/*
 * Binds seven property names to the element's getter and setter pairs. The setters go through
 * SetLayoutValue like those of the groups, and fill the two sizes, one for each axis, that Measure
 * returns unchanged, negative parts included.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Property("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout);
    type.Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth);
    type.Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight);
    type.Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth);
    type.Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
    type.Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth);
    type.Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
}

} // namespace Engine
