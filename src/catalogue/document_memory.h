// Memory for parsed documents and the files they are read from.
//
// A catalogue of ten thousand programs takes tens of megabytes: the file, its UTF-8 text and
// some three hundred thousand parsed nodes. Taken from the C library a page of 4 KiB at a
// time, the first touch of every page costs a trip into the kernel, and those trips were most
// of the start-up of a large disc. Here the blocks of a large document are carved from large
// regions that the system may back with huge pages, so the same memory arrives in a few steps.
// The document model takes all its memory from here (installed before the first document is
// made); the loader takes its file and text buffers from here as well.
//
// Under the address sanitizer everything comes from the C library, so that the sanitizer
// still sees every block.
#pragma once

#include <cstddef>
#include <memory>

namespace documentMemory {

// Blocks aligned for any object; `release` takes what `allocate` gave, from any thread.
void *allocate(std::size_t size);
void release(void *block);

// A buffer of `size` bytes (contents undefined), released when the last owner lets go.
// Throws std::bad_alloc when there is no memory.
std::shared_ptr<char> buffer(std::size_t size);

// Lets go of the memory under the bytes [0, upTo) of a block where that can be done in whole
// huge pages (in a block of a megabyte or more; the block's first huge page stays). Those bytes
// read as zeros afterwards. For a file that is read once from start to end.
void releaseFront(void *block, std::size_t upTo);

// While one lives, the small blocks that its thread asks for come from the large regions;
// otherwise they come from the C library, which suits a small document better (a region is
// taken from the system in huge pages). Blocks of a megabyte or more always get a mapping of
// their own.
class LargeDocument {
public:
    LargeDocument();
    ~LargeDocument();
    LargeDocument(const LargeDocument &) = delete;
    LargeDocument &operator=(const LargeDocument &) = delete;
};

} // namespace documentMemory
