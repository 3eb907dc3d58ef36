#pragma once
// One document checked on a worker thread, so that a document of thousands of pages, or one
// whose page takes long to unpack, leaves the progress window and its Cancel button alive.

#include <functional>
#include <string>

namespace OrgCheck {

class OrgCheckInfoManager;

// Checks the document into `results` on a worker thread. `poll` runs on the calling thread
// every few milliseconds while the worker works (it pumps the window's messages); when it
// answers true the worker stops before its next page. Answers false when stopped so. What the
// worker throws is thrown here.
bool checkAside(const std::string& name, const std::string& path, OrgCheckInfoManager& results,
                const std::function<bool()>& poll);

}  // namespace OrgCheck
