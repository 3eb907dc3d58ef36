#pragma once
// A scoped named mutex: constructing takes it, destroying releases it.

#include <string>

#include "platform/win/types.h"

namespace brisco {

class Guard {
public:
    explicit Guard(const std::string& name);
    virtual ~Guard();

    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    HANDLE m_mutex;
};

} // namespace brisco
