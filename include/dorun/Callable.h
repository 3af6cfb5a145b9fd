#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace dorun {

namespace detail {

/// Has the signature of `Wrapper` and is not itself one, which would be copied instead.
template <class Callable, class Wrapper, class Result, class... Args>
concept Wrappable = !std::is_same_v<std::remove_cvref_t<Callable>, Wrapper> &&
                    std::is_invocable_r_v<Result, Callable&, Args...>;

}  // namespace detail

template <class Signature>
class function_ref;

/// A reference to a callable that outlives it, or empty: the type for callback parameters.
template <class Result, class... Args>
class function_ref<Result(Args...)> {
 public:
  /// Marks every `function_ref`: one that refers to an empty one is empty too.
  using MayBeEmpty = void;

  function_ref() = default;
  function_ref(std::nullptr_t) {}
  template <detail::Wrappable<function_ref, Result, Args...> Callable>
  function_ref(Callable&& callable)
      : callable_((void*)std::addressof(callable)),
        call_(&call<std::remove_reference_t<Callable>>) {
    if constexpr (requires { typename std::remove_reference_t<Callable>::MayBeEmpty; })
      if (!callable) call_ = nullptr;
  }

  explicit operator bool() const { return call_; }
  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  template <class Callable>
  static Result call(void* callable, Args... args) {
    return static_cast<Result>((*(Callable*)callable)(std::forward<Args>(args)...));
  }

  void* callable_ = nullptr;
  Result (*call_)(void*, Args...) = nullptr;
};

namespace detail {

/// A callable with its state, which may be move-only, or empty. One without state costs no heap.
template <class Signature>
class UniqueFunctionBase : public function_ref<Signature> {
  using Ref = function_ref<Signature>;

 public:
  UniqueFunctionBase() = default;
  template <class Callable>
  requires(!std::is_base_of_v<Ref, Callable> && std::is_constructible_v<Ref, Callable&>)
      UniqueFunctionBase(Callable callable) {
    if constexpr (std::is_empty_v<Callable> && std::is_default_constructible_v<Callable>) {
      static Callable stateless;
      Ref::operator=(stateless);
    } else {
      auto* state = new Callable(std::move(callable));
      state_ = {state, [](void* owned) { delete static_cast<Callable*>(owned); }};
      Ref::operator=(*state);
    }
  }

 private:
  std::unique_ptr<void, void (*)(void*)> state_{nullptr, nullptr};
};

}  // namespace detail

template <class Signature>
using unique_function = detail::UniqueFunctionBase<Signature>;

}  // namespace dorun
