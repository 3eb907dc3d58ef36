/*
 * Keeps the number of a medium, 0 until one is set; setMediaNum takes any int and reports true.
 */
#include "core/runtime/pelnamedia.h"

namespace brisco {

PelnaMedia::PelnaMedia(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaMedia::PelnaMedia(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaMedia::~PelnaMedia() = default;

int PelnaMedia::getMediaNum() const
{
    return m_mediaNum;
}

bool PelnaMedia::setMediaNum(int number)
{
    m_mediaNum = number;
    return true;
}

} // namespace brisco
