/*
 * Carries tutorial progress from the models to the device's preferences and back. Save writes the
 * completed chains as plain text, the data layer's own copy, and a snapshot that passes through
 * TakeSnapshot and Seal. On the way back, Restore runs Open, which decrypts, parses and converts
 * the record, and then Apply, which writes it into the models. A member added to the snapshot
 * therefore needs a line in both TakeSnapshot and Apply. Reading failures become warnings and an
 * empty result, so callers must be ready for no record.
 */
#include "game/tutorial/TutorialProgressRecord.h"

#include "base/json/Json.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "base/types/JsonWriter.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "framework/game/Game.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/tutorial/EncryptionHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// Those that are never filled are written as null, as the stored records have them.
constexpr const char* UNFILLED_MEMBERS[] = {"SoldierLoadouts", "OrderLoadouts"};

// Leaves out counts of zero or less: {3: 2, 5: 0} becomes {3: 2}. Apply sets only the ids it
// finds, so for id 5 the model keeps whatever value it has by then.
OrderedMap<uint32_t, int> Positive(const OrderedMap<uint32_t, int>& values)
{
    OrderedMap<uint32_t, int> positive;
    for (const auto& [id, value] : values) {
        if (value > 0) {
            positive.Set(id, value);
        }
    }
    return positive;
}

/// The entry of the same soldier is replaced, so that each soldier has one record.
void PutBySoldierId(std::vector<Ref<SoldierProgression>>& soldiers, const Ref<SoldierProgression>& soldier)
{
    for (Ref<SoldierProgression>& entry : soldiers) {
        if (entry->soldierId == soldier->soldierId) {
            entry = soldier;
            return;
        }
    }
    soldiers.push_back(soldier);
}

void AppendEscaped(std::string& text, char16_t unit)
{
    text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
}

} // namespace

std::string TutorialProgressRecord::CompletedChainsText(const OrderedMap<uint32_t, bool>& tutorialsCompleted)
{
    std::vector<std::string> ids;
    for (const auto& [chainId, isCompleted] : tutorialsCompleted) {
        ids.push_back(std::to_string(chainId));
    }
    return Strings::Join(ids, ",");
}

void TutorialProgressRecord::ReadCompletedChains(std::string_view text, OrderedMap<uint32_t, bool>& tutorialsCompleted)
{
    if (text.empty()) {
        return;
    }
    for (const std::string& part : Strings::Split(text, ',')) {
        // Adds to the map without clearing it, so ids already there stay. "12,x,7" sets 12 and 7.
        if (const std::optional<uint32_t> chainId = Numbers::TryParse<uint32_t>(part)) {
            tutorialsCompleted.Set(*chainId, true);
        }
    }
}

void TutorialProgressRecord::Save(const Models& models, bool saveApplicationState)
{
    Preferences& preferences = Global<Preferences>();
    preferences.SetString(PrefHelper::TUTORIALS, CompletedChainsText(models.progression.tutorialsCompleted));
    if (saveApplicationState) {
        preferences.SetString(PrefHelper::APP_STATE_HISTORY, Game::Instance().data.Store());
    } else {
        // Deleting matters: a copy left from an earlier save would otherwise be handed back by
        // RestoreApplicationState.
        preferences.DeleteKey(PrefHelper::APP_STATE_HISTORY);
    }
    // Once the forced tutorial is complete the snapshot is no longer refreshed, and this method
    // leaves the last one where it is.
    if (!models.tutorial.IsForcedTutorialComplete()) {
        preferences.SetString(PrefHelper::APP_STATE_MODELS, Seal(TakeSnapshot(models)));
    }
}

LocalTutorialStateSnapshot TutorialProgressRecord::TakeSnapshot(const Models& models)
{
    const PlayerProgressionModel& progression = models.progression;
    const PlayerSessionModel& session = models.session;
    LocalTutorialStateSnapshot snapshot;
    for (const auto& [soldierId, soldier] : progression.soldierIdToSoldierProgression) {
        // Locked soldiers are left out, since Apply treats each soldier in the record as unlocked
        // in the session.
        if (soldier->unlocked) {
            snapshot.activatedSoldiers.push_back(soldier);
        }
    }
    snapshot.currentStoreOffer = models.store.CurrentStoreOffer();
    snapshot.playerLoadouts = progression.playerLoadouts;
    snapshot.offers = models.store.offers;
    snapshot.oldPlayerXpAmount = session.oldPlayerXpAmount;
    snapshot.oldPlayerLevel = session.oldPlayerLevel;
    snapshot.battleRewards = models.rewards.battleRewards;
    snapshot.playerRewards = models.rewards.playerRewards;
    snapshot.fullSoldierIds = session.fullSoldierIds;
    snapshot.purchasedOffers = models.tutorial.purchasedOffers;
    snapshot.playerXp = progression.playerXp;
    snapshot.playerLevel = progression.playerLevel;
    snapshot.gachaSequence = models.store.gachaSequence;
    snapshot.recievedXpRecently = session.recievedXpRecently;
    snapshot.itemIdToQuantity = progression.itemStock.itemIdToQuantity;
    snapshot.missionIdToObjectives = Positive(progression.missionIdToObjectives);
    snapshot.chapterIdToObjectivesCount = Positive(progression.chapterIdToObjectivesCount);
    return snapshot;
}

std::string TutorialProgressRecord::Seal(const LocalTutorialStateSnapshot& snapshot)
{
    Json json = JsonWriter().Write(snapshot);
    for (const char* member : UNFILLED_MEMBERS) {
        // Set after the writer has run, so that null replaces anything it wrote for these members.
        json.Set(member, nullptr);
    }
    // Escaping has to come before encryption: GetEncryptedString turns each byte above 127 into
    // "?", which would destroy any name with an accent. Escaped, the text is pure ASCII and comes
    // through unchanged.
    return EncryptionHelper::GetEncryptedString(EscapeNonAscii(json.ToText()));
}

std::optional<Json> TutorialProgressRecord::OpenJson(std::string_view stored, const EncryptionHelper::Cipher& cipher)
{
    try {
        // Decoding, decrypting and parsing share one handler, so a damaged record and one sealed
        // under another key end alike: a warning and no value.
        return Json::Parse(EncryptionHelper::GetDecryptedString(stored, cipher));
    } catch (const std::exception& exception) {
        LiveLogger::LogWarning(fmt::format("The tutorial record cannot be read, and is ignored: {}", exception.what()));
        return std::nullopt;
    }
}

template <class T>
std::optional<T> TutorialProgressRecord::Open(std::string_view stored)
{
    // Fetches the cipher itself and so belongs on the main thread, as CurrentCipher does; this
    // holds for Restore too, which calls it.
    return Open<T>(stored, EncryptionHelper::CurrentCipher());
}

template <class T>
std::optional<T> TutorialProgressRecord::Open(std::string_view stored, const EncryptionHelper::Cipher& cipher)
{
    std::optional<Json> json = OpenJson(stored, cipher);
    if (!json) {
        return std::nullopt;
    }
    // A separate step from OpenJson, so that the log tells a record that cannot be read from valid
    // JSON whose members do not convert to T.
    try {
        return ConvertingReader().Read<T>(*json);
    } catch (const std::exception& exception) {
        LiveLogger::LogWarning(fmt::format("The tutorial record does not fit, and is ignored: {}", exception.what()));
        return std::nullopt;
    }
}

// The template bodies are in this file only, so each record type used elsewhere must be
// instantiated here and declared extern in the header. Without its line, a new type compiles but
// does not link.
template std::optional<LocalTutorialModel> TutorialProgressRecord::Open(std::string_view stored);
template std::optional<LocalTutorialStateSnapshot> TutorialProgressRecord::Open(std::string_view stored);
template std::optional<LocalTutorialModel> TutorialProgressRecord::Open(std::string_view,
                                                                        const EncryptionHelper::Cipher&);
template std::optional<LocalTutorialStateSnapshot> TutorialProgressRecord::Open(std::string_view,
                                                                                const EncryptionHelper::Cipher&);

template <class T>
void TutorialProgressRecord::Restore(std::string_view stored, const Models& models)
{
    const std::optional<T> record = Open<T>(stored);
    if (!record) {
        return;
    }
    try {
        // T picks the overload of Apply at compile time. The models are written member by member,
        // so an error halfway leaves the earlier assignments in place.
        Apply(*record, models);
    } catch (const std::exception& exception) {
        LiveLogger::LogError(
            fmt::format("[RestoreLocalTutorialStateModelsJob] : Error with restoring models {}", exception.what()));
    }
}

template void TutorialProgressRecord::Restore<LocalTutorialModel>(std::string_view, const Models&);
template void TutorialProgressRecord::Restore<LocalTutorialStateSnapshot>(std::string_view, const Models&);

void TutorialProgressRecord::Apply(const LocalTutorialModel& record, const Models& models)
{
    PlayerProgressionModel& progression = models.progression;
    PlayerSessionModel& session = models.session;
    progression.playerLoadouts = record.playerLoadouts;
    progression.soldierLoadouts = record.soldierLoadouts;
    progression.orderLoadouts = record.orderLoadouts;

    // Merges into a copy and puts it back in one assignment. Soldiers that the record lacks are
    // kept: with 1, 2 and 3 in the model and 2 in the record, only 2 is replaced.
    OrderedMap<uint32_t, Ref<SoldierProgression>> soldiers = progression.soldierIdToSoldierProgression;
    for (const Ref<SoldierProgression>& soldier : record.activatedSoldiers) {
        soldiers.Set(soldier->soldierId, soldier);
    }
    progression.soldierIdToSoldierProgression = std::move(soldiers);

    models.store.SetCurrentStoreOffer(record.currentStoreOffer);
    models.store.offers = record.offers;
    // The list of offers is replaced whole, but the lookup by reference is only added to: entries
    // for other references remain.
    for (const Ref<StoreOffer>& offer : record.offers) {
        models.store.offersByRef.Set(offer->reference, offer);
    }

    session.oldPlayerXpAmount = record.oldPlayerXpAmount;
    session.oldPlayerLevel = record.oldPlayerLevel;
    models.rewards.battleRewards = record.battleRewards;
    models.rewards.playerRewards = record.playerRewards;
    session.fullSoldierIds = record.fullSoldierIds;
    models.tutorial.purchasedOffers = record.purchasedOffers;
    progression.playerXp = record.playerXp;
    progression.playerLevel = record.playerLevel;
    models.store.gachaSequence = record.gachaSequence;
    session.recievedXpRecently = record.recievedXpRecently;
    progression.itemStock.itemIdToQuantity = record.itemIdToQuantity;
}

void TutorialProgressRecord::Apply(const LocalTutorialStateSnapshot& snapshot, const Models& models)
{
    // The cast selects the other overload, which restores the shared members. Without it this
    // method would call itself without end.
    Apply(static_cast<const LocalTutorialModel&>(snapshot), models);
    PlayerSessionModel& session = models.session;
    for (const Ref<SoldierProgression>& soldier : snapshot.activatedSoldiers) {
        PutBySoldierId(session.unlockedSoldiers, soldier);
        // Here a soldier is only swapped in where the session already lists the same id, never
        // added, while PutBySoldierId above appends a missing one. Both lists end up with the
        // entry that the progression map received.
        for (Ref<SoldierProgression>& entry : session.allSoldiers) {
            if (entry->soldierId == soldier->soldierId) {
                entry = soldier;
                break;
            }
        }
    }
    // Set id by id rather than as a whole map, because the snapshot holds positive counts only and
    // the others must not be lost.
    for (const auto& [missionId, objectives] : snapshot.missionIdToObjectives) {
        models.progression.missionIdToObjectives.Set(missionId, objectives);
    }
    for (const auto& [chapterId, count] : snapshot.chapterIdToObjectivesCount) {
        models.progression.chapterIdToObjectivesCount.Set(chapterId, count);
    }
}

void TutorialProgressRecord::RestoreApplicationState(const TutorialModel& tutorial)
{
    Preferences& preferences = Global<Preferences>();
    // With the forced tutorial over, the copy is neither used nor deleted here.
    if (!preferences.HasKey(PrefHelper::APP_STATE_HISTORY) || tutorial.IsForcedTutorialComplete()) {
        return;
    }
    const std::string stored = preferences.GetString(PrefHelper::APP_STATE_HISTORY);
    // Deleted before it is used, so that a copy whose restoring fails is not tried again at the
    // next start.
    preferences.DeleteKey(PrefHelper::APP_STATE_HISTORY);
    Game::Instance().data.Restore(stored);
}

std::string TutorialProgressRecord::EscapeNonAscii(std::string_view json)
{
    std::string escaped;
    escaped.reserve(json.size());
    for (size_t offset = 0; offset < json.size();) {
        // Utf8::Next moves `offset` past the character it reads, which is why the loop has no step
        // of its own.
        const char32_t character = Utf8::Next(json, offset);
        if (character < 0x80) {
            // Quotes and backslashes pass through as they are, since the input is finished JSON
            // and has them escaped already.
            escaped += static_cast<char>(character);
        } else if (character < 0x10000) {
            AppendEscaped(escaped, static_cast<char16_t>(character));
        } else {
            const char32_t beyond = character - 0x10000;
            AppendEscaped(escaped, static_cast<char16_t>(0xD800 + (beyond >> 10)));
            AppendEscaped(escaped, static_cast<char16_t>(0xDC00 + (beyond & 0x3FF)));
        }
    }
    return escaped;
}

} // namespace Halberd
