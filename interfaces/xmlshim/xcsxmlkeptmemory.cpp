#include "interfaces/xmlshim/xcsxmlkeptmemory.h"

#include "interfaces/xmlshim/detail/keptblocks.h"

using xmlshim::detail::KeptBlocks;

XcsXmlKeptMemory::XcsXmlKeptMemory() : m_outer(KeptBlocks::beginKeeping()) {}

XcsXmlKeptMemory::~XcsXmlKeptMemory()
{
    if (m_outer)
        KeptBlocks::endKeeping();
}
