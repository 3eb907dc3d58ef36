#pragma once
#include <mutex>
#include <string>

#include "platform/win/module.h"

namespace veltro {

// A library of one exported function that a preview loads the first time it
// draws, so that the libraries it brings are not walked by every load of a
// rule module. Once loaded it stays loaded, as the libraries linked at start
// do, so a preview shown again does not load it again.
class LateLibrary {
public:
    // `file` is the library's full path; any other name is never loaded.
    LateLibrary(std::string file, std::string entryName);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;
    virtual ~LateLibrary() = default;

    // Loads the library the first time; false when it cannot be loaded or
    // does not export the function, and problem() then says why.
    bool load();
    const std::string& problem() const { return m_problem; }

    // `name` in the folder of pelnaui.so, or `levels` folders above it.
    static std::string besideThisLibrary(const std::string& name, int levels = 0);

protected:
    // The exported function; null until load() succeeded.
    FARPROC entry() const { return m_entry; }

private:
    std::string m_file;
    std::string m_entryName;
    std::once_flag m_loaded;
    FARPROC m_entry = nullptr;
    std::string m_problem;
};

}  // namespace veltro
