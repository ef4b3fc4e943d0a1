/*
 * Applies a token's whole look in one SetGuildToken call, so a widget filled again keeps no scale,
 * halo or material from its previous token.
 */
#include "game/ui/guild-war/GuildTokenWidget.h"

#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {
namespace {

constexpr float FEATURED_SCALE = 1.3F;

} // namespace

void GuildTokenWidget::Describe(TypeBuilder<GuildTokenWidget>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("featuredText", &Self::_featuredText).Required();
    type.Field("tokenIcon", &Self::_tokenIcon).Required();
    type.Field("halo", &Self::_halo).Required();
    type.Field("desaturedMat", &Self::_desaturedMat).Required();
}

void GuildTokenWidget::SetGuildToken(Ref<Sprite> tokenIcon, bool isFeatured, bool isUnlocked)
{
    _featuredText->Owner().SetActive(isFeatured);
    _halo->Owner().SetActive(isFeatured);
    // The scale is set outright, not multiplied, so repeated calls do not add up: 1.3 when
    // featured, back to 1 otherwise.
    const float scale = isFeatured ? FEATURED_SCALE : 1;
    _root->GetTransform().SetLocalScale({scale, scale, 1});
    _tokenIcon->SetSprite(std::move(tokenIcon));
    // A null material clears the grey left by an earlier locked token.
    const Ref<Material> material = isUnlocked ? nullptr : _desaturedMat;
    _halo->SetMaterial(material);
    _tokenIcon->SetMaterial(material);
}

} // namespace Halberd
