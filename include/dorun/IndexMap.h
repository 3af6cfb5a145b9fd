#pragma once

#include <cstdint>
#include <utility>

#include "dorun/Hashing.h"
#include "dorun/SmallVector.h"

namespace dorun {

/// Hashes a key with its `hash_value`.
struct DefaultHash {
  hash_code operator()(const auto& key) const { return hash_value(key); }
};

/// Gives objects that lie side by side in memory neighbouring codes.
struct AddressHash {
  hash_code operator()(const void* key) const { return reinterpret_cast<uintptr_t>(key) / 64; }
};

/// The value of an `IndexMap` that is used as a set.
struct NoValue {};

/// A hash map that keeps its entries in the order of insertion and forgets only the newest. That
/// makes it a numbering of its keys and a stack of scopes as well.
///
/// A key is first looked for in the slot that the low bits of its hash name. A `Hash` that gives
/// neighbouring keys neighbouring codes therefore keeps a large map in the cache; collisions jump
/// far away, so such runs do not pile up. Inserting moves the entries.
template <class Key, class Value = NoValue, class Hash = DefaultHash>
class IndexMap {
 public:
  struct Entry {
    Key key;
    [[no_unique_address]] Value value;
    uint32_t hash;
  };

  size_t size() const { return entries_.size(); }
  const Entry* begin() const { return entries_.begin(); }
  const Entry* end() const { return entries_.end(); }
  Entry& operator[](size_t index) { return entries_[index]; }
  size_t indexOf(const Entry* entry) const { return entry - begin(); }

  /// Makes room for entries, which costs no memory until it is used.
  void reserve(size_t count) { entries_.reserve(count); }

  const Entry* find(const Key& key) const {
    uint32_t slot = slots_[findSlot(Hash()(key), equalTo(key))];
    return slot ? &entries_[slot - 1] : nullptr;
  }
  /// The value under `key`, or a default value.
  Value lookup(const Key& key) const {
    const Entry* entry = find(key);
    return entry ? entry->value : Value();
  }

  /// The entry under `key`, and whether it is new. An old entry keeps its value.
  std::pair<Entry*, bool> insert(const Key& key, Value value = Value()) {
    return insertAs(Hash()(key), equalTo(key), [&] { return std::pair(key, std::move(value)); });
  }
  /// Like `insert`, for a key that `make` builds, with its value, only if no old key `matches`.
  std::pair<Entry*, bool> insertAs(uint32_t hash, auto matches, auto make) {
    if (2 * (size() + 1) > slots_.size()) grow();
    uint32_t& slot = slots_[findSlot(hash, matches)];
    if (slot) return {&entries_[slot - 1], false};
    auto [key, value] = make();
    entries_.push_back({key, std::move(value), hash});
    slot = size();
    return {&entries_.back(), true};
  }

  /// Forgets all but the first `count` entries.
  void truncate(size_t count) {
    for (; size() > count; entries_.pop_back()) {
      auto isLast = [&](const Key& key) { return &key == &entries_.back().key; };
      slots_[findSlot(entries_.back().hash, isLast)] = 0;
    }
  }

 private:
  static auto equalTo(const Key& key) {
    return [&key](const Key& other) { return other == key; };
  }

  /// The slot of the key that `matches`, or the free slot where it belongs.
  size_t findSlot(uint32_t hash, auto matches) const {
    size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + (detail::mix(hash) | 1)) & mask) {
      if (!slots_[at]) return at;
      const Entry& entry = entries_[slots_[at] - 1];
      if (entry.hash == hash && matches(entry.key)) return at;
    }
  }

  void grow() {
    slots_ = Slots(2 * slots_.size());
    for (size_t i = 0; i < size(); ++i)
      slots_[findSlot(entries_[i].hash, [](const Key&) { return false; })] = i + 1;
  }

  using Slots = SmallVector<uint32_t, 4>;

  SmallVector<Entry, 2> entries_;
  Slots slots_ = Slots(4);  // One more than an entry's index, or zero; never over half full.
};

}  // namespace dorun
