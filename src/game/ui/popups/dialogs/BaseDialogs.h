/*
 * Builds the generic dialogs in three layers, each adding to the one below: texts and a button,
 * then a confirmation that closes, then a cancellation. The two upper layers run Super's
 * Initialize first and then bind the context's callback to their own signal. Both buttons end in
 * Answer, which marks the dialog as answered, reports and closes; the closed signal's handler uses
 * that mark to tell an answer from a plain closing.
 */
#pragma once

#include "base/signals/Signal.h"
#include "framework/popups/BasePopup.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/text/TranslateTextView.h"
#include "game/ui/popups/dialogs/DialogContexts.h"

namespace Halberd {

/// The base of a dialog T with a title, a description and one button.
template <class T, std::derived_from<InfoPopupContext> TContext = InfoPopupContext>
class InfoPopup : public BasePopup<T, TContext>
{
    DECLARE_TYPE(InfoPopup, BasePopup<T, TContext>);

public:
    static void Describe(TypeBuilder<InfoPopup>& type)
    {
        type.Field("title", &Self::_title).Required();
        type.Field("description", &Self::_description).Required();
        type.Field("confirmButton", &Self::_confirmButton);
    }

protected:
    void Initialize() override
    {
        // Not marked as required above, so a template may leave the button out.
        if (_confirmButton) {
            _confirmButton->InitButton();
            _confirmButton->onClick.Add({this, &Self::OnConfirmButtonClickHandler});
        }
        // Opened without a context, the dialog keeps the template's own texts, while the button
        // already works.
        if (!this->HasContext()) {
            return;
        }
        const InfoPopupContext& context = this->Context();
        WriteGivenText(*_title, context.title);
        WriteGivenText(*_description, context.description);
        if (_confirmButton && context.confirmButtonTitle) {
            _confirmButton->RefreshTitle(*context.confirmButtonTitle);
        }
    }

    virtual void OnConfirmButtonClickHandler(int state) = 0;

    /// A text that the context gives stands in place of the template's own, whose key no longer writes it, not even
    /// in another language.
    static void WriteGivenText(CustomText& field, const std::string& text)
    {
        if (TranslateTextView* translation = field.GetComponent<TranslateTextView>()) {
            translation->DestroyNow();
        }
        field.SetText(text);
    }

    Handle<CustomText> _title;
    Handle<CustomText> _description;
    Handle<HB_BaseButton> _confirmButton;
};

/// The base of a dialog whose button reports a confirmation and closes it.
template <class T, class TContext = InfoPopupContext>
class BaseYesPopup : public InfoPopup<T, TContext>
{
    DECLARE_TYPE(BaseYesPopup, InfoPopup<T, TContext>);

public:
    int Priority() const override { return PopupPriority::VERY_HIGH; }

    Signal<> confirmed;

protected:
    void Initialize() override
    {
        Super::Initialize();
        // An InfoPopupContext has no confirmedCallback, so the check is made at compile time and
        // the binding left out for such a dialog.
        if constexpr (std::derived_from<TContext, YesPopupContext>) {
            if (this->HasContext() && this->Context().confirmedCallback) {
                confirmed.Bind(this->Context().confirmedCallback);
            }
        }
    }

    void OnConfirmButtonClickHandler(int) override { Answer(confirmed); }

    void Answer(Signal<>& answer)
    {
        // Set before the report and the closing: Close may lead to CancelIfUnanswered, which would
        // otherwise run canceled after a confirmation.
        _isAnswered = true;
        answer.Execute();
        // A listener may have closed the dialog itself, and it must not be closed twice.
        if (!this->IsClosing()) {
            this->Close();
        }
    }

    bool _isAnswered = false;
};

/// The base of a dialog that is either confirmed or cancelled. Closing it without an answer cancels it.
template <class T, std::derived_from<YesNoPopupContext> TContext = YesNoPopupContext>
class BaseYesNoPopup : public BaseYesPopup<T, TContext>
{
    DECLARE_TYPE(BaseYesNoPopup, BaseYesPopup<T, TContext>);

public:
    static void Describe(TypeBuilder<BaseYesNoPopup>& type)
    {
        type.Field("cancelButton", &Self::_cancelButton).Required();
        type.Method("OnOnBackButtonClick", &Self::OnOnBackButtonClick);
    }

    // Takes the cancel button's path, so canceled runs once here and not again on closing.
    void OnOnBackButtonClick() { OnCancelButtonClickHandler(0); }

    Signal<> canceled;

protected:
    void Initialize() override
    {
        Super::Initialize();
        _cancelButton->InitButton();
        // The callback belongs to a state, so both get the same one and the button cancels in
        // either.
        for (const ButtonStateEnum state : {ButtonStateEnum::CALL_TO_ACTION, ButtonStateEnum::NORMAL}) {
            _cancelButton->SetState(state, {.callback = {this, &Self::OnCancelButtonClickHandler}});
        }
        if (this->HasContext()) {
            ApplyCancelOf(this->Context());
        }
        // Covers a closing by other code, where neither button was used.
        this->closed.Add({this, &Self::CancelIfUnanswered});
    }

    void OnCancelButtonClickHandler(int) { this->Answer(canceled); }

    Handle<HB_StandardButton> _cancelButton;

private:
    void ApplyCancelOf(const YesNoPopupContext& context)
    {
        if (context.cancelButtonTitle) {
            _cancelButton->RefreshTitle(*context.cancelButtonTitle);
        }
        if (context.cancelCallback) {
            canceled.Bind(context.cancelCallback);
        }
    }

    void CancelIfUnanswered(IPopup&)
    {
        // The exchange reads the old mark and sets it in one step: false gives one cancel, and
        // true, after a confirm, gives none.
        if (!std::exchange(this->_isAnswered, true)) {
            canceled.Execute();
        }
    }
};

} // namespace Halberd
