// The frame memory on Linux: a System V shared memory segment, which a local X server can make
// the pictures' pixmaps of as it is (MIT-SHM pixmaps), with no copy of 75.5 MB into the server's
// own memory before the first picture. Where the system will not give such a segment, plain
// memory does the same work.
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <new>

#include "errors/fatal_error.h"
#include "frames/frame_memory.h"
#include "frames/frame_memory_layout.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older headers lack the name
#endif

FrameMemory::FrameMemory() {
  const std::size_t bytes = kFrameCount * kPictureBytes;
  // Readable and writable by this user alone; an X server checks the same when it maps it.
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id >= 0) {
    void* memory = shmat(id, nullptr, 0);
    // Marked for removal at once: the system frees it once every process that maps it (this one,
    // the server) has let go, however the program ends. Linux still lets the server map it.
    shmctl(id, IPC_RMID, nullptr);
    if (memory != reinterpret_cast<void*>(-1)) {
      block_ = static_cast<std::uint8_t*>(memory);
      shared_memory_id_ = id;
      return;
    }
  }
  block_ = new (std::nothrow) std::uint8_t[bytes];
  if (block_ == nullptr) throw FatalError("cannot hold the frame pictures: out of memory");
}

FrameMemory::~FrameMemory() {
  if (shared_memory_id_ >= 0) {
    shmdt(block_);
  } else {
    delete[] block_;
  }
}

void FrameMemory::make_ready(int K) const {
  // The segment starts on a page and each picture is whole pages; plain memory may not start on
  // one, and is left to fill as it is written. An older kernel that does not know the request
  // refuses it, which is as good.
  const PixelBuffer pixels = picture(K);
  if (shared_memory_id_ >= 0) madvise(pixels.data, kPictureBytes, MADV_POPULATE_WRITE);
}
