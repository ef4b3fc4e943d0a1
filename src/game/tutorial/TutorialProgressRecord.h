#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/tutorial/LocalTutorialModel.h"
#include "game/tutorial/EncryptionHelper.h"

#include <optional>

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;
class RewardModel;
class StoreModel;
class TutorialModel;

/// What the device keeps of the tutorial between runs: the completed chains, a copy of the local save, and an
/// encrypted snapshot of what the player gained in the forced tutorial while the server knew nothing of it.
class TutorialProgressRecord
{
public:
    /// The models that the snapshot is taken from and given back to.
    struct Models
    {
        PlayerProgressionModel& progression;
        PlayerSessionModel& session;
        StoreModel& store;
        RewardModel& rewards;
        TutorialModel& tutorial;
    };

    /// "12,7": the ids in the order of the map, and empty for none.
    static std::string CompletedChainsText(const OrderedMap<uint32_t, bool>& tutorialsCompleted);

    /// Adds each part of the text that is an unsigned 32-bit number, and skips the others.
    static void ReadCompletedChains(std::string_view text, OrderedMap<uint32_t, bool>& tutorialsCompleted);

    /// Writes the completed chains, writes or deletes the copy of the local save, and while the forced tutorial runs
    /// writes the snapshot too.
    static void Save(const Models& models, bool saveApplicationState);

    static LocalTutorialStateSnapshot TakeSnapshot(const Models& models);

    /// As it is stored: JSON on one line with every character beyond ASCII escaped, encrypted, in Base64.
    static std::string Seal(const LocalTutorialStateSnapshot& snapshot);

    /// Nothing, with a warning, for a record that does not decrypt or parse: the start-up goes on without it. A worker
    /// thread is given the cipher, taken on the main thread.
    template <class T>
    static std::optional<T> Open(std::string_view stored);
    template <class T>
    static std::optional<T> Open(std::string_view stored, const EncryptionHelper::Cipher& cipher);

    /// The two readings of the snapshot. Only the first unlocks the soldiers of the session and writes the objectives.
    static void Apply(const LocalTutorialModel& record, const Models& models);
    static void Apply(const LocalTutorialStateSnapshot& snapshot, const Models& models);

    /// What a restore job does at its end: opens the stored record and applies it. Neither a record that cannot be read
    /// nor an error while applying stops the start-up.
    template <class T>
    static void Restore(std::string_view stored, const Models& models);

    /// Hands the copy of the local save back to the data layer once, unless the forced tutorial is over.
    static void RestoreApplicationState(const TutorialModel& tutorial);

    /// Escapes each character beyond ASCII as \uXXXX, with surrogate pairs beyond the first plane.
    static std::string EscapeNonAscii(std::string_view json);

private:
    static std::optional<Json> OpenJson(std::string_view stored, const EncryptionHelper::Cipher& cipher);
};

extern template std::optional<LocalTutorialModel> TutorialProgressRecord::Open(std::string_view stored);
extern template std::optional<LocalTutorialStateSnapshot> TutorialProgressRecord::Open(std::string_view stored);
extern template std::optional<LocalTutorialModel> TutorialProgressRecord::Open(std::string_view,
                                                                               const EncryptionHelper::Cipher&);
extern template std::optional<LocalTutorialStateSnapshot> TutorialProgressRecord::Open(std::string_view,
                                                                                       const EncryptionHelper::Cipher&);
extern template void TutorialProgressRecord::Restore<LocalTutorialModel>(std::string_view, const Models&);
extern template void TutorialProgressRecord::Restore<LocalTutorialStateSnapshot>(std::string_view, const Models&);

} // namespace Halberd
