/*
 * Puts entries into existing PDF files with qpdf and reads single entries back. Both changing
 * functions hand a lambda to rewrite, which opens the file, lets the lambda alter the objects in
 * memory and replaces the file only once the new one is complete. The reading functions open the
 * file afresh on each call, so they see what is on disk. An exception derived from std::exception
 * reaches callers as false or an empty text.
 */
#include "addins/pdfmaker/tests/outlinedpdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <functional>
#include <exception>

namespace pdftest {

namespace {

// Links one level of bookmarks under parent, calls itself for the kids, and returns the number of
// items added at all depths. Two bookmarks of which the first has one kid give (1 + 1) + (1 + 0) =
// 3. A page outside the document makes at() throw, which rewrite turns into false with the file
// unchanged.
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
        // A default-constructed handle is uninitialized, which marks the first bookmark of a
        // level; later ones are chained both ways.
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", item);
        }
        // Overwritten on each pass, so the final bookmark of the level remains as /Last.
        parent.replaceKey("/Last", item);
        previous = item;
        const long long below = add(pdf, pages, item, bookmark.kids);
        // A positive /Count marks the item as open in a viewer; an item without kids gets no such
        // key.
        if (below > 0)
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
        count += 1 + below;
    }
    return count;
}

// Changes the file by `change`, written beside it and renamed over it.
bool rewrite(const std::string& path, const std::function<void(QPDF&)>& change)
{
    const std::string written = path + ".outlined";
    try {
        QPDF pdf;
        pdf.processFile(path.c_str());
        change(pdf);
        // qpdf still reads from the source file while writing, so the output needs another name.
        QPDFWriter writer(pdf, written.c_str());
        writer.write();
    } catch (const std::exception&) {
        std::remove(written.c_str());
        return false;
    }
    return std::rename(written.c_str(), path.c_str()) == 0;
}

}  // namespace

bool addDocumentInformation(const std::string& path, const std::string& title, const std::string& author,
                            const std::string& creator)
{
    return rewrite(path, [&](QPDF& pdf) {
        QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author));
        info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(creator));
        pdf.getTrailer().replaceKey("/Info", info);
        // One range starting at page index 0 covers the whole document, in the /r style.
        QPDFObjectHandle roman = QPDFObjectHandle::newDictionary();
        roman.replaceKey("/S", QPDFObjectHandle::newName("/r"));
        QPDFObjectHandle nums = QPDFObjectHandle::newArray();
        nums.appendItem(QPDFObjectHandle::newInteger(0));
        nums.appendItem(roman);
        QPDFObjectHandle labels = QPDFObjectHandle::newDictionary();
        labels.replaceKey("/Nums", nums);
        pdf.getRoot().replaceKey("/PageLabels", labels);
    });
}

std::string documentText(const std::string& path, const std::string& key)
{
    try {
        QPDF pdf;
        pdf.processFile(path.c_str());
        QPDFObjectHandle value = pdf.getTrailer().getKey("/Info").getKey(key);
        return value.isString() ? value.getUTF8Value() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

bool catalogueHas(const std::string& path, const std::string& key)
{
    try {
        QPDF pdf;
        pdf.processFile(path.c_str());
        return pdf.getRoot().hasKey(key);
    } catch (const std::exception&) {
        return false;
    }
}

bool addBookmarks(const std::string& path, const std::vector<Bookmark>& bookmarks)
{
    return rewrite(path, [&](QPDF& pdf) {
        std::vector<QPDFObjectHandle> pages;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            pages.push_back(page.getObjectHandle());
        QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        // add runs before the key is set and fills /First and /Last of the same dictionary.
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(add(pdf, pages, outlines, bookmarks)));
        pdf.getRoot().replaceKey("/Outlines", outlines);
    });
}

}  // namespace pdftest
