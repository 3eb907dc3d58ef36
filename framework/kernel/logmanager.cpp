/*
 * Writes one line per logged event to a log file that starts fresh with each manager. The
 * constructor shifts the old logs by one place and writes the start line; after that, appendData
 * opens, locks, writes and closes the file on each call, so no lock is held between lines.
 */
#include "framework/kernel/logmanager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/helpers.h"

namespace veltro {

namespace {

// Closes the log file on every road.
class LogFile {
public:
    // A failed open leaves a negative descriptor, which lock() reports as false, so lock() has to
    // come before write(). Closing the descriptor also releases the lock.
    explicit LogFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
    ~LogFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Exclusive while open: a writer that collides gives up its line.
    bool lock() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    bool write(const std::string& line)
    {
        std::size_t done = 0;
        // A write may take only part of the line: if 20 of 30 bytes went out, the next round sends
        // the remaining 10.
        while (done < line.size()) {
            const ssize_t n = ::write(m_fd, line.data() + done, line.size() - done);
            if (n < 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

}  // namespace

LogManager::LogManager(brisco::MANAGER_TYPE type) : PelnaManager(type), m_productId(type.productID)
{
    // Within the constructor this call reaches LogManager's own initSetting, even if a derived
    // class overrides it.
    if (!initSetting())
        throw brisco::PelnaCoreException();
}

bool LogManager::initSetting()
{
    namespace fs = std::filesystem;
    const fs::path folder = brisco::CoreMain::getMasterPath(m_productId);
    const fs::path current = folder / "Pelna.log";
    const fs::path previous = folder / "Pelna1.log";
    const fs::path older = folder / "Pelna2.log";
    m_logPath = current.string();
    // Oldest first, so that each name is free before the next file moves to it; the other way
    // round, Pelna1.log would be overwritten before it was kept.
    if (fs::exists(older))
        fs::remove(older);
    if (fs::exists(previous))
        fs::rename(previous, older);
    if (fs::exists(current))
        fs::rename(current, previous);
    return appendData(0, STARTED);
}

std::string LogManager::getTimeAndDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

// Command 32837 failing gives "0x00008045,YYYY/MM/DD HH:MM,1". A kind outside the enum, a lock
// held elsewhere or an exception gives false, so a log failure does not throw into the caller.
bool LogManager::appendData(unsigned commandId, TYPE_EXECUTE kind)
{
    try {
        const char* kindText = nullptr;
        switch (kind) {
        case STARTED: kindText = "0"; break;
        case FAILED_COMMAND: kindText = "1"; break;
        case FAILED_NESTED_COMMAND: kindText = "2"; break;
        }
        if (!kindText)
            return false;
        LogFile file(m_logPath);
        if (!file.lock())
            return false;
        return file.write(formatString("0x%8.8x,%s,%s\n", commandId, getTimeAndDate().c_str(), kindText));
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
