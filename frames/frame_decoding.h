#pragma once

// How start-up decodes the 24 pictures, as the platform does it best; chosen by the build.
enum class FrameDecoding {
  // All of them, on a helper thread beside the window's creation, held until the holders are
  // made: the desktops.
  kAllAtOnce,
  // One at a time, each as its holder is made, into the memory of one picture: a browser's
  // worker, which has no thread to decode beside it, and whose WebAssembly memory never gives
  // back what it once held.
  kInTurn,
};

FrameDecoding frame_decoding();
