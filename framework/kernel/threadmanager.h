#pragma once
#include <map>

#include "core/runtime/pelnamanager.h"

namespace veltro {

class ThreadBase;

// Manager 108: one worker object per thread type (1 data check, 2 image
// creation), made on first request and reused. Owns the workers.
class ThreadManager : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 108;

    explicit ThreadManager(brisco::MANAGER_TYPE type);
    ~ThreadManager() override;

    // Null for a type without a worker class.
    virtual ThreadBase* getThread(unsigned type);
    virtual bool isThreadProcExist(unsigned type);
    // Replaces the stored worker without deleting it.
    virtual bool setThread(unsigned type, ThreadBase* worker);

protected:
    virtual ThreadBase* setThread(unsigned type);
    virtual bool deleteData();
    virtual bool clearData();
    virtual ThreadBase* createThread(unsigned type);

private:
    std::map<unsigned, ThreadBase*> m_threads;
};

}  // namespace veltro
