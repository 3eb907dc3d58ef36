#include "core/rules/sectiondocuments.h"

#include "core/masters/schemamaster.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace brisco {

std::unique_ptr<MasterDocument> newSectionDocument(SchemaMaster& schema, unsigned section)
{
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    if (!PelnaXmlData::createSectionXml(schema, section, document.get()))
        return nullptr;
    return document;
}

void fillSectionFrom(XcsXmlNode first, MasterDocument& document)
{
    for (XcsXmlNode child = first; !child.isNull(); child = child.getNextSibling()) {
        if (!child.getFirstChild().isNull())
            document.setXmlData(child.getValue(), child.getFirstChild().getValue(), true);
    }
}

}  // namespace brisco
