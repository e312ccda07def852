#include "animation/vemba_kidney.h"
#include "input/key_table.h"

void VembaKidney::Picture1_KeyPress(const std::int16_t& KeyAscii) {
  if (KeyAscii == escape_key) {
    window_.clear_window();
    window_.end_program();
  }
  // The characters in the table all differ, so at most one row stores; any other character,
  // and a request the loop has not yet acted on, are left as they are.
  for (const KeyRequest& row : key_requests) {
    if (KeyAscii == row.character) n = Field::int16(row.code);
  }
}
