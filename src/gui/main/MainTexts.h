/*
 * Holds each user-facing text of the main window as a named constant. Most are TranslatableText
 * pairs of the context "MainTexts" and a source text wrapped in QT_TRANSLATE_NOOP; that macro only
 * marks the text for Qt's translation tools and leaves it unchanged. The program name and the
 * command-line texts are plain char strings that are not marked for translation. Several texts
 * start with a space because they are added to the end of another text, and some come as one/many
 * pairs chosen by a count.
 */
#pragma once
// The main window's own texts, each in one place. Line breaks inside messages are
// CR LF, as in every program text; the message box shows them as line breaks.

#include "ProgramVersion.h"

#include "translation/TranslatableText.h"

#include <QString>

namespace MainTexts {

// Plain char, so the name is never marked for translation.
inline constexpr const char* ProgramName = "Cindral";
inline constexpr const char* VersionText = kProgramVersion;

// Initial contents of the four fields.
inline constexpr TranslatableText OrigPrompt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter, or paste in, text here to be encrypted (locked).")};
inline constexpr TranslatableText CryptPrompt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Paste in already encrypted (locked) \ntext here to be decrypted \n(unlocked).")};
inline constexpr TranslatableText OrigFilePrompt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter path to file to be encrypted (or use Browse...)")};
inline constexpr TranslatableText CryptFilePrompt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter path to file to be decrypted (or use Browse...)")};

// Status line.
inline constexpr TranslatableText EnterPlainText = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter text to be encrypted (locked).")};
inline constexpr TranslatableText EnterCryptText = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Paste in encrypted text to be decrypted (unlocked).")};
// %1: the number of characters.
inline constexpr TranslatableText ReadyToEncryptOneCharacter = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to encrypt (lock) the text (%1 character).")};
// The plural twin of ReadyToEncryptOneCharacter; both take the count as %1.
inline constexpr TranslatableText ReadyToEncryptCharacters = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to encrypt (lock) the text (%1 characters).")};
inline constexpr TranslatableText ReadyToDecryptText = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to decrypt (unlock) the encrypted text.")};
inline constexpr TranslatableText EncryptionFailed = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The encryption failed!")};
inline constexpr TranslatableText DecryptionFailed = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The decryption failed!")};
inline constexpr TranslatableText TextEncrypted = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The text is encrypted (locked). You may now select and cut or copy the result and paste it into other applications.")};
inline constexpr TranslatableText TextDecrypted = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The text is decrypted (unlocked).")};
inline constexpr TranslatableText TextTooLarge = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The text is too large to encrypt!")};
// Each text ending in Advice goes with the message just above it and says what the user can do
// instead.
inline constexpr TranslatableText TextTooLargeAdvice = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Save the message in a file and encrypt the file instead.")};
inline constexpr TranslatableText CryptTooLarge = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The crypted text is too large to decrypt!")};
inline constexpr TranslatableText CryptTooLargeAdvice = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "You have to get the message encrypted as a file instead.")};
// Names the program by its literal name in the source text rather than through ProgramName.
inline constexpr TranslatableText UnknownError = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "An unknown error occurred in Cindral!")};
// Ends in a colon and a space, as a lead-in to the text put after it; NoTextByteDecrypt ends the
// same way.
inline constexpr TranslatableText NoTextByteEncrypt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The text contains a character that cannot be encrypted as text: ")};
inline constexpr TranslatableText NoTextByteEncryptAdvice = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Save the text in a file and encrypt the file instead.")};
inline constexpr TranslatableText NoTextByteDecrypt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The text contains a character that cannot be decrypted as text: ")};
// Applies only to decrypting pasted text: it tells the user that the character came from the
// paste, not from the cipher.
inline constexpr TranslatableText NoTextByteDecryptAdvice = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "An encrypted text holds no such character; paste it again as you received it.")};
inline constexpr TranslatableText KeyChosen = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Key chosen by its nickname.")};

inline constexpr TranslatableText InputMissing = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The input file does not exist!")};
inline constexpr TranslatableText InputUnreadable = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "You have not read permission to the input file (it may be a directory)!")};
inline constexpr TranslatableText InputNotFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The input is not a file!")};
inline constexpr TranslatableText OutputReadOnly = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "You have not write permission to the output file!")};
inline constexpr TranslatableText OutputNotFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The output is not a file!")};
inline constexpr TranslatableText ReadyToEncryptFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to encrypt (lock) the file.")};
inline constexpr TranslatableText ReadyToDecryptFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to decrypt (unlock) the file.")};
// Texts starting with " NB!" go after a status text such as ReadyToEncryptFile, with no separator
// of their own.
inline constexpr TranslatableText OutputExists = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " NB! The output file already exist and will be written over, if not changed first.")};
// Replacing a file gives only this name the new contents. %1: how many others.
inline constexpr TranslatableText OutputHasOneOtherName = {
    "MainTexts",
    QT_TRANSLATE_NOOP("MainTexts", " NB! It has %1 other name (hard link), which will still show the old contents.")};
// The plural twin of OutputHasOneOtherName; %1 counts only the other names, not the one that is
// written.
inline constexpr TranslatableText OutputHasOtherNames = {
    "MainTexts",
    QT_TRANSLATE_NOOP("MainTexts", " NB! It has %1 other names (hard links), which will still show the old contents.")};
inline constexpr TranslatableText ReadyToEncryptFiles = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to encrypt (lock) the files.")};
inline constexpr TranslatableText ReadyToDecryptFiles = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Ready to decrypt (unlock) the files.")};
// The batch form of the overwrite notice: there, each output replaces its own input file.
inline constexpr TranslatableText InputsOverwritten = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " NB! The input files will be written over by the the output files!")};
inline constexpr TranslatableText NoFilesFound = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "No files found!")};
inline constexpr TranslatableText NoFilesChosen = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "No files chosen!")};
inline constexpr TranslatableText ChooseEncryptTitle = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Choose files to be encrypted (locked)")};
inline constexpr TranslatableText ChooseDecryptTitle = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Choose files to be decrypted (unlocked)")};
inline constexpr TranslatableText BrowseCaption = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Browse for Input Files...")};

// OrigFilePrompt and EnterOrigFile have the same words, as do CryptFilePrompt and EnterCryptFile;
// they are separate constants, so changing one leaves the other as it is.
inline constexpr TranslatableText EnterOrigFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter path to file to be encrypted (or use Browse...)")};
inline constexpr TranslatableText EnterCryptFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter path to file to be decrypted (or use Browse...)")};
inline constexpr TranslatableText EnterDecryptionOutput = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter output file from the decryption (or use Browse...)")};
inline constexpr TranslatableText EnterEncryptionOutput = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Enter output file from the encryption (or use Browse...)")};
inline constexpr TranslatableText ChooseFileToEncrypt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Choose file to be encrypted.")};
inline constexpr TranslatableText ChooseFileToDecrypt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Choose file to be decrypted.")};

// Cancel, and the end of a batch. A batch that did not finish every file says
// what became of each; the files that were not done stay chosen.
inline constexpr TranslatableText CancelCaption = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Cancel")};
inline constexpr TranslatableText CancelHint = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Stop the run; the file being worked on is left as it was")};
// BatchReport::Summary puts this, or DecryptionCancelled, before the counts with one space
// between.
inline constexpr TranslatableText EncryptionCancelled = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The encryption was cancelled.")};
inline constexpr TranslatableText DecryptionCancelled = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The decryption was cancelled.")};
// Starts with a space so that it can follow another sentence.
inline constexpr TranslatableText FileLeftAsItWas = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " Nothing was written; the files are as they were.")};
// As BatchReport::Summary fills it, %1 is the number of files done and %2 the number of files in
// the batch: "Encrypted (locked) 2 of 3 files."
inline constexpr TranslatableText BatchEncryptedCount = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Encrypted (locked) %1 of %2 files.")};
inline constexpr TranslatableText BatchDecryptedCount = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Decrypted (unlocked) %1 of %2 files.")};
// Summary appends this and the next text only when their count is above zero, so " Failed: 0."
// never shows.
inline constexpr TranslatableText BatchFailedCount = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " Failed: %1.")};
inline constexpr TranslatableText BatchNotDoneCount = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " Left as they were by the cancel: %1.")};
// Summary adds this unless every file was done or the program is ending.
inline constexpr TranslatableText BatchRestChosen = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", " These stay chosen.")};
// The heading for the files done; Listing shows it only when some file was not done, or at the
// program's end.
inline constexpr TranslatableText BatchEncryptedList = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Encrypted (locked):")};
inline constexpr TranslatableText BatchDecryptedList = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Decrypted (unlocked):")};
// Headings of the Listing sections. Each ends in a colon, and the lines below it name one file
// each, with its reason after ": " when there is one.
inline constexpr TranslatableText BatchFailedList = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Failed, and still chosen:")};
inline constexpr TranslatableText BatchNotDoneList = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Left as they were by the cancel, and still chosen:")};
// A batch's warnings that are no failures (an owner not kept, other names of a
// file): listed at its end, not one box per file.
inline constexpr TranslatableText BatchWarningsList = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Done, with these warnings:")};
// When the program ends after the batch, nothing stays chosen.
inline constexpr TranslatableText BatchFailedListAtEnd = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Failed, and left as they were:")};
// Listing takes the two AtEnd headings in place of BatchFailedList and BatchNotDoneList once the
// report is marked as ending the program.
inline constexpr TranslatableText BatchNotDoneListAtEnd = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Left as they were by the cancel:")};

// While a run is busy, its files are what it works on.
inline constexpr TranslatableText ChoiceRefusedWhileBusy = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "No other files can be chosen while a run is in progress; wait for its end, or cancel it.")};
inline constexpr TranslatableText NamesFixedWhileBusy = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The file names cannot be changed while a run is in progress; wait for its end, or cancel it.")};

// Quit while a batch runs.
inline constexpr TranslatableText StopRunAndQuit = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Stop the run and quit?")};

// Files given by a drop or on the command line that cannot be chosen, with the
// reason for each.
inline constexpr TranslatableText FilesLeftOut = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "These could not be chosen and are left out:")};
// GivenFiles' Problem picks from these four in a fixed order (folder, missing, not a file,
// read-only), and Sort puts the chosen text after the path and ": ".
inline constexpr TranslatableText LeftOutFolder = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "it is a folder; choose the files in it instead")};
inline constexpr TranslatableText LeftOutMissing = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "it does not exist")};
inline constexpr TranslatableText LeftOutNotFile = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "it is not a regular file")};
// Read-only here means what AccessFlags tests: the owner write bit is clear, or writing is
// refused.
inline constexpr TranslatableText LeftOutReadOnly = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "it is read-only, so it cannot be written over")};

// The output's folder, checked with the file names. %1: the folder.
inline constexpr TranslatableText OutputFolderMissing = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The output folder %1 does not exist!")};
// There is one text for each FolderAccess value other than Writable; %1 is the folder.
inline constexpr TranslatableText OutputFolderReadOnly = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "You have not write permission to the output folder %1!")};

// Help Topics when the page cannot be shown.
inline constexpr TranslatableText HelpNotOpened = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The help page could not be opened in a web browser.")};
// Ends in a colon; HelpPagePath gives a path even when no page was found, so there is always a
// file to name.
inline constexpr TranslatableText HelpPageAt = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The page is the file:")};

// Names a screen reader speaks for controls that show no caption of their own.
inline constexpr TranslatableText ProgressName = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Progress of the run")};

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
// CommandLineUsage stops at a heading with nothing under it, and this text starts with a line
// break of its own.
inline constexpr const char* CommandLineMore =
    "\n"
    "The settings, keys and character sets are kept in\n"
    "$XDG_CONFIG_HOME/Quorvane/Cindral/settings.db (~/.config when unset), or in\n"
    "the file that CINDRAL_SETTINGS names. cindral-cli works without a display.\n";
// Plain char texts with %1 for the option; the "cindral:" lead-in follows the usual form of
// command-line error messages.
inline constexpr const char* UnknownOption = "cindral: unknown option '%1'";
inline constexpr const char* MissingOptionValue = "cindral: the option '%1' needs a value";
inline constexpr const char* TryHelp = "Try 'cindral --help' for the options.";

// Notice of non-default options.
// %1: the names below, one after the other.
inline constexpr TranslatableText NonDefaultOptions = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Warning! Non-default option(s) in use for: %1!")};
// Each name ends in a space, so several names put one after another into NonDefaultOptions' %1
// stay apart.
inline constexpr TranslatableText DiffusionName = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "'Diffusion' ")};
inline constexpr TranslatableText PermutationsName = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "'Permutations' ")};
inline constexpr TranslatableText CharacterSetsName = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "'Character Sets' ")};
// %1: the version.
inline constexpr TranslatableText Welcome = {
    "MainTexts",
    QT_TRANSLATE_NOOP("MainTexts",
                      "Welcome to Cindral, v%1 --- which handles encryption of both text messages and arbitrary files with ease.")};
// Set in parentheses, so that it can stand beside another sentence.
inline constexpr TranslatableText AllOptionsDefault = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "(All options are reset to their default values)")};

// Reset All.
inline constexpr TranslatableText ResetCaption = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Reset keys, password and options")};
inline constexpr TranslatableText ResetQuestion = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Are you sure you want to reset all to its default values?")};
inline constexpr TranslatableText ResetDone = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "All keys, the password and all options are now reset to their default values.")};
// ResetTerminate goes with ResetDone: after a reset the program asks for a restart instead of
// going on.
inline constexpr TranslatableText ResetTerminate = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "The program will now terminate. Please restart the program to go on.")};
inline constexpr TranslatableText NothingChanged = {
    "MainTexts", QT_TRANSLATE_NOOP("MainTexts", "Nothing changed.")};

} // namespace MainTexts
