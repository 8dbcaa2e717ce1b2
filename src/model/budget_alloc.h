#pragma once
// Objects of the model live on the heap budget: each allocation reserves its
// size first, so running out of budget is an ordinary, reportable failure.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/heap_budget.h"

namespace tavo {

// Destroys an object made by budget_new and gives its bytes back.
struct BudgetDeleter {
  template <class T>
  void operator()(T* object) const {
    object->~T();
    ::operator delete(object);
    heap_budget().release(sizeof(T));
  }
};

template <class T>
using BudgetPtr = std::unique_ptr<T, BudgetDeleter>;

// A new T on the budget, or null when the budget or the host heap refuses.
template <class T, class... Args>
BudgetPtr<T> budget_new(Args&&... args) {
  if (!heap_budget().reserve(sizeof(T))) return nullptr;
  void* memory = ::operator new(sizeof(T), std::nothrow);
  if (memory == nullptr) {
    heap_budget().release(sizeof(T));
    return nullptr;
  }
  return BudgetPtr<T>(new (memory) T(std::forward<Args>(args)...));
}

}  // namespace tavo
