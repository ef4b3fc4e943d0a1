/*
 * Checks Numbers in both directions: values written by a pattern or by default, texts read into
 * typed results, and doubles rounded into integer types. Bad patterns and results out of range
 * throw, while a text that can't be read gives an empty result. The last test swaps the process's
 * global locale and puts it back.
 */
#include "base/text/Numbers.h"

#include <gtest/gtest.h>

#include <locale>

namespace Base {
namespace {

/// A culture that writes a comma for the decimal point and a dot between thousands.
struct CommaDecimals final : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(NumbersTest, WritesByPattern)
{
    // 2.675 is stored slightly below that value, yet F2 gives 2.68, so rounding must go by the
    // decimal digits. Halves go away from zero here (2.5 gives 3), unlike in RoundChecked, and a
    // negative that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "", "0"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {1e15, "", "1E+15"},
        {1200, "", "1200"},
        {0.0001, "", "0.0001"},
        {-0.000015, "", "-1.5E-05"},
        {999.9, "G3", "1E+03"},
        {12.34, "G3", "12.3"},
        {12.5, "F2", "12.50"},
        {2.5, "F0", "3"},
        {2.675, "F2", "2.68"},
        {-0.004, "F2", "0.00"},
        {0.006, "F2", "0.01"},
        {0.0006, "F2", "0.00"},
        {999999.5, "#,0", "1,000,000"},
        {-1234.5, "N1", "-1,234.5"},
        {5, "00", "05"},
        {-5, "D3", "-005"},
        {1.04, "0.#", "1"},
        {0.256, "0.##", "0.26"},
        {NAN, "F2", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(Numbers::Format(value, pattern), text) << pattern;
    }
    EXPECT_EQ(Numbers::ToText(110.00004f), "110");
    EXPECT_EQ(Numbers::ToText(12345678.0f), "1.234568E+07");
    EXPECT_THROW(Numbers::Format(1, "Fx"), FormatError);
}

TEST(NumbersTest, ReadsWholeTextsWithinRange)
{
    EXPECT_EQ(Numbers::TryParse<int>(" +12 "), 12);
    EXPECT_EQ(Numbers::TryParse<unsigned>("4294967295"), 4294967295u);
    EXPECT_EQ(Numbers::TryParse<float>("-.5e1"), -5.0f);
    EXPECT_EQ(Numbers::TryParse<bool>(" fAlse"), false);
    for (const char* text : {"", "+", "+-1", "1.0", "1x", "2147483648"}) {
        EXPECT_FALSE(Numbers::TryParse<int>(text)) << text;
    }
}

TEST(NumbersTest, RoundsHalvesToEvenAndChecksTheRange)
{
    EXPECT_EQ(Numbers::RoundChecked<int>(2.5), 2);
    EXPECT_EQ(Numbers::RoundChecked<int>(-3.5), -4);
    // The half goes to the even 2147483648, one past the greatest int, so the range must be
    // checked after rounding.
    EXPECT_THROW(Numbers::RoundChecked<int>(2147483647.5), OverflowError);
    // The greatest int64 has no exact double and converts to 2^63 itself, so a bound compared in
    // doubles must exclude that value.
    EXPECT_THROW(Numbers::RoundChecked<std::int64_t>(0x1p63), OverflowError);
    EXPECT_THROW(Numbers::RoundChecked<int>(NAN), OverflowError);
}

TEST(NumbersTest, TheDevicesCultureChangesNoNumber)
{
    // The locale owns the facet and deletes it, so nothing here does.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(Numbers::TryParse<float>("0.75"), 0.75f);
    EXPECT_FALSE(Numbers::TryParse<float>("0,75"));
    EXPECT_EQ(Numbers::Format(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(Numbers::ToText(0.75f), "0.75");
    std::locale::global(previous);
}

} // namespace Base
