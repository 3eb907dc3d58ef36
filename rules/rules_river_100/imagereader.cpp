/*
 * Adapts the survey kinds' image reading to the river kind: a project file is loaded and its
 * section handed to the inherited reader, and entries are exchanged by the shared survey code with
 * flags of this kind.
 */
#include "rules/rules_river_100/imagereader.h"

#include <memory>

#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_river_100 {

std::string ImageReader::schemaVersion() const
{
    return "1.0";
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        // A project file that does not load is no river section: no message of its own.
        if (!document->load(path, false))
            return false;
        return readAssistSection(*document, info);
    } catch (...) {
        // Anything thrown while loading or reading also counts as no section, so no exception
        // leaves this method.
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    // Success with the list left as it came.
    return true;
}

void ImageReader::exchange(XcsXmlNode&, XcsXmlNodeList& entries, brisco::IAssistFileReader&)
{
    surveykind::exchangeEntries(surveykind::kindOf(getIRule()), entries, false, true, false);
}

}  // namespace rules_river_100
