#include "app/sdl/sdl_main_window.h"

#include <chrono>
#include <string>

#include "app/sdl/sdl_cause.h"
#include "app/sdl/server_background.h"
#include "app/sdl/window_activation.h"
#include "app/sdl/window_icon.h"
#include "app/sdl/window_placement.h"
#include "app/window_layout.h"
#include "errors/fatal_error.h"

namespace {

SDL_Window* create_hidden_window() {
  // Fixed size: without SDL_WINDOW_RESIZABLE the window manager is told the minimum and
  // maximum sizes are both the client size. The position is the client area's.
  SDL_Window* window =
      SDL_CreateWindow(kCaption, kClientLeft, kClientTop, kClientWidth, kClientHeight, SDL_WINDOW_HIDDEN);
  if (window == nullptr) throw FatalError("cannot create the window: " + sdl_cause("creating the window"));
  return window;
}

}  // namespace

std::unique_ptr<MainWindow> MainWindow::create_hidden() { return std::make_unique<SdlMainWindow>(); }

SdlMainWindow::SdlMainWindow() : window_(create_hidden_window()), picture1_(window_.get()) {
  set_window_icon(window_.get());
}

void SdlMainWindow::show_and_wait_for_activation() {
  // Picture1 shows the control background until the first frame arrives. The display server
  // paints it as the window appears; the thin edge is sent with the first frame, or before it
  // should the activation keep the first frame waiting.
  set_server_background(window_.get(), kControlBackground);
  ask_for_client_area_at(window_.get(), kClientLeft, kClientTop);
  // Returns once the window is mapped, framed first by a window manager that frames windows.
  SDL_ShowWindow(window_.get());
  ask_for_activation(window_.get());

  // The events seen while waiting stay queued for the animation's first event round.
  using Clock = std::chrono::steady_clock;
  const auto give_up = Clock::now() + std::chrono::milliseconds(500);
  for (bool waited = false;; waited = true) {
    events_.pump();
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0 || Clock::now() >= give_up) break;
    if (!waited) picture1_.put_edge_on_screen();
    SDL_Delay(1);
  }
  // The frame is known by now: the one move the window ever makes, if it is needed at all.
  put_client_area_in_place(window_.get(), kClientLeft, kClientTop);
}
