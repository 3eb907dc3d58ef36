#pragma once
// Values built from one revision of a master's document (IMaster::getRevision)
// and kept while that revision lasts. A revision never comes back, so only a
// few are kept; revision 0 (no document) is never kept. One per thread.

#include <cstddef>
#include <map>
#include <utility>

namespace brisco {

// Every cache of a thread, emptied together.
class RevisionCaches {
public:
    // Frees what every cache of the calling thread keeps, for a caller that
    // has put back the masters the values were built from.
    static void clearThread();

protected:
    RevisionCaches();
    virtual ~RevisionCaches();
    RevisionCaches(const RevisionCaches&) = delete;
    RevisionCaches& operator=(const RevisionCaches&) = delete;
    virtual void clear() = 0;
};

template <typename Key, typename Value>
class RevisionCache : public RevisionCaches {
public:
    bool knows(unsigned long long revision) const { return revision != 0 && m_kept.count(revision) != 0; }

    const Value* find(unsigned long long revision, const Key& key) const
    {
        auto kept = m_kept.find(revision);
        if (kept == m_kept.end())
            return nullptr;
        auto found = kept->second.find(key);
        return found == kept->second.end() ? nullptr : &found->second;
    }

    void keep(unsigned long long revision, const Key& key, Value value)
    {
        if (revision == 0)
            return;
        if (m_kept.size() >= KEPT_REVISIONS && m_kept.count(revision) == 0)
            m_kept.clear();
        m_kept[revision].insert_or_assign(key, std::move(value));
    }

private:
    void clear() override { m_kept.clear(); }

    static constexpr std::size_t KEPT_REVISIONS = 16;
    std::map<unsigned long long, std::map<Key, Value>> m_kept;
};

} // namespace brisco
