/*
 * Pins down the text that DataSaver writes to Preferences and what it makes of text that is
 * damaged or has other fields. The tests compare the stored text with fixed strings, or put raw
 * text into the store and read it back, so an error shared by writing and reading can't hide. A
 * record that is unreadable as a whole gives nothing, while a single bad value falls back to its
 * default; in both cases the old text is kept under the key with .unreadable added.
 */
#include "core/saving/data_saver.h"

#include "engine/platform/preferences.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

// Info is nested to show that the default key is the bare class name: it is stored as Info,
// without Outer.
struct Outer {
    enum class Mood { Calm, Wild };

    struct Info {
        // The order of these calls is the order in the stored JSON, and the names are its keys, so
        // changing a name cuts off values saved under the old one.
        void Fields(engine::FieldVisitor& field) {
            field("name", name);
            field("volume", volume);
            field("mood", mood);
            field("flags", flags);
        }
        bool operator==(const Info&) const = default;

        // The defaults double as test data: a letter of two bytes in UTF-8, a fraction that a
        // float can't hold exactly, an enum value other than 0 and a list of booleans.
        std::string name = "Я";
        float volume = 0.1f;
        Mood mood = Mood::Wild;
        std::vector<bool> flags{true, false};
    };
};
using Info = Outer::Info;

class Saving : public testing::Test, protected test::TestWorld {
protected:
    engine::Preferences& store = world.Use<engine::Preferences>();
};

TEST_F(Saving, RecordsAreCompactJsonOrItsUpperCaseHexUnderTheClassName) {
    // The quote in the name must be escaped on writing for the record to read back equal.
    const Info info{"a\"b", 1};
    DataSaver::Save(Info{});
    DataSaver::SaveEncrypted("Secret", Info{});
    DataSaver::Save("Other", info);
    DataSaver::Save(7);

    EXPECT_EQ(store.Get("Info"), R"({"name":"Я","volume":0.1,"mood":1,"flags":[true,false]})");
    // Two hex digits for each byte: 7B is the opening brace, 22 a quote, and D0AF the two bytes of
    // the letter.
    EXPECT_TRUE(store.Get("Secret").starts_with("7B7FE2E050A75C53327E0283"));
    EXPECT_EQ(store.Get("Int32"), "7");
    EXPECT_EQ(DataSaver::GetEncrypted<Info>("Secret"), Info{});
    EXPECT_EQ(DataSaver::Get<Info>("Other"), info);
    // Lower-case digits are read too, though only upper case is written.
    EXPECT_EQ(DataSaver::Decrypt("7b7d"), "{}");

    DataSaver::Clear<Info>();
    // Clearing leaves the key in the store, so Has can't tell whether there is a record; Get can.
    EXPECT_TRUE(store.Has("Info"));
    EXPECT_FALSE(DataSaver::Get<Info>());
}

TEST_F(Saving, ARecordOfAnotherVersionKeepsWhatIsKnown) {
    // The unknown field is skipped, and those left out keep their defaults.
    store.Set("Info", R"({"volume":1,"extra":{"x":2}})");
    EXPECT_EQ(DataSaver::Get<Info>(), (Info{.volume = 1}));
}

TEST_F(Saving, AnUnreadableRecordIsMissingAndKept) {
    // Text cut short, valid JSON that isn't an object, and brackets nested 100000 deep, which
    // would exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {R"({"name":"a)", "[]", "null", "7", std::string(100000, '[')};
    for (const std::string& text : damaged) {
        store.Set("Info", text);
        store.Set("Secret", DataSaver::Encrypt(text));
        EXPECT_FALSE(DataSaver::Get<Info>()) << text;
        EXPECT_FALSE(DataSaver::GetEncrypted<Info>("Secret")) << text;
        EXPECT_TRUE(store.Get("Info.unreadable") == text);
    }
    // An odd number of digits, a letter that isn't hex, and a minus sign, which a general number
    // parser would accept.
    for (const char* text : {"7B7", "7BXD", "-17D"}) {
        store.Set("Secret", text);
        EXPECT_FALSE(DataSaver::GetEncrypted<Info>("Secret"));
        EXPECT_EQ(store.Get("Secret.unreadable"), text);
    }
    EXPECT_TRUE(log.Contains("\"Secret\" can't be read"));
}

TEST_F(Saving, ADamagedValueTakesItsDefaultAloneAndIsNamed) {
    struct Case {
        const char* text;
        Info info;
        const char* told;
    };
    // Each case damages one value and checks that its neighbours survive: in flags only element 0
    // becomes false, and the true at the end stays. The last case also shows that 0.0 is whole
    // enough for an enum, while 1e99 is too large for a float.
    const Case cases[] = {
        {R"({"name":"x","volume":"1"})", {.name = "x"}, "volume: \"volume\" has the wrong type"},
        {R"({"flags":[1,false,true]})", {.flags = {false, false, true}}, "flags[0]: "},
        {R"({"mood":99999999999,"volume":0.5})", {.volume = 0.5}, "mood: 99999999999 is out of range"},
        {R"({"mood":2,"name":7})", {}, "mood: Mood has no value 2"},
        {R"({"volume":1e99,"mood":0.0})", {.mood = Outer::Mood::Calm}, "volume: expected a number"},
    };
    for (const auto& [text, info, told] : cases) {
        // A capture of its own for each case, so a warning from an earlier one can't satisfy the
        // check.
        const test::LogCapture thisRead;
        store.Set("Info", text);
        EXPECT_EQ(DataSaver::Get<Info>(), info) << text;
        EXPECT_EQ(store.Get("Info.unreadable"), text);
        EXPECT_TRUE(thisRead.Contains(
            fmt::format("\"Info\" has a value that can't be read, which takes its default: {}", told)))
            << testing::PrintToString(thisRead.Warnings());
    }
}

TEST_F(Saving, AnUnreadableIntegerGivesTheDefault) {
    // The default is 5. Trailing text, an empty string and a number beyond 32 bits all give it,
    // but 12.0 is a whole number and reads as 12.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-3", -3},         {"0", 0}, {"abc", 5},
                                                 {"1x", 5},  {"99999999999", 5}, {"", 5},  {"12.0", 12}};
    for (const auto& [text, value] : cases) {
        store.Set("Plain", text);
        store.Set("Secret", DataSaver::Encrypt(text));
        EXPECT_EQ(DataSaver::GetIntProperty("Plain", 5), value);
        EXPECT_EQ(DataSaver::GetIntPropertyEncrypted("Secret", 5), value);
    }
}

}  // namespace
}  // namespace keyhole::core
