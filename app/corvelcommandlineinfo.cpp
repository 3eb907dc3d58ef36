#include "app/corvelcommandlineinfo.h"

namespace {
// The parameters seen so far in this process.
int parametersSeen = 0;
}  // namespace

void CorvelCommandLineInfo::ParseParam(const char* parameter, BOOL flag, BOOL)
{
    if (parametersSeen++ > 0)
        m_commandLine += " ";
    if (flag)
        m_commandLine += "-";
    m_commandLine += parameter;
}
