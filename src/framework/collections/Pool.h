#pragma once

#include "base/log/Console.h"
#include "base/object/Global.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Base {

/// Lends out objects and takes them back for reuse. They stay the pool's, and come back as they were left.
template <class T>
class Pool
{
public:
    /// The item released last, or a new one.
    T& Get()
    {
        if (_pool.empty()) {
            return *_got.emplace_back(std::make_unique<T>());
        }
        _got.push_back(std::move(_pool.back()));
        _pool.pop_back();
        return *_got.back();
    }

    /// Ignores an element that this pool never handed out.
    void Release(T& element)
    {
        const auto isElement = [&](const std::unique_ptr<T>& item) { return item.get() == &element; };
        if (std::any_of(_pool.begin(), _pool.end(), isElement)) {
            Console::Error("Pool already contains element " + std::string(QualifiedNameOf<T>()));
            return;
        }
        if (const auto found = std::find_if(_got.begin(), _got.end(), isElement); found != _got.end()) {
            _pool.push_back(std::move(*found));
            _got.erase(found);
        }
    }

private:
    std::vector<std::unique_ptr<T>> _pool;
    std::vector<std::unique_ptr<T>> _got;
};

/// Scratch lists that keep their capacity, shared by everything on the main thread that needs a list of T.
template <class T>
struct ListsPool
{
    using List = std::vector<T>;

    static List& Get() { return Global<Pool<List>>().Get(); }

    static void Release(List& list)
    {
        Global<Pool<List>>().Release(list);
        list.clear();
    }

    static List ToArrayAndRelease(List& list)
    {
        List copy = list;
        Release(list);
        return copy;
    }
};

} // namespace Base
