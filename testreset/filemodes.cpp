/*
 * Saves the thread's capability sets, lowers the effective one and puts the saved sets back on
 * destruction. The permitted set is left alone, which is what allows the effective bits to be
 * raised again.
 */
#include "testreset/filemodes.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pelnatest {

namespace {

// The sets are copied as raw bytes to and from m_saved, so the sizes must agree.
static_assert(sizeof(__user_cap_data_struct[2]) == sizeof(std::array<std::uint32_t, 6>));

__user_cap_header_struct capabilityHeader()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

FileModesHold::FileModesHold(Owners owners)
{
    __user_cap_header_struct header = capabilityHeader();
    __user_cap_data_struct sets[2]{};
    if (::syscall(SYS_capget, &header, sets) != 0)
        return;
    std::memcpy(m_saved.data(), sets, sizeof sets);
    sets[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    if (owners == Owners::bind)
        sets[0].effective &= ~(1u << CAP_CHOWN);
    // Stays false on failure, and the destructor then restores nothing.
    m_lowered = ::syscall(SYS_capset, &header, sets) == 0;
}

FileModesHold::~FileModesHold()
{
    if (!m_lowered)
        return;
    __user_cap_header_struct header = capabilityHeader();
    __user_cap_data_struct sets[2]{};
    std::memcpy(sets, m_saved.data(), sizeof sets);
    ::syscall(SYS_capset, &header, sets);
}

bool FileModesHold::binds(const std::string& path) const
{
    const int probe = ::open(path.c_str(), O_RDONLY);
    // Another error, such as a missing path, does not count as bound.
    if (probe < 0)
        return errno == EACCES;
    ::close(probe);
    return false;
}

}  // namespace pelnatest
