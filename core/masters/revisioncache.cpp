#include "core/masters/revisioncache.h"

#include <algorithm>
#include <vector>

namespace brisco {

namespace {

std::vector<RevisionCaches*>& threadCaches()
{
    thread_local std::vector<RevisionCaches*> caches;
    return caches;
}

} // namespace

RevisionCaches::RevisionCaches()
{
    threadCaches().push_back(this);
}

RevisionCaches::~RevisionCaches()
{
    std::vector<RevisionCaches*>& caches = threadCaches();
    caches.erase(std::remove(caches.begin(), caches.end(), this), caches.end());
}

void RevisionCaches::clearThread()
{
    for (RevisionCaches* cache : threadCaches())
        cache->clear();
}

} // namespace brisco
