// The journal's rows that no write cut off in a test leaves: a journal that plays nothing, and one
// whose header no page fits. The rest are cut off in the saved store's tests.
#include "desktop/save/hot_journal.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

ReadAt readerOf(const std::string& bytes) {
  return [bytes](std::uint64_t offset, std::size_t size) {
    return offset >= bytes.size() ? std::string() : bytes.substr(offset, size);
  };
}

// A header as SQLite writes it: its magic, the count of pages, the random number, the file's size
// in pages, the sector's size and the page's, each a big-endian number.
std::string header(std::uint32_t sectorSize, std::uint32_t pageSize) {
  std::string bytes = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  for (const std::uint32_t number : {0u, 1234u, 1u, sectorSize, pageSize}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
  }
  return bytes;
}

TEST(HotJournal, OneThatPlaysNothingIsLeftToSQLiteAndOneThatNoPageFitsIsAnothers) {
  struct Case {
    const char* name;
    std::string journal;
    JournalFit fit;
  };
  const Case cases[] = {
      {"empty", "", JournalFit::Unplayed},
      {"its header zeroed by a commit", std::string(28, '\0') + "left over", JournalFit::Unplayed},
      {"cut off in its header", "\xd9\xd5\x05", JournalFit::Unplayed},
      {"another header", "\xd9\xd5\x05\xf9 not SQLite's journal at all", JournalFit::Unplayed},
      {"a page size that is no power of two", header(512, 3000), JournalFit::Anothers},
      {"a page too small", header(512, 256), JournalFit::Anothers},
      {"a sector too large", header(1 << 17, 4096), JournalFit::Anothers},
  };
  const std::string file(4096, 'x');
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    EXPECT_EQ(journalFit(readerOf(one.journal), one.journal.size(), readerOf(file), file.size()),
              one.fit);
  }
}

}  // namespace
}  // namespace desktop
