// One value of a property list: a boolean, a number, a text, an array or a dictionary of values.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct Property {
  struct Entry;
  using Array = std::vector<Property>;
  using Dictionary = std::vector<Entry>;

  std::variant<bool, int, double, std::string, Array, Dictionary> value;

  // Null when the value is of another type.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value);
  }
  // Null when this is no dictionary or has no such key.
  const Property* find(std::string_view key) const;
  template <class T>
  const T* find(std::string_view key) const {
    const Property* entry = find(key);
    return entry ? entry->as<T>() : nullptr;
  }
  // An integer or a real; `otherwise` for anything else.
  double number(double otherwise = 0) const;
  double number(std::string_view key, double otherwise) const;
};

struct Property::Entry {
  std::string key;
  Property value;
};

}  // namespace engine
