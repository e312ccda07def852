#pragma once

// A decoded frame picture, ready to be shown. What it holds is known only to the window that
// made it and shows it (an SDL surface in the program, a plain record in tests), so the
// animation passes pictures around without knowing any toolkit.
class Picture {
 public:
  virtual ~Picture() = default;
};
