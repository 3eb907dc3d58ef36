#pragma once
#include <string>

#include "core/runtime/pelnamanager.h"

namespace veltro {

// Manager 109: the framework log "Pelna.log" in the per-product master folder,
// rotated to "Pelna1.log" and "Pelna2.log" when the manager is created.
class LogManager : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 109;

    enum TYPE_EXECUTE { STARTED = 0, FAILED_COMMAND = 1, FAILED_NESTED_COMMAND = 2 };

    // Rotates the logs and writes the start line; raises when that fails.
    explicit LogManager(brisco::MANAGER_TYPE type);

    virtual bool appendData(unsigned commandId, TYPE_EXECUTE kind);
    const std::string& getLogPath() const { return m_logPath; }

protected:
    virtual std::string getTimeAndDate();
    virtual bool initSetting();

private:
    std::string m_logPath;
    unsigned m_productId;
};

}  // namespace veltro
