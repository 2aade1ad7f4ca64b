/*
 * Checks plain values that need no scene: JSON text, described records, content faults, number
 * conversions, random draws and dates. There is no fixture, so the cases share no state. Records
 * and JSON are compared through their written text, which fixes member order and number format
 * along with the values.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/Record.h"

using namespace Engine;

namespace {

enum class Tint { Red, Blue = 7 };
struct Inner {
    int Level = 3;
};
struct Outer {
    double Gold = 5;
    Tint Kind = Tint::Red;
    Inner Part;
    std::vector<Inner> Parts = {{}};
    std::string Name;
};
// Reflection sees just the members listed here, and they are written in this order. A new member
// has to be added to the list as well.
BOOST_DESCRIBE_STRUCT(Inner, (), (Level))
BOOST_DESCRIBE_STRUCT(Outer, (), (Gold, Kind, Part, Parts, Name))

}  // namespace

TEST(Json, KeepsMemberOrderAndEachScalarsText) {
    const auto json = Json::Parse(R"( {"z": 12.0, "a": [1e3, null, true], "s": "\u00e9\ud83d\ude00\"\n"} )");
    ASSERT_TRUE(json);
    // Numbers keep their spelling, so 12.0 and 1e3 are not rewritten. Escaped characters come out
    // as plain UTF-8, with the surrogate pair joined into one, while the quote and the line break
    // are escaped again.
    EXPECT_EQ(json->Dump(), "{\"z\":12.0,\"a\":[1e3,null,true],\"s\":\"é😀\\\"\\n\"}");
    // The fraction in the text makes it no whole number, even though its value is 12.
    EXPECT_EQ((*json)["z"].AsInt(), std::nullopt);
    EXPECT_EQ((*json)["z"].AsDouble(), 12);
}

TEST(Json, RefusesWhatIsNotOneValue) {
    const std::string cases[] = {"",
                                 "{",
                                 "[1,]",
                                 "{\"a\" 1}",
                                 "01",
                                 "1.",
                                 "-",
                                 "{} x",
                                 "\"\\u12\"",
                                 "\"\\ud83d\"",
                                 "\"a\nb\"",
                                 "nul",
                                 std::string(100'000, '[')};
    // The last case nests 100,000 arrays, which would exhaust the stack of a parser that recursed
    // without a limit.
    for (const std::string& text : cases) EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
}

TEST(Record, IsWrittenCompactlyAndReadsBackTheSame) {
    // 0.1 + 0.2 is not the double nearest to 0.3, so it takes all 17 digits to read back the same
    // value.
    const Outer record{0.1 + 0.2, Tint::Blue, {4}, {{1}, {2}}, "x"};
    const std::string text =
        R"({"Gold":0.30000000000000004,"Kind":7,"Part":{"Level":4},"Parts":[{"Level":1},{"Level":2}],"Name":"x"})";
    EXPECT_EQ(Record::Write(record), text);
    EXPECT_EQ(Record::Write(Record::Read<Outer>(text).value()), text);
}

TEST(Record, FillsWhatIsAbsentAndRefusesWrongShapes) {
    // An absent member takes the empty value of its type and not its initializer: Gold becomes 0
    // instead of 5 and Parts loses its one element. Part is still a default Inner, with its Level
    // of 3.
    EXPECT_EQ(Record::Write(Record::Read<Outer>("{}").value()),
              R"({"Gold":0.0,"Kind":0,"Part":{"Level":3},"Parts":[],"Name":""})");
    // The last two have the right shape but not the range: 1e999 overflows a double and 3000000000
    // an int.
    for (const char* text :
         {"[]", "null", R"({"Parts":{}})", R"({"Part":5})", R"({"Gold":1e999})", R"({"Kind":3000000000})"})
        EXPECT_FALSE(Record::Read<Outer>(text)) << text;
}

TEST(Content, AFaultNamesItsFileAndEntry) {
    try {
        // Entries count from 0, so the fault in the second one is reported under /1.
        Content::Load("content/enemies.json").List()[1]["Name"].Int();
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/enemies.json:/1/Name: not a whole number");
    }
}

TEST(Numbers, ConversionsSaturate) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // Fractions are cut towards zero. The other values lie outside int, where a plain cast would
    // be undefined.
    const std::pair<double, int> cases[] = {{-2.9, -2}, {1e300, most}, {-INFINITY, least}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(SaturatingInt(value), expected) << value;
    EXPECT_EQ(SaturatingAdd(most, 1), most);
    EXPECT_EQ(SaturatingAdd(least, -1), least);
}

TEST(Random, ASeedRepeatsAndAnIntRangeExcludesItsEnd) {
    Random first(42), second(42);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = first.Range(-1, 3);
        EXPECT_EQ(value, second.Range(-1, 3));
        seen.insert(value);
    }
    // The end, 3, must not turn up, and 200 draws are ample for the four other values. The fixed
    // seed makes the outcome repeat.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Time, DatesConvertBothWays) {
    // 82,205 seconds into the leap day in UTC: 22 hours, 50 minutes and 5 seconds.
    constexpr Time::Ticks leapEvening = Platform::UnixEpochTicks + 1'709'247'005 * Time::TicksPerSecond;
    EXPECT_EQ(Time::ToTicks({2024, 2, 29, 22, 50, 5}), leapEvening);
    EXPECT_EQ(Time::ToTicks(Time::ToDate(leapEvening)), leapEvening);
}
