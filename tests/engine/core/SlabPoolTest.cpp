/*
 * Checks a pool that cuts chunks into blocks of equal size: where blocks lie, which freed block is
 * handed out again, and when chunks are taken and given back. Free needs the size as Allocate
 * does, so the tests keep it beside the pointer or repeat it. Patterns written into the blocks
 * reveal stray writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/SlabPool.h"

using engine::SlabPool;

namespace {

std::uintptr_t Address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

// Blocks filled with a pattern of their own, to see that no other block's use or release writes into them.
struct Filled {
    void* block;
    std::size_t size;
    unsigned char pattern;
};

void Fill(const Filled& filled) {
    std::memset(filled.block, filled.pattern, filled.size);
}

bool Intact(const Filled& filled) {
    const auto* bytes = static_cast<const unsigned char*>(filled.block);
    for (std::size_t i = 0; i < filled.size; ++i) {
        if (bytes[i] != filled.pattern) return false;
    }
    return true;
}

TEST(SlabPoolTest, BlocksOfASizeLieSideBySideInTheOrderAsked) {
    struct Case {
        std::size_t size;
        // Distance between neighbours: the size rounded up to a multiple of 16, so 17 takes 32 and
        // 200 takes 208.
        std::size_t stride;
    };
    for (const Case& c : {Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{200, 208}, Case{1024, 1024}}) {
        SlabPool pool;
        std::vector<void*> blocks;
        for (int i = 0; i < 8; ++i)
            blocks.push_back(pool.Allocate(c.size));
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(Address(blocks[i]) % SlabPool::kGranularity, 0u) << "size " << c.size;
            if (i > 0) {
                EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), c.stride) << "size " << c.size;
            }
        }
        for (void* block : blocks)
            pool.Free(block, c.size);
    }
}

TEST(SlabPoolTest, AFreedBlockGoesToTheNextRequestOfItsSizeOnly) {
    SlabPool pool;
    void* small = pool.Allocate(48);
    void* kept = pool.Allocate(48);
    pool.Free(small, 48);
    void* other = pool.Allocate(64);
    EXPECT_NE(other, small) << "a block of another size class";
    EXPECT_EQ(pool.Allocate(40), small) << "40 and 48 bytes share a class";
    // The size passed is that of the latest request for this block; 40 rounds up to 48 and so
    // leads to the right class.
    pool.Free(small, 40);
    pool.Free(kept, 48);
    pool.Free(other, 64);
}

TEST(SlabPoolTest, LiveBlocksSurviveReleasesAndReusesAcrossChunks) {
    SlabPool pool;
    constexpr std::size_t kSize = 224;
    // Blocks of kSize that fit into one chunk when 64 of its bytes are left out.
    const std::size_t perChunk = (SlabPool::kChunkBytes - 64) / kSize;
    std::vector<Filled> live;
    // Fills three chunks and puts 5 blocks into a fourth, which gives the count of 4 below.
    for (std::size_t i = 0; i < perChunk * 3 + 5; ++i) {
        // The cast keeps the low 8 bits: the pattern starts over after 255, and neighbours still
        // differ.
        live.push_back({pool.Allocate(kSize), kSize, static_cast<unsigned char>(i)});
        Fill(live.back());
    }
    EXPECT_EQ(pool.ChunkCount(), 4u);
    // Every other block goes, then as many come back at a size of the same class (210 and 224 bytes share
    // one).
    std::vector<Filled> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Even places are freed. With an odd total that is one more than come back below, so the
        // new requests fit into the freed blocks either way.
        if (i % 2 == 0) {
            pool.Free(live[i].block, live[i].size);
        } else {
            kept.push_back(live[i]);
        }
    }
    for (std::size_t i = 0; i < live.size() / 2; ++i) {
        kept.push_back({pool.Allocate(210), 210, static_cast<unsigned char>(0xA0 + i % 16)});
        Fill(kept.back());
    }
    EXPECT_EQ(pool.ChunkCount(), 4u) << "the freed blocks were reused";
    for (const Filled& filled : kept)
        EXPECT_TRUE(Intact(filled)) << "block at " << filled.block;
    for (const Filled& filled : kept)
        pool.Free(filled.block, filled.size);
    EXPECT_EQ(pool.ChunkCount(), 1u) << "empty chunks go back, but for the last with room";
}

TEST(SlabPoolTest, LargeBlocksComeFromTheHeap) {
    SlabPool pool;
    void* large = pool.Allocate(SlabPool::kLargestBlock + 1);
    // One byte over the limit bypasses the chunks, so none is taken.
    EXPECT_EQ(pool.ChunkCount(), 0u);
    std::memset(large, 1, SlabPool::kLargestBlock + 1);
    pool.Free(large, SlabPool::kLargestBlock + 1);
    // Null is accepted, even with no chunk in the pool.
    pool.Free(nullptr, 16);
}

}  // namespace
