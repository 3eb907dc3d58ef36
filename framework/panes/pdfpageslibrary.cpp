/*
 * Calls the drawing function of the late-loaded PDF library; the previews share the one instance
 * that beside() creates on first use.
 */
#include "framework/panes/pdfpageslibrary.h"

#include <utility>

namespace veltro {

PdfPagesLibrary::PdfPagesLibrary(std::string file) : LateLibrary(std::move(file), {pdfpages::DRAW_ENTRY}) {}

PdfPagesLibrary& PdfPagesLibrary::beside()
{
    static PdfPagesLibrary library(besideThisLibrary(pdfpages::LIBRARY_FILE));
    return library;
}

QList<QImage> PdfPagesLibrary::draw(const std::string& path, double dpi)
{
    QList<QImage> pages;
    // entry() is null until load() succeeds; on failure the list stays empty.
    if (load())
        reinterpret_cast<pdfpages::DrawFunction>(entry())(QString::fromStdString(path), dpi, pages);
    return pages;
}

}  // namespace veltro
