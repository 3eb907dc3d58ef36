/*
 * Renders a PDF into images through Poppler, at the same dpi in both directions.
 */
#include "framework/pdfpages/pdfpages.h"

#include <poppler-qt6.h>

#include <memory>
#include <type_traits>

// The function is looked up by name at run time, where no type is checked, so a changed signature
// has to fail here.
static_assert(std::is_same_v<decltype(&drawPdfPages), veltro::pdfpages::DrawFunction>);

extern "C" void drawPdfPages(const QString& path, double dpi, QList<QImage>& pages)
{
    pages.clear();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int i = 0; i < document->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            continue;
        QImage image = page->renderToImage(dpi, dpi);
        if (!image.isNull())
            pages.append(std::move(image));
    }
}
