#include "app/fatal_error_report.h"

#include <iostream>
#include <string>

#include "app/x11/message_box.h"

void report_fatal_error(std::string_view message) {
  const std::string text = fatal_report_text(message);
  std::cerr << "vemba-kidney: " << text << std::endl;
  // Without a display the box cannot appear; standard error has said it already.
  show_message_box("Project1", text);
}
