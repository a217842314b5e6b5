// The screen port on SDL. It needs no display: the window paints with a Painter of its own.
#pragma once

#include "desktop/paint/painter.h"

namespace desktop {

class SdlScreen : public engine::Screen {
 public:
  SdlScreen(const std::filesystem::path& resources, engine::Size frame, engine::Host& host);

  engine::Size frameSize() const override { return frame_; }
  void setFrameSize(engine::Size frame) { frame_ = frame; }
  float textWidth(std::string_view line) override { return typesetter_.width(line); }
  // Throws std::system_error when the file cannot be written.
  void savePicture(const engine::Drawings& drawings, const std::filesystem::path& file) override;

  Painter painterFor(std::unique_ptr<Canvas> canvas) {
    return {std::move(canvas), resources_, typesetter_, host_};
  }

 private:
  std::filesystem::path resources_;
  engine::Size frame_;
  engine::Host& host_;
  Typesetter typesetter_;
};

}  // namespace desktop
