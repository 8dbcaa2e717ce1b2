#pragma once
// Objects of the model live on the heap budget: each allocation reserves its
// size first, so running out of budget is an ordinary, reportable failure.
// Each type's objects come from its own slab pool, so that objects made one
// after another lie side by side.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "model/slab_pool.h"
#include "platform/heap_budget.h"

namespace tavo {

// The pool of T's objects; it lives as long as the program, so objects freed
// during static destruction still have it.
template <class T>
SlabPool& budget_pool() {
  static SlabPool* const pool = new SlabPool(sizeof(T), alignof(T));
  return *pool;
}

// Destroys an object made by budget_new and gives its bytes back.
struct BudgetDeleter {
  template <class T>
  void operator()(T* object) const {
    using Type = std::remove_cv_t<T>;
    object->~T();
    budget_pool<Type>().free(const_cast<Type*>(object));
    heap_budget().release(sizeof(T));
  }
};

template <class T>
using BudgetPtr = std::unique_ptr<T, BudgetDeleter>;

// A new T on the budget, or null when the budget or the host heap refuses.
template <class T, class... Args>
BudgetPtr<T> budget_new(Args&&... args) {
  static_assert(!std::is_const_v<T> && !std::is_volatile_v<T>);
  if (!heap_budget().reserve(sizeof(T))) return nullptr;
  void* memory = budget_pool<T>().allocate();
  if (memory == nullptr) {
    heap_budget().release(sizeof(T));
    return nullptr;
  }
  return BudgetPtr<T>(new (memory) T(std::forward<Args>(args)...));
}

}  // namespace tavo
