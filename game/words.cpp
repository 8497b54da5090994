/*
 * Cuts text into views, joins such words again and reads whole words as numbers; the functions
 * share no state.
 */
#include "game/words.h"

#include <charconv>

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

bool ReadInteger(std::string_view word, std::int64_t& value) {
  const char* end = word.data() + word.size();
  // from_chars stops at the first character it cannot use: "12x" sets value to 12 but leaves stop
  // at the x, so the word is refused.
  const auto [stop, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc{} && stop == end && !word.empty();
}

std::string JoinWords(std::span<const std::string_view> words) {
  std::string text;
  for (std::string_view word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}
