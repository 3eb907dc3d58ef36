#include "core/rules/assistfilemaster.h"

#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace brisco {

const char* const AssistFileMaster::TAG_MASTER = "assistfilemaster";
const char* const AssistFileMaster::TAG_EXAMPLE = "example";
const char* const AssistFileMaster::TAG_MASTERITEM = "masteritem";
const char* const AssistFileMaster::TAG_TARGET = "対象";
const char* const AssistFileMaster::TAG_DATA = "データ";
const char* const AssistFileMaster::TAG_DISP = "表示";
const char* const AssistFileMaster::TAG_CONDITION = "条件";

AssistFileMaster::AssistFileMaster(MASTER_TYPE type) : IMaster(type) {}

AssistFileMaster::~AssistFileMaster() = default;

bool AssistFileMaster::save()
{
    return true;
}

bool AssistFileMaster::isLoad() const
{
    return true;
}

bool AssistFileMaster::load(const std::string&)
{
    return true;
}

MasterDocument& AssistFileMaster::getMasterDocument()
{
    if (!m_document)
        throw PelnaCoreException();
    return *m_document;
}

bool AssistFileMaster::create()
{
    m_document.reset(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = m_document->createDocument(TAG_MASTER);
    XcsXmlNode example = document.getDocumentElement().appendChild(document.createElement(TAG_EXAMPLE));
    XcsXmlNode item = example.appendChild(document.createElement(TAG_MASTERITEM));
    for (const char* name : {TAG_TARGET, TAG_DATA, TAG_DISP, TAG_CONDITION})
        item.appendChild(document.createElement(name));
    return true;
}

}  // namespace brisco
