#include "framework/kernel/threadmanager.h"

#include "framework/commands/datacheckthread.h"
#include "framework/commands/imagecreatethread.h"
#include "framework/kernel/threadbase.h"

namespace veltro {

ThreadManager::ThreadManager(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

ThreadManager::~ThreadManager()
{
    deleteData();
}

ThreadBase* ThreadManager::getThread(unsigned type)
{
    auto it = m_threads.find(type);
    if (it != m_threads.end())
        return it->second;
    return setThread(type);
}

bool ThreadManager::isThreadProcExist(unsigned type)
{
    ThreadBase* worker = getThread(type);
    return worker && worker->isThreadProcExist();
}

bool ThreadManager::setThread(unsigned type, ThreadBase* worker)
{
    m_threads[type] = worker;
    return worker != nullptr;
}

ThreadBase* ThreadManager::setThread(unsigned type)
{
    ThreadBase* worker = createThread(type);
    if (worker)
        m_threads[type] = worker;
    return worker;
}

ThreadBase* ThreadManager::createThread(unsigned type)
{
    if (type == DataCheckThread::THREAD_TYPE)
        return new DataCheckThread();
    if (type == ImageCreateThread::THREAD_TYPE)
        return new ImageCreateThread();
    return nullptr;
}

bool ThreadManager::clearData()
{
    try {
        while (!m_threads.empty()) {
            ThreadBase* worker = m_threads.begin()->second;
            m_threads.erase(m_threads.begin());
            if (worker)
                worker->stopAndWait();
            delete worker;
        }
    } catch (...) {
        return false;
    }
    return true;
}

bool ThreadManager::deleteData()
{
    return clearData();
}

}  // namespace veltro
