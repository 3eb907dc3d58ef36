#include "framework/panes/pdfpageslibrary.h"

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

PdfPagesLibrary::PdfPagesLibrary(std::string file) : m_file(std::move(file)) {}

PdfPagesLibrary& PdfPagesLibrary::beside()
{
    static PdfPagesLibrary library(
        (std::filesystem::path(pelna::moduleFileName(PELNA_THIS_MODULE())).parent_path() / pdfpages::LIBRARY_FILE)
            .string());
    return library;
}

bool PdfPagesLibrary::load()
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
        FARPROC entry = GetProcAddress(module, pdfpages::DRAW_ENTRY);
        if (!entry) {
            m_problem = naming(m_file, lastFailure());
            FreeLibrary(module);
            return;
        }
        m_draw = reinterpret_cast<pdfpages::DrawFunction>(entry);
    });
    return m_draw != nullptr;
}

QList<QImage> PdfPagesLibrary::draw(const std::string& path, double dpi)
{
    QList<QImage> pages;
    if (load())
        m_draw(QString::fromStdString(path), dpi, pages);
    return pages;
}

}  // namespace veltro
