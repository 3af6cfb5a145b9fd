/*
 * Hashes a string from its length and its words of eight bytes.
 */
#include "dorun/Hashing.h"

#include <cstring>

namespace dorun {

static uint64_t loadWord(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

hash_code hash_value(StringRef text) {
  hash_code hash = hash_value(text.size());
  uint64_t last = 0;
  if (text.size() < 8) {
    for (unsigned char byte : text) last = last << 8 | byte;
  } else {
    // Stops while one to eight bytes are left, which the last word covers; eight bytes skip the
    // loop.
    for (size_t i = 0; i + 8 < text.size(); i += 8) hash = detail::mix(hash + loadWord(&text[i]));
    last = loadWord(text.end() - 8);  // May overlap the word before.
  }
  return detail::mix(hash + last);
}

}  // namespace dorun
