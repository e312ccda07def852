#include "frames/decode_frame.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <string>

#include "frames/decode_checks.h"
#include "frames/jpeg_structure.h"

namespace {

void check(HRESULT result, std::string_view frame_name, const char* step) {
  if (SUCCEEDED(result)) return;
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  refuse(frame_name, std::string(step) + " failed (" + code + ")");
}

// One reference to a COM object, released when it goes.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (object_ != nullptr) object_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  Interface* operator->() const { return object_; }
  Interface* get() const { return object_; }
  Interface** out() { return &object_; }

 private:
  Interface* object_ = nullptr;
};

// COM, in the multithreaded apartment, on each thread that decodes, from its first picture
// until the thread ends. A thread already in COM keeps the apartment it has.
class ComOnThisThread {
 public:
  ComOnThisThread() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComOnThisThread() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComOnThisThread(const ComOnThisThread&) = delete;
  ComOnThisThread& operator=(const ComOnThisThread&) = delete;

  bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
  HRESULT result() const { return result_; }

 private:
  HRESULT result_;
};

}  // namespace

void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels) {
  check_frame_buffer(pixels);
  thread_local const ComOnThisThread com;
  if (!com.usable()) check(com.result(), frame_name, "starting COM");
  refuse_if_empty(frame_name, jpeg);
  if (const std::string fault = jpeg_structure_fault(jpeg); !fault.empty()) refuse(frame_name, fault);

  ComRef<IWICImagingFactory> factory;
  check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(factory.out())),
        frame_name, "creating the imaging factory");

  // The stream reads the carried bytes where they lie; nothing is copied.
  ComRef<IWICStream> stream;
  check(factory->CreateStream(stream.out()), frame_name, "creating a stream");
  check(stream->InitializeFromMemory(const_cast<BYTE*>(jpeg.data()), static_cast<DWORD>(jpeg.size())), frame_name,
        "reading the carried bytes");

  // The JPEG decoder by name rather than whichever decoder recognises the bytes: anything
  // that is not a JPEG file is refused.
  ComRef<IWICBitmapDecoder> decoder;
  check(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, decoder.out()), frame_name, "creating the JPEG decoder");
  check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand), frame_name, "reading the JPEG header");
  ComRef<IWICBitmapFrameDecode> frame;
  check(decoder->GetFrame(0, frame.out()), frame_name, "reading the picture");

  UINT width = 0, height = 0;
  check(frame->GetSize(&width, &height), frame_name, "reading the picture size");
  refuse_unless_frame_size(frame_name, width, height);

  // Blue, green, red and an unused byte: the layout of the frame memory and of the window's
  // 32-bit bitmaps, written straight into the frame memory.
  ComRef<IWICFormatConverter> converted;
  check(factory->CreateFormatConverter(converted.out()), frame_name, "creating a pixel converter");
  check(converted->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                              WICBitmapPaletteTypeCustom),
        frame_name, "converting to 32-bit pixels");
  const UINT size = static_cast<UINT>(pixels.pitch) * static_cast<UINT>(pixels.height);
  check(converted->CopyPixels(nullptr, static_cast<UINT>(pixels.pitch), size, pixels.data), frame_name, "decoding");
}
