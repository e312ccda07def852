#include "app/fatal_error_report.h"

#include <string>

#include "app/web/page_connection.h"

void report_fatal_error(std::string_view message) {
  // The page shows it as the desktop's message box would, and ends the worker.
  page_connection::report_fatal_error(fatal_report_text(message));
}
