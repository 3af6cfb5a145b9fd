#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace dorun {

template <class T>
class OrderedList;

/// The base of an element of `OrderedList<T>`.
template <class T>
class OrderedListNode {
 public:
  T* getPrevNode() const { return prev_; }
  T* getNextNode() const { return next_; }
  /// In constant time. Both must be in one list.
  bool isBefore(const OrderedListNode* other) const { return order_ < other->order_; }

 private:
  friend OrderedList<T>;

  T* prev_ = nullptr;
  T* next_ = nullptr;
  uint32_t order_ = 0;  // Rises along the list, with gaps for later insertions.
};

/// An intrusive list that knows which of two elements comes first. It owns nothing.
template <class T>
class OrderedList {
 public:
  /// Walks from the front to the back.
  class iterator {
   public:
    using value_type = T;
    using difference_type = ptrdiff_t;

    explicit iterator(T* node = nullptr) : node_(node) {}
    T& operator*() const { return *node_; }
    iterator& operator++() { return *this = iterator(node_->getNextNode()); }
    iterator operator++(int) {
      iterator old = *this;
      return ++*this, old;
    }
    bool operator==(const iterator&) const = default;

   private:
    T* node_;
  };

  OrderedList() = default;
  OrderedList(const OrderedList&) = delete;

  iterator begin() const { return iterator(front_); }
  iterator end() const { return iterator(); }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T& front() const { return *front_; }
  T& back() const { return *back_; }

 protected:
  /// Links `node` in before `next`, or at the end if that is null.
  void link(T* node, T* next) {
    node->next_ = next;
    node->prev_ = linkBack(node);
    linkForward(node) = linkBack(node) = node;
    ++size_;
    number(node);
  }

  void unlink(T* node) {
    linkForward(node) = node->next_;
    linkBack(node) = node->prev_;
    node->prev_ = node->next_ = nullptr;
    --size_;
  }

 private:
  static constexpr uint64_t kStep = 64;

  T*& linkForward(T* node) { return node->prev_ ? node->prev_->next_ : front_; }
  T*& linkBack(T* node) { return node->next_ ? node->next_->prev_ : back_; }

  /// Gives a new node its order. Where there is no gap, the following nodes are spread out. A
  /// longer run must leave wider gaps, so long runs are rare and insertions cheap on average.
  void number(T* node) {
    uint64_t order = node->prev_ ? node->prev_->order_ : 0;
    uint64_t count = 1;
    T* stop = node->next_;
    for (; stop && stop->order_ - order <= count * std::bit_width(count); stop = stop->next_)
      ++count;
    uint64_t step = stop ? (stop->order_ - order) / (count + 1) : kStep;
    if (order + count * step > UINT32_MAX) {
      node = front_;
      order = 0;
      while (step > 1 && size_ * step > INT32_MAX) step /= 2;
    }
    for (; node != stop; node = node->next_) node->order_ = order += step;
  }

  T* front_ = nullptr;
  T* back_ = nullptr;
  size_t size_ = 0;
};

}  // namespace dorun
