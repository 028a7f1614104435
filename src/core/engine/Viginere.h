#pragma once
// The cipher context: created for one operation (one text, one file, one stored
// value), run once, then released.
#include "engine/CipherParameters.h"
#include "engine/EngineDisplay.h"
#include "engine/EngineErrors.h"

#include <memory>
#include <string>
#include <vector>

class CancelRequest;
class FileOperations;

class Viginere
{
public:
    // display receives status texts, progress and event processing when
    // parameters.display is true; it may be null, and then a watched text run is
    // still prepared and restored (blanks, tabs, line breaks) but shows nothing.
    // files carries out the block reads and writes, creating, locking,
    // flushing and renaming of a file run; null means the system's own.
    explicit Viginere(CipherParameters parameters, EngineDisplay* display = nullptr,
                      FileOperations* files = nullptr);

    // Releases buffers, generator and files without raising, wiping the key and
    // the generator. A file run that was not finished leaves input and output
    // exactly as they were and removes its temporary files.
    ~Viginere();

    Viginere(const Viginere&) = delete;
    Viginere& operator=(const Viginere&) = delete;

    // After every block, and while it waits for another run to let go of its
    // files, the run looks at cancel (when one is given) and, once it is
    // requested, stops with Viginere_Cancelled; Finish then leaves input and
    // output as they were and removes the temporary files.
    void SetCancelRequest(const CancelRequest* cancel);

    // Encrypts (true) or decrypts (false). Text mode returns the transformed
    // text; file mode returns an empty text. Raises Viginere_Errors,
    // Ranrot_InitError or Ranrot_GetError.
    std::string Run(bool encrypt);

    // The finishing step of the clean-up: shows "Cleaning up...", wipes the key
    // (and in text mode the texts), releases the buffers and, in file mode
    // after a successful Run, puts the output in place.
    // Raises Viginere_Errors when the output cannot be written over or replaced,
    // or when another program changed the input or the output during the run.
    void Finish();

    // What a file run that succeeded wants the user to know although nothing
    // failed: the replaced file's owner, group, access control list or user
    // attributes could not be kept, the folder could not be flushed after the
    // rename, or the replaced file has other names that still show its old
    // contents. Filled by Finish.
    const std::vector<CoreMessage>& Warnings() const;

private:
    // The engine's own state; see Viginere.cpp.
    struct State;
    std::unique_ptr<State> state_;
};

// Convenience for callers that do one run and want the finishing step included:
// constructs a context, runs it and finishes it.
std::string RunCipher(const CipherParameters& parameters, bool encrypt, EngineDisplay* display = nullptr);

// The key as it seeds the generators of a run: a key of fewer than 5 bytes gets
// the fixed text "q#k?:7" appended.
SecretString LengthenedKey(const SecretString& key);
