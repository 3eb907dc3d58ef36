#pragma once
#include <string>

#include <QImage>
#include <QList>

#include "framework/panes/latelibrary.h"
#include "framework/pdfpages/pdfpages.h"

namespace veltro {

// pdfpages.so, loaded when its first drawing is asked for.
class PdfPagesLibrary : public LateLibrary {
public:
    // `file` is the library's full path; any other name is never loaded.
    explicit PdfPagesLibrary(std::string file);

    // The library in the folder of pelnaui.so, which the PDF preview uses.
    static PdfPagesLibrary& beside();

    // The pages of a PDF file (pdfpages::DrawFunction); none when the file
    // cannot be read as PDF or the library cannot be loaded.
    QList<QImage> draw(const std::string& path, double dpi);
};

}  // namespace veltro
