/*
 * Pins down what callers may rely on in List and Dict: bad indexes and keys throw, sorting keeps
 * equal items in order, and Dict lists its keys in insertion order. The last test repeats the Dict
 * checks at several sizes, because lookup works differently for few and for many keys.
 */
#include "base/Containers.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(List, CheckedAccessThrows) {
    List<int> list{1, 2, 3};
    EXPECT_EQ(list[2], 3);
    EXPECT_THROW(list[3], IndexError);
    EXPECT_THROW(list[-1], IndexError);
    List<int> empty;
    EXPECT_THROW(empty.front(), IndexError);
    EXPECT_THROW(empty.back(), IndexError);
    EXPECT_THROW(empty.RemoveAt(0), IndexError);
    // Index 1 lies beyond the end of an empty list, so inserting there would leave a gap.
    EXPECT_THROW(empty.Insert(1, 5), IndexError);
    // std::vector<bool> packs its elements into bits and has no plain bool references, so writing
    // through the index needs its own check.
    List<bool> flags{true, false};
    flags[1] = true;
    EXPECT_TRUE(flags[1]);
    EXPECT_THROW(flags[2] = false, IndexError);
}

TEST(List, SortIsStable) {
    struct Item {
        int key;
        char tag;
    };
    // Forty items matter: common std::sort implementations handle about 16 or fewer by insertion,
    // which would keep the order by chance. Tags repeat after 26 items, but 26 is no multiple of
    // 3, so within one key they stay distinct.
    List<Item> items;
    for (int i = 0; i < 40; ++i)
        items.Add({i % 3, static_cast<char>('a' + i % 26)});
    auto before = items;
    items.Sort([](const Item& a, const Item& b) { return a.key < b.key; });
    // Within each key the original order stays.
    std::vector<char> expected;
    for (int k = 0; k < 3; ++k)
        for (auto& i : before)
            if (i.key == k) expected.push_back(i.tag);
    std::vector<char> got;
    for (auto& i : items)
        got.push_back(i.tag);
    EXPECT_EQ(got, expected);
}

TEST(Dict, KeepsInsertionOrderAcrossRemoveAndReplace) {
    Dict<std::string, int> d;
    d.Add("b", 1);
    d.Add("a", 2);
    d.Add("c", 3);
    d.Set("a", 20);
    d.Remove("b");
    d.Add("b", 4);
    // Set kept "a" in its place, while "b" lost its place on removal and came back at the end.
    EXPECT_EQ(d.Keys(), (List<std::string>{"a", "c", "b"}));
    EXPECT_EQ(d["a"], 20);
    EXPECT_EQ(d["b"], 4);
}

TEST(Dict, MissingAndDuplicateKeysThrow) {
    Dict<int, std::string> d;
    d.Add(1, "one");
    EXPECT_THROW(d.Add(1, "again"), KeyError);
    EXPECT_THROW(d[2], KeyError);
    EXPECT_FALSE(d.Contains(2));
    // Unlike the index operator, GetOrAdd inserts a default value for a missing key.
    EXPECT_EQ(d.GetOrAdd(2), "");
    EXPECT_TRUE(d.Contains(2));
    std::string out;
    EXPECT_TRUE(d.TryGet(1, out));
    EXPECT_EQ(out, "one");
    EXPECT_FALSE(d.TryGet(3).has_value());
    EXPECT_FALSE(d.Remove(3));
}
TEST(Dict, FindsEveryKeyWhetherFewOrMany) {
    // A few keys are found by walking the entries, many through an index: both answer alike, across removals.
    for (int count : {2, 16, 17, 18, 40}) {
        SCOPED_TRACE(count);
        Dict<std::string, int> d;
        for (int i = 0; i < count; ++i)
            d.Add("k" + std::to_string(i), i);
        // The refused Add must leave no trace; the checks below would find a changed value or an
        // extra key.
        EXPECT_THROW(d.Add("k0", -1), KeyError);
        // Removing the first entry moves the place of all the others, the hardest case for an
        // index that remembers positions.
        d.Remove(d.Keys().front());
        d.Set("k" + std::to_string(count / 2), -2);
        // The key returns at the end, not in its old first place. With 17 keys the count has gone
        // to 16 and back, so sizes are also crossed within one dictionary.
        d.Add("k0", 100);
        List<std::string> expected;
        for (int i = 1; i < count; ++i)
            expected.push_back("k" + std::to_string(i));
        expected.push_back("k0");
        EXPECT_EQ(d.Keys(), expected);
        for (int i = 0; i < count; ++i) {
            // For a count of 2 this expects k0 = 100 and k1 = -2, as count / 2 is 1.
            int want = i == 0 ? 100 : i == count / 2 ? -2 : i;
            ASSERT_NE(d.Find("k" + std::to_string(i)), nullptr) << i;
            EXPECT_EQ(d["k" + std::to_string(i)], want) << i;
        }
        EXPECT_FALSE(d.Contains("k" + std::to_string(count)));
    }
}
} // namespace
