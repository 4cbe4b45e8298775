#pragma once
// Intrusive reference counting. Every node, action, texture and widget derives from Ref and is held
// through Ptr<T>. Objects start with a count of 0; the first Ptr that adopts one makes it 1.

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) delete this;
  }
  int referenceCount() const { return refs_; }

 private:
  int refs_ = 0;
};

/// Strong pointer to a Ref-derived object. Copying retains, destruction releases.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ptr(const Ptr& o) : Ptr(o.p_) {}
  Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
  ~Ptr() {
    if (p_) p_->release();
  }
  Ptr& operator=(Ptr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }

 private:
  T* p_ = nullptr;
};

/// Allocates a T and hands it over in a Ptr (count 1).
template <class T, class... Args>
Ptr<T> makeRef(Args&&... args) {
  return Ptr<T>(new T(std::forward<Args>(args)...));
}

/// The `T::create(...)` idiom: construct, run init(args...), and yield null when set-up fails.
template <class T, class... Args>
Ptr<T> createWith(Args&&... args) {
  Ptr<T> p(new T());
  if (!p->init(std::forward<Args>(args)...)) return nullptr;
  return p;
}

}  // namespace engine
