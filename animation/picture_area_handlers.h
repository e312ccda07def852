#pragma once

#include <cstdint>

// Picture1's input handlers, as the window's input rule reaches them: the main window
// VembaKidney in the program, a recorder of the calls in the rule's tests. Arguments are passed
// by reference and never changed.
class PictureAreaHandlers {
 public:
  virtual void Picture1_KeyPress(const std::int16_t& KeyAscii) = 0;
  virtual void Picture1_MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X,
                                  const float& Y) = 0;
  virtual void Picture1_Click() = 0;
  virtual void Picture1_DblClick() = 0;

 protected:
  // Never owned through this view of them.
  ~PictureAreaHandlers() = default;
};
