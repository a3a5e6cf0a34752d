/*
 * Hands out fixed-size blocks from aligned chunks, with one size class for each 16 bytes up to the
 * largest block. `Allocate` takes the first chunk with room in its class, reuses a freed block if
 * there is one, and otherwise carves the next untouched one. `Free` finds the chunk from the
 * block's address, so blocks carry no header. A chunk is in its class's list exactly while it has
 * room, and in the pool-wide list until it is released. The mutex guards all of this, and the
 * private helpers expect it to be held already.
 */
#include "engine/core/SlabPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LOCKUP_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOCKUP_POOL_POISONS 1
#endif
#endif

#ifdef LOCKUP_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
// Under the address sanitizer a block that is not handed out is poisoned, so using an object after it was
// destroyed is caught as it is for memory from the heap.
void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef LOCKUP_POOL_POISONS
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}
void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef LOCKUP_POOL_POISONS
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}
}  // namespace

SlabPool::~SlabPool() {
    // `ReleaseChunk` moves `m_AllChunks` on to the next chunk, which ends the loop.
    while (m_AllChunks != nullptr)
        ReleaseChunk(m_AllChunks);
}

SlabPool& SlabPool::Objects() {
    // Constructed on first use and never destroyed.
    union Immortal {
        Immortal() : pool() {}
        // A union does not destroy its members by itself, so this empty body leaves the pool
        // intact at exit.
        ~Immortal() {}
        SlabPool pool;
    };
    static Immortal immortal;
    return immortal.pool;
}

void* SlabPool::Allocate(std::size_t size) {
    if (size > kLargestBlock) return ::operator new(size);
    // Zero would wrap around in `ClassIndex` and index far outside the table.
    if (size == 0) size = 1;
    const std::lock_guard lock(m_Mutex);
    SizeClass& sizeClass = m_Classes[ClassIndex(size)];
    // A request for 40 bytes has index 39 / 16 = 2 and gets a block of 48.
    sizeClass.blockBytes = (ClassIndex(size) + 1) * kGranularity;
    Chunk* chunk = sizeClass.withRoom != nullptr ? sizeClass.withRoom : AddChunk(sizeClass);
    void* block = nullptr;
    if (chunk->freeBlocks != nullptr) {
        block = chunk->freeBlocks;
        // Must come before the next line, which reads the link stored inside the block.
        Unpoison(block, sizeClass.blockBytes);
        chunk->freeBlocks = chunk->freeBlocks->next;
    } else {
        block = BlocksOf(chunk) + std::size_t{chunk->carved} * sizeClass.blockBytes;
        ++chunk->carved;
        Unpoison(block, sizeClass.blockBytes);
    }
    // A full chunk leaves the list, so `Allocate` can take the head without checking it.
    if (++chunk->live == chunk->capacity) Unlink(sizeClass, chunk);
    return block;
}

void SlabPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > kLargestBlock) {
        ::operator delete(block, size);
        return;
    }
    const std::lock_guard lock(m_Mutex);
    Chunk* chunk = ChunkOf(block);
    SizeClass& sizeClass = *chunk->owner;
    // The link is written into the freed block itself, and before the poisoning that forbids
    // touching it.
    chunk->freeBlocks = ::new (block) FreeBlock{chunk->freeBlocks};
    Poison(block, sizeClass.blockBytes);
    --chunk->live;
    // The chunk was full until now, so it has to be listed again.
    if (!chunk->listed) Link(sizeClass, chunk);
    // Keeping the last chunk with room means that making and freeing a single object over and over
    // does not fetch and return a chunk each time.
    const bool lastWithRoom = sizeClass.withRoom == chunk && chunk->next == nullptr;
    if (chunk->live == 0 && !lastWithRoom) {
        Unlink(sizeClass, chunk);
        ReleaseChunk(chunk);
    }
}

std::size_t SlabPool::ChunkCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_ChunkCount;
}

SlabPool::Chunk* SlabPool::ChunkOf(void* block) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    // Works because chunks are aligned to their own size, a power of two: clearing the low 16 bits
    // of a block's address gives the chunk's start.
    return reinterpret_cast<Chunk*>(address & ~std::uintptr_t{kChunkBytes - 1});
}

SlabPool::Chunk* SlabPool::AddChunk(SizeClass& sizeClass) {
    void* memory = ::operator new (kChunkBytes, std::align_val_t{kChunkBytes});
    // For 48-byte blocks the capacity is (65536 - 64) / 48 = 1364.
    auto* chunk = ::new (memory) Chunk{
        .owner = &sizeClass,
        .previous = nullptr,
        .next = nullptr,
        .previousOfAll = nullptr,
        .nextOfAll = m_AllChunks,
        .freeBlocks = nullptr,
        .live = 0,
        .carved = 0,
        .capacity = static_cast<std::uint32_t>((kChunkBytes - kHeaderBytes) / sizeClass.blockBytes),
        .listed = false,
    };
    if (m_AllChunks != nullptr) m_AllChunks->previousOfAll = chunk;
    m_AllChunks = chunk;
    ++m_ChunkCount;
    Poison(BlocksOf(chunk), kChunkBytes - kHeaderBytes);
    Link(sizeClass, chunk);
    return chunk;
}

// Leaves the class's list alone, so `Free` unlinks the chunk first.
void SlabPool::ReleaseChunk(Chunk* chunk) noexcept {
    if (chunk->previousOfAll != nullptr) chunk->previousOfAll->nextOfAll = chunk->nextOfAll;
    if (chunk->nextOfAll != nullptr) chunk->nextOfAll->previousOfAll = chunk->previousOfAll;
    if (m_AllChunks == chunk) m_AllChunks = chunk->nextOfAll;
    --m_ChunkCount;
    Unpoison(BlocksOf(chunk), kChunkBytes - kHeaderBytes);
    ::operator delete (chunk, kChunkBytes, std::align_val_t{kChunkBytes});
}

// Links at the head, so the next request is served from the chunk that most recently gained room.
void SlabPool::Link(SizeClass& sizeClass, Chunk* chunk) noexcept {
    chunk->previous = nullptr;
    chunk->next = sizeClass.withRoom;
    if (sizeClass.withRoom != nullptr) sizeClass.withRoom->previous = chunk;
    sizeClass.withRoom = chunk;
    chunk->listed = true;
}

void SlabPool::Unlink(SizeClass& sizeClass, Chunk* chunk) noexcept {
    if (chunk->previous != nullptr) chunk->previous->next = chunk->next;
    if (chunk->next != nullptr) chunk->next->previous = chunk->previous;
    if (sizeClass.withRoom == chunk) sizeClass.withRoom = chunk->next;
    chunk->previous = chunk->next = nullptr;
    chunk->listed = false;
}

}  // namespace engine
