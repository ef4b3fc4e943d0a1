#pragma once

#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {

/// One of a row of buttons, which knows its place in it.
class IIndexedButton
{
public:
    virtual int CurrentIndex() const = 0;
    virtual void SetIndex(int index) = 0;

protected:
    ~IIndexedButton() = default;
};

/// A standard button whose clicks report its index in place of its state.
class HB_AbstractIndexedButton : public HB_StandardButton, public IIndexedButton
{
    DECLARE_TYPE(HB_AbstractIndexedButton, HB_StandardButton);

public:
    static void Describe(TypeBuilder<HB_AbstractIndexedButton>& type) { type.Field("index", &Self::_index); }

    int CurrentIndex() const final { return IdToNotifyOnClick(); }
    void SetIndex(int index) final { _index = index; }
    int IdToNotifyOnClick() const override { return _index; }

private:
    int _index = 0;
};

} // namespace Halberd
