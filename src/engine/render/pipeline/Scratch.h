#pragma once

#include "base/object/Global.h"

#include <memory>
#include <vector>

namespace Engine {

/// One of the lists or blocks that drawing fills afresh for every camera and every frame, borrowed for as long as this
/// lives and then given back emptied, so that a frame allocates nothing once the first ones have been drawn. Nothing
/// is lent twice at once: a pass that runs inside another borrows its own.
///
/// T is emptied by `Clear()` or `clear()`, which must keep its memory.
template <class T>
class Scratch
{
public:
    Scratch() : _item(Take()) {}
    ~Scratch() { GiveBack(std::move(_item)); }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T& operator*() const { return *_item; }
    T* operator->() const { return _item.get(); }

private:
    struct Spares
    {
        std::vector<std::unique_ptr<T>> items;
    };

    static std::unique_ptr<T> Take()
    {
        std::vector<std::unique_ptr<T>>& spares = Global<Spares>().items;
        if (spares.empty()) {
            return std::make_unique<T>();
        }
        std::unique_ptr<T> item = std::move(spares.back());
        spares.pop_back();
        return item;
    }

    static void GiveBack(std::unique_ptr<T> item)
    {
        if constexpr (requires { item->Clear(); }) {
            item->Clear();
        } else {
            item->clear();
        }
        // Gone with the process's globals, such as at the end of a test.
        if (Spares* spares = FindGlobal<Spares>()) {
            spares->items.push_back(std::move(item));
        }
    }

    std::unique_ptr<T> _item;
};

} // namespace Engine
