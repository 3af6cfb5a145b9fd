/*
 * Stresses the containers and the callable wrapper with growth, moves, collisions and random
 * operations. Most tests set the container against something simpler that must agree: a reference
 * count, a std::map or a fill pattern. Random generators have fixed seeds, so a failing run can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "dorun/Callable.h"
#include "dorun/IndexMap.h"
#include "dorun/NodePool.h"
#include "dorun/OrderedList.h"

using namespace dorun;

namespace {

TEST(SmallVector, KeepsOwnedElementsThroughGrowthCopiesAndMoves) {
  auto shared = std::make_shared<int>();
  // One and two elements fit the inline capacity of 2; the larger sizes outgrow it.
  for (size_t size : {1, 2, 3, 200000}) {
    // The loop pushes a reference to the vector's own first element, which must stay valid while
    // push_back replaces the storage.
    SmallVector<std::shared_ptr<int>, 2> original{shared};
    while (original.size() < size) original.push_back(original[0]);
    auto copy = original, moved = std::move(original);
    original.push_back(shared);
    // `shared` and the new element of `original` make 2, and `copy` and `moved` hold `size` each:
    // 8 owners for size 3. This also shows that the move emptied `original`.
    EXPECT_EQ(size_t(shared.use_count()), 2 + 2 * size);
    copy = std::move(original);
    moved.resize(1);
    // Left are `shared`, the one element moved into `copy` and the one kept in `moved`.
    EXPECT_EQ(shared.use_count(), 3);
  }
  EXPECT_EQ(shared.use_count(), 1);
}

TEST(UniqueFunction, OwnsMoveOnlyState) {
  unique_function<int(int)> first = [state = std::make_unique<int>(1)](int n) {
    return *state += n;
  };
  unique_function<int(int)> second = std::move(first);
  // Clearing the moved-from wrapper must not touch the state that `second` now owns.
  first = {};
  EXPECT_FALSE(first);
  EXPECT_EQ(second(2), 3);
  EXPECT_EQ(second(2), 5);
}

TEST(IndexMap, ForgetsScopesEvenWhenHashesCollide) {
  struct WeakHash {
    // 300 possible keys share seven hash values, so long collision chains are certain to form.
    hash_code operator()(int key) const { return key % 7; }
  };
  IndexMap<int, size_t, WeakHash> map;
  std::map<int, size_t> model;
  std::mt19937 random(1);
  for (int step = 0; step < 20000; ++step) {
    int key = random() % 300;
    ASSERT_EQ(map.find(key) != nullptr, model.contains(key));
    // The model maps each key to its insertion index; emplace changes nothing for a known key, so
    // its first index stays.
    size_t index = model.emplace(key, model.size()).first->second;
    ASSERT_EQ(map.indexOf(map.insert(key).first), index);
    if (random() % 200) continue;
    // The insertion above guarantees a non-empty map, so the modulus is never 0. At least one
    // entry goes, and the model drops the same indices.
    map.truncate(random() % map.size());
    std::erase_if(model, [&](auto& entry) { return entry.second >= map.size(); });
  }
}

struct Node : OrderedListNode<Node> {};
struct List : OrderedList<Node> {
  using OrderedList::link, OrderedList::unlink;
};

TEST(OrderedList, KeepsItsOrderWhereverNodesAreInserted) {
  std::deque<Node> nodes(30000);
  List list;
  list.link(&nodes[0], nullptr);
  std::mt19937 random(1);
  for (size_t i = 1; i < nodes.size(); ++i) {
    // The position changes every 1000 nodes, so insertions crowd into one spot before moving on.
    // `% i` picks only nodes that are already linked.
    Node* places[] = {&list.front(), &nodes[0], nodes[0].getNextNode(), &nodes[random() % i],
                      nullptr};
    list.link(&nodes[i], places[i / 1000 % 5]);
  }
  EXPECT_EQ(size_t(std::ranges::distance(list.begin(), list.end())), nodes.size());
  for (Node& node : list) ASSERT_TRUE(!node.getNextNode() || node.isBefore(node.getNextNode()));
}

TEST(OrderedList, SurvivesRunningOutOfNumbers) {
  Node nodes[2];
  List list;
  list.link(&nodes[0], nullptr);
  bool ordered = true;
  // Two nodes take turns: one is appended, then the older one is unlinked from the front. That
  // makes over 67 million appends to a list that never holds more than two nodes.
  for (size_t i = 1; i < (1u << 26) + 10; ++i) {
    list.link(&nodes[i % 2], nullptr);
    ordered &= list.front().isBefore(&list.back());
    list.unlink(&list.front());
  }
  EXPECT_TRUE(ordered);
}

TEST(NodePool, LiveNodesNeverOverlap) {
  NodePool pool;
  std::mt19937 random(1);
  std::vector<std::span<char>> nodes(5000);
  auto release = [&](std::span<char> node) {
    // Each node is filled with the low byte of its size, so a foreign write shows up as a
    // differing byte. Slots not yet used are empty and pass with 0 == 0.
    EXPECT_EQ(size_t(std::ranges::count(node, char(node.size()))), node.size());
    if (!node.empty()) pool.free(node.data(), node.size());
  };
  for (int step = 0; step < 50000; ++step) {
    std::span<char>& node = nodes[random() % nodes.size()];
    release(node);
    size_t size = 1 + random() % 600;
    node = {static_cast<char*>(pool.allocate(size)), size};
    std::ranges::fill(node, char(size));
  }
  // Nodes still live at the end are checked and freed as well.
  std::ranges::for_each(nodes, release);
}

}  // namespace
