#include "rules/rules_index_200/imagereader.h"

#include <cstdlib>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_index_100/indexconstants.h"
#include "rules/rules_index_100/recordwalk.h"
#include "rules/rules_index_200/repeatedvalues.h"

namespace rules_index_200 {

using rules_index_100::MEDIA_COUNT;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("2.0");
}

bool ImageReader::readAllImage(std::string, std::string folder, brisco::ReadFileMap&, unsigned, unsigned mediaCount)
{
    getHierarchy();
    copyDTD(folder);
    brisco::ImageReadDataCreater creater(brisco::CoreMain::getActiveProductID());
    std::unique_ptr<tarnel::XmlDocumentHolder> document(tarnel::XmlReadHelper::XmlValidateRead(
        pelna::path::join(creater.getTemporaryPath(), rules_index_100::INDEX_FILE_NAME)));
    try {
        setData(document->getDocument().getDocumentElement().getFirstChild(), mediaCount);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::setData(XcsXmlNode node, bool overwrite)
{
    return storeValues(node, overwrite, nullptr);
}

bool ImageReader::setData(XcsXmlNode node, unsigned mediaCount)
{
    return storeValues(node, true, &mediaCount);
}

bool ImageReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node)
{
    storeRun(*data, node);
    return true;
}

bool ImageReader::storeValues(XcsXmlNode node, bool overwrite, const unsigned* mediaCount)
{
    brisco::PelnaXmlData* data = rules_index_100::indexRecordOf(rules_index_100::findIndexObject());
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator master(data->getSchemaMaster(), false);
    if (!master.initData())
        return false;
    const std::string count = MEDIA_COUNT;
    rules_index_100::forEachValueElement(node, node.getParentNode(), [&](XcsXmlNode& element) {
        const std::string name = element.getValue();
        if (!overwrite && !data->getData(name).empty())
            return;
        brisco::MasterData row = master.getElement(name);
        const unsigned appearance =
            row.isNull() ? 0
                         : static_cast<unsigned>(std::atoi(
                               row.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toString().c_str()));
        if (isRepeatData(appearance)) {
            setRepeatData(data, element);
            return;
        }
        const bool isCount = mediaCount && name.size() == count.size() && cp932::equalsNoCase(name, count);
        data->setData(name, isCount ? std::to_string(*mediaCount) : element.getFirstChild().getValue());
    });
    return true;
}

}  // namespace rules_index_200
