// Splitting a command line or a FEN into words, and reading a whole word as a number.
//
// Contract: words are separated by any run of blanks and tabs; the views point into the text given,
// which must outlive them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string_view> SplitWords(std::string_view text);

// True, with `value` set, when the whole word is a decimal integer (a leading '-' allowed) that
// fits in 64 bits.
bool ReadInteger(std::string_view word, std::int64_t& value);

// The words joined by single blanks.
std::string JoinWords(std::span<const std::string_view> words);
