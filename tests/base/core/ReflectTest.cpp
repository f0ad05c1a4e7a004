/*
 * Checks the reflection that RECORD and ENUM_NAMES generate: walking a record's fields by name and
 * turning enumerators into text and back. Both scoped and plain enums are covered, declared in a
 * namespace other than the tests' own.
 */
#include "base/Reflect.h"
#include "base/Errors.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace shop {
enum class Perk { None = 0, Speed = 1, Tips = 2, Patience = 4, All = 7 };
ENUM_NAMES(Perk, None, Speed, Tips, Patience, All)
enum Mood { Calm, Angry = 5 };
ENUM_NAMES(Mood, Calm, Angry)
} // namespace shop

namespace {
struct Base {
    int a = 1;
    RECORD(Base, a)
};
struct Derived : Base {
    int b = 2;
    RECORD(Derived, b)
};

TEST(Reflect, VisitsFieldsInOrderWithBaseFieldsFirst) {
    Derived d;
    std::vector<std::string> names;
    // Fields arrive by reference, so the callback can change the record itself.
    ForEachField(d, [&](std::string_view name, int& v) {
        names.emplace_back(name);
        v *= 10;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.a, 10);
    EXPECT_EQ(d.b, 20);
    EXPECT_EQ(TypeName<Derived>(), "Derived");
}

TEST(Reflect, EnumerationNames) {
    using shop::Perk;
    EXPECT_EQ(EnumName(Perk::Tips), "Tips");
    // 3 is Speed and Tips together. EnumName wants one exact enumerator and falls back to the
    // number, while FlagsText splits the bits.
    EXPECT_EQ(EnumName(static_cast<Perk>(3)), "3");
    EXPECT_EQ(FlagsText(static_cast<Perk>(3)), "Speed, Tips");
    EXPECT_EQ(FlagsText(Perk::All), "All");
    // 9 is 8 + 1 and no name covers 8, so the whole number is written rather than a partial list.
    EXPECT_EQ(FlagsText(static_cast<Perk>(9)), "9");
    EXPECT_EQ(ParseEnum<Perk>("Patience"), Perk::Patience);
    EXPECT_EQ(ParseEnum<Perk>("Speed, Patience"), static_cast<Perk>(5));
    EXPECT_EQ(ParseEnum<Perk>("2"), Perk::Tips);
    EXPECT_THROW(ParseEnum<Perk>("Slow"), FormatError);
    EXPECT_EQ(ToText(shop::Angry), "Angry");
    EXPECT_EQ(Format("{0}", shop::Perk::Speed), "Speed");
}
} // namespace
