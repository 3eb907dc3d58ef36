#include "core/runtime/slabplaces.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PELNA_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELNA_ADDRESS_CHECKED 1
#endif
#endif

namespace brisco {

namespace {

#ifdef PELNA_ADDRESS_CHECKED
constexpr bool ADDRESS_CHECKED = true;
#else
constexpr bool ADDRESS_CHECKED = false;
#endif

// This thread's run: how deep runs nest and the families it holds. A family beyond the last
// room keeps its lock a place.
struct ThreadRun {
    unsigned depth = 0;
    std::size_t held = 0;
    std::array<SlabPlaces*, 8> families{};
};

// Read at every give and take: the library is loaded with the program, so its thread's data is
// reached directly rather than looked up at each use.
__attribute__((tls_model("initial-exec"))) thread_local ThreadRun t_run;

}  // namespace

static_assert(SlabPlaces::GRAIN >= sizeof(void*) && SlabPlaces::GRAIN % alignof(std::max_align_t) == 0);

void SlabPlaces::SlabDeleter::operator()(std::byte* slab) const noexcept
{
    ASAN_UNPOISON_MEMORY_REGION(slab, SLAB_BYTES);
    munmap(slab, SLAB_BYTES);
}

SlabPlaces::Slab SlabPlaces::makeSlab()
{
    // Twice the size, so that a slab aligned to its own size lies within; the rest goes back.
    void* mapped = mmap(nullptr, 2 * SLAB_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    const std::size_t lead = (SLAB_BYTES - reinterpret_cast<std::uintptr_t>(start) % SLAB_BYTES) % SLAB_BYTES;
    if (lead != 0)
        munmap(start, lead);
    munmap(start + lead + SLAB_BYTES, SLAB_BYTES - lead);
    std::byte* slab = start + lead;
    // Only a hint: without huge pages the slab is made of ordinary ones.
    madvise(slab, SLAB_BYTES, MADV_HUGEPAGE);
    return Slab(slab);
}

SlabPlaces::SlabPlaces(std::size_t largest, Checked checked)
    : m_largest(ADDRESS_CHECKED && checked == Checked::FromHeap ? 0 : classOf(largest) * GRAIN),
      m_free(classOf(m_largest) + 1, nullptr),
      m_waiting(m_free.size(), nullptr),
      m_waitingLast(m_free.size(), nullptr)
{
}

SlabPlaces::~SlabPlaces()
{
    // A family made for a while (tests) may go before the run that holds it ends.
    if (m_runner.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        auto held = t_run.families.begin() + static_cast<std::ptrdiff_t>(t_run.held);
        auto end = std::remove(t_run.families.begin(), held, this);
        t_run.held = static_cast<std::size_t>(end - t_run.families.begin());
    }
}

SlabPlaces::Run::Run() noexcept
{
    ++t_run.depth;
}

SlabPlaces::Run::~Run()
{
    if (--t_run.depth != 0)
        return;
    for (std::size_t i = 0; i < t_run.held; ++i)
        t_run.families[i]->endRun();
    t_run.held = 0;
}

bool SlabPlaces::runByThisThread() const noexcept
{
    return t_run.depth != 0 && m_runner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

bool SlabPlaces::heldByThisThread() noexcept
{
    if (t_run.depth == 0)
        return false;
    const std::thread::id self = std::this_thread::get_id();
    if (m_runner.load(std::memory_order_relaxed) == self)
        return true;
    if (t_run.held == t_run.families.size())
        return false;
    std::lock_guard lock(m_mutex);
    if (m_runner.load(std::memory_order_relaxed) != std::thread::id())
        return false;
    m_runner.store(self, std::memory_order_relaxed);
    t_run.families[t_run.held++] = this;
    return true;
}

void SlabPlaces::endRun() noexcept
{
    std::lock_guard lock(m_mutex);
    for (std::size_t sizeClass = 0; sizeClass < m_waiting.size(); ++sizeClass) {
        FreePlace* first = m_waiting[sizeClass];
        if (!first)
            continue;
        // On top, as they would have been one at a time: the last given is given out first.
        FreePlace* last = m_waitingLast[sizeClass];
        ASAN_UNPOISON_MEMORY_REGION(last, sizeClass * GRAIN);
        last->next = m_free[sizeClass];
        ASAN_POISON_MEMORY_REGION(last, sizeClass * GRAIN);
        m_free[sizeClass] = first;
        m_waiting[sizeClass] = nullptr;
        m_waitingLast[sizeClass] = nullptr;
    }
    m_runner.store(std::thread::id(), std::memory_order_relaxed);
    m_live -= m_waitingCount;
    m_waitingCount = 0;
    if (m_live == 0)
        startAgain();
}

void* SlabPlaces::take(std::size_t size)
{
    if (!fromSlabs(size))
        return ::operator new(size);
    const std::size_t sizeClass = classOf(size);
    if (runByThisThread() && m_waiting[sizeClass]) {
        FreePlace* waiting = m_waiting[sizeClass];
        ASAN_UNPOISON_MEMORY_REGION(waiting, sizeClass * GRAIN);
        m_waiting[sizeClass] = waiting->next;
        if (waiting == m_waitingLast[sizeClass])
            m_waitingLast[sizeClass] = nullptr;
        --m_waitingCount;
        return waiting;
    }
    std::lock_guard lock(m_mutex);
    void* place;
    if (FreePlace* free = m_free[sizeClass]) {
        ASAN_UNPOISON_MEMORY_REGION(free, sizeClass * GRAIN);
        m_free[sizeClass] = free->next;
        place = free;
    } else {
        place = carve(sizeClass * GRAIN);
    }
    ++m_live;
    return place;
}

void* SlabPlaces::carve(std::size_t bytes)
{
    if (m_slab < m_slabs.size() && m_used + bytes > SLAB_BYTES) {
        ++m_slab;
        m_used = 0;
    }
    if (m_slab == m_slabs.size()) {
        m_slabs.push_back(makeSlab());
        ASAN_POISON_MEMORY_REGION(m_slabs.back().get(), SLAB_BYTES);
    }
    std::byte* place = m_slabs[m_slab].get() + m_used;
    m_used += bytes;
    ASAN_UNPOISON_MEMORY_REGION(place, bytes);
    return place;
}

void SlabPlaces::give(void* place, std::size_t size) noexcept
{
    if (place == nullptr)
        return;
    if (!fromSlabs(size)) {
        ::operator delete(place);
        return;
    }
    const std::size_t sizeClass = classOf(size);
    auto* free = static_cast<FreePlace*>(place);
    if (heldByThisThread()) {
        free->next = m_waiting[sizeClass];
        if (!free->next)
            m_waitingLast[sizeClass] = free;
        m_waiting[sizeClass] = free;
        ++m_waitingCount;
        ASAN_POISON_MEMORY_REGION(free, sizeClass * GRAIN);
        return;
    }
    std::lock_guard lock(m_mutex);
    free->next = m_free[sizeClass];
    m_free[sizeClass] = free;
    ASAN_POISON_MEMORY_REGION(free, sizeClass * GRAIN);
    if (--m_live == 0)
        startAgain();
}

void SlabPlaces::startAgain() noexcept
{
    // Every place is back: the lists would hand them out in the reverse of their freeing.
    std::fill(m_free.begin(), m_free.end(), nullptr);
    m_slab = 0;
    m_used = 0;
}

} // namespace brisco
