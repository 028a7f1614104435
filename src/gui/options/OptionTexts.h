/*
 * Holds the fixed English texts of the Diffusion and Permutations dialogs, each a context and
 * source pair that becomes the user's language when converted to QString. QT_TRANSLATE_NOOP only
 * marks the source for the translators' extraction tool and leaves it unchanged. The context in
 * each pair must equal the one in its marker, or the translation would be looked up under a
 * different group than the one it was extracted into.
 */
#pragma once
// The fixed texts of the diffusion and permutation dialogs. The explanations
// keep their line breaks: each line is a row of the information list.
#include "translation/TranslatableText.h"

// The status text both dialogs show when every value equals its stored default; MakeStatusBar also
// sizes the bar to fit the longer of this and the dialog's warning.
inline constexpr TranslatableText kDefaultValuesChosen = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts", "Default values are chosen.")};
// TfrmDepend's status when either level differs from its default.
inline constexpr TranslatableText kDiffusionNotDefault = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts", "Warning! A nondefault value is chosen. See the information above.")};
// TfrmPerm's status when any of the four values differs from its default.
inline constexpr TranslatableText kPermutationNotDefault = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts", "Warning! At least one non-default value is chosen. See the information above.")};
// The bold caption MakeInformationGroup gives each information group, which is also the list's
// accessible name.
inline constexpr TranslatableText kVeryImportantInformation = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts", "Very Important Information")};

// Each "\n" starts a new list row, and the empty lines become blank rows; MakeInformationGroup
// sets the list height from the row count, so adding or removing lines changes the dialog's
// height.
inline constexpr TranslatableText kDiffusionInformation = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts",
        "Without diffusion, all characters are encrypted one by one without\n"
        "any dependencies between them. Diffusion adds such relationship,\n"
        "meaning that altering an input character will not only affect the\n"
        "encryption of this one, but also others. The 'Some' alternative\n"
        "affects data after the altering, but not before (later in the text/file,\n"
        "not earlier/above), while 'Full' creates dependencies in both\n"
        "directions; any change of the plain data will affect the whole\n"
        "encrypted data (slowest).\n"
        "\n"
        "By these alternatives, you may alter the security level against\n"
        "advanced attacks to decipher your encrypted data.\n"
        "\n"
        "Normally, the default values are quite satisfactory, but for more\n"
        "information about these options, see the help.\n"
        "\n"
        "You should be aware of the fact that for decrypting, the very same\n"
        "alternatives have to be used as for encryption. Decrypting with\n"
        "other alternatives will give nonsense back. Therefore, if you don't\n"
        "use the default choices for encryption, make perfectly sure that\n"
        "the same alternatives are used for decryption, especially when\n"
        "sendning the encrypted data to someone else.")};

// These lines are longer than the diffusion text's, so this list and its dialog come out wider,
// since the list's minimum width follows its widest row.
inline constexpr TranslatableText kPermutationInformation = {
    "OptionTexts", QT_TRANSLATE_NOOP("OptionTexts",
        "Without any permutation, the encryption of character number x in the plain\n"
        "data will be at position x in the encrypted data. Using permutations will\n"
        "mix up these positions. Data is always read and written in blocks, which may\n"
        "be of several thousand characters. The permutations are always done within\n"
        "these blocks. 'Dynamic' means that different types of permutations are used\n"
        "in each block, while 'Static' uses the same (faster). The higher degree of\n"
        "randomness, the more permutations are done (and the slower goes the program).\n"
        "\n"
        "By these alternatives, you may alter the security level against advanced attacks to\n"
        "decipher your encrypted data. Normally, the default values are quite satisfactory,\n"
        "but for more information about these options, see the help.\n"
        "\n"
        "You should be aware of the fact that for decrypting, the very same alternatives\n"
        "have to be used as for encryption. Decrypting with other alternatives will give\n"
        "nonsense back. Therefore, if you don't use the default choices for encryption,\n"
        "make perfectly sure that the same alternatives are used for decryption, especially\n"
        "when sendning the encrypted data to someone else.")};
