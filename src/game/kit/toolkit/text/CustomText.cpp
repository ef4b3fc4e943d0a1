#include "game/kit/toolkit/text/CustomText.h"

#include "base/containers/Lists.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "engine/ui/text/Font.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationTrace.h"
#include "game/kit/toolkit/text/TextEffect.h"

namespace Halberd {

void CustomText::RegisterEffect(TextEffect& effect)
{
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

std::vector<TextVariant> CustomText::Variants()
{
    LocalizationTrace* trace = LocalizationTrace::Find();
    if (!trace || !_localizationModel || GetText().empty()) {
        return {};
    }
    if (GetText() != _variantsText || GetFont() != _variantsFont) {
        _variantsText = GetText();
        _variantsFont = GetFont();
        _variants = MakeVariants(*trace);
    }
    return _variants;
}

std::vector<TextVariant> CustomText::MakeVariants(LocalizationTrace& trace) const
{
    const Ref<FontStorage> storage = FontStorage::Instance();
    std::vector<TextVariant> variants;
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        if (culture == _localizationModel->Culture()) {
            continue;
        }
        std::vector<std::string> texts = trace.Rebuild(GetText(), culture);
        // Nothing of it comes from the catalogue, or the language's texts lack it.
        if (texts.empty()) {
            continue;
        }
        Ref<Font> font = storage ? storage->GetFont(_baseFont, culture.language) : GetFont();
        // It may read there as shown, which is judged as it is.
        if (font == GetFont() && Contains(texts, GetText())) {
            continue;
        }
        std::string text = std::move(texts.front());
        texts.erase(texts.begin());
        variants.push_back({std::string(culture.name), std::move(text), std::move(font), std::move(texts)});
    }
    return variants;
}

void CustomText::OnCreate()
{
    Super::OnCreate();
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
    std::erase(_effects, nullptr);
    for (size_t index = 0; index < _effects.size(); ++index) {
        _effects[index]->OnAfterMeshPopulated(mesh);
    }
}

void CustomText::UpdateFont(const CultureInfoEx& culture)
{
    if (const Ref<FontStorage> storage = FontStorage::Instance()) {
        SetFont(storage->GetFont(_baseFont));
    }
}

} // namespace Halberd
