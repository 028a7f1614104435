#include "engine/Viginere.h"

#include "charsets/ActiveSetTable.h"
#include "engine/CancelRequest.h"
#include "engine/CipherPasses.h"
#include "engine/EngineMessages.h"
#include "engine/FileBlockStream.h"
#include "engine/FileChecks.h"
#include "engine/FileOperations.h"
#include "engine/SetTables.h"
#include "engine/TemporaryFile.h"
#include "engine/TextBlockStream.h"
#include "engine/TextPreparation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Keys and passwords shorter than 5 bytes are lengthened by this fixed text
// before they seed the generator.
const char* const kShortKeyPadding = "q#k?:7";

std::string LengthenedKey(std::string key)
{
    if (key.size() < 5) key += kShortKeyPadding;
    return key;
}

} // namespace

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
        if (passNumber == 0) {
            first.emplace(FolderOf(target));
            fileStream.emplace(inputFile.Get(), first->Descriptor(), size, p.shift != 2, files);
        } else {
            second.emplace(FolderOf(target));
            fileStream.emplace(first->Descriptor(), second->Descriptor(), size, true, files);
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
        inputFile.Close();
        ++passNumber;
        // In text mode the second pass works on the first one's result.
        if (!p.isFile) {
            input = std::move(result);
            result.clear();
        }
    }

    void RunPasses(bool encrypt, int percentage, bool dynamic)
    {
        CipherPasses passes(key, *sets, size, p.shift, percentage, dynamic);
        if (encrypt) {
            passes.Forward(*this);
            if (p.shift == 2) passes.Reverse(*this);
        } else if (p.shift == 2) {
            passes.InverseReverse(*this);
            passes.InverseForwardBlocksReversed(*this);
        } else {
            passes.InverseForward(*this);
        }
        if (!p.isFile) result = std::move(input);
    }

    void ReleaseFiles()
    {
        fileStream.reset();
        inputFile.Close();
        second.reset();
        first.reset();
    }

    CipherParameters p;
    EngineDisplay* display;   // null when nothing is to be shown
    const CancelRequest* cancel = nullptr;
    FileOperations& files;
    std::string key;
    std::string input;        // text mode: the text, prepared, then the first pass's result
    std::string result;
    std::int64_t size = 0;
    std::optional<SetTables> sets;
    bool ran = false;
    bool succeeded = false;
    bool finished = false;
    int passNumber = 0;

    TextBlockStream textStream{input, result};

    std::string target;       // the file that the output replaces
    UniqueDescriptor inputFile;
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

    int percentage;
    bool dynamic;
    if (p.isFile) {
        CheckFiles(p.input, p.output);
        s.target = ReplacedFile(p.output);
        s.inputFile = OpenInput(p.input, s.size);
        percentage = p.filePercentage;
        dynamic = p.fileDynamic;
    } else {
        if (p.display) {
            s.Show(encrypt ? EngineMessages::kPreparingPlain : EngineMessages::kPreparingEncrypted);
            s.input = encrypt ? PrepareForEncryption(s.input) : PrepareForDecryption(s.input);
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
        s.first.emplace(FolderOf(s.target));   // becomes the empty output
    }

    if (!p.isFile && !encrypt && p.display) {
        s.Show(EngineMessages::kPreparingDisplay);
        s.result = RestoreForDisplay(s.result);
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
    s.sets.reset();
    s.fileStream.reset();
    s.inputFile.Close();
    if (!s.p.isFile || !s.succeeded) {
        s.ReleaseFiles();
        return;
    }

    struct ReleaseOnExit
    {
        State& state;
        ~ReleaseOnExit() { state.ReleaseFiles(); }
    } release{s};

    TemporaryFile& finishedFile = s.second ? *s.second : *s.first;
    if (IsReadOnly(s.target)) throw Viginere_Errors(EngineMessages::OutputNotWritable(s.p.output));
    finishedFile.PutInPlace(s.target, s.p.output, PermissionsOf(s.target), s.files);
}

std::string RunCipher(const CipherParameters& parameters, bool encrypt, EngineDisplay* display)
{
    Viginere context(parameters, display);
    std::string result = context.Run(encrypt);
    context.Finish();
    return result;
}
