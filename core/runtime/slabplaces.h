#pragma once
// Places for many small objects of one family, made side by side in large slabs in the order
// they are asked for: walking or freeing a large project's tree reads memory in order instead of
// wherever the heap put each part. A place given back is the next one of its size given out;
// once every place is back, the slabs are given out again from their start, so the next project
// takes them in the order of the first.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brisco {

class SlabPlaces {
public:
    // Sizes are rounded up to GRAIN, which is also the alignment of every place, as the heap's.
    static constexpr std::size_t GRAIN = 16;
    // A slab is one huge page where the system gives them: a walk over a large project's
    // objects then misses the address cache once every few thousand objects, not every few.
    static constexpr std::size_t SLAB_BYTES = 2 * 1024 * 1024;

    // Under AddressSanitizer the family's places may come from the heap instead, so that a
    // leaked object or one used after it was freed is still found.
    enum class Checked { FromHeap, FromSlabs };

    // Places of up to `largest` bytes come from the slabs; larger ones from the heap.
    explicit SlabPlaces(std::size_t largest, Checked checked = Checked::FromHeap);
    SlabPlaces(const SlabPlaces&) = delete;
    SlabPlaces& operator=(const SlabPlaces&) = delete;
    ~SlabPlaces();

    void* take(std::size_t size);
    // `size` is the size the place was taken with.
    void give(void* place, std::size_t size) noexcept;

    // While a run lasts on a thread, such as the close of a project, the places the thread gives
    // back wait on it without a lock each, and go back to their families at the run's end under
    // one lock a family, in the order they were given: a lock a place was a third of a close's
    // work, and each one, an atomic operation, waits for the writes before it to reach the
    // cache. The thread's own takes use the places waiting first; other
    // threads see them once the run ended. Runs on one thread nest: the outermost gives back.
    // A family that one thread's run holds is taken by no other thread's run at the same time.
    class Run {
    public:
        Run() noexcept;
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    };

private:
    struct FreePlace {
        FreePlace* next;
    };
    struct SlabDeleter {
        void operator()(std::byte* slab) const noexcept;
    };
    using Slab = std::unique_ptr<std::byte[], SlabDeleter>;
    static Slab makeSlab();

    static std::size_t classOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN; }
    bool fromSlabs(std::size_t size) const { return size != 0 && size <= m_largest; }
    void* carve(std::size_t bytes);
    void startAgain() noexcept;
    // Whether this thread's run holds the family's gives; the second takes it when it is free.
    bool runByThisThread() const noexcept;
    bool heldByThisThread() noexcept;
    // Back to the family: the places given while this thread's run held it.
    void endRun() noexcept;

    const std::size_t m_largest;  // 0 when every place comes from the heap
    std::mutex m_mutex;  // objects and trees are also built on worker threads
    std::vector<Slab> m_slabs;
    std::size_t m_slab = 0;  // the slab places are carved from
    std::size_t m_used = 0;  // bytes of it given out
    std::vector<FreePlace*> m_free;  // by size class
    std::size_t m_live = 0;  // places out of the slabs now, those waiting on a run included
    std::atomic<std::thread::id> m_runner{};  // the thread whose run holds the gives; none
    std::vector<FreePlace*> m_waiting;  // by size class, the last given first
    std::vector<FreePlace*> m_waitingLast;  // by size class, the first given
    std::size_t m_waitingCount = 0;
};

// The places of one class, for its operator new and delete. Kept to the end of the process: a
// manager may free its objects after the statics have gone.
template <class Owner, std::size_t PlaceSize = sizeof(Owner)>
SlabPlaces& placesOf()
{
    static SlabPlaces* const instance = new SlabPlaces(PlaceSize);
    return *instance;
}

} // namespace brisco
