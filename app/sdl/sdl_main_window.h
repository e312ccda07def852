#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/pointer_rule.h"
#include "app/sdl/event_decoder.h"
#include "app/sdl/event_rounds.h"
#include "app/sdl/picture_area.h"
#include "app/sdl/sdl_video.h"
#include "app/sdl/server_pointer_events.h"
#include "app/sdl/surface_picture.h"

// The main window on an X11 desktop (directly, or through XWayland), made with SDL.
class SdlMainWindow final : public MainWindow {
 public:
  SdlMainWindow();
  SdlMainWindow(const SdlMainWindow&) = delete;
  SdlMainWindow& operator=(const SdlMainWindow&) = delete;

  PictureMaker& picture_maker() override { return picture_maker_; }
  void deliver_events_to(VembaKidney& form) override { input_.emplace(form); }
  void show_and_wait_for_activation() override;

  void show_picture(const Picture& picture) override;
  void process_pending_events() override;
  void clear_window() override;
  [[noreturn]] void end_program() override;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };

  SdlVideo video_;  // first: everything below needs SDL's video subsystem
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  PictureArea picture1_;
  ServerPointerEvents pointer_events_;
  EventRounds events_{window_.get(), pointer_events_};
  SurfacePictureMaker picture_maker_;
  // Picture1's input, once it has its handlers.
  std::optional<PointerRule<VembaKidney>> input_;
};
