// An owning holder of one COM interface pointer: releases it when cleared, replaced or destroyed.
#pragma once
#include <utility>

template <class I>
class ComObject {
 public:
  ComObject() = default;
  // Takes over a reference the caller owns.
  explicit ComObject(I* adopted) : pointer_(adopted) {}
  ~ComObject() { Clear(); }

  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  ComObject(ComObject&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComObject& operator=(ComObject&& other) noexcept {
    if (this != &other) Attach(std::exchange(other.pointer_, nullptr));
    return *this;
  }

  bool IsEmpty() const { return pointer_ == nullptr; }
  I* Get() const { return pointer_; }
  I* operator->() const { return pointer_; }

  // Releases the held reference, if any, and leaves the holder empty.
  void Clear() {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }
  // Empties the holder and gives the slot for a creating call's out-parameter to fill.
  I** Receive() {
    Clear();
    return &pointer_;
  }
  // Releases the held reference and takes over adopted.
  void Attach(I* adopted) {
    I* old = std::exchange(pointer_, adopted);
    if (old != nullptr) old->Release();
  }
  // Hands the reference to the caller, who must release it.
  I* Detach() { return std::exchange(pointer_, nullptr); }

 private:
  I* pointer_ = nullptr;
};
