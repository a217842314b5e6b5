// A cut-off write's journal against the file beside it, read as SQLite's rollback journal is laid
// out: a header of a sector, then each page that the write was to change, as it was before.
#include "desktop/save/hot_journal.h"

#include <array>
#include <cstring>
#include <optional>

namespace desktop {
namespace {

constexpr std::array<unsigned char, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kCountFromSize = 0xffffffff;
// In the header of the database file.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kUserVersionAt = 60;
constexpr std::size_t kHeaderSize = 100;

std::uint32_t numberAt(const std::string& bytes, std::size_t at) {
  if (bytes.size() < at + 4) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(bytes[at + i] & 0xff); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool isPowerOfTwoWithin(std::uint32_t n, std::uint32_t least, std::uint32_t most) {
  return n >= least && n <= most && (n & (n - 1)) == 0;
}

// SQLite's sum over a page: every 200th byte from the end, on the header's random number.
std::uint32_t sumOf(const std::string& page, std::uint32_t start) {
  std::uint32_t sum = start;
  for (auto i = static_cast<std::int64_t>(page.size()) - 200; i > 0; i -= 200) {
    sum += static_cast<unsigned char>(page[static_cast<std::size_t>(i)]);
  }
  return sum;
}

struct Header {
  std::uint32_t records;
  std::uint32_t number;
  std::uint32_t originalPages;
  std::uint32_t sectorSize;
  std::uint32_t pageSize;
};

// Nothing where no header begins there, which ends the journal.
std::optional<Header> headerAt(const ReadAt& journal, std::uint64_t at) {
  const std::string bytes = journal(at, 28);
  if (bytes.size() < 28 || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::nullopt;
  }
  return Header{numberAt(bytes, 8), numberAt(bytes, 12), numberAt(bytes, 16), numberAt(bytes, 20),
                numberAt(bytes, 24)};
}

}  // namespace

JournalFit journalFit(const ReadAt& journal, std::uint64_t journalSize, const ReadAt& file,
                      std::uint64_t fileSize) {
  if (const std::string first = journal(0, 1); first.empty() || first[0] == 0) {
    return JournalFit::Unplayed;
  }
  std::optional<Header> header = headerAt(journal, 0);
  if (!header) return JournalFit::Unplayed;  // Cut off before its header was whole.
  const std::string firstPage = file(0, kHeaderSize);
  std::uint32_t pageSize = header->pageSize;
  // None in the journal is the file's own, where 1 stands for the largest.
  if (pageSize == 0 && firstPage.size() == kHeaderSize) {
    pageSize = (firstPage[kPageSizeAt] & 0xff) << 8 | (firstPage[kPageSizeAt + 1] & 0xff);
    if (pageSize == 1) pageSize = 65536;
  }
  if (!isPowerOfTwoWithin(pageSize, 512, 65536) ||
      !isPowerOfTwoWithin(header->sectorSize, 32, 65536)) {
    return JournalFit::Anothers;
  }
  const Header first = *header;
  // A file whose first page carries the journal's number is the one it was written for.
  if (firstPage.size() == kHeaderSize && numberAt(firstPage, kUserVersionAt) == first.number) {
    return JournalFit::Its;
  }

  // Otherwise it is the file's where playing it would change nothing, and where it is a release's
  // that stamps no number: the file's first page one write on from the journal's.
  bool changesNothing = fileSize == std::uint64_t{first.originalPages} * pageSize;
  std::optional<std::string> firstPageBefore;
  const std::uint64_t recordSize = std::uint64_t{pageSize} + 8;
  // SQLite plays up to the first record cut short or whose sum fails, and no further.
  bool isEnded = false;
  for (std::uint64_t at = 0; header && !isEnded;) {
    std::uint64_t records = header->records;
    at += first.sectorSize;
    if (records == kCountFromSize) records = journalSize > at ? (journalSize - at) / recordSize : 0;
    for (std::uint64_t n = 0; n < records && !isEnded; ++n, at += recordSize) {
      const std::string record = journal(at, recordSize);
      const std::uint32_t page = numberAt(record, 0);
      const std::string bytes = record.substr(std::min<std::size_t>(4, record.size()), pageSize);
      isEnded = record.size() < recordSize || page == 0 ||
                numberAt(record, 4 + pageSize) != sumOf(bytes, header->number);
      if (isEnded || page > first.originalPages) continue;
      if (page == 1 && !firstPageBefore) firstPageBefore = bytes;
      if (file(std::uint64_t{page - 1} * pageSize, pageSize) != bytes) changesNothing = false;
    }
    // The next header begins on the next sector.
    at = (at + first.sectorSize - 1) / first.sectorSize * first.sectorSize;
    header = headerAt(journal, at);
  }
  if (changesNothing) return JournalFit::Its;
  if (firstPageBefore && firstPage.size() == kHeaderSize &&
      numberAt(firstPage, kUserVersionAt) == numberAt(*firstPageBefore, kUserVersionAt) &&
      numberAt(firstPage, kChangeCounterAt) == numberAt(*firstPageBefore, kChangeCounterAt) + 1) {
    return JournalFit::Its;
  }
  return JournalFit::Anothers;
}

}  // namespace desktop
