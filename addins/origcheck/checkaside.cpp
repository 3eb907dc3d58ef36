/*
 * Runs checkDocument on a second thread while the calling thread loops on poll; one atomic carries
 * the stop request to the worker, the other reports that it has ended.
 */
#include "addins/origcheck/checkaside.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "addins/origcheck/orgchecktext.h"

namespace OrgCheck {

bool checkAside(const std::string& name, const std::string& path, OrgCheckInfoManager& results,
                const std::function<bool()>& poll)
{
    std::atomic<bool> stop {false};
    std::atomic<bool> done {false};
    std::exception_ptr failure;
    // The results are the worker's until it ends; the calling thread only pumps and asks.
    std::thread worker([&] {
        try {
            checkDocument(name, path, results, [&stop] { return stop.load(); });
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    while (!done.load()) {
        if (!stop.load() && poll())
            stop = true;
        if (!done.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The join makes the worker's write to the non-atomic failure visible here, and ends its use
    // of the captured locals before they go out of scope.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return !stop.load();
}

}  // namespace OrgCheck
