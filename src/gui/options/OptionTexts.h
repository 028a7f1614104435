#pragma once
// The fixed texts of the diffusion and permutation dialogs.

inline constexpr const char* kDefaultValuesChosen = "Default values are chosen.";
inline constexpr const char* kDiffusionNotDefault =
    "Warning! A nondefault value is chosen. See the information above.";
inline constexpr const char* kPermutationNotDefault =
    "Warning! At least one non-default value is chosen. See the information above.";
inline constexpr const char* kVeryImportantInformation = "Very Important Information";

inline constexpr const char* kDiffusionInformation[] = {
    "Without diffusion, all characters are encrypted one by one without",
    "any dependencies between them. Diffusion adds such relationship,",
    "meaning that altering an input character will not only affect the",
    "encryption of this one, but also others. The 'Some' alternative",
    "affects data after the altering, but not before (later in the text/file,",
    "not earlier/above), while 'Full' creates dependencies in both",
    "directions; any change of the plain data will affect the whole",
    "encrypted data (slowest).",
    "",
    "By these alternatives, you may alter the security level against",
    "advanced attacks to decipher your encrypted data.",
    "",
    "Normally, the default values are quite satisfactory, but for more",
    "information about these options, see the help.",
    "",
    "You should be aware of the fact that for decrypting, the very same",
    "alternatives have to be used as for encryption. Decrypting with",
    "other alternatives will give nonsense back. Therefore, if you don't",
    "use the default choices for encryption, make perfectly sure that",
    "the same alternatives are used for decryption, especially when",
    "sendning the encrypted data to someone else.",
};

inline constexpr const char* kPermutationInformation[] = {
    "Without any permutation, the encryption of character number x in the plain",
    "data will be at position x in the encrypted data. Using permutations will",
    "mix up these positions. Data is always read and written in blocks, which may",
    "be of several thousand characters. The permutations are always done within",
    "these blocks. 'Dynamic' means that different types of permutations are used",
    "in each block, while 'Static' uses the same (faster). The higher degree of",
    "randomness, the more permutations are done (and the slower goes the program).",
    "",
    "By these alternatives, you may alter the security level against advanced attacks to",
    "decipher your encrypted data. Normally, the default values are quite satisfactory,",
    "but for more information about these options, see the help.",
    "",
    "You should be aware of the fact that for decrypting, the very same alternatives",
    "have to be used as for encryption. Decrypting with other alternatives will give",
    "nonsense back. Therefore, if you don't use the default choices for encryption,",
    "make perfectly sure that the same alternatives are used for decryption, especially",
    "when sendning the encrypted data to someone else.",
};
