// A message kept as a template is, in English, the text it always was: its
// places filled in order, in one pass, with parts that may be messages too.
#include "engine/EngineMessages.h"
#include "messages/CoreMessage.h"

#include <gtest/gtest.h>

TEST(FillPlaceholders, FillsEachPlaceOnceInOnePass)
{
    const struct
    {
        const char* templateText;
        std::vector<std::string> values;
        const char* filled;
    } cases[] = {
        {"The file %1 is gone.", {"/tmp/a"}, "The file /tmp/a is gone."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value that holds a place stays as it is.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        // A place without a value, and a percent sign that is no place.
        {"%1 of %3, 100%", {"a"}, "a of %3, 100%"},
        {"%1%1", {"ab"}, "abab"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FillPlaceholders(c.templateText, c.values), c.filled) << c.templateText;
}

TEST(CoreMessage, EnglishFillsNestedParts)
{
    const CoreMessage reason = EngineMessages::KeptMoving();
    const CoreMessage message = EngineMessages::OutputNotOpened("/tmp/out 100%1.txt", reason);
    EXPECT_EQ(message.English(),
              "The output file /tmp/out 100%1.txt could not be opened! Another program kept moving or replacing it.");
    ASSERT_TRUE(message.IsTemplate());
    ASSERT_EQ(message.Parts().size(), 2u);
    EXPECT_FALSE(message.Parts()[0].IsTemplate());
    EXPECT_STREQ(message.Parts()[1].Source(), "Another program kept moving or replacing it");
    EXPECT_EQ(EngineMessages::OtherNamesKeepOldContents("f", 1).English(),
              "f has 1 other name (hard link), which still shows the old contents.");
    EXPECT_EQ(EngineMessages::OtherNamesKeepOldContents("f", 3).English(),
              "f has 3 other names (hard links), which still show the old contents.");
}
