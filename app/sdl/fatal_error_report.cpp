#include "app/fatal_error_report.h"

#include <SDL.h>

#include <iostream>
#include <string>

void report_fatal_error(std::string_view message) {
  // A library may fail without a word; the report still says something.
  const std::string text = "Run-time error: " + std::string(message.empty() ? "an unknown fault ended the program" : message);
  std::cerr << "vemba-kidney: " << text << std::endl;
  // Without a display the box cannot appear; standard error has said it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Project1", text.c_str(), nullptr);
}
