// Ends as the program does at a fatal fault: its fatal report, with the message given as the
// argument, and status 1.
#include "app/fatal_error_report.h"

int main(int argc, char** argv) {
  report_fatal_error(argc > 1 ? argv[1] : "");
  return 1;
}
