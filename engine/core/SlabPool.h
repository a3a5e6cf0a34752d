#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace engine {

// Memory for scene objects and components. Blocks of one size are cut from 64 KiB chunks in the order they
// are asked for, so the objects of a scene as it loads (a rig's root, body and hand, one after another) lie
// side by side apart from everything else the heap holds, and a frame that walks them in creation order
// reads memory in order. A freed block goes to the next request of its size; a chunk left with no live
// block goes back to the system unless it is the last of its size with room. Blocks above `kLargestBlock`
// come from the heap. Thread-safe.
class SlabPool {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kGranularity = 16;  // every block is aligned to this
    static constexpr std::size_t kLargestBlock = 1024;

    SlabPool() = default;
    // Returns every chunk to the system; no block may be in use any more.
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    void* Allocate(std::size_t size);
    // `size` is the one the block was allocated with.
    void Free(void* block, std::size_t size) noexcept;

    std::size_t ChunkCount() const;

    // The pool every scene object and component is made in; it outlives static destruction, so an object
    // destroyed then still has somewhere to go.
    static SlabPool& Objects();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass;
    struct Chunk {
        SizeClass* owner;
        // Neighbours in the owner's list of chunks with room.
        Chunk* previous;
        Chunk* next;
        // Neighbours among all the pool's chunks.
        Chunk* previousOfAll;
        Chunk* nextOfAll;
        FreeBlock* freeBlocks;
        std::uint32_t live;
        std::uint32_t carved;  // blocks handed out from the untouched end so far
        std::uint32_t capacity;
        bool listed;
    };
    struct SizeClass {
        std::size_t blockBytes = 0;
        Chunk* withRoom = nullptr;
    };
    static constexpr std::size_t kHeaderBytes = 64;  // the chunk's header, a cache line, before its blocks
    static_assert(sizeof(Chunk) <= kHeaderBytes);

    static std::size_t ClassIndex(std::size_t size) { return (size - 1) / kGranularity; }
    static Chunk* ChunkOf(void* block);
    static std::byte* BlocksOf(Chunk* chunk) { return reinterpret_cast<std::byte*>(chunk) + kHeaderBytes; }
    Chunk* AddChunk(SizeClass& sizeClass);
    void ReleaseChunk(Chunk* chunk) noexcept;
    static void Link(SizeClass& sizeClass, Chunk* chunk) noexcept;
    static void Unlink(SizeClass& sizeClass, Chunk* chunk) noexcept;

    mutable std::mutex m_Mutex;
    std::array<SizeClass, kLargestBlock / kGranularity> m_Classes{};
    std::size_t m_ChunkCount = 0;
    Chunk* m_AllChunks = nullptr;  // full ones too, so the destructor can return them
};

}  // namespace engine
