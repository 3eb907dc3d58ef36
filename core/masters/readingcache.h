#pragma once
// Values built from one reading of a master file (StructMasterCache::readingOf)
// and kept while the file stays as it was read. A reading never changes, so a
// value kept under it never goes stale; a build over the same files asks for
// the same few, one per guideline and tag. Not emptied with the revision caches:
// these stand on the files, not on the project's masters. Reading 0 (a file
// read for one master alone) is never kept. One per thread.

#include <cstddef>
#include <map>
#include <utility>

namespace brisco {

template <typename Key, typename Value>
class ReadingCache {
public:
    const Value* find(unsigned long long reading, const Key& key) const
    {
        auto found = m_kept.find({reading, key});
        return found == m_kept.end() ? nullptr : &found->second;
    }

    void keep(unsigned long long reading, const Key& key, Value value)
    {
        if (reading == 0)
            return;
        // Readings only grow: the oldest file's values go first.
        while (m_kept.size() >= KEPT_VALUES)
            m_kept.erase(m_kept.begin());
        m_kept.insert_or_assign({reading, key}, std::move(value));
    }

private:
    // Every guideline of a few master sets with each of its tags.
    static constexpr std::size_t KEPT_VALUES = 128;
    std::map<std::pair<unsigned long long, Key>, Value> m_kept;
};

} // namespace brisco
