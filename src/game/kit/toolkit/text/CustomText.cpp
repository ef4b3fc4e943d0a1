/*
 * Keeps a text in the font of the current language and passes its mesh through the registered
 * effects. The font seen at creation is kept as the base, and each change of localization looks up
 * a replacement from it. Effects run in order of registration after the glyphs are filled in, and
 * a signal from one of them rebuilds the mesh.
 */
#include "game/kit/toolkit/text/CustomText.h"

#include "base/containers/Lists.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "engine/ui/text/Font.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/kit/toolkit/text/TextEffect.h"

namespace Halberd {

void CustomText::RegisterEffect(TextEffect& effect)
{
    // Binding only on a first registration keeps one binding for each effect, which the single
    // Unbind later undoes.
    if (AddUnique(_effects, Handle<TextEffect>(&effect))) {
        effect.onChanged.Bind({this, &CustomText::RebuildMesh});
        MarkMeshDirty();
    }
}

bool CustomText::UnregisterEffect(TextEffect& effect)
{
    if (!RemoveFirst(_effects, &effect)) {
        return false;
    }
    effect.onChanged.Unbind({this, &CustomText::RebuildMesh});
    RebuildMesh();
    return true;
}

Ref<Font> CustomText::FontOfLanguage(std::string_view label) const
{
    const Ref<FontStorage> storage = FontStorage::Instance();
    const auto culture = std::ranges::find(CultureHelper::AllCultures, label, &CultureInfoEx::name);
    // A label that matches no known culture yields null, as does a missing storage.
    if (!storage || culture == CultureHelper::AllCultures.end()) {
        return nullptr;
    }
    return storage->GetFont(_baseFont, culture->language);
}

void CustomText::OnCreate()
{
    Super::OnCreate();
    // Must come before UpdateFont, which replaces the font that GetFont returns.
    _baseFont = GetFont();
    _localizationModel = LocalizationModel::Find();
    if (_localizationModel) {
        UpdateFont(_localizationModel->Culture());
        _localizationModel->localizationUpdated.Bind({this, &CustomText::UpdateFont});
    }
}

void CustomText::OnDestroy()
{
    Super::OnDestroy();
    if (_localizationModel) {
        _localizationModel->localizationUpdated.Unbind({this, &CustomText::UpdateFont});
    }
}

void CustomText::FillMesh(VertexBuilder& mesh)
{
    Super::FillMesh(mesh);
    // The loop below dereferences each handle, so empty ones have to go first.
    std::erase(_effects, nullptr);
    for (size_t index = 0; index < _effects.size(); ++index) {
        _effects[index]->OnAfterMeshPopulated(mesh);
    }
}

void CustomText::UpdateFont(const CultureInfoEx& culture)
{
    if (const Ref<FontStorage> storage = FontStorage::Instance()) {
        // Chosen from the base font and not from the current one, so that one replacement is never
        // the source of the next.
        SetFont(storage->GetFont(_baseFont));
    }
}

} // namespace Halberd
