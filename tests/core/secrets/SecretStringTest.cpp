// A secret's bytes read zero once the memory that held them is given up, on
// every way a SecretString gives memory up, and where a plain std::string copy
// or the generator held them.
#include "engine/cipher/Ranrot.h"
#include "secrets/SecretString.h"
#include "secrets/StringWipe.h"
#include "FreedMemoryScan.h"
#include "WipeRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

constexpr const char* kSecret = "correct horse battery staple, and then some more";

struct Bytes
{
    const char* data;
    std::size_t size;
};

Bytes AllOf(const SecretString& secret) { return {secret.data(), secret.size()}; }

} // namespace

TEST(SecretString, EveryWayOfGivingUpItsBytesWipesThem)
{
    // Each way returns the bytes that held the secret and that it gives up.
    struct Case
    {
        const char* what;
        std::function<Bytes(std::optional<SecretString>&)> giveUp;
    };
    const Case cases[] = {
        {"destroyed", [](auto& s) { const Bytes held = AllOf(*s); s.reset(); return held; }},
        {"emptied", [](auto& s) { const Bytes held = AllOf(*s); s->clear(); return held; }},
        {"shortened", [](auto& s) {
             const Bytes cut{s->data() + 6, s->size() - 6};
             s->resize(6);
             return cut;
         }},
        {"last byte removed", [](auto& s) {
             const Bytes last{s->data() + s->size() - 1, 1};
             s->pop_back();
             return last;
         }},
        {"outgrown", [](auto& s) {
             const Bytes held = AllOf(*s);
             s->append(std::string(4096, 'x'));
             return held;
         }},
        {"assigned a shorter copy", [](auto& s) {
             const Bytes held = AllOf(*s);
             const SecretString shorter("short");
             *s = shorter;
             return held;
         }},
        {"assigned over by a move", [](auto& s) {
             const Bytes held = AllOf(*s);
             *s = SecretString("other");
             return held;
         }},
        {"moved into another that is destroyed", [](auto& s) {
             const Bytes held = AllOf(*s);
             { const SecretString taken(std::move(*s)); }
             return held;
         }},
    };
    for (const Case& c : cases) {
        const WipeRecorder recorder;
        std::optional<SecretString> secret(kSecret);
        ASSERT_EQ(secret->View(), kSecret);
        const Bytes given = c.giveUp(secret);
        EXPECT_TRUE(WipeRecorder::Zeroed(given.data, given.size)) << c.what;
    }
}

TEST(SecretString, TakingOverAStringWipesTheSourceAndPlainCopiesAreWipedWhole)
{
    const WipeRecorder recorder;
    std::string source(kSecret);
    const char* const sourceBytes = source.data();
    const std::size_t sourceSize = source.size();
    const SecretString taken(std::move(source));
    EXPECT_EQ(taken.View(), kSecret);
    EXPECT_TRUE(source.empty());
    EXPECT_TRUE(WipeRecorder::Zeroed(sourceBytes, sourceSize));

    // A copy that was shortened still holds the cut-off end in its buffer:
    // the wipe reaches it too.
    std::string copy(kSecret);
    copy.resize(4);
    const char* const copyBytes = copy.data();
    WipeString(copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_TRUE(WipeRecorder::Zeroed(copyBytes, std::string(kSecret).size()));
}

TEST(SecretString, ComparesAndJoinsByItsBytes)
{
    const SecretString secret("abc");
    EXPECT_EQ(secret, "abc");
    EXPECT_EQ(secret, std::string("abc"));
    EXPECT_NE(secret, "abd");
    EXPECT_NE(secret, "ab");
    EXPECT_EQ(secret + "q#k?:7", "abcq#k?:7");
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(SecretString(withZero).size(), 3u) << "bytes, not a C string";
}

// The generator's words would give the key away: they are wiped when it goes,
// and it keeps no copy of the key text at all.
TEST(SecretString, AGeneratorWipesItsWordsAndCopiesNoKeyText)
{
    const std::string key = "the key text of a generator, long enough to be found anywhere: 0123456789 abcdefghij";
    const WipeRecorder recorder;
    std::size_t ringBytes = 0;
    if (FreedMemoryScan::Available()) FreedMemoryScan::Arm(key.c_str());
    {
        const Ranrot generator(key);
        ringBytes = static_cast<std::size_t>(generator.BufferLength()) * sizeof(std::uint32_t);
    }
    if (FreedMemoryScan::Available()) {
        EXPECT_EQ(FreedMemoryScan::Disarm(), 0) << "a copy of the key text";
    }
    EXPECT_TRUE(WipeRecorder::ZeroedBlockOf(ringBytes)) << "the seeding ring of " << ringBytes << " bytes";
}
