/*
 * Supplies the steps in which core photos need their own handling within the shared folder walk:
 * the section reading, the relation to a boring and the kind taken from the photo's name. The
 * relation rests on counting: the number in a name picks the exchange data file at that place in
 * tree order, so the order of those files in the tree decides which boring a photo gets.
 */
#include "rules/rules_corephoto_100/imagereader.h"

#include <cstdlib>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_corephoto_100/namingrule.h"

namespace rules_corephoto_100 {

namespace {

constexpr rules_boring_100::FolderReading PIC_100_READING = {
    "BORING/PIC", PIC_SCHEMA, "1.00", PIC_FOLDER, "COREPICTURE", PIC_RECORD, PIC_SCHEMA_FILE, PIC_FILE,
    PIC_RECORD_ELEMENT, PIC_FOLDER};

}  // namespace

brisco::IPelna* boringOfPhoto(brisco::HierarchyManager* hierarchy, const std::string& photoName)
{
    // For P0002001.JPG the four characters are 0002, so place is 2 and the second exchange data
    // file is taken. An empty name starts at 0, as substr throws when the start lies beyond the
    // end; its empty text then gives 0.
    const int place = std::atoi(photoName.substr(photoName.empty() ? 0 : 1, 4).c_str());
    if (place <= 0 || !hierarchy)
        return nullptr;
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    int seen = 0;
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        // seen rises only for exchange data files, because the type test stands before the
        // increment.
        if (object && object->getType().pelnaID == BED_FILE && ++seen == place)
            return object;
    }
    return nullptr;
}

ImageReader::ImageReader(brisco::IRule* rule) : FolderWalkReader(rule, PIC_100_READING) {}

brisco::IPelna* ImageReader::getRelateMainIPelna(const std::string& photoName)
{
    return boringOfPhoto(getHierarchy(), photoName);
}

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    AssistFileReader reader(getIRule());
    return reader.action(section, overwrite);
}

bool ImageReader::relateRecordFile(const std::string& fileName, unsigned objectId)
{
    try {
        brisco::IPelna* bed = getRelateMainIPelna(fileName);
        // What the relation answers is not examined: the photo stays registered either way.
        if (bed)
            rules_boring_100::sectionread::relateFile(bed->getID(), objectId);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::setRecordData(unsigned objectId, XcsXmlNode& record)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    brisco::IPelna* photo = getIPelna(objectId);
    if (!data || !photo || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    const std::string kindItem = schema.getElementName(data->getSectionType(), SPECIAL_PIC_KIND);
    // A schema without an item for the kind is no failure; the record's values are still filled
    // in.
    if (!kindItem.empty()) {
        NamingRule naming(getIRule());
        data->setData(kindItem, naming.getFileTypeString(naming.getFileType(photo->getName())));
    }
    return FolderWalkReader::setRecordData(objectId, record);
}

}  // namespace rules_corephoto_100
