/*
 * Works out which delivery name an image of a store folder gets from its sheet's exchange file.
 * sheetGivenName climbs from the image to the store folder, goes over the related data sheet to
 * the exchange file and shares that file's names out among the images of the same kind.
 * sheetImageNames supplies the names, from a map keyed by path while the file's time and size stay
 * the same, else by walking the XML. The threads share that map under its lock; the sharing out is
 * done anew on each call.
 */
#include "rules/rules_soiltest_120/sheetimagenames.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
namespace fs = std::filesystem;

namespace {

struct KeptImageNames {
    fs::file_time_type written;
    std::uintmax_t size = 0;
    SheetImageNames names;
};

constexpr std::size_t KEPT_SHEETS = 1000;
std::mutex g_keptNamesLock;
// Guarded by g_keptNamesLock. Callers get copies of the names, so emptying the map leaves nobody
// with a dangling reference.
std::map<std::string, KeptImageNames> g_keptNames;

void collectImageNames(const XcsXmlDocument& document, const char* const* elements, std::size_t count,
             std::vector<std::string>& names)
{
    // Document order across the element names: the names of one walk over the elements.
    std::set<std::string> wanted(elements, elements + count);
    std::vector<XcsXmlNode> pending{document.getDocumentElement()};
    while (!pending.empty()) {
        XcsXmlNode node = pending.back();
        pending.pop_back();
        if (node.isNull() || node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        if (wanted.count(node.getValue()) != 0) {
            // Only a text node as the very first child counts; an empty element, or one that
            // starts with a comment or another element, gives no name.
            const XcsXmlNode text = node.getFirstChild();
            const std::string name = !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE ? text.getValue() : "";
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        std::vector<XcsXmlNode> children;
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            children.push_back(child);
        // Pushed in reverse so that the first child is popped next: children a, b, c go on as c,
        // b, a, and all of a is finished before b. The document order of the names rests on this.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

SheetImageNames readSheetImageNames(const std::string& path)
{
    SheetImageNames names;
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document || !document->load(path, false))
        return names;
    const XcsXmlDocument content = document->getDocument();
    collectImageNames(content, GRAPH_IMAGE_ELEMENTS, std::size(GRAPH_IMAGE_ELEMENTS), names.graphs);
    collectImageNames(content, SKETCH_IMAGE_ELEMENTS, std::size(SKETCH_IMAGE_ELEMENTS), names.sketches);
    return names;
}

// The length counts bytes, and only ASCII capitals, digits and underscores pass, so lower case and
// multibyte characters fail.
bool isImageNamePart(const std::string& part, std::size_t longest)
{
    return !part.empty() && part.size() <= longest &&
           std::all_of(part.begin(), part.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool isImageDeliveryName(const std::string& name)
{
    // Split at the first dot, so a second dot lands in the extension and fails there. TS01G.JPG
    // and TS01 pass; TS01.JPEG fails on its four-letter extension and "TS01." on its empty one.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return isImageNamePart(name, 8);
    return isImageNamePart(name.substr(0, dot), 8) && isImageNamePart(name.substr(dot + 1), 3);
}

std::string imageFileNameOf(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    return fs::path(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath())
        .filename()
        .string();
}

}  // namespace

SheetImageNames sheetImageNames(const std::string& exchangeFilePath)
{
    // Time and size are taken before the reading: a file rewritten meanwhile differs from the
    // stored values and is read again on the next call.
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(exchangeFilePath, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(exchangeFilePath, error);
    if (error)
        return SheetImageNames{};
    {
        const std::lock_guard<std::mutex> hold(g_keptNamesLock);
        auto kept = g_keptNames.find(exchangeFilePath);
        if (kept != g_keptNames.end() && kept->second.written == written && kept->second.size == size)
            return kept->second.names;
    }
    // Read outside the lock, so a slow file holds up no other thread; two threads may read the
    // same file at once, and the later entry stays. A file that does not load is kept too, without
    // names, until it changes.
    SheetImageNames names = readSheetImageNames(exchangeFilePath);
    const std::lock_guard<std::mutex> hold(g_keptNamesLock);
    // Media read one after another leave their copies' paths: the kept names stay few.
    if (g_keptNames.size() >= KEPT_SHEETS)
        g_keptNames.clear();
    g_keptNames[exchangeFilePath] = KeptImageNames{written, size, names};
    return names;
}

IPelna* exchangeFileOf(IPelna* dataSheet)
{
    brisco::TreeNode* node = dataSheet ? dataSheet->getTreeMainRef() : nullptr;
    IPelna* holder = node ? firstOfType(node->getFirstChild(), EXCHANGE_HOLDER) : nullptr;
    brisco::TreeNode* holderNode = holder ? holder->getTreeMainRef() : nullptr;
    return holderNode ? firstOfType(holderNode->getFirstChild(), EXCHANGE_FILE) : nullptr;
}

std::string sheetGivenName(IPelna* image)
{
    const unsigned type = image ? image->getType().pelnaID : 0;
    if (type != GRAPH_FILE && type != SKETCH_FILE)
        return std::string();
    IPelna* store = parentObject(parentObject(image));
    if (!store || store->getType().pelnaID != STORE_FOLDER || !store->hasRole(brisco::ROLE_RELATE))
        return std::string();
    brisco::PelnaRelate::RelateList sheets;
    dynamic_cast<brisco::PelnaRelate&>(store->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(DATASHEET_FILE, sheets);
    IPelna* exchange = sheets.empty() ? nullptr : exchangeFileOf(sheets.front());
    if (!exchange || !exchange->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    const SheetImageNames given =
        sheetImageNames(dynamic_cast<brisco::PelnaRealFile&>(exchange->getRole(brisco::ROLE_REALFILE)).getPath());
    std::vector<std::string> names = type == GRAPH_FILE ? given.graphs : given.sketches;
    if (names.empty())
        return std::string();
    // First the images whose files bear a name, then the others in turn.
    const std::vector<IPelna*> images = imagesBeside(image, type);
    std::vector<IPelna*> unnamed;
    // With the names A.JPG, B.JPG, C.JPG and images from x.jpg, b.jpg, y.jpg, the second takes
    // B.JPG, leaving A.JPG for x.jpg and C.JPG for y.jpg. Each call goes through the same list in
    // the same order, so separate calls agree on which image has which name.
    for (IPelna* other : images) {
        const std::string file = imageFileNameOf(other);
        const auto same = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            return cp932::byteLength(name) == cp932::byteLength(file) && cp932::equalsNoCase(name, file);
        });
        if (same == names.end()) {
            unnamed.push_back(other);
            continue;
        }
        // Copied before the erase invalidates the iterator. The name is used up even when it is no
        // delivery name, so it does not pass to another image.
        const std::string name = *same;
        names.erase(same);
        if (other == image)
            return isImageDeliveryName(name) ? name : std::string();
    }
    const auto place = std::find(unnamed.begin(), unnamed.end(), image);
    const auto index = static_cast<std::size_t>(place - unnamed.begin());
    if (place == unnamed.end() || index >= names.size())
        return std::string();
    return isImageDeliveryName(names[index]) ? names[index] : std::string();
}

}  // namespace rules_soiltest_120
