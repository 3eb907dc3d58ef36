// The XML layer's load of a file of a medium: plain and validating, beside a
// DTD of the guideline, and the save of what loaded, whose bytes through the
// whole conversion must be the formatter's own in every encoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/fuzzfolder.h"
#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/documentwriter.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "fuzz/fuzzreached.h"

namespace {

const FuzzFolder& folder()
{
    static FuzzFolder folder;
    static bool ready = false;
    if (!ready) {
        folder.copyIn(PELNA_SOURCE_DIR "/interfaces/xmlshim/tests/data/BRG0150.DTD", "BRG0150.DTD");
        ready = true;
    }
    return folder;
}

void walk(const XcsXmlNode& node, int depth)
{
    if (depth > 64)
        return;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        child.getValue();
        walk(child, depth + 1);
    }
}

// Aborts where the converted bytes of a save or the bytes a save writes differ from the
// formatter's, or either gives bytes for what the formatter refuses.
void compareSaves(const XcsXmlDocument& document)
{
    const std::shared_ptr<xmlshim::detail::DocumentData>& data = xmlshim::detail::Access::data(document);
    for (const std::string& encoding : {std::string("Shift_JIS"), std::string("UTF-16"), data->encoding}) {
        if (encoding.empty())
            continue;
        for (bool format : {true, false}) {
            std::optional<std::string> reference;
            try {
                reference = xmlshim::detail::serializeDocumentByFormatter(*data, encoding, format);
            } catch (const XcsXmlException&) {
                // Refused: the conversion must refuse it as well.
            }
            std::optional<std::string> converted = xmlshim::detail::serializeDocumentInBulk(*data, encoding, format);
            if (converted && converted != reference)
                std::abort();
            std::optional<std::string> written;
            try {
                written = xmlshim::detail::serializeDocument(*data, encoding, format);
            } catch (const XcsXmlException&) {
                // Refused: the formatter must have refused it too.
            }
            if (written != reference)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    const FuzzFolder& here = folder();
    std::string path = here.write("INPUT.XML", data, size);
    for (bool validate : {false, true}) {
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        std::list<std::string> errors;
        if (!holder->load(path, errors, validate))
            continue;
        XcsXmlNode root = holder->getDocument().getDocumentElement();
        walk(root, 0);
        holder->getXmlData("ボーリング名");
        compareSaves(holder->getDocument());
        try {
            holder->save(here.file("SAVED.XML"), true);
        } catch (const XcsXmlException&) {
            // A document that cannot be written in its own encoding says so.
        }
    }
    return 0;
}
