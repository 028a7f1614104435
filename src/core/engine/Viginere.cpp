#include "engine/Viginere.h"

#include "charsets/ActiveSetTable.h"
#include "engine/CancelRequest.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/EngineMessages.h"
#include "engine/files/FileBlockStream.h"
#include "engine/files/FileChecks.h"
#include "engine/files/FileOperations.h"
#include "engine/files/FileRunFiles.h"
#include "engine/LongestKey.h"
#include "engine/cipher/SetTables.h"
#include "engine/files/TemporaryFile.h"
#include "engine/text/TextBlockStream.h"
#include "engine/text/TextPreparation.h"
#include "secrets/StringWipe.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Keys and passwords shorter than 5 bytes are lengthened by this fixed text
// before they seed the generator.
const char* const kShortKeyPadding = "q#k?:7";

} // namespace

SecretString LengthenedKey(const SecretString& key)
{
    if (key.size() < 5) return key + kShortKeyPadding;
    return key;
}

struct Viginere::State : PassHost
{
    State(CipherParameters parameters, EngineDisplay* window, FileOperations* fileOperations)
        : p(std::move(parameters)),
          display(p.display ? window : nullptr),
          files(fileOperations ? *fileOperations : FileOperations::System()),
          key(LengthenedKey(p.key)),
          input(p.isFile ? std::string() : std::move(p.input))
    {
    }

    // The key store's runs carry keys as their texts.
    ~State() { WipeKeysAndTexts(); }

    // The key in both its forms and, in text mode, every copy of the text;
    // run once the run has ended, whether it succeeded or failed.
    void WipeKeysAndTexts() noexcept
    {
        key.clear();
        p.key.clear();
        if (p.isFile) return;
        WipeString(p.input);
        WipeString(input);
        WipeString(result);
    }

    void Show(const char* text)
    {
        if (display) display->ShowStatus(text);
    }

    void SeedingGenerator() override { Show(EngineMessages::kInitializing); }

    void GeneratorReady(bool encrypting) override
    {
        Show(encrypting ? EngineMessages::kEncrypting : EngineMessages::kDecrypting);
    }

    BlockStream& OpenStreams() override
    {
        if (!p.isFile) return textStream;
        // The output is never written before the last pass has succeeded: each
        // pass writes a temporary file beside it. Only the last pass's file is
        // the result that goes to disk; level Full's first one is read back.
        const bool twoPasses = p.shift == 2;
        const OutputFolder& folder = userFiles->Folder();
        if (passNumber == 0) {
            first.emplace(folder, twoPasses ? TemporaryFile::Use::Intermediate : TemporaryFile::Use::Result, files);
            fileStream.emplace(userFiles->InputDescriptor(), p.input, first->Descriptor(), p.output, size,
                               !twoPasses, files);
        } else {
            second.emplace(folder, TemporaryFile::Use::Result, files);
            fileStream.emplace(first->Descriptor(), EngineMessages::IntermediateCopyOf(p.output),
                               second->Descriptor(), p.output, size, true, files);
        }
        return *fileStream;
    }

    void BlockWritten(std::int64_t done, int half) override
    {
        if (cancel && cancel->Requested()) throw Viginere_Cancelled();
        if (!display) return;
        const int maximum = display->ProgressMaximum();
        int position;
        if (p.shift == 2)
            position = static_cast<int>((static_cast<double>(done) / static_cast<double>(size) + half) * (maximum / 2));
        else
            position = static_cast<int>(static_cast<std::int64_t>(maximum) * done / size);
        display->SetProgressPosition(position);
        display->ProcessPendingEvents();
        // The events just processed may have been the user's Cancel.
        if (cancel && cancel->Requested()) throw Viginere_Cancelled();
    }

    void CloseStreams() override
    {
        if (fileStream) fileStream->Flush();
        fileStream.reset();
        ++passNumber;
        // In text mode the second pass works on the first one's result.
        if (!p.isFile) {
            WipeString(input);
            input = std::move(result);
            result.clear();
            result.reserve(input.size());
        }
    }

    void RunPasses(bool encrypt, int percentage, bool dynamic)
    {
        // The result is written in place, never regrown: a regrown buffer
        // would leave a part of the text behind unwiped.
        if (!p.isFile) result.reserve(input.size());
        CipherPasses passes(key, *sets, size, p.shift, percentage, dynamic);
        passes.Run(*this, encrypt);
        if (!p.isFile) result = std::move(input);
    }

    void ReleaseFiles()
    {
        fileStream.reset();
        second.reset();
        first.reset();
        // The locks go last, once the output is in place or the run given up.
        userFiles.reset();
    }

    CipherParameters p;
    EngineDisplay* display;   // null when nothing is to be shown
    const CancelRequest* cancel = nullptr;
    FileOperations& files;
    SecretString key;         // the key after lengthening
    std::string input;        // text mode: the text, prepared, then the first pass's result
    std::string result;
    std::int64_t size = 0;
    std::optional<SetTables> sets;
    bool ran = false;
    bool succeeded = false;
    bool finished = false;
    int passNumber = 0;

    TextBlockStream textStream{input, result};

    std::optional<FileRunFiles> userFiles;
    std::vector<CoreMessage> warnings;
    std::optional<TemporaryFile> first;
    std::optional<TemporaryFile> second;
    std::optional<FileBlockStream> fileStream;
};

Viginere::Viginere(CipherParameters parameters, EngineDisplay* display, FileOperations* files)
    : state_(std::make_unique<State>(std::move(parameters), display, files))
{
}

Viginere::~Viginere()
{
    if (!state_->finished) {
        try {
            state_->Show(EngineMessages::kCleaningUp);
        } catch (...) {
        }
    }
    // What an unfinished file run leaves are temporary files only; they go with the state.
}

void Viginere::SetCancelRequest(const CancelRequest* cancel) { state_->cancel = cancel; }

std::string Viginere::Run(bool encrypt)
{
    State& s = *state_;
    if (s.ran) throw std::logic_error("A cipher context runs only once");
    s.ran = true;
    const CipherParameters& p = s.p;

    // Setting up the generator costs the square of the key's length: a key
    // longer than any stored one is refused before anything else is done.
    if (p.key.size() > kLongestKey) throw Viginere_Errors(EngineMessages::KeyTooLong(p.key.size()));
    int percentage;
    bool dynamic;
    if (p.isFile) {
        CheckFiles(p.input, p.output);
        s.userFiles.emplace(p.input, p.output, s.files, s.cancel);
        s.size = s.userFiles->InputSize();
        percentage = p.filePercentage;
        dynamic = p.fileDynamic;
    } else {
        if (p.display) {
            s.Show(encrypt ? EngineMessages::kPreparingPlain : EngineMessages::kPreparingEncrypted);
            s.input = encrypt ? PrepareForEncryption(std::move(s.input)) : PrepareForDecryption(std::move(s.input));
        }
        s.size = static_cast<std::int64_t>(s.input.size());
        percentage = p.textPercentage;
        dynamic = p.textDynamic;
    }
    percentage = std::clamp(percentage, 0, 100);
    s.sets.emplace(GetActiveFlags(p.isFile ? sfFile : sfText));
    if (s.display) s.display->SetProgressRange(0, 1000);

    if (s.size > 0) {
        s.RunPasses(encrypt, percentage, dynamic);
    } else if (p.isFile) {
        s.first.emplace(s.userFiles->Folder(), TemporaryFile::Use::Result, s.files);  // the empty output
    }

    if (!p.isFile && !encrypt && p.display) {
        s.Show(EngineMessages::kPreparingDisplay);
        s.result = RestoreForDisplay(std::move(s.result));
    }
    s.succeeded = true;
    return p.isFile ? std::string() : std::move(s.result);
}

void Viginere::Finish()
{
    State& s = *state_;
    if (s.finished) return;
    s.finished = true;
    s.Show(EngineMessages::kCleaningUp);
    s.WipeKeysAndTexts();
    s.sets.reset();
    s.fileStream.reset();
    if (!s.p.isFile || !s.succeeded) {
        s.ReleaseFiles();
        return;
    }

    struct ReleaseOnExit
    {
        State& state;
        ~ReleaseOnExit() { state.ReleaseFiles(); }
    } release{s};

    // A request to stop that came after the last block still stops the run:
    // nothing has replaced the output yet.
    if (s.cancel && s.cancel->Requested()) throw Viginere_Cancelled();
    TemporaryFile& finishedFile = s.second ? *s.second : *s.first;
    const FileRunFiles& userFiles = *s.userFiles;
    userFiles.CheckNothingChanged();
    if (userFiles.Folder().NameIsReadOnly()) throw Viginere_Errors(EngineMessages::OutputNotWritable(s.p.output));
    const std::optional<FileFacts>& replaced = userFiles.Replaced();
    finishedFile.PutInPlace(replaced, userFiles.ReplacedDescriptor(), s.warnings);
    if (replaced && replaced->names > 1)
        s.warnings.push_back(
            EngineMessages::OtherNamesKeepOldContents(s.p.output, static_cast<int>(replaced->names - 1)));
}

const std::vector<CoreMessage>& Viginere::Warnings() const { return state_->warnings; }

std::string RunCipher(const CipherParameters& parameters, bool encrypt, EngineDisplay* display)
{
    Viginere context(parameters, display);
    std::string result = context.Run(encrypt);
    context.Finish();
    return result;
}
