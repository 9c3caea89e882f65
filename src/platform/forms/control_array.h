// ControlArray: the elements of a control array, Index 0 to Count - 1, each a control of its
// own made with the array's name and its index.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/errors.h"

namespace forms {

class Form;
class Control;

template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, int16_t count, Control* container = nullptr) {
    for (int16_t i = 0; i < count; ++i) {
      items_.push_back(std::make_unique<T>(form, name, container, i));
    }
  }

  // The element by Index; error 340 for an index that has no element.
  T& operator()(int16_t index) const {
    if (index < 0 || index >= Count()) Raise(kErrElementMissing);
    return *items_[static_cast<size_t>(index)];
  }
  T& operator[](int16_t index) const { return (*this)(index); }
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  int16_t LBound() const { return 0; }
  int16_t UBound() const { return static_cast<int16_t>(Count() - 1); }

  // Wires one handler for an event of every element, given the element's Index:
  // Option_TipObject.Wire(&OptionButton::onClick, [this](int16_t i) { Option_TipObject_Click(i); });
  template <class Event>
  void Wire(Event T::*event, std::function<void(int16_t)> handler) {
    for (auto& item : items_) {
      int16_t index = item->Index();
      (*item).*event = [handler, index] { handler(index); };
    }
  }

  class Iterator {
   public:
    explicit Iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : it_(it) {}
    T& operator*() const { return **it_; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return it_ != other.it_; }

   private:
    typename std::vector<std::unique_ptr<T>>::const_iterator it_;
  };
  Iterator begin() const { return Iterator(items_.begin()); }
  Iterator end() const { return Iterator(items_.end()); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace forms
