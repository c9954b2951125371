/*
 * Checks the formatting code mostly through Format, the way callers reach it, plus a few direct
 * FormatNumber calls. The two larger tests are tables of expected and actual text, compared in a
 * loop, so a new case is one more row. The bad-input test also captures the log to see that
 * warnings are given.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/format/composite_format.h"
#include "engine/format/number_format.h"

namespace bm {
namespace {

// Both texts are ready before the comparison loop starts, since Format runs while the table is
// being built.
struct Case {
    std::string expected;
    std::string actual;
};

// Several rows pin down rounding on decimal digits: 2.675 with F2 must give 2.68, although the
// nearest double lies slightly below 2.675. Others cover a carry that adds a digit (999.96 to
// 1,000) and the extreme 64-bit integers.
TEST(FormatTest, CompositeFormatsAsTheGameWritesThem) {
    const std::vector<Case> cases = {
        {"1,500", Format("{0:n0}", 1500)},
        {"007", Format("{0:D3}", 7)},
        {"0.99", Format("{0:F2}", 0.99)},
        {"0.99", Format("{0:F2}", 0.99f)},
        {"$0.99", Format("${0:F2}", 0.99f)},
        {"1,234,567", Format("{0:n0}", 1234567)},
        {"1,235", Format("{0:n0}", 1234.5)},
        {"-1,235", Format("{0:n0}", -1234.5)},
        {"0", Format("{0:n0}", 0)},
        {"1,500.00", Format("{0:N}", 1500)},
        {"12.3K", Format("{0:#,##0.#}K", 12345.0f / 1000)},
        {"1,234.5M", Format("{0:#,##0.#}M", 1234.5)},
        {"1,000", Format("{0:#,##0.#}", 999.96)},
        {"0", Format("{0:#,##0.#}", 0.04)},
        {"07", Format("{0:00}", 7)},
        {"123", Format("{0:00}", 123)},
        {"0.5", Format("{0:0.#}", 0.5)},
        {"3", Format("{0:0.#}", 3)},
        {"0.3", Format("{0:0.#}", 0.25)},
        {"-007", Format("{0:D3}", -7)},
        {"12.00", Format("{0:F2}", 12)},
        {"2.68", Format("{0:F2}", 2.675)},
        {"L007_012", Format("L{0:D3}_{1:D3}", 7, 12)},
        {"T001_003", Format("T{0:D3}_{1:D3}", 1, 3)},
        {"c002_010", Format("{0}{1:D3}_{2:D3}", "c", 2, 10)},
        {"x 3", Format("x {0}", 3)},
        {"30ml", Format("{0}ml", 30)},
        {"+1800", Format("+{0}", 1800)},
        {"level12_sucess.png", Format("level{0}_{1}.png", 12, "sucess")},
        {"Images/ic_coins_p2", Format("Images/ic_coins_p{0}", 2)},
        {"1.5", Format("{0}", 1.5)},
        {"0.1", Format("{0}", 0.1f)},
        {"1E+16", Format("{0}", 1e16)},
        {"True / False", Format("{0} / {1}", true, false)},
        {"{0} and 5", Format("{{0}} and {0}", 5)},
        {"[   42]", Format("[{0,5}]", 42)},
        {"[42   ]", Format("[{0,-5}]", 42)},
        {"LEVEL 9", Format("LEVEL {0}", 9)},
        {"50%", Format("{0:0%}", 0.5)},
        {"99%", Format("{0:P0}", 0.99f)},
        {"25%", Format("{0:P0}", 0.2475f)},
        {"12.50%", Format("{0:P}", 0.125)},
        {"5", Format("{0:#}", 5)},
        {"(5)", Format("{0:0;(0)}", -5)},
        {"-9223372036854775808", Format("{0}", LLONG_MIN)},
        {"18446744073709551615", Format("{0:D}", ULLONG_MAX)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(FormatTest, BadInputKeepsTheTextAndNeverThrows) {
    std::vector<std::string> lines;
    // The sink has to be in place before the table, because the warnings are logged as its rows
    // are evaluated.
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::vector<Case> cases = {
        {"a {1} b", Format("a {1} b", 5)},
        {"a {x} b", Format("a {x} b", 5)},
        {"open {0", Format("open {0", 5)},
        {"{-1}", Format("{-1}", 5)},
        {"no args {0}", Format("no args {0}")},
        {"2.5", Format("{0:D3}", 2.5)},
        {"2.5", Format("{0:Q9}", 2.5)},
        {"NaN", Format("{0:n0}", std::numeric_limits<double>::quiet_NaN())},
        {"-Infinity", Format("{0:F2}", -std::numeric_limits<double>::infinity())},
        {"abc", Format("{0:n0}", "abc")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
    // The sink captures the local vector by reference, so it must be replaced before that vector
    // goes away.
    Log::SetSink({});
    // Five rows have bad placeholders and two have specifiers that do not suit 2.5, which makes
    // seven warnings. NaN, infinity and the plain text add none.
    EXPECT_GE(lines.size(), 7u);
    EXPECT_NE(lines[0].find("bad placeholder \"{1}\""), std::string::npos) << lines[0];
}

TEST(FormatTest, FormatNumberDirectly) {
    EXPECT_EQ("1,500", FormatNumber(1500LL, "n0"));
    EXPECT_EQ("1500", FormatNumber(1500.0));
    EXPECT_EQ("0.99", FormatNumber(0.99f, "0.##"));
    EXPECT_EQ("1.01", FormatNumber(1.005f, "F2"));
    EXPECT_EQ("10.0", FormatNumber(9.96, "0.0"));
}

}  // namespace
}  // namespace bm
