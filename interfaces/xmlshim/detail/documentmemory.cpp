#include "interfaces/xmlshim/detail/documentmemory.h"

#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace xmlshim::detail {

DocumentMemory::~DocumentMemory()
{
    for (void* block : m_blocks)
        ::operator delete(block);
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
    {
        std::lock_guard lock(m_mutex);
        if (m_blockLimit && size > m_blockLimit) {
            m_refused = true;
            throw xercesc::OutOfMemoryException();
        }
    }
    void* block = ::operator new(size, std::nothrow);
    if (!block)
        throw xercesc::OutOfMemoryException();
    try {
        std::lock_guard lock(m_mutex);
        m_blocks.insert(block);
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
        throw xercesc::OutOfMemoryException();
    }
    return block;
}

void DocumentMemory::deallocate(void* block)
{
    if (!block)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_blocks.erase(block);
    }
    ::operator delete(block);
}

} // namespace xmlshim::detail
