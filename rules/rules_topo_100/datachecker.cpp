/*
 * Checks the objects of one kind folder, choosing the checks by whether the object is the kind's
 * management file, a record or a result file. checkObject returns false for any other type. The
 * duplicate checks on result files keep their state in two sets of maps, one for names and one for
 * paths, both reached through mapKey so that they group file types alike. clearMaps empties both
 * together.
 */
#include "rules/rules_topo_100/datachecker.h"

#include <optional>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/resultplace.h"
#include "rules/surveykind/unnamedfile.h"

namespace rules_topo_100 {

DataChecker::DataChecker(brisco::IRule* rule) : KindDataChecker(rule) {}

DataChecker::~DataChecker() = default;

void DataChecker::clearMaps()
{
    m_fileNames.clear();
    m_filePaths.clear();
}

bool DataChecker::checkObject(brisco::IPelna* object)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned type = object->getType().pelnaID;
    if (type == version.kind->xml) {
        if (version.oneHundred)
            checkSolutionCount(object, version.kind->subdivision);
        checkDTDVersion(object);
    } else if (version.isRecord(type)) {
        checkAreaFolder(object);
        // The place of the result is examined only when checkDetailFolder succeeds.
        if (checkDetailFolder(object))
            checkResultPlace(object);
        if (version.twoHundred && type == version.kind->othrsRecord)
            checkSaikubunForOthrs(object);
        checkResultHoldsAFile(
            object, [&version](unsigned file) { return version.isFile(file); }, version.kind->name + ".XML");
    } else if (version.isFile(type)) {
        checkOverLapFileName(object);
        checkOverLapFile(object);
        checkFileExist(object);
        checkResultFileName(object);
    } else {
        return false;
    }
    return true;
}

// For 2.00 the call names SurveyDataChecker directly, which passes over the element check that
// KindDataChecker adds for the older versions.
bool DataChecker::checkXmlData(brisco::IPelna* object)
{
    if (topoOf(getIRule()).topoVersion().twoHundred)
        return SurveyDataChecker::checkXmlData(object);
    return KindDataChecker::checkXmlData(object);
}

bool DataChecker::neverMissing(brisco::IPelna* object, const std::string& element)
{
    const unsigned type = object->getType().pelnaID;
    const TopoKind& kind = kindOf(getIRule());
    // A dataRecord of 0 means the kind has no DATA record, so it is tested before being compared
    // with the type.
    return element == "測量細区分情報" && (type == kind.othrsRecord || (kind.dataRecord && type == kind.dataRecord));
}

int DataChecker::firstYear() const
{
    return 0;
}

unsigned DataChecker::mapKey(unsigned typeId)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    // The type is tested before the maps are indexed, because operator[] would otherwise quietly
    // create an empty map for a foreign type.
    if (!version.isFile(typeId))
        throw brisco::PelnaCoreException("no file map for the type");
    // The two further work classes of 2.00 share one map.
    return typeId == 6205 ? 6202 : typeId;
}

DataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw brisco::PelnaCoreException("the kind keeps no serial maps");
}

DataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_filePaths[mapKey(typeId)];
}

DataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[mapKey(typeId)];
}

void DataChecker::checkResultPlace(brisco::IPelna* result)
{
    // No finding means nothing to report; a finding brings its own item, message and element, and
    // is entered with the mark "×".
    if (const std::optional<surveykind::PlaceFinding> finding = surveykind::resultPlaceFinding(result, topoOf(getIRule()).topoVersion().kind->xml))
        setCheckResults(finding->item, finding->message, "×", finding->element);
}

void DataChecker::checkResultFileName(brisco::IPelna* file)
{
    if (const std::optional<surveykind::PlaceFinding> finding = surveykind::unnamedFileFinding(file))
        setCheckResults(finding->item, finding->message, "×", finding->element);
}

}  // namespace rules_topo_100
