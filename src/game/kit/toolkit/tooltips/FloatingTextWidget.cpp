#include "game/kit/toolkit/tooltips/FloatingTextWidget.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/kit/motion/MotionGroup.h"

namespace Halberd {

void FloatingTextWidget::Describe(TypeBuilder<FloatingTextWidget>& type)
{
    type.Field("root", &Self::_root);
    type.Field("text", &Self::_text).Required();
    type.Field("motionGroupIn", &Self::_motionGroupIn).Required();
    type.Field("motionGroupOut", &Self::_motionGroupOut).Required();
    type.Field("rectTransform", &Self::rectTransform).Required();
    type.Field("contentRectTransform", &Self::contentRectTransform).Required();
    type.Method("MotionInFinished", &Self::MotionInFinished);
    type.Method("MotionOutFinished", &Self::MotionOutFinished);
}

void FloatingTextWidget::Init()
{
    _motionGroupIn->InitClipCollection();
    _motionGroupOut->InitClipCollection();
}

void FloatingTextWidget::SetText(ReadableText text)
{
    std::string multiline = LocalizationHelper::ConvertToMultiline(text.text);
    // Escaped line breaks that the text's recipe kept are broken here, which no recipe makes.
    _text->SetText(multiline == text.text ? std::move(text) : ReadableText(std::move(multiline)));
    Show();
}

void FloatingTextWidget::PlayInAnimation()
{
    // A message that is still on its way out would take this one with it.
    _motionGroupOut->Skip();
    Show();

    // The way in comes last, so that its first values are the ones that show.
    _motionGroupOut->ResetClip(true);
    _motionGroupIn->ResetClip(true);
    _motionGroupIn->PlayForward();
}

void FloatingTextWidget::PlayOutAnimation()
{
    _motionGroupOut->PlayForward();
}

void FloatingTextWidget::SetShown(bool isShown)
{
    if (_root) {
        _root->SetActive(isShown);
    }
}

} // namespace Halberd
