#pragma once
// The main window's own texts, each in one place. Line breaks inside messages are
// CR LF, as in every program text; the message box shows them as line breaks.

#include "ProgramVersion.h"

#include <QString>

namespace MainTexts {

inline constexpr const char* ProgramName = "Cindral";
inline constexpr const char* VersionText = kProgramVersion;

// Initial contents of the four fields.
inline constexpr const char* OrigPrompt = "Enter, or paste in, text here to be encrypted (locked).";
inline constexpr const char* CryptPrompt = "Paste in already encrypted (locked) \ntext here to be decrypted \n(unlocked).";
inline constexpr const char* OrigFilePrompt = "Enter path to file to be encrypted (or use Browse...)";
inline constexpr const char* CryptFilePrompt = "Enter path to file to be decrypted (or use Browse...)";

// Status line.
inline constexpr const char* EnterPlainText = "Enter text to be encrypted (locked).";
inline constexpr const char* EnterCryptText = "Paste in encrypted text to be decrypted (unlocked).";
inline constexpr const char* ReadyToEncryptTextStart = "Ready to encrypt (lock) the text (";
inline constexpr const char* ReadyToDecryptText = "Ready to decrypt (unlock) the encrypted text.";
inline constexpr const char* EncryptionFailed = "The encryption failed!";
inline constexpr const char* DecryptionFailed = "The decryption failed!";
inline constexpr const char* TextEncrypted =
    "The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.";
inline constexpr const char* TextDecrypted = "The text is decrypted (unlocked).";
inline constexpr const char* TextTooLarge = "The text is too large to encrypt!";
inline constexpr const char* TextTooLargeAdvice = "Save the message in a file and encrypt the file instead.";
inline constexpr const char* CryptTooLarge = "The crypted text is too large to decrypt!";
inline constexpr const char* CryptTooLargeAdvice = "You have to get the message encrypted as a file instead.";
inline constexpr const char* UnknownError = "An unknown error occurred in Cindral!";
inline constexpr const char* NoTextByteEncrypt = "The text contains a character that cannot be encrypted as text: ";
inline constexpr const char* NoTextByteEncryptAdvice = "Save the text in a file and encrypt the file instead.";
inline constexpr const char* NoTextByteDecrypt = "The text contains a character that cannot be decrypted as text: ";
inline constexpr const char* NoTextByteDecryptAdvice =
    "An encrypted text holds no such character; paste it again as you received it.";
inline constexpr const char* KeyChosen = "Key chosen by its nickname.";

inline constexpr const char* InputMissing = "The input file does not exist!";
inline constexpr const char* InputUnreadable = "You have not read permission to the input file (it may be a directory)!";
inline constexpr const char* InputNotFile = "The input is not a file!";
inline constexpr const char* OutputReadOnly = "You have not write permission to the output file!";
inline constexpr const char* OutputNotFile = "The output is not a file!";
inline constexpr const char* ReadyToEncryptFile = "Ready to encrypt (lock) the file.";
inline constexpr const char* ReadyToDecryptFile = "Ready to decrypt (unlock) the file.";
inline constexpr const char* OutputExists =
    " NB! The output file already exist and will be written over, if not changed first.";
// Replacing a file gives only this name the new contents.
inline QString OutputHasOtherNames(int others)
{
    return QString(" NB! It has %1 other name%2 (hard link%2), which will still show the old contents.")
        .arg(others)
        .arg(others == 1 ? "" : "s");
}
inline constexpr const char* ReadyToEncryptFiles = "Ready to encrypt (lock) the files.";
inline constexpr const char* ReadyToDecryptFiles = "Ready to decrypt (unlock) the files.";
inline constexpr const char* InputsOverwritten = " NB! The input files will be written over by the the output files!";
inline constexpr const char* NoFilesFound = "No files found!";
inline constexpr const char* NoFilesChosen = "No files chosen!";
inline constexpr const char* ChooseEncryptTitle = "Choose files to be encrypted (locked)";
inline constexpr const char* ChooseDecryptTitle = "Choose files to be decrypted (unlocked)";
inline constexpr const char* BrowseCaption = "Browse for Input Files...";

inline constexpr const char* EnterOrigFile = "Enter path to file to be encrypted (or use Browse...)";
inline constexpr const char* EnterCryptFile = "Enter path to file to be decrypted (or use Browse...)";
inline constexpr const char* EnterDecryptionOutput = "Enter output file from the decryption (or use Browse...)";
inline constexpr const char* EnterEncryptionOutput = "Enter output file from the encryption (or use Browse...)";
inline constexpr const char* ChooseFileToEncrypt = "Choose file to be encrypted.";
inline constexpr const char* ChooseFileToDecrypt = "Choose file to be decrypted.";

// Cancel, and the end of a batch. A batch that did not finish every file says
// what became of each; the files that were not done stay chosen.
inline constexpr const char* CancelCaption = "Cancel";
inline constexpr const char* CancelHint = "Stop the run; the file being worked on is left as it was";
inline constexpr const char* EncryptionCancelled = "The encryption was cancelled.";
inline constexpr const char* DecryptionCancelled = "The decryption was cancelled.";
inline constexpr const char* FileLeftAsItWas = " Nothing was written; the files are as they were.";
inline constexpr const char* BatchEncryptedCount = "Encrypted (locked) %1 of %2 files.";
inline constexpr const char* BatchDecryptedCount = "Decrypted (unlocked) %1 of %2 files.";
inline constexpr const char* BatchFailedCount = " Failed: %1.";
inline constexpr const char* BatchNotDoneCount = " Left as they were by the cancel: %1.";
inline constexpr const char* BatchRestChosen = " These stay chosen.";
inline constexpr const char* BatchEncryptedList = "Encrypted (locked):";
inline constexpr const char* BatchDecryptedList = "Decrypted (unlocked):";
inline constexpr const char* BatchFailedList = "Failed, and still chosen:";
inline constexpr const char* BatchNotDoneList = "Left as they were by the cancel, and still chosen:";
// A batch's warnings that are no failures (an owner not kept, other names of a
// file): listed at its end, not one box per file.
inline constexpr const char* BatchWarningsList = "Done, with these warnings:";
// When the program ends after the batch, nothing stays chosen.
inline constexpr const char* BatchFailedListAtEnd = "Failed, and left as they were:";
inline constexpr const char* BatchNotDoneListAtEnd = "Left as they were by the cancel:";

// While a run is busy, its files are what it works on.
inline constexpr const char* ChoiceRefusedWhileBusy =
    "No other files can be chosen while a run is in progress; wait for its end, or cancel it.";
inline constexpr const char* NamesFixedWhileBusy =
    "The file names cannot be changed while a run is in progress; wait for its end, or cancel it.";

// Quit while a batch runs.
inline constexpr const char* StopRunAndQuit = "Stop the run and quit?";

// Files given by a drop or on the command line that cannot be chosen, with the
// reason for each.
inline constexpr const char* FilesLeftOut = "These could not be chosen and are left out:";
inline constexpr const char* LeftOutFolder = "it is a folder; choose the files in it instead";
inline constexpr const char* LeftOutMissing = "it does not exist";
inline constexpr const char* LeftOutNotFile = "it is not a regular file";
inline constexpr const char* LeftOutReadOnly = "it is read-only, so it cannot be written over";

// The output's folder, checked with the file names.
inline constexpr const char* OutputFolderMissingStart = "The output folder ";
inline constexpr const char* OutputFolderMissingEnd = " does not exist!";
inline constexpr const char* OutputFolderReadOnlyStart = "You have not write permission to the output folder ";
inline constexpr const char* OutputFolderReadOnlyEnd = "!";

// Help Topics when the page cannot be shown.
inline constexpr const char* HelpNotOpened = "The help page could not be opened in a web browser.";
inline constexpr const char* HelpPageAt = "The page is the file:";

// Names a screen reader speaks for controls that show no caption of their own.
inline constexpr const char* ProgressName = "Progress of the run";

// The window program's command line (standard output and standard error).
inline constexpr const char* CommandLineUsage =
    "Usage: cindral [OPTION]... [FILE]...\n"
    "Encrypts and decrypts texts and files with keys kept under nicknames.\n"
    "\n"
    "Files:\n"
    "  FILE                      one file is chosen as the file to encrypt, with\n"
    "                            its own name as the output (change it before you\n"
    "                            encrypt); several files are chosen as a batch,\n"
    "                            each encrypted in place. Use Browse in the\n"
    "                            Encrypted Data group to decrypt instead.\n"
    "\n"
    "Options:\n"
    "  -h, --help                show this help and exit\n"
    "  -v, --version             show the program's version and exit\n"
    "  --                        take every argument after it as a file\n"
    "\n"
    "Options of the window system (Qt):\n";
inline constexpr const char* CommandLineMore =
    "\n"
    "The settings, keys and character sets are kept in\n"
    "$XDG_CONFIG_HOME/Quorvane/Cindral/settings.db (~/.config when unset), or in\n"
    "the file that CINDRAL_SETTINGS names. cindral-cli works without a display.\n";
inline constexpr const char* UnknownOption = "cindral: unknown option '%1'";
inline constexpr const char* MissingOptionValue = "cindral: the option '%1' needs a value";
inline constexpr const char* TryHelp = "Try 'cindral --help' for the options.";

// Notice of non-default options.
inline constexpr const char* NonDefaultStart = "Warning! Non-default option(s) in use for: ";
inline constexpr const char* DiffusionName = "'Diffusion' ";
inline constexpr const char* PermutationsName = "'Permutations' ";
inline constexpr const char* CharacterSetsName = "'Character Sets' ";
inline constexpr const char* WelcomeStart = "Welcome to Cindral, v";
inline constexpr const char* WelcomeEnd = " --- which handles encryption of both text messages and arbitrary files with ease.";
inline constexpr const char* AllOptionsDefault = "(All options are reset to their default values)";

// Reset All.
inline constexpr const char* ResetCaption = "Reset keys, password and options";
inline constexpr const char* ResetQuestion = "Are you sure you want to reset all to its default values?";
inline constexpr const char* ResetDone = "All keys, the password and all options are now reset to their default values.";
inline constexpr const char* ResetTerminate = "The program will now terminate. Please restart the program to go on.";
inline constexpr const char* NothingChanged = "Nothing changed.";

} // namespace MainTexts
