/*
 * Writes and reads back a diary whose lines are each one kind character and then the text.
 */
#include "monkey/diary.h"

namespace monkey {

void Diary::write(char kind, const std::string& text) {
  std::fprintf(&file_, "%c%s\n", kind, text.c_str());
  // Left in the buffer, the last lines would be lost with a process that a signal ends.
  std::fflush(&file_);
}

Diary::Contents Diary::read(std::FILE& file) {
  Contents contents;
  for (int kind; (kind = std::fgetc(&file)) != EOF;) {
    std::string text;
    for (int c; (c = std::fgetc(&file)) != EOF && c != '\n';) text += static_cast<char>(c);
    if (kind == kCommand) contents.script.push_back(text);
    if (kind == kCount) ++contents.tally[text];
    if (kind == kFailure) contents.failure = text;
  }
  return contents;
}

}  // namespace monkey
