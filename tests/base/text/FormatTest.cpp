/*
 * Fixes the exact text and numeric results that formatting, parsing, maths and random ranges must
 * give. Much of it runs from tables pairing an expected result with one computed by the call. Two
 * kinds of rounding live side by side: number formats take halves away from zero, while RoundToInt
 * takes them to the even neighbour. Tests that replace global state, the locale or the random
 * source, put it back before they end.
 */
#include "base/Angles.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/time/DateTime.h"
#include "base/time/TimerUtility.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>

namespace {
// Both strings are complete once a table is built, so the formatting happens at the table's
// definition and not in the loop that compares.
struct Case {
    std::string expected, actual;
};

TEST(Format, CompositeFormattingTable) {
    // Halves go away from zero: 2.5 gives 3, -2.5 gives -3 and 0.125 to two places gives 0.13. D
    // counts digits without the sign, so -5 under D2 is -05. A positive width pads on the left, a
    // negative one on the right. The last row prints argument 1 and then argument 0, -1 followed
    // by 0.
    const Case cases[] = {
        {"-05", Format("{0:D2}", -5)},
        {"007", Format("{0:D3}", 7)},
        {"1,234,568", Format("{0:N0}", 1234567.5)},
        {"1,234.50", Format("{0:N}", 1234.5)},
        {"3", Format("{0:N0}", 2.5)},
        {"-3", Format("{0:N0}", -2.5)},
        {"2.5", Format("{0:F1}", 2.45f)},
        {"0.13", Format("{0:F2}", 0.125)},
        {"12.50 %", Format("{0:P}", 0.125)},
        {"FF", Format("{0:X}", 255)},
        {"00ff", Format("{0:x4}", 255)},
        {"3.14", Format("{0:0.00}", 3.14159)},
        {"1,234", Format("{0:#,##0}", 1234)},
        {"05", Format("{0:00}", 5)},
        {"1.5", Format("{0:0.##}", 1.5)},
        {"x=1 y=True", Format("x={0} y={1}", 1, true)},
        {"{a} b", Format("{{a}} {0}", "b")},
        {"   ab|cd  ", Format("{0,5}|{1,-4}", "ab", "cd")},
        {"0.1", Format("{0}", 0.1f)},
        {"-10", Format("{1}{0}", 0, -1)},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// A machine set to a language that writes 1.234,5 changes nothing: coins, timers and dates keep the game's forms.
TEST(Format, TheGameFormsDoNotFollowTheMachineLocale) {
    // The "\3" asks for groups of three digits, so a stream using this locale would write 1.234,5.
    // The locale owns the facet made with new and deletes it with its last copy.
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // These rows are computed while the comma locale is in force. The comparison can wait until
    // the old one is back.
    const Case cases[] = {
        {"1,234,568", Format("{0:N0}", 1234567.5)},
        {"2.5", Format("{0:F1}", 2.45f)},
        {"12.50 %", Format("{0:P}", 0.125)},
        {"1,234", Format("{0:#,##0}", 1234)},
        {"0.1", ToText(0.1f)},
        {"1234567", ToText(1234567)},
        {"01h : 02m", TimerUtility::GetFormattedTime(3725, false)},
        {"29-02-2024 23:05:09", DateTime(2024, 2, 29, 23, 5, 9, DateTimeKind::Utc).ToString("dd-MM-yyyy HH:mm:ss")},
    };
    const float parsed = ParseFloat("2.5");
    // Restored before any check, so failure messages and later tests do not run under the altered
    // locale.
    std::locale::global(before);
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(parsed, 2.5f);
}

TEST(Format, BadPatternsThrow) {
    // In turn: an index past the arguments, an unclosed brace, a lone closing brace, an
    // integer-only format on a float, and an absurdly long precision.
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0", 1), FormatError);
    EXPECT_THROW(Format("}", 1), FormatError);
    EXPECT_THROW(Format("{0:D2}", 1.5f), FormatError);
    EXPECT_THROW(Format("{0:F123456789012}", 1.5f), FormatError);
}

TEST(Text, ShortestFloatAndFixedForms) {
    // Floats use the fewest digits that read back to the same value, so 0.1f is 0.1, while the
    // double sum 0.1 + 0.2 needs seventeen. Small values turn to exponent form between 0.0001 and
    // 0.00001, large floats by 1e7.
    const Case cases[] = {
        {"0.1", ToText(0.1f)},
        {"1", ToText(1.0f)},
        {"-2.5", ToText(-2.5f)},
        {"1E-05", ToText(0.00001f)},
        {"0.0001", ToText(0.0001f)},
        {"1E+07", ToText(1e7f)},
        {"1234567", ToText(1234567.0f)},
        {"3.4028235E+38", ToText(std::numeric_limits<float>::max())},
        {"0.30000000000000004", ToText(0.1 + 0.2)},
        {"NaN", ToText(std::nanf(""))},
        {"-Infinity", ToText(-std::numeric_limits<float>::infinity())},
        {"True", ToText(true)},
        {"False", ToText(false)},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(Text, ParsingIsStrict) {
    // Spaces around the number are accepted; trailing letters, empty text and values too big for
    // an int are not.
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_THROW(ParseInt("4x"), FormatError);
    EXPECT_THROW(ParseInt(""), FormatError);
    EXPECT_THROW(ParseInt("99999999999"), FormatError);
    EXPECT_FLOAT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_TRUE(ParseBool("True"));
}

TEST(Maths, RoundingGoesToEvenOnHalves) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},  {-0.5f, 0},
                                           {-1.5f, -2}, {2.6f, 3}, {-2.4f, -2}};
    for (auto [in, out] : cases)
        EXPECT_EQ(RoundToInt(in), out) << in;
    EXPECT_THROW(RoundToInt(std::nanf("")), ArgumentError);
    // 3e9 lies beyond the largest int, 2147483647, so it is refused like NaN rather than
    // converted.
    EXPECT_THROW(RoundToInt(3e9f), ArgumentError);
}

TEST(Maths, InterpolationClampsAndDivisionChecks) {
    EXPECT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    // Equal ends leave no span to divide by; the answer is 0 instead of a division by zero.
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Divide(7, 2), 3);
    EXPECT_THROW(Divide(1, 0), DivideByZeroError);
    EXPECT_THROW(Remainder(1, 0), DivideByZeroError);
}

TEST(Maths, SmoothStepAndSignedAngles) {
    EXPECT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_NEAR(SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6);
    EXPECT_EQ(SmoothStep(0, 1, 2.0f), 1.0f);
    EXPECT_NEAR(SignedAngle({0, 1}, {1, 0}), -90, 1e-4); // clockwise is negative
    EXPECT_NEAR(SignedAngle({1, 0}, {0, 1}), 90, 1e-4);
    // Opposite vectors are half a turn apart either way round, so only the size of the angle is
    // checked.
    EXPECT_NEAR(std::fabs(SignedAngle({0, 1}, {0, -1})), 180, 1e-4);
    Vec2 turned = Rotate({0, 1}, -90);
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.y, 0, 1e-5);
}

TEST(Maths, HtmlColoursInEveryForm) {
    struct Case {
        const char* text;
        bool ok;
        Color colour;
    } cases[] = {
        {"#f00", true, {1, 0, 0, 1}},
        {"#0f08", true, {0, 1, 0, 0x88 / 255.0f}},
        {"#336699", true, {0.2f, 0.4f, 0.6f, 1}},
        {"#33669900", true, {0.2f, 0.4f, 0.6f, 0}},
        {"Red", true, {1, 0, 0, 1}},
        {"", false, {}},
        {"#12345", false, {}},
        {"#ggg", false, {}},
        {"336699", false, {}},
        {"reddish", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a grey no row expects, to show that a failed parse leaves the caller's
        // colour alone.
        Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(TryParseHtmlColor(c.text, out), c.ok) << c.text;
        Color expected = c.ok ? c.colour : Color{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_NEAR(out.r, expected.r, 1e-6) << c.text;
        EXPECT_NEAR(out.a, expected.a, 1e-6) << c.text;
    }
}

TEST(Maths, TransformsComposeAndInvert) {
    // Scale comes first, then rotation, then translation: (1, 1) scales to (2, -1), turns by 90
    // degrees to (1, 2) and moves to (11, 2).
    Affine2 m = Affine2::Compose({10, 0}, 90, {2, -1});
    Vec2 p = m.Apply({1, 1});
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    Vec2 back = m.Inverse().Apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // A zero scale flattens the x axis, so no inverse exists.
    EXPECT_THROW(Affine2::Compose({}, 0, {0, 1}).Inverse(), ArgumentError);
}

TEST(Maths, AnUnturnedMapIsTheTurnedFormulaToTheLastBit) {
    // A placement that turns not at all skips the trigonometry: it must give the very bits the general formula
    // gives, signed zeros and NaNs included, or a drawing would shift between frames.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float degrees;
        Vec2 scale;
    };
    const Case cases[] = {{0.0f, {1, 1}},   {-0.0f, {1, 1}},    {0.0f, {-2, 3}},
                          {-0.0f, {2, -3}}, {0.0f, {0, -0.0f}}, {-0.0f, {-0.0f, 0}},
                          {0.0f, {nan, 1}}, {-0.0f, {1, inf}},  {0.0f, {-inf, nan}}};
    for (const auto& c : cases) {
        // The general formula is worked out here even for angle zero. Minus zero matters too: its
        // sine is -0, which can flip the sign of a zero term.
        float r = c.degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        const float expected[] = {cs * c.scale.x, sn * c.scale.x, -sn * c.scale.y, cs * c.scale.y, 7, -5};
        Affine2 m = Affine2::Compose({7, -5}, c.degrees, c.scale);
        const float got[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        // Bits are compared because == treats 0 and -0 as equal and a NaN as unequal to itself.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(expected[i]))
                << "term " << i << " at " << c.degrees << " degrees, scale " << c.scale.x << ", " << c.scale.y;
    }
}

TEST(Random, IntegerRangeExcludesItsEndAndFloatRangeIncludesIt) {
    // A source stuck at the highest draw, and later at the lowest, reaches both ends of each
    // range: 9 for integers below 10, but exactly 5.0 for floats up to 5.
    Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(3.0f, 5.0f), 5.0f);
    // An empty integer range gives its start.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(3.0f, 5.0f), 3.0f);
    // Drops the fixed source, so the seeded draws below, and later tests, do not get constant
    // zeros.
    Random::SetSource({});
    Random::Seed(7);
    int a = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}
} // namespace
