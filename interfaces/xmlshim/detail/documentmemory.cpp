#include "interfaces/xmlshim/detail/documentmemory.h"

#include <cstdint>
#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace xmlshim::detail {

DocumentMemory::~DocumentMemory()
{
    freeSpares();
    for (Links* links = m_blocks.next; links != &m_blocks;) {
        Links* next = links->next;
        ::operator delete(links);
        links = next;
    }
}

xercesc::MemoryManager* DocumentMemory::getExceptionMemoryManager()
{
    // Exceptions may outlive the document.
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void DocumentMemory::limitBlocks(XMLSize_t bytes)
{
    std::lock_guard lock(m_mutex);
    m_blockLimit = bytes;
    m_refused = false;
}

bool DocumentMemory::refusedBlock()
{
    std::lock_guard lock(m_mutex);
    return m_refused;
}

void DocumentMemory::keepSpares(bool on)
{
    std::lock_guard lock(m_mutex);
    if (on)
        m_spares.reserve(SPARE_COUNT);
    else
        freeSpares();
    m_keepSpares = on;
}

void DocumentMemory::freeSpares()
{
    for (Links* spare : m_spares)
        ::operator delete(spare);
    m_spares.clear();
}

void DocumentMemory::link(Links* links)
{
    links->previous = &m_blocks;
    links->next = m_blocks.next;
    m_blocks.next->previous = links;
    m_blocks.next = links;
}

void* DocumentMemory::allocate(XMLSize_t size)
{
    if (m_alone)
        return take(size);
    std::lock_guard lock(m_mutex);
    return take(size);
}

void* DocumentMemory::take(XMLSize_t size)
{
    if (m_blockLimit && size > m_blockLimit) {
        m_refused = true;
        throw xercesc::OutOfMemoryException();
    }
    if (size > SIZE_MAX - sizeof(Links))
        throw xercesc::OutOfMemoryException();
    for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
        if ((*spare)->size != size)
            continue;
        Links* links = *spare;
        m_spares.erase(spare);
        link(links);
        return links + 1;
    }
    auto* links = static_cast<Links*>(::operator new(sizeof(Links) + size, std::nothrow));
    if (!links)
        throw xercesc::OutOfMemoryException();
    links->size = size;
    link(links);
    return links + 1;
}

void DocumentMemory::deallocate(void* block)
{
    if (!block)
        return;
    Links* links = static_cast<Links*>(block) - 1;
    bool kept = false;
    if (m_alone) {
        kept = giveBack(links);
    } else {
        std::lock_guard lock(m_mutex);
        kept = giveBack(links);
    }
    if (!kept)
        ::operator delete(links);
}

bool DocumentMemory::giveBack(Links* links)
{
    links->previous->next = links->next;
    links->next->previous = links->previous;
    if (m_keepSpares && links->size >= SPARE_SIZE && m_spares.size() < SPARE_COUNT) {
        m_spares.push_back(links);
        return true;
    }
    return false;
}

} // namespace xmlshim::detail
