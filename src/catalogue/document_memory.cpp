#include "document_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <pugixml.hpp>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BITRAMA_PLAIN_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || !defined(__linux__)
#define BITRAMA_PLAIN_MEMORY 1
#endif

#ifndef BITRAMA_PLAIN_MEMORY
#include <sys/mman.h>
#endif

namespace documentMemory {

#ifdef BITRAMA_PLAIN_MEMORY

void *allocate(std::size_t size)
{
    return std::malloc(size ? size : 1);
}

void release(void *block)
{
    std::free(block);
}

#else

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
// Small blocks (the document model asks for pages of some 32 KiB) share regions of this size;
// larger ones get a mapping of their own.
constexpr std::size_t regionSize = std::size_t(8) << 20;
constexpr std::size_t ownMappingFrom = std::size_t(1) << 20;

struct Region {
    char *base;
    std::size_t used;
    std::size_t live; // blocks handed out and not yet released
};

// Before every block: where it came from, and its region or the length of its own mapping.
struct alignas(16) Header {
    enum Kind : std::size_t { fromLibrary, ownMapping, inRegion } kind;
    union {
        Region *region;
        std::size_t length;
    };
};

thread_local int largeDocuments = 0;

constexpr std::size_t roundUp(std::size_t n, std::size_t to)
{
    return (n + to - 1) / to * to;
}

// `length` bytes at a huge-page boundary, which the system may back with huge pages.
char *mapAligned(std::size_t length)
{
    const std::size_t slack = hugePage;
    void *mapped = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char *start = static_cast<char *>(mapped);
    char *aligned = reinterpret_cast<char *>(roundUp(reinterpret_cast<std::uintptr_t>(start), hugePage));
    if (aligned > start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    if (char *end = start + length + slack; aligned + length < end)
        munmap(aligned + length, static_cast<std::size_t>(end - (aligned + length)));
    madvise(aligned, length, MADV_HUGEPAGE); // a hint only; where it is refused, small pages serve
    return aligned;
}

std::mutex lock;
Region *current = nullptr;

} // namespace

void *allocate(std::size_t size)
{
    const std::size_t total = roundUp(sizeof(Header) + (size ? size : 1), alignof(Header));
    if (total >= ownMappingFrom) {
        const std::size_t length = roundUp(total, hugePage);
        char *mapping = mapAligned(length);
        if (!mapping)
            return nullptr;
        auto *header = new (mapping) Header;
        header->kind = Header::ownMapping;
        header->length = length;
        return mapping + sizeof(Header);
    }
    if (largeDocuments == 0) {
        auto *header = static_cast<Header *>(std::malloc(total));
        if (!header)
            return nullptr;
        header->kind = Header::fromLibrary;
        header->region = nullptr;
        return reinterpret_cast<char *>(header) + sizeof(Header);
    }
    const std::lock_guard<std::mutex> guard(lock);
    if (!current || current->used + total > regionSize) {
        if (current && current->live == 0) {
            current->used = 0;
        } else {
            char *base = mapAligned(regionSize);
            if (!base)
                return nullptr;
            // The full region it replaces is unmapped when its last block is released.
            current = new (std::nothrow) Region{base, 0, 0};
            if (!current) {
                munmap(base, regionSize);
                return nullptr;
            }
        }
    }
    char *block = current->base + current->used;
    current->used += total;
    ++current->live;
    auto *header = new (block) Header;
    header->kind = Header::inRegion;
    header->region = current;
    return block + sizeof(Header);
}

void release(void *block)
{
    if (!block)
        return;
    auto *header = reinterpret_cast<Header *>(static_cast<char *>(block) - sizeof(Header));
    if (header->kind == Header::fromLibrary) {
        std::free(header);
        return;
    }
    if (header->kind == Header::ownMapping) {
        munmap(header, header->length);
        return;
    }
    Region *region = header->region;
    const std::lock_guard<std::mutex> guard(lock);
    if (--region->live > 0)
        return;
    if (region == current) {
        region->used = 0; // kept for the next document
        return;
    }
    munmap(region->base, regionSize);
    delete region;
}

#endif

#ifdef BITRAMA_PLAIN_MEMORY
void releaseFront(void *, std::size_t) {}

LargeDocument::LargeDocument() = default;
LargeDocument::~LargeDocument() = default;
#else
void releaseFront(void *block, std::size_t upTo)
{
    if (!block)
        return;
    auto *header = reinterpret_cast<Header *>(static_cast<char *>(block) - sizeof(Header));
    if (header->kind != Header::ownMapping)
        return;
    char *mapping = reinterpret_cast<char *>(header);
    char *from = mapping + hugePage; // the header's page stays
    char *to = mapping + std::min(header->length, (sizeof(Header) + upTo) / hugePage * hugePage);
    if (to > from)
        madvise(from, static_cast<std::size_t>(to - from), MADV_DONTNEED);
}

LargeDocument::LargeDocument()
{
    ++largeDocuments;
}

LargeDocument::~LargeDocument()
{
    --largeDocuments;
}
#endif

std::shared_ptr<char> buffer(std::size_t size)
{
    char *block = static_cast<char *>(allocate(size));
    if (!block)
        throw std::bad_alloc();
    return std::shared_ptr<char>(block, release);
}

namespace {

// Every document model in the program takes its memory from here, from before the first one
// is made.
[[maybe_unused]] const bool installed = [] {
    pugi::set_memory_management_functions(allocate, release);
    return true;
}();

} // namespace

} // namespace documentMemory
