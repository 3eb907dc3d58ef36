#include "addins/pdfmaker/tests/outlinedpdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <exception>

namespace pdftest {

namespace {

long long add(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, QPDFObjectHandle parent,
              const std::vector<Bookmark>& bookmarks)
{
    QPDFObjectHandle previous;
    long long count = 0;
    for (const Bookmark& bookmark : bookmarks) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(bookmark.title));
        item.replaceKey("/Parent", parent);
        QPDFObjectHandle dest = QPDFObjectHandle::newArray();
        dest.appendItem(pages.at(static_cast<std::size_t>(bookmark.page)));
        dest.appendItem(QPDFObjectHandle::newName("/Fit"));
        item.replaceKey("/Dest", dest);
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", item);
        }
        parent.replaceKey("/Last", item);
        previous = item;
        const long long below = add(pdf, pages, item, bookmark.kids);
        if (below > 0)
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
        count += 1 + below;
    }
    return count;
}

}  // namespace

bool addBookmarks(const std::string& path, const std::vector<Bookmark>& bookmarks)
{
    const std::string written = path + ".outlined";
    try {
        QPDF pdf;
        pdf.processFile(path.c_str());
        std::vector<QPDFObjectHandle> pages;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            pages.push_back(page.getObjectHandle());
        QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(add(pdf, pages, outlines, bookmarks)));
        pdf.getRoot().replaceKey("/Outlines", outlines);
        QPDFWriter writer(pdf, written.c_str());
        writer.write();
    } catch (const std::exception&) {
        std::remove(written.c_str());
        return false;
    }
    return std::rename(written.c_str(), path.c_str()) == 0;
}

}  // namespace pdftest
