#pragma once
// The stored names and the defaults of the diffusion and permutation options.
// The same defaults serve every reader: the option dialogs, the building of a
// cipher context and the main window's notice of non-default options.

// Subkey "Shift": diffusion level 0 None, 1 Some, 2 Full.
inline constexpr const char* kTextShiftName = "TextShift";
inline constexpr const char* kFileShiftName = "FileShift";
inline constexpr int kDefaultTextShift = 0;
inline constexpr int kDefaultFileShift = 1;

// Subkey "Permutation": degree of randomness in percent and static/dynamic sort.
inline constexpr const char* kTextPercentageName = "TextPercentage";
inline constexpr const char* kFilePercentageName = "FilePercentage";
inline constexpr const char* kTextDynamicName = "TextDynamic";
inline constexpr const char* kFileDynamicName = "FileDynamic";
inline constexpr int kDefaultTextPercentage = 25;
inline constexpr int kDefaultFilePercentage = 10;
inline constexpr bool kDefaultTextDynamic = true;
inline constexpr bool kDefaultFileDynamic = false;

// The range the permutation dialog accepts for a percentage.
inline constexpr int kLowestPercentage = 0;
inline constexpr int kHighestPercentage = 100;
