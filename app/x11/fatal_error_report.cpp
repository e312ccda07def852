#include "app/fatal_error_report.h"

#include <iostream>
#include <string>

#include "app/x11/message_box.h"

void report_fatal_error(std::string_view message) {
  // A library may fail without a word; the report still says something.
  const std::string text = "Run-time error: " + std::string(message.empty() ? "an unknown fault ended the program" : message);
  std::cerr << "vemba-kidney: " << text << std::endl;
  // Without a display the box cannot appear; standard error has said it already.
  show_message_box("Project1", text);
}
