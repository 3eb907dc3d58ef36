#pragma once

#include <memory>

namespace xmlshim::detail {

// Xerces-C initialised once per process. Every document holds a reference,
// and so does the library itself until it is unloaded: Xerces is terminated
// only after the last document is gone, whatever order libraries go in.
class XercesRuntime
{
public:
    static std::shared_ptr<XercesRuntime> acquire();
    ~XercesRuntime();
    XercesRuntime(const XercesRuntime&) = delete;
    XercesRuntime& operator=(const XercesRuntime&) = delete;

private:
    XercesRuntime();
};

} // namespace xmlshim::detail
