#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/win/module.h"

namespace veltro {

// A library of a few exported functions that a preview loads the first time it
// draws, so that the libraries it brings are not walked by every load of a
// rule module. Once loaded it stays loaded, as the libraries linked at start
// do, so a preview shown again does not load it again.
class LateLibrary {
public:
    // `file` is the library's full path; any other name is never loaded.
    LateLibrary(std::string file, std::vector<std::string> entryNames);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;
    virtual ~LateLibrary() = default;

    // Loads the library the first time; false when it cannot be loaded or
    // lacks one of the functions, and problem() then says why.
    bool load();
    const std::string& problem() const { return m_problem; }

    // `name` in the folder of pelnaui.so, or `levels` folders above it.
    static std::string besideThisLibrary(const std::string& name, int levels = 0);

protected:
    // The exported function of that place among the names; null until load() succeeded.
    FARPROC entry(std::size_t place = 0) const { return m_entries.empty() ? nullptr : m_entries[place]; }

private:
    std::string m_file;
    std::vector<std::string> m_entryNames;
    std::once_flag m_loaded;
    std::vector<FARPROC> m_entries;
    std::string m_problem;
};

}  // namespace veltro
