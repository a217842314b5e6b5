/*
 * Looks up dictionary entries by a linear search and reads integers and reals alike as double,
 * with a fallback where the key or a number is absent.
 */
#include "engine/property_list.h"

#include <algorithm>

namespace engine {

const Property* Property::find(std::string_view key) const {
  const auto* entries = as<Dictionary>();
  if (!entries) return nullptr;
  // Of duplicate keys the first counts.
  const auto entry = std::ranges::find(*entries, key, &Entry::key);
  return entry == entries->end() ? nullptr : &entry->value;
}

double Property::number(double otherwise) const {
  if (const auto* integer = as<int>()) return *integer;
  if (const auto* real = as<double>()) return *real;
  return otherwise;
}

double Property::number(std::string_view key, double otherwise) const {
  const Property* entry = find(key);
  return entry ? entry->number(otherwise) : otherwise;
}

}  // namespace engine
