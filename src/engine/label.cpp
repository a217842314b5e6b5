// The label: a text in lines that keep within its box, broken between words, or within a word
// that is wider than the box.
#include "engine/label.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/text.h"

namespace engine {
namespace {

float widthOf(std::string_view line, const TextStyle& style) {
  return director().ports().screen.textWidth(line) * style.size;
}

// Where a word is wider than the box, as a long path is: the bytes of its longest start that fits
// a line, in whole characters and never none, cut after its last slash where it has one past its
// first character.
std::size_t fittingStart(std::string_view word, const TextStyle& style) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < word.size();)
    ends.push_back(at += firstUtf8Piece(word.substr(at)).size);
  // A start is no narrower than a shorter one.
  const auto fits = std::ranges::partition_point(ends, [&](std::size_t end) {
    return widthOf(word.substr(0, end), style) <= style.box.width;
  });
  const std::size_t end = fits == ends.begin() ? ends.front() : *std::prev(fits);
  const std::size_t slash = word.substr(0, end).find_last_of('/');
  return slash != std::string_view::npos && slash > 0 ? slash + 1 : end;
}

void wrap(const std::string& paragraph, const TextStyle& style, std::vector<std::string>& lines) {
  std::istringstream words(paragraph);
  std::string line;
  for (std::string word; words >> word;) {
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (widthOf(longer, style) <= style.box.width) {
      line = longer;
      continue;
    }
    if (!line.empty()) lines.push_back(std::exchange(line, ""));
    // A word too wide for a line of its own is broken, or it would run past the box's edges.
    while (widthOf(word, style) > style.box.width) {
      const std::size_t start = fittingStart(word, style);
      lines.push_back(word.substr(0, start));
      word.erase(0, start);
    }
    line = word;
  }
  lines.push_back(line);
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style)
    : block_{.text = std::string(text), .style = style} {
  setAnchor({0.5f, 0.5f});
  layOut();
}

void Label::setText(std::string_view text) {
  if (text == block_.text) return;
  block_.text = text;
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  block_.style = style;
  layOut();
}

void Label::layOut() {
  const TextStyle& style = block_.style;
  block_.lines.clear();
  std::istringstream paragraphs(block_.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (style.box.width > 0) {
      wrap(paragraph, style, block_.lines);
    } else {
      block_.lines.push_back(paragraph);
    }
  }
  Size size = style.box;
  for (const auto& line : block_.lines) size.width = std::max(size.width, widthOf(line, style));
  const auto lineCount = static_cast<float>(block_.lines.size());
  size.height = std::max(size.height, lineCount * style.size * TextBlock::kLineHeight);
  setSize(size);
}

void Label::draw(Drawing own, Drawings& out) const {
  if (block_.text.empty()) return;
  own.content = &block_;
  out.push_back(own);
}

Label& addLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 at, int order) {
  return parent.addAt<Label>(at, order, text, style);
}

void fitInto(Label& label, float room, float scale) {
  label.setScale(std::min(scale, room / label.size().width));
}

}  // namespace engine
