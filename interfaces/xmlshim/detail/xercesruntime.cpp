#include "interfaces/xmlshim/detail/xercesruntime.h"

#include "interfaces/xmlshim/detail/dtdgrammarcache.h"
#include "interfaces/xmlshim/detail/shiftjisoutput.h"

#include <mutex>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

namespace xmlshim::detail {

namespace {

std::mutex& runtimeMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::weak_ptr<XercesRuntime>& currentRuntime()
{
    static std::weak_ptr<XercesRuntime> current;
    return current;
}

// Holds the runtime for as long as the library is loaded.
const std::shared_ptr<XercesRuntime> libraryReference = XercesRuntime::acquire();

} // namespace

std::shared_ptr<XercesRuntime> XercesRuntime::acquire()
{
    std::lock_guard lock(runtimeMutex());
    std::shared_ptr<XercesRuntime> runtime = currentRuntime().lock();
    if (!runtime) {
        runtime.reset(new XercesRuntime());
        currentRuntime() = runtime;
    }
    return runtime;
}

XercesRuntime::XercesRuntime()
{
    xercesc::XMLPlatformUtils::Initialize();
    // No document may reach the network: without an accessor, a URL that
    // slipped past the entity resolver fails instead of being fetched.
    delete xercesc::XMLPlatformUtils::fgNetAccessor;
    xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
    registerTableTranscoders();
}

XercesRuntime::~XercesRuntime()
{
    // The kept grammars are Xerces' objects.
    DtdGrammarCache::clear();
    xercesc::XMLPlatformUtils::Terminate();
}

} // namespace xmlshim::detail
