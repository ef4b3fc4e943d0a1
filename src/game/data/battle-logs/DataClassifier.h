#pragma once

#include "base/containers/Lists.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

#include <span>
#include <string>

namespace Halberd {

/// What a DataClassifier holds.
class IEntry : public Object
{
    DECLARE_TYPE(IEntry, Object);

public:
    explicit IEntry(std::vector<int> entryClassifiers) : classifiers(std::move(entryClassifiers)) {}

    bool HasClassifier(int classifier) const { return Contains(classifiers, classifier); }
    virtual std::string ToString() const = 0;

    const std::vector<int> classifiers;

    /// Set aside: it belongs to an earlier wave.
    bool isStashed = false;
};

/// Entries in the order of their arrival, which can also be walked by any classifier that they carry.
template <class T>
class DataClassifier
{
public:
    using Entries = std::vector<Ref<T>>;

    const Entries& All() const { return _data; }
    int Count() const { return static_cast<int>(_data.size()); }

    /// The entries that carry the classifier, the oldest first. Walk a copy if the walk may add or remove some.
    const Entries& ClassedData(int classifier) const
    {
        static const Entries none;
        const Entries* entries = _classifierToEntries.Find(classifier);
        return entries ? *entries : none;
    }

    /// Empty when the classifier has no entries. Throws for an index beyond those that it has.
    Ref<T> ClassedDataAt(int classifier, int index) const
    {
        const Entries& entries = ClassedData(classifier);
        return entries.empty() ? nullptr : At(entries, index);
    }

    void AddEntry(Ref<T> entry)
    {
        for (const int classifier : entry->classifiers) {
            _classifierToEntries.GetOrAdd(classifier).push_back(entry);
        }
        _data.push_back(entry);
        entryAdded.Execute(*entry);
    }

    /// Ignores a negative position.
    void RemoveEntryAt(int position)
    {
        if (position < 0) {
            return;
        }
        const Ref<T> entry = RemoveAt(_data, position);
        for (const int classifier : entry->classifiers) {
            RemoveFirst(_classifierToEntries.At(classifier), entry);
        }
    }

    void RemoveEntry(const T& entry) { RemoveEntryAt(IndexOf(_data, &entry)); }

    /// The entries also leave their other classifiers.
    void ClearClassEntries(int classifier)
    {
        const auto isClassed = [classifier](const Ref<T>& entry) { return entry->HasClassifier(classifier); };
        std::erase_if(_data, isClassed);
        for (auto& [other, entries] : _classifierToEntries) {
            std::erase_if(entries, isClassed);
        }
    }

    void ClearClassEntriesList(std::span<const int> classifiers)
    {
        for (const int classifier : classifiers) {
            ClearClassEntries(classifier);
        }
    }

    void Stash(int classifier) { SetStashed(classifier, true); }
    void Unstash(int classifier) { SetStashed(classifier, false); }

    void Clear()
    {
        _data.clear();
        _classifierToEntries.Clear();
    }

    std::string ToString() const
    {
        std::vector<int> classifiers = _classifierToEntries.Keys();
        std::ranges::sort(classifiers);
        std::string text;
        for (const int classifier : classifiers) {
            text += std::to_string(classifier) + " ------------------- \n";
            for (const Ref<T>& entry : ClassedData(classifier)) {
                text += entry->ToString();
            }
            text += "--------------------------- \n";
        }
        return text;
    }

    Signal<T&> entryAdded;

private:
    void SetStashed(int classifier, bool isStashed)
    {
        for (const Ref<T>& entry : ClassedData(classifier)) {
            entry->isStashed = isStashed;
        }
    }

    Entries _data;
    OrderedMap<int, Entries> _classifierToEntries;
};

} // namespace Halberd
