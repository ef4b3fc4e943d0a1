#pragma once

#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

/// A standard button with a picture.
class HB_StandardIconButton : public HB_StandardButton
{
    DECLARE_TYPE(HB_StandardIconButton, HB_StandardButton);

public:
    static void Describe(TypeBuilder<HB_StandardIconButton>& type);

    // Both are null where there is none.
    Image* GetIcon() const;
    Image* GetImageByIndex(int index) { return Graphics().ImageAt(index); }

    /// Ignores null.
    void RefreshIcon(Ref<Sprite> icon);
    /// Null hides the icon.
    void RefreshIcon(Ref<Sprite> icon, Color color);
    void RefreshIconColor(Color color);

protected:
    void InitStates() override;

private:
    Handle<Image> _mainIcon;
};

/// The button with which a guild member asks for tokens. It is open or locked.
class HB_TokenRequestButton final : public HB_StandardIconButton
{
    DECLARE_TYPE(HB_TokenRequestButton, HB_StandardIconButton);

    void InitStates() override;
};

} // namespace Halberd
