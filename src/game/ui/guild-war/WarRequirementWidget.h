#pragma once

#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// One requirement of a guild war phase or of the season's rewards, on one line: its text on a background that tells
/// whether it is met.
class WarRequirementWidget final : public AbstractWidget
{
    DECLARE_TYPE(WarRequirementWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<WarRequirementWidget>& type);

    void IntialiseRequirement(bool positive, const std::string& localisation);

private:
    Handle<Image> _background;
    Handle<Text> _text;
    Ref<Sprite> _requirementNotMetBackground;
    Ref<Sprite> _requirementMetBackground;
};

} // namespace Halberd
