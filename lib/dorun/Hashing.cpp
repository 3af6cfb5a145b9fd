#include "dorun/Hashing.h"

#include <cstring>

dorun::hash_code dorun::hash_value(StringRef text) {
  hash_code hash = hash_value(text.size());
  uint64_t word;
  for (; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    hash = detail::mix(hash + word);
  }
  word = 0;
  for (unsigned char byte : text) word = word << 8 | byte;
  return detail::mix(hash + word);
}
