/*
 * Checks how numbers, durations, labels and names become the text that a player reads or types.
 * Separators and unit words come from the current culture and the loaded texts, so a test sets
 * those before it calls a formatter. Tables of input and expected text mark the edges, such as
 * ties, zero and negative values. Later tests cover cutting text to a width, keeping names
 * unbroken, filtering typed text until it settles and reading numbers from names.
 */
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextCase.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/battle/BattleConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/helpers/text/DateHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/MathHelper.h"
#include "game/helpers/text/StringExtension.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/text/TextFilterHelper.h"
#include "game/helpers/text/TextFitting.h"
#include "support/game/EnteredNames.h"
#include "support/game/LocalizedTest.h"
#include "support/game/SampleConfig.h"

#include <fmt/format.h>

namespace Halberd {

using namespace StringFormatHelper;
using FormattingTest = Testing::LocalizedTest;

TEST_F(FormattingTest, DurationsShowTheTwoLargestUnitsThatAreNotZero)
{
    Texts().AddContent({{"UNIT_DAY", "d"}, {"UNIT_HOUR", "h"}, {"UNIT_MINUTE", "m"}, {"UNIT_SECOND", "s"}});
    // 86401 seconds are one day and one second: hours and minutes are zero and get skipped, giving
    // 1d 1s. 90061 has a value for all four units, and its minute and second are dropped.
    const std::pair<int, const char*> cases[] = {
        {-5, ""}, {0, ""}, {59, "59s"}, {3600, "1h"}, {3661, "1h 1m"}, {86401, "1d 1s"}, {90061, "1d 1h"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Engine::RichText::StripTags(SecondToTime(seconds)), text);
    }
    EXPECT_EQ(SecondToTimeTimerFormat(125), "02:05");
    // Minutes do not roll over into hours: 6000 / 60 = 100.
    EXPECT_EQ(SecondToTimeTimerFormat(6000), "100:00");
}

TEST_F(FormattingTest, ADurationKeepsTheCaseOfItsUnitsInALabelOfCapitals)
{
    Texts().AddContent({{"UNIT_DAY", "j"}, {"UNIT_HOUR", "h"}, {"SEASON_ENDS", "Fin de saison dans {:Timer}"}});
    // The label is put in capitals before the duration goes in. The duration brings its own
    // markup, which keeps the j and h small when Cased puts the whole heading in capitals
    // afterwards.
    const std::string heading = "SEASON_ENDS"_key.ToUpperReplace("{:Timer}", SecondToTime(29 * 86400 + 11 * 3600));

    EXPECT_EQ(Engine::RichText::StripTags(Engine::Cased(heading, Engine::TextCase::UPPER, true)),
              "FIN DE SAISON DANS 29j 11h");
    EXPECT_EQ(Engine::RichText::StripTags(Engine::Cased(heading, Engine::TextCase::AS_WRITTEN, true)),
              "FIN DE SAISON DANS 29j 11h");
}

TEST_F(FormattingTest, LargeNumbersAreCutAndNeverRoundedUp)
{
    // The second number is the power of ten below which a value stays whole: 99999 is under 10^5
    // and is kept, 123456 is over it and becomes 123.4K. Excess digits are cut, so 999999 gives
    // 999K instead of a rounded 1M.
    const std::tuple<float, int, const char*> cases[] = {
        {0, 5, "0"},         {99999, 5, "99999"},   {123456, 5, "123.4K"},   {1234567, 5, "1.234M"}, {1130, 3, "1.13K"},
        {999999, 3, "999K"}, {8.19e9f, 3, "8.19G"}, {-123456, 5, "-123.4K"}, {12.5f, 3, "12.5"},
    };
    for (const auto& [value, maxPowerOfTen, text] : cases) {
        EXPECT_EQ(LargeNumberFormat(value, false, maxPowerOfTen), text);
    }
    EXPECT_EQ(LargeNumberFormat(5e6f, true), "x5M");
    EXPECT_EQ(LargeNumberOrInfinityFormat(7, 7), "∞");
    EXPECT_EQ(GetRewardFormat(0, 0), "0");
    EXPECT_EQ(GetRewardFormat(1000, 2500), "1K-2.5K");
    EXPECT_EQ(GetRewardFormat(999999999), "999M");

    // Sweeps 1000 to 9990 in steps of 10. A quotient such as 1130 / 1000 has no exact binary
    // value, so a plain cut could turn 1.13K into 1.12K.
    for (int tens = 100; tens < 1000; ++tens) {
        ASSERT_EQ(GetRewardFormat(tens * 10), fmt::format("{}K", tens / 100.0));
    }

    int power = 3;
    // 999999 / 10^3 is 999.999, which rounds up to 1000 at three digits; the power, passed by
    // reference, then moves from 3 to 6 and the significand becomes 1.
    EXPECT_EQ(MathHelper::GetCeiledSignificand(999999, power, 3), 1);
    EXPECT_EQ(power, 6);
    // 0.05 is 5 * 10^-2 and 0.005 is 5 * 10^-3. The exponent goes to a multiple of three towards
    // zero, so -2 gives 0 and -3 stays.
    EXPECT_EQ(MathHelper::GetPowerOfTenDivisbleByThree(0.05), 0);
    EXPECT_EQ(MathHelper::GetPowerOfTenDivisbleByThree(0.005), -3);
}

TEST_F(FormattingTest, StatsAndPercentages)
{
    // The ties 1234.5 and 0.125 go down, while 25.6 goes up to 26%. Float noise, as in 0.3f * 100,
    // must not bring decimals into a whole percentage. ToRoundedPercentage gives the change
    // against its second number: 150 against 100 is +50%, 99.9 rounds to +0% without a minus, and
    // a base of 0 gives +0% too.
    const std::pair<std::string, const char*> cases[] = {
        {ToStatFormat(0.256f, true), "26%"},
        {ToStatFormat(1234.5f, false), "1,234"},
        {ToStatFormat(0.125f, false, 2), "0.12"},
        {ToPercentage(12.5f), "12.50%"},
        {ToPercentage(12), "12%"},
        {ToPercentage(0.3f * 100), "30%"},
        {ToPercentage(100.0f * 0.55f * 0.25f), "13.75%"},
        {ToPercentage(100.0f / 3), "33.33%"},
        {ToRoundedPercentage(150, 100), "+50%"},
        {ToRoundedPercentage(70, 100), "-30%"},
        {ToRoundedPercentage(99.9f, 100), "+0%"},
        {ToRoundedPercentage(5, 0), "+0%"},
        {ToPositiveNegativeFormat(0), "+0"},
        {ToPositiveNegativeFormat(-2.5f), "-2.5"},
        {ToCultureNumber(0.15f * 100), "15"},
        {ToCultureNumber(1.0f / 3), "0.3333333"},
        {ToThousandSeparatorFormat(1234567, " "), "1 234 567"},
        {ToThousandSeparatorFormat(100, " "), "100"},
        {GetColoredString("x", Color(1, 0, 1, 0.5f)), "<color=#FF00FF>x</color>"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(FormattingTest, NumbersTakeTheDecimalPointAndThousandsOfTheCulture)
{
    struct Case
    {
        const CultureInfoEx& culture;
        const char* grouped;
        const char* decimals;
        const char* percentage;
        const char* shortened;
        const char* quantity;
        const char* signedValue;
    };
    const Case cases[] = {
        {CultureHelper::EN_US, "1,358", "0.12", "12.50%", "1.23K", "x12.5", "+2.5"},
        {CultureHelper::FR_FR, "1\u00A0358", "0,12", "12,50%", "1,23K", "x12,5", "+2,5"},
        {CultureHelper::DE_DE, "1.358", "0,12", "12,50%", "1,23K", "x12,5", "+2,5"},
        {CultureHelper::JA_JP, "1,358", "0.12", "12.50%", "1.23K", "x12.5", "+2.5"},
        {CultureHelper::RU_RU, "1\u00A0358", "0,12", "12,50%", "1,23K", "x12,5", "+2,5"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.culture.name);
        Texts().SetCulture(expected.culture);
        EXPECT_EQ(ToStatFormat(1358, false), expected.grouped);
        EXPECT_EQ(ToStatFormat(0.125f, false, 2), expected.decimals);
        EXPECT_EQ(ToPercentage(12.5f), expected.percentage);
        EXPECT_EQ(LargeNumberFormat(1234, false, 3), expected.shortened);
        EXPECT_EQ(GetRewardFormat(1230), expected.shortened);
        // Below the power of ten that shortens it, a number is written whole, without parted thousands.
        EXPECT_EQ(LargeNumberFormat(12.5f, true), expected.quantity);
        EXPECT_EQ(ToPositiveNegativeFormat(2.5f), expected.signedValue);
    }
}

TEST_F(FormattingTest, ALabelTakesTheColonOfTheCulture)
{
    // More than the sign differs: French puts a no-break space before the colon, and Japanese uses
    // the full-width form with no space after it.
    const std::pair<const CultureInfoEx&, const char*> cases[] = {
        {CultureHelper::EN_US, "Order 1: Hold"},
        {CultureHelper::FR_FR, "Order 1\u00A0: Hold"},
        {CultureHelper::JA_JP, "Order 1：Hold"},
        {CultureHelper::RU_RU, "Order 1: Hold"},
    };
    for (const auto& [culture, expected] : cases) {
        Texts().SetCulture(culture);
        Texts().AddContent(Testing::ReadSampleTexts(culture));
        EXPECT_EQ(LocalizationHelper::WithLabel("Order 1", "Hold"), expected) << culture.name;
    }
}

TEST_F(FormattingTest, OrdinalsAndNumerals)
{
    // 49 is written as four X and then IX, with no short form for 40. A negative number has no
    // numeral and gives an empty text.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-1, "th", ""}, {0, "th", "0"}, {1, "st", "I"}, {12, "th", "XII"}, {23, "rd", "XXIII"}, {49, "th", "XXXXIX"},
    };
    for (const auto& [number, ordinal, numeral] : cases) {
        EXPECT_EQ(GetRankComplement(number), ordinal);
        EXPECT_EQ(ToRoman(number), numeral);
    }
    // The exception for the teens goes by the last two digits: 111 ends in 11 and takes th, 122
    // ends in 22 and takes nd.
    EXPECT_EQ(GetRankComplement(111), "th");
    EXPECT_EQ(GetRankComplement(122), "nd");
}

TEST_F(FormattingTest, ALineIsCutOneCharacterBeforeItOverflows)
{
    Font& font = Font::Default();
    // Box widths are given in letters of this advance, so the cases do not depend on the font's
    // metrics.
    const float letter = font.Advance(U'é', 20);
    const auto cut = [&](const char* text, float letters) {
        return CutAtTextBoxSize(text, letters * letter, font, 20, FontStyle::NORMAL);
    };

    // The fourth letter passes 3.5, and one more is removed before the dots are added, which
    // leaves two. In the next case the fourth letter is the last one, and the text stays whole.
    EXPECT_EQ(cut("éééééé", 3.5f), "éé...");
    EXPECT_EQ(cut("éééé", 3.5f), "éééé");
    EXPECT_EQ(cut("éé", 0.5f), "...");
    EXPECT_EQ(cut("", 0), "");
    // The character before the cut ends no cluster: its whole cluster goes.
    EXPECT_EQ(cut("éée\u0301\u0301éé", 3.5f), "éé...");
    // The third letter passes 2.5, and the code point before it is the accent alone. Taking just
    // that would leave a bare e, so the e goes with it.
    EXPECT_EQ(cut("ée\u0301éé", 2.5f), "é...");
}

TEST_F(FormattingTest, ANameKeptWholeOffersNoBreakInsideItself)
{
    for (const char* name : {"ブラノック", "布兰诺克", "Brannock", "Jean-Luc"}) {
        // Places where a line could break, such as after the hyphen in Jean-Luc, are closed with
        // U+2060, the word joiner. Brannock has no such place and comes back unchanged.
        const std::u32string kept = Utf8::Decode(StringExtension::KeepWhole(name));
        const std::vector<bool> starts = Unicode::FindLineStarts(kept);
        EXPECT_EQ(std::ranges::count(starts, true), 0) << name;
        EXPECT_EQ(Strings::Replace(Utf8::Encode(kept), "\u2060", ""), name);
    }
    EXPECT_EQ(StringExtension::KeepWhole("Brannock"), "Brannock");
}

TEST_F(FormattingTest, TextRules)
{
    EXPECT_EQ(TextFilterHelper::FilterTextFromIllegalSymbols("Отряд  7!"), "Отряд 7!");
    EXPECT_EQ(TextFilterHelper::FilterTextFromIllegalSymbols("a€?"), "a?");
    // What the server refuses in a name: the marks that turn the text around or hide, controls that are white space,
    // the line and paragraph separators, and the Hangul filler, a letter that shows as nothing.
    for (const char* mark : {"\u202A", "\u202E", "\u2066", "\u2069", "\uFEFF", "\u0085", "\u200B", "\u200F", "\u061C",
                             "\u2028", "\u2029", "\u3164"}) {
        EXPECT_EQ(TextFilterHelper::FilterTextFromIllegalSymbols(fmt::format("Ada{}Eve", mark)), "AdaEve") << mark;
    }
    // In this raw string a backslash and its letter are two characters. Written \n and \N become
    // line breaks and swallow the blanks after them; \t is not converted.
    EXPECT_EQ(LocalizationHelper::ConvertToMultiline(R"(a\n   b\N c\t\n )"), "a\nb\nc\\t\n");
    // A name with a blank in it or without its closing brace is no argument. An opening inside
    // another one starts the name anew, which is how Dégâts is found.
    EXPECT_EQ(LocalizationHelper::FindArgumentNames("{:A_1} {:no way} {:{:Dégâts} {:open"),
              (std::vector<std::string>{"A_1", "Dégâts"}));
    EXPECT_EQ(LocalizationHelper::GetStoreFrequencyKey(167), "STORE_OFFER_REFRESH_PER_DAY");
    EXPECT_EQ(LocalizationHelper::GetStoreFrequencyKey(168), "STORE_OFFER_REFRESH_PER_WEEK");
    EXPECT_EQ(DateHelper::GetDayOfTheWeekName({2024, 1, 1}), "EVENT_TYPE_NAME_MONDAY");
    EXPECT_EQ(StringExtension::ToUnderscore("AppClosedX"), "App_Closed_X");
    EXPECT_TRUE(StringExtension::IsValid("a"));
    EXPECT_TRUE(StringExtension::IsValid(" "));
    EXPECT_FALSE(StringExtension::IsValid(""));
    EXPECT_FALSE(StringExtension::IsValid(std::nullopt));
}

/// The text that an entry holds after each key, the filter run on it after each change until it leaves it as it is.
std::string TypedKeyByKey(std::string_view name)
{
    std::string text;
    for (const char32_t character : Utf8::Decode(name)) {
        Utf8::Append(text, character);
        // Repeats until a pass changes nothing, since one removal may bring together characters
        // that the next pass judges differently. It ends provided that the filter settles.
        for (std::string filtered; (filtered = TextFilterHelper::FilterTextFromIllegalSymbols(text)) != text;) {
            text = filtered;
        }
    }
    return text;
}

TEST_F(FormattingTest, ANameWithTheJoinersOfItsScriptCanBeTypedKeyByKeyAndIsSentAsTheServerTakesIt)
{
    // A keyboard types the joiner before the letter that it joins.
    const Testing::NameCase names[] = {
        Testing::RYAN,       Testing::RACHEL,
        Testing::RAJAN,      Testing::MOHANLAL,
        Testing::ARUN_KUMAR, Testing::ALIREZA,
        Testing::SRI_LANKA,  {"\u0915\u094D\u200C\u0937", "a non-joiner after a virama"},
    };
    // While a name is being typed, a joiner has no letter after it yet. The filter has to let it
    // stay at that moment, or these names would lose it.
    for (const auto& [name, what] : names) {
        EXPECT_EQ(TypedKeyByKey(name), name) << what;
        EXPECT_EQ(TextFilterHelper::FinishedName(name), name) << what;
    }
    EXPECT_EQ(TypedKeyByKey("Ada\u200DEve"), "AdaEve");
    EXPECT_EQ(TypedKeyByKey("\u0627\u200C\u0628"), "\u0627\u0628") << "an alef joins nothing after it";
    for (const auto& [typed, left, shown] : Testing::ENTERED_NAMES) {
        EXPECT_EQ(Unicode::TrimBlanks(TextFilterHelper::FinishedName(left)), shown) << typed.what;
    }
}

/// How battles and loadouts are numbered by their names.
TEST_F(FormattingTest, ANameReferenceIsTheNumberItsLeadingDigitsWrite)
{
    for (const auto& [name, number] : {std::pair{"12_boss", 12}, {"12Elite", 12}, {"007", 7}, {"", 0}}) {
        EXPECT_EQ(BattleConfigHelper::ConvertNameReferenceToId(name), number) << name;
        EXPECT_EQ(SoldierLoadoutConfigHelper::ConvertNameReferenceToId(name), number) << name;
    }
    // The digits have to come first: a letter or a minus sign there throws, and so does a number
    // too large to hold. An empty name reference, in contrast, gave 0 above.
    for (const char* name : {"boss_12", "-3", "99999999999"}) {
        EXPECT_THROW(StringExtension::ReadLeadingNumber(name), FormatError) << name;
    }
}

} // namespace Halberd
