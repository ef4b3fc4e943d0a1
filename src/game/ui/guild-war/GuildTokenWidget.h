#pragma once

#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// A token that an enlistment assignment can give: its icon, larger and with a halo when featured, grey while the
/// assignment is locked.
class GuildTokenWidget final : public AbstractWidget
{
    DECLARE_TYPE(GuildTokenWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GuildTokenWidget>& type);

    void InitGuildToken() {}
    void SetGuildToken(Ref<Sprite> tokenIcon, bool isFeatured, bool isUnlocked);

private:
    Handle<RectTransform> _root;
    Handle<Text> _featuredText;
    Handle<Image> _tokenIcon;
    Handle<Image> _halo;
    Ref<Material> _desaturedMat;
};

} // namespace Halberd
