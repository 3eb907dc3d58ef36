/*
 * Ties a thread's block keeping to a scope; only an object whose beginKeeping() answered true ends
 * it.
 */
#include "interfaces/xmlshim/xcsxmlkeptmemory.h"

#include "interfaces/xmlshim/detail/keptblocks.h"

using xmlshim::detail::KeptBlocks;

XcsXmlKeptMemory::XcsXmlKeptMemory() : m_keeps(KeptBlocks::beginKeeping()) {}

XcsXmlKeptMemory::~XcsXmlKeptMemory()
{
    if (m_keeps)
        KeptBlocks::endKeeping();
}
