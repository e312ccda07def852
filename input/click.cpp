#include "animation/vemba_kidney.h"

void VembaKidney::Picture1_Click() {
  // Switching manual mode on remembers the run state; switching it off puts that run state
  // back, from wherever the manual steps left l. Copies keep their kind, so an unset field
  // comes back unset.
  if (nm.value() == 0) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = Field::int16(static_cast<std::int16_t>((static_cast<int>(nm.value()) + 1) % 2));
  if (nm.value() == 0) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}
