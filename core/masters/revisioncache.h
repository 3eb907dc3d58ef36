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
    bool knows(unsigned long long revision) const { return valuesOf(revision) != nullptr; }

    const Value* find(unsigned long long revision, const Key& key) const
    {
        const std::map<Key, Value>* values = valuesOf(revision);
        if (!values)
            return nullptr;
        auto found = values->find(key);
        return found == values->end() ? nullptr : &found->second;
    }

    void keep(unsigned long long revision, const Key& key, Value value)
    {
        if (revision == 0)
            return;
        if (m_kept.size() >= KEPT_REVISIONS && m_kept.count(revision) == 0)
            forgetAll();
        m_kept[revision].insert_or_assign(key, std::move(value));
    }

private:
    void clear() override { forgetAll(); }

    void forgetAll()
    {
        m_kept.clear();
        m_last = nullptr;
        m_lastRevision = 0;
    }

    // The values of a revision; the one asked last is answered without a look-up, as every
    // file of a read asks for the same revision.
    const std::map<Key, Value>* valuesOf(unsigned long long revision) const
    {
        if (revision == 0)
            return nullptr;
        if (revision == m_lastRevision)
            return m_last;
        auto kept = m_kept.find(revision);
        if (kept == m_kept.end())
            return nullptr;
        m_lastRevision = revision;
        m_last = &kept->second;
        return m_last;
    }

    static constexpr std::size_t KEPT_REVISIONS = 16;
    std::map<unsigned long long, std::map<Key, Value>> m_kept;
    // A node of m_kept, which stays where it is until it is erased, and that only by forgetAll.
    mutable const std::map<Key, Value>* m_last = nullptr;
    mutable unsigned long long m_lastRevision = 0;
};

} // namespace brisco
