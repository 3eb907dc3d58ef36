#pragma once
#include <QImage>
#include <QList>
#include <QString>

// pdfpages.so draws the pages of a PDF file. It alone links Poppler; pelnaui
// loads it the first time a PDF is shown (PdfPagesLibrary), so the libraries
// Poppler brings are not walked by every load of a rule module.
namespace veltro::pdfpages {

// The library's file, in the folder of pelnaui.so.
inline constexpr char LIBRARY_FILE[] = "pdfpages.so";
// The name the drawing function is exported under.
inline constexpr char DRAW_ENTRY[] = "drawPdfPages";

// Draws every page of the file at `dpi`, in order, into `pages`, which it
// empties first; a page that cannot be drawn is left out. Nothing is drawn
// when the file cannot be read as PDF or is locked.
using DrawFunction = void (*)(const QString& path, double dpi, QList<QImage>& pages);

}  // namespace veltro::pdfpages

extern "C" void drawPdfPages(const QString& path, double dpi, QList<QImage>& pages);
