#pragma once
// The checks a file run makes before it touches anything, and the facts about
// the output that the finishing step needs.
#include "engine/UniqueDescriptor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

// Raises Viginere_Errors when the input does not exist or cannot be read, or
// when the output exists and is read-only.
void CheckFiles(const std::string& input, const std::string& output);

// Whether an existing path may not be written over: no owner-write bit, or the
// system denies writing. False when the path does not exist.
bool IsReadOnly(const std::string& path);

// Opens the input for reading and tells its size. Raises Viginere_Errors
// ("Couldn't read the input file ...") when it cannot be opened or its size
// cannot be determined.
UniqueDescriptor OpenInput(const std::string& input, std::int64_t& size);

// The file that writing over path replaces: the target of a symbolic link,
// otherwise path itself.
std::string ReplacedFile(const std::string& path);

// The permission bits of an existing file, or none.
std::optional<mode_t> PermissionsOf(const std::string& path);
