/*
 * Shows the store's gachas as offers and opens them. An opening is paid for by a banked free one
 * or in the rule's currency, then draws each loot table of the rule with one seeded generator,
 * gives the items and answers with the new state of the free openings. The record holds the two
 * things this rests on: the time of each gacha's last free opening and the count of all the
 * player's openings. Both are changed before the answer is put together, which reads them again.
 */
#include "server/routes/GachaRoutes.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/types/JsonWriter.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "server/gacha/GachaDraw.h"
#include "server/guilds/GuildWarClock.h"
#include "server/http/UtcText.h"

#include <algorithm>

namespace GameServer {

Json GachaRoutes::ListGachas() const
{
    Json::Array offers;
    for (const GachaRule& rule : _rules.gachas.gachasByReference.Values()) {
        offers.push_back(ToOffer(rule));
    }
    return offers;
}

Json GachaRoutes::Offer(uint32_t reference) const
{
    const GachaRule* rule = _rules.gachas.gachasByReference.Find(reference);
    // An unknown reference gives a null JSON and no error, so the caller can tell that the offer
    // is not a gacha.
    return rule ? ToOffer(*rule) : Json();
}

Json GachaRoutes::ToOffer(const GachaRule& rule) const
{
    const auto offer = New<StoreOffer>();
    offer->reference = rule.reference;
    offer->name = rule.identifier;
    offer->identifier = rule.identifier;
    offer->type = StoreOfferTypeEnum::GACHA;
    offer->visibility = true;
    offer->orderPriority = rule.orderPriority;
    offer->category = rule.category;
    offer->currencyType = rule.currencyType;
    // The price must not be negative, as the cast would turn it into a huge number.
    offer->price = static_cast<uint32_t>(rule.price);
    offer->lootReferences = rule.drops;
    // Repeats the first of the drops, or 0 when the rule has none.
    offer->lootReference = rule.drops.empty() ? 0 : rule.drops.front();
    offer->nameKey = rule.nameKey;
    offer->descKey = rule.descKey;
    offer->dropGuarantee = rule.guaranteeKey;
    offer->visualItemImg = rule.image;
    offer->visualExpItemImg = rule.image;
    offer->rarityTexts = _rules.gachas.rarityTexts;
    offer->freeStack = rule.freeStack;
    offer->freeHours = rule.freeHours;
    offer->freeCurrentStack = FreeOpeningsLeft(rule);
    offer->freeNext = NextFreeOpening(rule);
    // The arena's crate is sold for as long as the season lasts.
    if (rule.reference == _rules.pvp.GachaReference()) {
        offer->endDate = ToUtcText(_rules.pvp.SeasonEnd(_rules.pvp.SeasonIndexAt(_player.now)));
    }
    // So is the guild war's, for as long as the guild season.
    if (rule.reference == _rules.guildWar.gachaOfferId) {
        // The end is one month after the season's start: a season that starts on 1 March is sold
        // until 1 April.
        offer->endDate = ToUtcText(GuildWarClock::SeasonStartAt(_player.now).AddMonths(1));
    }
    return JsonWriter().Write(*offer);
}

// Nothing is stored but the time of the last free opening; the bank is worked out from it whenever
// it is asked for. A rule without a stack or hours has no free openings, which also keeps the
// division below from meeting a zero.
int GachaRoutes::FreeOpeningsLeft(const GachaRule& rule) const
{
    if (rule.freeStack <= 0 || rule.freeHours <= 0) {
        return 0;
    }
    const DateTime* last = _record.gachaIdToLastFreeOpening.Find(rule.reference);
    if (!last) {
        // A player who has never opened this gacha for free starts with a full bank.
        return rule.freeStack;
    }
    // An opening restarts the count, so what was banked beyond it is spent with it.
    const auto banked = static_cast<int>((_player.now - *last).TotalHours() / rule.freeHours);
    // With 8 hours an opening and a stack of 3, 20 hours give 2 and 50 hours give 3, not 6. The
    // lower bound covers a last opening that lies after `now`.
    return std::clamp(banked, 0, rule.freeStack);
}

std::string GachaRoutes::NextFreeOpening(const GachaRule& rule) const
{
    const DateTime* last = _record.gachaIdToLastFreeOpening.Find(rule.reference);
    if (!last || FreeOpeningsLeft(rule) >= rule.freeStack) {
        // A full bank has nothing to wait for, and the empty text says so.
        return "";
    }
    return ToUtcText(last->AddHours(rule.freeHours));
}

bool GachaRoutes::IsFreeOpening() const
{
    if (!_form.Contains(RouteHelper::FREE_OPEN)) {
        return false;
    }
    const std::string& text = _form.Text(RouteHelper::FREE_OPEN);
    // Whatever else the field holds counts as a wish for a free opening, even an empty text.
    return text != "false" && text != "0";
}

Json GachaRoutes::Open()
{
    const GachaRule& rule =
        Referenced(_rules.gachas.gachasByReference, _form.Get<uint32_t>(RouteHelper::OFFER_REFERENCE));
    // The first recruit is free and offered once, by the tutorial, whose report collects it.
    Require(rule.category != StoreCategoryIdHelper::TAMBERLIN_ID, RuleCode::INVALID_CHOICE,
            "A first recruit is taken in the tutorial alone");
    if (IsFreeOpening()) {
        Require(FreeOpeningsLeft(rule) > 0, RuleCode::NOT_EARNED, "No free opening is banked");
        // Must follow the check above: once the time is set to now, the bank is empty.
        _record.gachaIdToLastFreeOpening.Set(rule.reference, _player.now);
    } else {
        _player.Spend(rule.currencyType, rule.price);
    }

    // The seed is made from the player's id and the number of openings so far. The count has to
    // rise with each opening, or the next one would start from the same seed.
    Base::Random random(GachaDraw::SeedOf(_record.id, _record.gachaOpenings));
    ++_record.gachaOpenings;
    GachaDraw draw(_rules.lootTables, random);

    std::vector<RewardList> loots;
    Items bonusItems;
    for (const uint32_t tableId : rule.drops) {
        // The reference holds only until the next `emplace_back`, which may move the list's
        // elements.
        RewardList& loot = loots.emplace_back();
        for (const auto& [itemId, quantity] : draw.Open(tableId)) {
            AddDrawnItem(loot, bonusItems, itemId, quantity);
        }
    }
    // Each drop keeps its own list, so that the client can show them one by one, while the bonus
    // of all drops is gathered in a single one.
    for (const RewardList& loot : loots) {
        for (const auto& [itemId, quantity] : loot.rewards) {
            _player.Give(itemId, quantity);
        }
    }
    for (const auto& [itemId, quantity] : bonusItems) {
        _player.Give(itemId, quantity);
    }

    Json answer = Json::Members{{"loots", JsonWriter().Write(loots)},
                                {"bonusItems", JsonWriter().Write(bonusItems)},
                                {"sequence", rule.sequence},
                                {"freeNext", NextFreeOpening(rule)},
                                {"freeCurrentStack", FreeOpeningsLeft(rule)},
                                {"totalPurchases", _record.gachaOpenings}};
    // The count has already risen, so 1 means that this was the player's first opening of any
    // gacha.
    if (_record.gachaOpenings == 1) {
        answer.Set("adHocAdvert", Json::Array{AdvertAnotherOpening(rule)});
    }
    return answer;
}

Json GachaRoutes::AdvertAnotherOpening(const GachaRule& rule) const
{
    // The offer inside the prompt is built after the opening, so it shows the free openings that
    // are left now.
    return Json::Members{
        {"name", rule.identifier + "_AGAIN"},
        {"title", rule.nameKey},
        {"description", rule.descKey},
        {"prompts", Json::Array{Json::Members{{"offer", ToOffer(rule)}}}},
        {"locOptValue", StoreAdvertRule::AT_HUB},
        {"maxAppearances", 1},
        {"timingDelayOpt", StoreAdvertRule::AT_ONCE},
    };
}

void GachaRoutes::AddDrawnItem(RewardList& loot, Items& bonusItems, uint32_t itemId, int quantity) const
{
    // Adds to what is there, as a table may be followed by another that draws the same item; the
    // bonus below adds up in the same way.
    loot.rewards.GetOrAdd(itemId) += quantity;
    const auto* fullToken = Cast<FullTokenItemConfig>(_rules.items.itemsById.GetOr(itemId, nullptr));
    if (!fullToken) {
        return;
    }
    const TierConfig& tier = _rules.soldiers.GetSoldierTier(fullToken->soldierId);
    const uint32_t tokenId = _rules.items.tokenIdsBySoldierId.At(fullToken->soldierId);
    // The tier's list of tokens is indexed by rank. If it holds 30 at the start rank, one full
    // token brings 30 and two bring 60.
    bonusItems.GetOrAdd(tokenId) += quantity * At(tier.tokens, tier.startRank);
}

} // namespace GameServer
