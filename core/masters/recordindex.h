#pragma once
// An index over an operator's records, built once for a revision of its master
// and built again when the count of records is no longer the one it was built
// for. Revision 0 (no document) has none. One cache per index type and thread.

#include "core/masters/revisioncache.h"

#include <utility>

namespace brisco {

// Index has a `count` of the records it was built over; fill adds them to it.
template <typename Index, typename Fill>
const Index* recordIndexOf(unsigned long long revision, unsigned count, Fill fill)
{
    if (revision == 0)
        return nullptr;
    thread_local RevisionCache<int, Index> indexes;
    if (const Index* kept = indexes.find(revision, 0); kept && kept->count == count)
        return kept;
    Index index;
    index.count = count;
    fill(index);
    indexes.keep(revision, 0, std::move(index));
    return indexes.find(revision, 0);
}

} // namespace brisco
