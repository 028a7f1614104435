#pragma once
// The main window's own texts, each in one place. Line breaks inside messages are
// CR LF, as in every program text; the message box shows them as line breaks.

#include "ProgramVersion.h"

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
inline constexpr const char* NoTextByte = "The text contains a character that cannot be encrypted as text: ";
inline constexpr const char* NoTextByteAdvice = "Save the text in a file and encrypt the file instead.";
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
