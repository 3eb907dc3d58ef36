/*
 * Turns the text of one document into findings. checkDocument picks the reader by file extension
 * and passes the text of each page to checkPageText, which asks the check library and splits its
 * answer with parseOperands. A document that cannot be read still leaves one finding, with an
 * empty page and a message in place of the character, so it does not look like one without
 * findings. False from checkDocument means that it was stopped, not that something was found.
 */
#include "addins/origcheck/orgchecktext.h"

#include <QString>
#include <fstream>
#include <iterator>

#include "addins/origcheck/orgcheckinfo.h"
#include "addins/origcheck/pdfpagetexts.h"
#include "interfaces/verikit/charcheck.h"
#include "platform/text/cp932.h"

namespace OrgCheck {

const char* const NOT_CHECKABLE = "チェックできません（文書ビューアがありません）";
const char* const NOT_CHECKABLE_ENCRYPTED = "チェックできません（暗号化されています）";

namespace {

// Only what follows the last dot counts, in lower case, so a.txt.PDF gives pdf. A path without a
// dot gives an empty string, which checkDocument lists as not checkable.
std::string extensionOf(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : cp932::toLower(path.substr(dot + 1));
}

}  // namespace

// For ["a","b"] the search starts at 1, takes a between the quotes at 1 and 3, goes on from 4 and
// takes b between 5 and 7. An opening quote without a closing one ends the search and adds
// nothing.
std::vector<std::string> parseOperands(const std::string& found)
{
    std::vector<std::string> characters;
    std::string::size_type from = 1;
    while (from < found.size()) {
        const std::string::size_type open = found.find('"', from);
        if (open == std::string::npos)
            break;
        const std::string::size_type close = found.find('"', open + 1);
        if (close == std::string::npos)
            break;
        characters.push_back(found.substr(open + 1, close - open - 1));
        from = close + 1;
    }
    return characters;
}

unsigned checkPageText(const std::string& name, const std::string& page, const std::string& text,
                       const std::string& path, OrgCheckInfoManager& results)
{
    std::string found;
    // True means that the text passed; found is parsed only after false.
    if (CheckProhibitionChar(text, found))
        return 0;
    unsigned added = 0;
    // A character that stands twice in the answer gives two findings, and one that could not be
    // stored is left out of the count.
    for (const std::string& character : parseOperands(found))
        added += results.add(name, page, character, path) ? 1 : 0;
    return added;
}

std::optional<std::string> plainText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Decoding replaces invalid sequences, so bytes that are not UTF-8 come back changed from the
    // round trip and go on to the Shift-JIS conversion. Plain ASCII comes back the same and is
    // returned as it is.
    if (QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8().toStdString() == bytes)
        return bytes;
    return cp932::toUtf8(bytes);
}

bool checkDocument(const std::string& name, const std::string& path, OrgCheckInfoManager& results,
                   const std::function<bool()>& stop)
{
    const std::string ext = extensionOf(path);
    if (ext == "pdf") {
        // Each page is read aside, by a program that a stop ends whatever page it is in: one page
        // may hold far more text than a whole document usually does.
        const PdfRead read = readPdfPages(path, stop, [&](int page, const std::string& text) {
            checkPageText(name, std::to_string(page), text, path, results);
        });
        // The page callback adds findings as the pages arrive, so those of pages already read stay
        // in results after a stop.
        if (read == PdfRead::STOPPED)
            return false;
        if (read == PdfRead::ENCRYPTED) {
            results.add(name, "", NOT_CHECKABLE_ENCRYPTED, path);
            return true;
        }
        // Any outcome not handled by now falls through to the not-checkable entry at the end, as
        // does a text file that gives no text.
        if (read == PdfRead::READ)
            return true;
    } else if (ext == "txt") {
        if (auto text = plainText(path)) {
            checkPageText(name, "1", *text, path, results);
            return true;
        }
    }
    // Word-processor documents and workbooks are read by the document viewer object,
    // which this machine does not have; such a document is listed as not checkable.
    results.add(name, "", NOT_CHECKABLE, path);
    return true;
}

}  // namespace OrgCheck
