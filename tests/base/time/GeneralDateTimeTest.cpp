/*
 * Checks the lenient date reader, which accepts many layouts and uses a DateCulture to settle what
 * the text leaves open. The culture is either passed in or taken from a device-wide setting, which
 * one test changes and then puts back.
 */
#include "base/time/general/GeneralDateTime.h"
#include "base/codecs/CodecError.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* text;
    DateCulture::Order order;
    DateTime expected;
};

const auto MDY = DateCulture::Order::MonthDayYear;
const auto DMY = DateCulture::Order::DayMonthYear;
const auto YMD = DateCulture::Order::YearMonthDay;

TEST(GeneralDateTime, ReadsTheCommonForms) {
    const DateTime evening(2024, 12, 31, 23, 10, 5);
    // The culture's order matters only where the numbers are ambiguous: 03/04/2024 is 4 March or 3
    // April depending on it, but 31-12-2024 reads the same under a month-first order. Two-digit
    // years get a century, 24 becoming 2024 and 99 becoming 1999.
    const ReadCase cases[] = {
        {"31-12-2024 23:10:05", MDY, evening}, // 31 can only be the day
        {"12/31/2024 23:10:05", MDY, evening},
        {"12/31/2024 11:10:05 PM", MDY, evening},
        {"31.12.2024 23:10:05", DMY, evening},
        {"2024/12/31 23:10:05", DMY, evening}, // a four-digit first number is the year
        {"31 December 2024 23:10:05", MDY, evening},
        {"Dec 31, 2024 11:10:05 pm", DMY, evening},
        {"2024-12-31T23:10:05", MDY, evening},
        {"  12/31/2024   23:10:05  ", MDY, evening},
        {"03/04/2024", MDY, DateTime(2024, 3, 4)},
        {"03/04/2024", DMY, DateTime(2024, 4, 3)},
        {"24.04.03", YMD, DateTime(2024, 4, 3)},
        {"4/3/99 7:05 AM", MDY, DateTime(1999, 4, 3, 7, 5, 0)},
        {"12/30/2026 12:00 AM", MDY, DateTime(2026, 12, 30, 0, 0, 0)},
        {"01/01/0001 00:00:00", MDY, DateTime::MinValue()},
        {"29-02-2024 10:00:00.25", DMY, DateTime(2024, 2, 29, 10, 0, 0, 250)},
    };
    for (const auto& c : cases) {
        DateCulture culture;
        culture.order = c.order;
        const auto read = GeneralDateTime::TryParse(c.text, culture);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.expected) << c.text;
    }
}

TEST(GeneralDateTime, ATrailingZIsUniversal) {
    const auto read = GeneralDateTime::TryParse("12/31/2024 23:10:05Z", DateCulture::Invariant());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*read, DateTime(2024, 12, 31, 23, 10, 5));
}

TEST(GeneralDateTime, RefusesWhatNamesNoTime) {
    // Several of these are nearly valid: "13:00 PM" mixes two hour systems, "12/31" lacks a year,
    // and a lone "10" after the date is not accepted as a time.
    for (const char* text : {"", "garbage", "31/31/2024", "29-02-2023", "12/31/2024 25:00", "12/31/2024 13:00 PM",
                             "12/31", "12/31/2024 10", "12/31/2024 10:00 tomorrow", "Smarch 3 2024", "1/2/3/4"}) {
        EXPECT_FALSE(GeneralDateTime::TryParse(text, DateCulture::Invariant())) << text;
    }
    EXPECT_THROW(GeneralDateTime::Parse("not a date"), CodecError);
}

TEST(GeneralDateTime, UsesTheDeviceCultureByDefault) {
    DateCulture french;
    french.order = DMY;
    french.monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                         "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // The device culture is shared state, so it has to be put back before the test ends, or later
    // reads without an explicit culture would put the day first.
    DateCulture::SetDevice(french);
    EXPECT_EQ(GeneralDateTime::Parse("03/04/2024"), DateTime(2024, 4, 3));
    // The month is found through the French names set above.
    EXPECT_EQ(GeneralDateTime::Parse("3 avril 2024"), DateTime(2024, 4, 3));
    DateCulture::SetDevice(DateCulture::Invariant());
    EXPECT_EQ(GeneralDateTime::Parse("03/04/2024"), DateTime(2024, 3, 4));
}

} // namespace
