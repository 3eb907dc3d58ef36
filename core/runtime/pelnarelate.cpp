/*
 * Keeps an ordered list of pointers to related objects, compared by address. Since the list does
 * not own them, an object must be taken out before it is deleted: getRelateByPelnaID dereferences
 * each entry.
 */
#include "core/runtime/pelnarelate.h"

#include <algorithm>

namespace brisco {

PelnaRelate::PelnaRelate(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaRelate::PelnaRelate(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaRelate::~PelnaRelate() = default;

bool PelnaRelate::addRelate(IPelna* object)
{
    return insertBeforeRelate(object, nullptr);
}

bool PelnaRelate::insertBeforeRelate(IPelna* object, IPelna* before)
{
    if (!object)
        return false;
    // A `before` that is not in the list makes find answer end(), so the object is appended rather
    // than refused.
    auto at = before ? std::find(m_relates.begin(), m_relates.end(), before) : m_relates.end();
    m_relates.insert(at, object);
    return true;
}

bool PelnaRelate::removeRelate(IPelna* object)
{
    if (!isRelate(object))
        return false;
    // One occurrence goes per call, the first; an object added twice is still related afterwards.
    m_relates.erase(std::find(m_relates.begin(), m_relates.end(), object));
    return true;
}

bool PelnaRelate::isRelate(IPelna* object) const
{
    return object && std::find(m_relates.begin(), m_relates.end(), object) != m_relates.end();
}

PelnaRelate::RelateList& PelnaRelate::getRelateList()
{
    return m_relates;
}

unsigned PelnaRelate::getRelateCount() const
{
    return static_cast<unsigned>(m_relates.size());
}

unsigned PelnaRelate::getRelateByPelnaID(unsigned pelnaID, RelateList& out) const
{
    // `out` must not be the list from getRelateList, or this would empty the relations themselves.
    out.clear();
    for (IPelna* object : m_relates)
        if (object->getType().pelnaID == pelnaID)
            out.push_back(object);
    return static_cast<unsigned>(out.size());
}

} // namespace brisco
