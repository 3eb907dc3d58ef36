#include "framework/panes/latelibrary.h"

#include <filesystem>
#include <utility>

#include "core/runtime/msgloader.h"
#include "platform/win/error.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

// The loader's reason for the last failure, on one line.
std::string lastFailure()
{
    std::string text = brisco::MsgLoader::getMessageStringFromWinAPI(GetLastError());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The library's path, then the reason: the loader's own detail names the path again, which goes.
std::string naming(const std::string& file, std::string reason)
{
    const std::string named = file + ": ";
    for (std::size_t at = reason.find(named); at != std::string::npos; at = reason.find(named, at))
        reason.erase(at, named.size());
    return named + reason;
}

}  // namespace

LateLibrary::LateLibrary(std::string file, std::vector<std::string> entryNames)
    : m_file(std::move(file)), m_entryNames(std::move(entryNames))
{
}

std::string LateLibrary::besideThisLibrary(const std::string& name, int levels)
{
    std::filesystem::path folder = std::filesystem::path(pelna::moduleFileName(PELNA_THIS_MODULE())).parent_path();
    for (int i = 0; i < levels; ++i)
        folder = folder.parent_path();
    return (folder / name).string();
}

bool LateLibrary::load()
{
    std::call_once(m_loaded, [this] {
        // A bare or relative name would be looked for along the loader's search path.
        if (!std::filesystem::path(m_file).is_absolute()) {
            m_problem = m_file + ": フルパスではありません";
            return;
        }
        HMODULE module = LoadLibraryEx(m_file.c_str(), nullptr, 0);
        if (!module) {
            m_problem = naming(m_file, lastFailure());
            return;
        }
        std::vector<FARPROC> entries;
        for (const std::string& name : m_entryNames) {
            FARPROC entry = GetProcAddress(module, name.c_str());
            if (!entry) {
                m_problem = naming(m_file, lastFailure());
                FreeLibrary(module);
                return;
            }
            entries.push_back(entry);
        }
        m_entries = std::move(entries);
    });
    return !m_entries.empty();
}

}  // namespace veltro
