/*
 * Reads a 2.00 topographic medium by replacing three steps of the 1.00 image reader and inheriting
 * the rest. Tag exchange is handed to an assist file reader made for the same rule, and files the
 * medium lacks get a path derived from the management XML.
 */
#include "rules/rules_topo_200/imagereader.h"

#include <vector>

#include "core/masters/schemamaster.h"
#include "core/rules/readfileinfo.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_topo_100/assistfilereader.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_200 {

bool ImageReader::createConvertList(std::string path, ConvertList& out)
{
    // The qualified call goes straight to the core reader, past the topographic base class.
    return brisco::IImageReader::createConvertList(path, out);
}

bool ImageReader::exchangeTag(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList records = document->getDocument().getDocumentElement().getElementsByTagName("測量成果情報");
    return rules_topo_100::AssistFileReader(getIRule()).exchangeTag(records);
}

std::string ImageReader::absentFilePath(brisco::ReadFileMap& files, const std::string&, const std::string& relative,
                                        const std::string& name)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (schema) {
        const std::string xml = std::string("SURVEY/") + rules_topo_100::kindOf(getIRule()).name + "/" + schema->getXMLName();
        // The map is searched by upper-case key. With the XML found at D/SURVEY/CHIKEI/X.XML, a
        // relative DATA/A.DAT becomes D/SURVEY/CHIKEI/DATA/A.DAT; a null entry counts as not
        // found.
        const auto found = files.find(cp932::toUpper(xml));
        if (found != files.end() && found->second)
            return pelna::path::join(pelna::path::parent(found->second->path), relative);
    }
    return name;
}

}  // namespace rules_topo_200
