// One write to a store, flushed and committed as a frame would commit it.
#pragma once

#include <string_view>

#include "engine/store.h"

inline void commit(engine::Store& store, std::string_view key, int value) {
  store.writeInt(key, value);
  store.flush();
  store.commit();
}
