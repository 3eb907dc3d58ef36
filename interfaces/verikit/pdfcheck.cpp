/*
 * Reads four properties from the document catalog and the pages of a PDF through qpdf. The opening
 * zoom takes the most work, as the open action may reach its destination through dictionaries and
 * names.
 */
#include "interfaces/verikit/pdfcheck.h"

#include <exception>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

// The destination array that a destination or an action leads to; null when
// it leads nowhere.
QPDFObjectHandle destinationArray(QPDF& pdf, QPDFObjectHandle target, int depth = 0)
{
    // Named destinations can refer to one another in a circle; the limit ends the recursion, and
    // the target counts as leading nowhere.
    if (depth > 8)
        return QPDFObjectHandle::newNull();
    if (target.isArray())
        return target;
    if (target.isDictionary()) {
        // With /S the dictionary is an action, and just a /GoTo stays in this document; without /S
        // it is a wrapper whose /D holds the destination.
        if (target.hasKey("/S") && !target.getKey("/S").isNameAndEquals("/GoTo"))
            return QPDFObjectHandle::newNull();
        return destinationArray(pdf, target.getKey("/D"), depth + 1);
    }
    QPDFObjectHandle root = pdf.getRoot();
    // A name is looked up in the catalog's /Dests dictionary, a string in the name tree under
    // /Names.
    if (target.isName()) {
        QPDFObjectHandle dests = root.getKey("/Dests");
        if (dests.isDictionary())
            return destinationArray(pdf, dests.getKey(target.getName()), depth + 1);
    } else if (target.isString()) {
        QPDFObjectHandle names = root.getKey("/Names");
        if (names.isDictionary() && names.getKey("/Dests").isDictionary()) {
            QPDFNameTreeObjectHelper tree(names.getKey("/Dests"), pdf);
            QPDFObjectHandle found;
            if (tree.findObject(target.getUTF8Value(), found))
                return destinationArray(pdf, found, depth + 1);
        }
    }
    return QPDFObjectHandle::newNull();
}

// [page /XYZ left top zoom] with a zoom of 1 opens at 100 %; the other forms
// fit the page to the window, and a zoom of 0 or null keeps the viewer's.
bool opensAt100(QPDF& pdf)
{
    QPDFObjectHandle dest = destinationArray(pdf, pdf.getRoot().getKey("/OpenAction"));
    // The zoom is the fifth item, so a shorter array cannot state one.
    if (!dest.isArray() || dest.getArrayNItems() < 5)
        return false;
    if (!dest.getArrayItem(1).isNameAndEquals("/XYZ"))
        return false;
    QPDFObjectHandle zoom = dest.getArrayItem(4);
    return zoom.isNumber() && zoom.getNumericValue() == 1.0;
}

bool hasOutline(QPDF& pdf)
{
    QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
    // An outline root without a first entry shows no bookmarks.
    return outlines.isDictionary() && outlines.getKey("/First").isDictionary();
}

bool everyPageHasThumbnail(QPDF& pdf)
{
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // Without this test a document with no pages would pass the loop below and count as having
    // thumbnails.
    if (pages.empty())
        return false;
    for (auto& page : pages) {
        if (!page.getObjectHandle().getKey("/Thumb").isStream())
            return false;
    }
    return true;
}

}  // namespace

bool checkPDFFileInfo(std::string path, PDFCHECKINFO& info)
{
    info = PDFCHECKINFO();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(path.c_str());
        // Filled apart from info: an exception halfway through the reads leaves info at the
        // all-false state set above.
        PDFCHECKINFO read;
        read.initialZoom100 = opensAt100(pdf);
        read.hasBookmarks = hasOutline(pdf);
        read.hasThumbnails = everyPageHasThumbnail(pdf);
        read.noSecurity = !pdf.isEncrypted();
        info = read;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
