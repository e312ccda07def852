#pragma once

// Who decodes the 24 pictures at start, as the platform does it best; chosen by the build.
enum class FrameDecoding {
  // The program, all of them, on a helper thread beside the window's creation, held until the
  // holders are made: the desktops.
  kAllAtOnce,
  // The window's own image decoder, straight from each embedded file (PictureMaker::
  // make_picture_from_file): a browser, whose decoder runs beside the program and keeps the
  // pixels out of a WebAssembly memory that would never give them back.
  kByTheWindow,
};

FrameDecoding frame_decoding();
