#include "interfaces/xmlshim/detail/documentmemory.h"

#include <cstdint>
#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace xmlshim::detail {

DocumentMemory::~DocumentMemory()
{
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
    auto* links = static_cast<Links*>(::operator new(sizeof(Links) + size, std::nothrow));
    if (!links)
        throw xercesc::OutOfMemoryException();
    links->previous = &m_blocks;
    links->next = m_blocks.next;
    m_blocks.next->previous = links;
    m_blocks.next = links;
    return links + 1;
}

void DocumentMemory::deallocate(void* block)
{
    if (!block)
        return;
    Links* links = static_cast<Links*>(block) - 1;
    if (m_alone) {
        giveBack(links);
    } else {
        std::lock_guard lock(m_mutex);
        giveBack(links);
    }
    ::operator delete(links);
}

void DocumentMemory::giveBack(Links* links)
{
    links->previous->next = links->next;
    links->next->previous = links->previous;
}

} // namespace xmlshim::detail
