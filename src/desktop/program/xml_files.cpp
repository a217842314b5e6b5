// The property lists in XML: each value of a plist, its kind checked, and faults named by file and
// place.
#include "desktop/program/xml_files.h"

#include <charconv>
#include <pugixml.hpp>

#include "desktop/paint/out_of_memory.h"
#include "desktop/paint/png_reader.h"
#include "desktop/system/file_bytes.h"
#include "engine/fault.h"

namespace desktop {
namespace {

using engine::Property;

// The root value is at depth 0, so 32 levels below it are read and a value at depth 33 is refused,
// which bounds the recursion.
constexpr int kDeepest = 32;
// Many times the level data, the largest list that the build makes.
constexpr std::size_t kLargestFile = 16 << 20;

struct Reader {
  std::string file;
  // These views point into the parsed document's own text, so they may be used only while that
  // document lives.
  std::vector<std::string_view> keys;  // From the root down to what is being read.

  // With the keys "a" and "b" open, the message reads "file, a, b: problem". Array items add no
  // key, so a fault in one is placed at the array's.
  [[noreturn]] void fail(const std::string& problem) const {
    std::string place = file;
    for (const std::string_view key : keys) (place += ", ") += key;
    throw engine::Fault(place + ": " + problem);
  }

  // The whole text must be the number: as an integer, "1.5" stops at the point and fails, as do
  // empty text and a value out of range.
  template <class Number>
  Number number(pugi::xml_node node) const {
    const std::string_view text = node.child_value();
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) fail("not a valid " + std::string(node.name()));
    return value;
  }

  Property::Dictionary dictionary(pugi::xml_node node, int depth) {
    Property::Dictionary entries;
    // Keys and values alternate as siblings, so each turn steps over two.
    for (auto key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
      if (key.name() != std::string_view("key")) fail("a value stands without its key");
      keys.push_back(key.child_value());
      // After a last key without a value this passes a null node, which value() refuses while the
      // key is still in the path. A repeated key is appended again, not merged.
      entries.push_back({key.child_value(), value(key.next_sibling(), depth + 1)});
      keys.pop_back();
    }
    return entries;
  }

  Property value(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (depth > kDeepest) fail("nested too deeply");
    if (kind == "integer") return {number<int>(node)};
    if (kind == "dict") return {dictionary(node, depth)};
    if (kind == "true" || kind == "false") return {kind == "true"};
    if (kind == "real") return {number<double>(node)};
    if (kind == "string") return {std::string(node.child_value())};
    // A null node has an empty name, so a missing value ends here too.
    if (kind != "array") fail("a value is missing or of no known kind");
    Property::Array items;
    for (const auto item : node.children()) items.push_back(value(item, depth + 1));
    return {std::move(items)};
  }
};

}  // namespace

Property readXmlPropertyList(const std::filesystem::path& file) {
  Reader reader{.file = file.string()};
  const FileBytes read = readFile(file, kLargestFile);
  if (read.state != engine::FileState::Whole) reader.fail(read.problem);
  pugi::xml_document document;
  const auto result = document.load_buffer(read.bytes.data(), read.bytes.size(),
                                           pugi::parse_default | pugi::parse_trim_pcdata);
  // Nothing is wrong with a file that there was no memory to parse.
  if (result.status == pugi::status_out_of_memory) throw memoryShortage(file);
  if (!result) reader.fail(engine::format("%s at byte %td", result.description(), result.offset));
  // Without a plist element, or with an empty one, this is a null node, and value() throws.
  return reader.value(document.child("plist").first_child(), 0);
}

engine::FileState XmlFiles::pictureFile(std::string_view name) {
  return checkPng(resources_ / name);
}

}  // namespace desktop
