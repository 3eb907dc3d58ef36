#include "core/runtime/slabplaces.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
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
      m_free(classOf(m_largest) + 1, nullptr)
{
}

SlabPlaces::~SlabPlaces() = default;

void* SlabPlaces::take(std::size_t size)
{
    if (!fromSlabs(size))
        return ::operator new(size);
    const std::size_t sizeClass = classOf(size);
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
    std::lock_guard lock(m_mutex);
    auto* free = static_cast<FreePlace*>(place);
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
