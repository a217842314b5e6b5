#include "engine/label.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/director.h"

namespace engine {
namespace {

float widthOf(std::string_view line, const TextStyle& style) {
  return director().ports().screen.textWidth(line) * style.size;
}

void wrap(const std::string& paragraph, const TextStyle& style, std::vector<std::string>& lines) {
  std::istringstream words(paragraph);
  std::string line;
  for (std::string word; words >> word;) {
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (line.empty() || widthOf(longer, style) <= style.box.width) {
      line = longer;
    } else {
      lines.push_back(std::exchange(line, word));
    }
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
