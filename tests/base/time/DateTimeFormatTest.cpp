/*
 * Checks DateTime's text forms in both directions: writing by pattern, strict reading by pattern,
 * and reading ISO 8601. One table of value, pattern and text feeds both the formatting test and
 * the round trip, so a new row there exercises both. The remaining tests cover the kind a parsed
 * value gets, offsets, and the errors for texts or patterns that do not fit.
 */
#include "base/codecs/CodecError.h"
#include "base/time/DateTime.h"

#include <gtest/gtest.h>

namespace {

// The added 1,234,567 ticks are 0.1234567 s, which gives a different digit at each of the seven
// fraction places.
const DateTime leapNight(DateTime(2024, 2, 29, 23, 5, 9, DateTimeKind::Utc).Ticks() + 1'234'567, DateTimeKind::Utc);
const DateTime morning(2024, 3, 1, 7, 30, 0);

struct FormatCase {
    DateTime value;
    const char* format;
    const char* text;
};

// A single letter such as "o" or "s" stands for a whole standard pattern, so a lone day field has
// to be written "%d". The F fields drop trailing zeros together with the point before them, which
// is why the morning row ends at 07:30:00.
const FormatCase formatCases[] = {
    {leapNight, "dd-MM-yyyy HH:mm:ss", "29-02-2024 23:05:09"},
    {leapNight, "yyyy-MM-dd", "2024-02-29"},
    {leapNight, "o", "2024-02-29T23:05:09.1234567Z"},
    {morning, "o", "2024-03-01T07:30:00.0000000"},
    {leapNight, "s", "2024-02-29T23:05:09"},
    {leapNight, "u", "2024-02-29 23:05:09Z"},
    {leapNight, "yyyy-MM-ddTHH:mm:ssZ", "2024-02-29T23:05:09Z"},
    {leapNight, "ddd, d MMM yy h:mm tt", "Thu, 29 Feb 24 11:05 PM"},
    {morning, "dddd d MMMM, h t", "Friday 1 March, 7 A"},
    {leapNight, "HH:mm:ss.fff", "23:05:09.123"},
    {leapNight, "ss.FFFFFFF", "09.1234567"},
    {morning, "HH:mm:ss.FFF", "07:30:00"},
    {morning, "'Day' d \\a\\t H\"h\"", "Day 1 at 7h"},
    {morning, "%d", "1"},
    {DateTime(12, 1, 5), "yyyy/M/d", "0012/1/5"},
};

TEST(DateTimeFormat, CustomAndStandardPatterns) {
    for (const auto& c : formatCases)
        EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
}

TEST(DateTimeFormat, ParsesWhatItFormats) {
    for (const auto& c : formatCases) {
        // Three rows contain a lower-case t and are skipped: two with an AM/PM designator and the
        // one with an escaped literal t.
        if (std::string_view(c.format).find('t') != std::string_view::npos) continue; // lossy forms
        const DateTime back = DateTime::ParseExact(c.text, c.format);
        // Texts are compared rather than values, since a pattern like "yyyy-MM-dd" drops the time
        // of day.
        EXPECT_EQ(back.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(DateTime::ParseExact("29-02-2024 23:05:09", "dd-MM-yyyy HH:mm:ss").Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseExact("2024-02-29T23:05:09Z", "yyyy-MM-ddTHH:mm:ssZ").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("2024-02-29T23:05:09.1234567Z", "o"), leapNight);
    EXPECT_EQ(DateTime::ParseExact("2024-02-29 23:05:09Z", "u").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("Thu, 29 Feb 24 11:05 PM", "ddd, d MMM yy h:mm tt"),
              DateTime(2024, 2, 29, 23, 5, 0));
    // Two-digit years pivot between 49 and 50: 49 becomes 2049 and 50 becomes 1950.
    EXPECT_EQ(DateTime::ParseExact("01/01/49", "MM/dd/yy").Year(), 2049);
    EXPECT_EQ(DateTime::ParseExact("01/01/50", "MM/dd/yy").Year(), 1950);
}

TEST(DateTimeFormat, OffsetsGiveTheUniversalValue) {
    // Subtracting the offset of 2:30 from 01:35:09 crosses midnight back to 23:05:09 on 29
    // February.
    const DateTime value = DateTime::ParseExact("2024-03-01T01:35:09+02:30", "yyyy-MM-ddTHH:mm:sszzz");
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value, DateTime(2024, 2, 29, 23, 5, 9));
}

TEST(DateTimeFormat, RejectsTextsThatDoNotMatch) {
    const std::pair<const char*, const char*> cases[] = {
        {"29-02-2023 10:00:00", "dd-MM-yyyy HH:mm:ss"}, // no such day
        {"2024-13-01", "yyyy-MM-dd"},
        {"2024-02-29 ", "yyyy-MM-dd"},
        {"2024-2-29", "yyyy-MM-dd"},
        {"24:00", "HH:mm"},
        {"Fri, 29 Feb 2024", "ddd, dd MMM yyyy"}, // wrong weekday
        {"2024-02-29T23:05:09", "yyyy-MM-ddTHH:mm:ssZ"},
    };
    for (const auto& [text, format] : cases) {
        EXPECT_FALSE(DateTime::TryParseExact(text, format)) << text;
        EXPECT_THROW(DateTime::ParseExact(text, format), CodecError) << text;
    }
}

TEST(DateTimeFormat, BadPatternsThrow) {
    EXPECT_THROW(leapNight.ToString("x"), CodecError);
    EXPECT_THROW(leapNight.ToString("HH 'open"), CodecError);
    // Eight fraction digits are one more than a tick of 100 ns can supply.
    EXPECT_THROW(leapNight.ToString("ffffffff"), CodecError);
}

TEST(DateTimeFormat, ReadsIso8601) {
    // Fraction digits past the seventh are cut off, not rounded: .123456789 must equal .1234567,
    // whereas rounding would give .1234568.
    const std::pair<const char*, DateTime> cases[] = {
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024-02-29T23:05", DateTime(2024, 2, 29, 23, 5, 0)},
        {"2024-02-29T23:05:09Z", DateTime(2024, 2, 29, 23, 5, 9)},
        {"2024-02-29T23:05:09.123456789Z", leapNight},
        {"2024-03-01T01:05:09+02:00", DateTime(2024, 2, 29, 23, 5, 9)},
        {"2024-02-29T20:05:09-0300", DateTime(2024, 2, 29, 23, 5, 9)},
        {"2024-03-01T00:05:09.1234567+01", leapNight},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::ParseIso8601(text), expected) << text;
    EXPECT_EQ(DateTime::ParseIso8601("2024-02-29T23:05:09Z").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseIso8601("2024-02-29T23:05:09").Kind(), DateTimeKind::Unspecified);
    // The year 1 entry is well formed, but taking off its offset would land an hour before the
    // smallest DateTime.
    for (const char* bad : {"", "2024-02-30", "2024-02-29T", "2024-02-29T23", "2024-02-29T23:05:09.", "20240229",
                            "2024-02-29T23:05:09+25:00", "0001-01-01T00:00:00+01:00", "2024-02-29T23:05:09Zx"})
        EXPECT_FALSE(DateTime::TryParseIso8601(bad)) << bad;
    EXPECT_THROW(DateTime::ParseIso8601("tomorrow"), CodecError);
}

} // namespace
