#pragma once
#include <mutex>
#include <string>

#include <QImage>
#include <QList>

#include "framework/pdfpages/pdfpages.h"

namespace veltro {

// pdfpages.so, loaded when its first drawing is asked for. Once loaded it
// stays loaded, as the libraries linked at start do, so a preview shown again
// does not load it again.
class PdfPagesLibrary {
public:
    // `file` is the library's full path; any other name is never loaded.
    explicit PdfPagesLibrary(std::string file);
    PdfPagesLibrary(const PdfPagesLibrary&) = delete;
    PdfPagesLibrary& operator=(const PdfPagesLibrary&) = delete;

    // The library in the folder of pelnaui.so, which the PDF preview uses.
    static PdfPagesLibrary& beside();

    // Loads the library the first time; false when it cannot be loaded or
    // exports no drawing function, and problem() then says why.
    bool load();
    const std::string& problem() const { return m_problem; }

    // The pages of a PDF file (pdfpages::DrawFunction); none when the file
    // cannot be read as PDF or the library cannot be loaded.
    QList<QImage> draw(const std::string& path, double dpi);

private:
    std::string m_file;
    std::once_flag m_loaded;
    pdfpages::DrawFunction m_draw = nullptr;
    std::string m_problem;
};

}  // namespace veltro
