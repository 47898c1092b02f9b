#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// A fingerprint of a content folder: every .json file's path and bytes, in path order. Reading
// and hashing cost far less than building every template, so the full check runs only when this
// (or the program) changed since the last check that passed.
uint64_t HashContentFiles(const std::filesystem::path& root);

// The stamp a passed check leaves: the content's fingerprint and the program's identity (a new
// build may read the same files differently).
std::string ContentStamp(const std::filesystem::path& root, const std::string& programId);

}  // namespace eng
