#include "engine/SecretTextRun.h"

#include "charsets/ActiveSetTable.h"
#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/LongestKey.h"
#include "engine/Viginere.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/cipher/SetTables.h"

#include <algorithm>
#include <cstring>

namespace {

// The blocks of a secret text: read from the input, appended to the result.
// Like a text run's stream, it refuses a block holding a 0 byte, at which a
// text would end.
class SecretTextStream : public BlockStream
{
public:
    SecretTextStream(const SecretString& input, SecretString& result) : input_(input), result_(result) {}

    void PositionAt(std::int64_t offset) override { position_ = static_cast<std::size_t>(offset); }

    void Read(std::uint8_t* block, int length) override
    {
        const std::size_t available = position_ < input_.size() ? input_.size() - position_ : 0;
        const std::size_t count = std::min(available, static_cast<std::size_t>(length));
        std::memcpy(block, input_.data() + position_, count);
        position_ += count;
        if (count != static_cast<std::size_t>(length))
            throw Viginere_Errors(EngineMessages::ShortRead(static_cast<std::int64_t>(count), length));
    }

    void Write(const std::uint8_t* block, int length) override
    {
        const void* zero = std::memchr(block, 0, static_cast<std::size_t>(length));
        const int appended = zero ? static_cast<int>(static_cast<const std::uint8_t*>(zero) - block) : length;
        result_.append(std::string_view(reinterpret_cast<const char*>(block), static_cast<std::size_t>(appended)));
        if (appended != length) throw Viginere_Errors(EngineMessages::ShortWrite(appended, length));
    }

private:
    const SecretString& input_;
    SecretString& result_;
    std::size_t position_ = 0;
};

// The run around the passes: nothing is shown and nothing can stop it; between
// two passes the first one's result becomes the second one's input.
class SecretTextHost : public PassHost
{
public:
    explicit SecretTextHost(const SecretString& text) : input_(text) { result_.reserve(text.size()); }

    void SeedingGenerator() override {}
    void GeneratorReady(bool) override {}
    BlockStream& OpenStreams() override { return stream_; }
    void BlockWritten(std::int64_t, int) override {}
    void CloseStreams() override
    {
        input_ = std::move(result_);
        result_ = SecretString();
        result_.reserve(input_.size());
        // The stream reads and writes the same two strings; every pass
        // positions it before its first read.
    }

    // After the last pass: its result, which CloseStreams moved to the input.
    SecretString TakeResult() { return std::move(input_); }

private:
    SecretString input_;
    SecretString result_;
    SecretTextStream stream_{input_, result_};
};

} // namespace

SecretString RunSecretText(const SecretString& key, const SecretString& text, bool encrypt, int shift,
                           int percentage, bool dynamic)
{
    if (key.size() > kLongestKey) throw Viginere_Errors(EngineMessages::KeyTooLong(key.size()));
    if (text.empty()) return {};
    const SetTables sets(GetActiveFlags(sfText));
    SecretTextHost host(text);
    CipherPasses passes(LengthenedKey(key), sets, static_cast<std::int64_t>(text.size()), shift,
                        std::clamp(percentage, 0, 100), dynamic);
    passes.Run(host, encrypt);
    return host.TakeResult();
}
