/*
 * Fills a panel of gating rules in which each kind of rule has one title with its lines below it.
 * Titles and lines come from two pools but share one parent, so sibling indices alone set their
 * order. Init hands the pools that parent, ClearGatings empties the panel, and each AddGating then
 * places and fills one line. Two maps keyed by the kind remember its title and its lines, and two
 * counters give the next free tile of each pool.
 */
#include "game/ui/deployment/GatingTypeWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/pools/PlainPools.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void GatingTypeLineWidget::Describe(TypeBuilder<GatingTypeLineWidget>& type)
{
    type.Field("gatingIcon", &Self::_gatingIcon).Required();
    type.Field("gatingText", &Self::_gatingText).Required();
    type.Field("gatingValueText", &Self::_gatingValueText).Required();
    type.Field("gatingBackground", &Self::_gatingBackground).Required();
    type.Field("unlockedBackgroundSprite", &Self::_unlockedBackgroundSprite);
    type.Field("lockedBackgroundSprite", &Self::_lockedBackgroundSprite);
}

void GatingTypeLineWidget::SetGatingLine(const Ref<Sprite>& gatingIcon, const std::string& gatingName,
                                         bool isHardGating, std::optional<float> percentBonusValue)
{
    // A pooled line can be filled again for another rule, so the icon is switched both ways and
    // not only hidden.
    _gatingIcon->Owner().SetActive(gatingIcon != nullptr);
    if (gatingIcon) {
        _gatingIcon->SetSprite(gatingIcon);
    }
    _gatingText->SetText(gatingName);
    // Presence is tested, not zero: a bonus of 0 is still written, and only an absent one hides
    // the text.
    _gatingValueText->Owner().SetActive(percentBonusValue.has_value());
    if (percentBonusValue) {
        _gatingValueText->SetText(StringFormatHelper::ToCultureNumber(*percentBonusValue) +
                                  StringFormatHelper::POURCENTAGE);
    }
    RefreshColor(isHardGating);
}

void GatingTypeLineWidget::RefreshColor(bool isHardGating)
{
    _gatingBackground->SetSprite(isHardGating ? _lockedBackgroundSprite : _unlockedBackgroundSprite);
}

void GatingTypeWidget::Describe(TypeBuilder<GatingTypeWidget>& type)
{
    type.Field("typeName", &Self::_typeName).Required();
    type.Field("headerIcon", &Self::_headerIcon);
    type.Field("noGatingLine", &Self::_noGatingLine).Required();
    type.Field("gatingTitles", &Self::_gatingTitles).Required();
    type.Field("gatingLines", &Self::_gatingLines).Required();
    type.Field("poolParent", &Self::_poolParent).Required();
}

void GatingTypeWidget::Init(const std::string& typeName, const Ref<Sprite>& headerIcon)
{
    _typeName->SetText(typeName);
    if (headerIcon && _headerIcon) {
        _headerIcon->Owner().SetActive(true);
        _headerIcon->SetSprite(headerIcon);
    }
    _gatingTitles->Init(nullptr, _poolParent);
    _gatingLines->Init(nullptr, _poolParent);
}

void GatingTypeWidget::ClearGatings()
{
    // Maps and counters are reset together: a kind left in the map would keep AddGating from
    // taking a title for it, although its tile counts as free again.
    _gatingParamToGatingTitles.Clear();
    _gatingParamToGatingLines.Clear();
    _nbTitleUsed = 0;
    _nbLineUsed = 0;
    _gatingTitles->EndOfRefresh(0);
    _gatingLines->EndOfRefresh(0);
    _noGatingLine->SetActive(true);
}

/// Lines stay grouped under the title of their kind, whatever the order of the calls.
void GatingTypeWidget::AddGating(const std::string& paramTypeName, const std::string& paramName,
                                 const Ref<Sprite>& paramIcon, bool isHardGating, std::optional<float> paramValue)
{
    if (!_gatingParamToGatingTitles.Contains(paramTypeName)) {
        CustomText& title = _gatingTitles->GetTile(_nbTitleUsed);
        // A reused tile may still stand among earlier entries, so a new title is moved to the end,
        // behind the lines of the other kinds.
        title.Owner().SetSiblingIndex(static_cast<int>(_poolParent->Children().size()) - 1);
        title.SetText(Unicode::ToUpper(paramTypeName));
        _gatingParamToGatingTitles.Set(paramTypeName, &title.Owner());
        // Both maps get the kind in the same step, so the lookups below find it in each of them.
        _gatingParamToGatingLines.Set(paramTypeName, {});
        ++_nbTitleUsed;
    }
    GatingTypeLineWidget& line = _gatingLines->GetTile(_nbLineUsed);
    std::vector<Handle<SceneObject>>& kindLines = _gatingParamToGatingLines.At(paramTypeName);
    const SceneObject& previous = kindLines.empty() ? *_gatingParamToGatingTitles.At(paramTypeName) : *kindLines.back();
    // Taking the line out first keeps the index right when the line stood before the one it follows.
    line.Owner().SetSiblingIndex(static_cast<int>(_poolParent->Children().size()) - 1);
    // With the children T1, L1, T2, L2 and a new line L3 for the first kind, L1 is the previous
    // one at index 1. L3 goes to index 2, which gives T1, L1, L3, T2, L2.
    line.Owner().SetSiblingIndex(previous.SiblingIndex() + 1);
    kindLines.push_back(&line.Owner());
    ++_nbLineUsed;

    // The pools get the running totals after every line, so a caller has no closing call to make.
    _gatingTitles->EndOfRefresh(_nbTitleUsed);
    _gatingLines->EndOfRefresh(_nbLineUsed);
    line.SetGatingLine(paramIcon, paramName, isHardGating, paramValue);
    _noGatingLine->SetActive(false);
}

} // namespace Halberd
