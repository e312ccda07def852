#include <cstdlib>

#include "animation/vemba_kidney.h"

void VembaKidney::Picture1_DblClick() {
  window_.clear_window();
  window_.end_program();
  // end_program does not return; the compiler cannot see that through the virtual call.
  std::abort();
}
