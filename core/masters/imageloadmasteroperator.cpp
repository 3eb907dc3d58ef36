/*
 * Finds load-map records from what the caller knows of a management file, such as its name, DTD
 * version, folder or object type. Each search scans the "loadmapitem" records in order and adds
 * its matches to the caller's vector, which is not cleared. The returned bool tells whether that
 * vector holds anything afterwards, so entries from an earlier search make it true even without a
 * new match. Texts are compared through cp932::compareNoCase, ignoring case.
 */
#include "core/masters/imageloadmasteroperator.h"

#include "core/masters/mastertype.h"
#include "platform/text/cp932.h"

namespace brisco {

const char* const ImageLoadMasterOperator::LOADMAP_FILENAME = "管理ファイル名";
const char* const ImageLoadMasterOperator::LOADMAP_DTDFILENAME = "DTDファイル名";
const char* const ImageLoadMasterOperator::LOADMAP_DTDVER = "DTDバージョン";
const char* const ImageLoadMasterOperator::LOADMAP_FOLDERNAME = "フォルダ名";
const char* const ImageLoadMasterOperator::LOADMAP_ID = "PelnaID";
const char* const ImageLoadMasterOperator::LOADMAP_SPEC = "SPEC";
const char* const ImageLoadMasterOperator::LOADMAP_DEPENDENCY = "DEPENDENCY";
const char* const ImageLoadMasterOperator::LOADMAP_SPEC_NAME = "適用要領基準";

namespace {

// The names asked of every record, made once: most are longer than a short text holds, and a
// name made for each ask costs an allocation per record and search.
const std::string FILENAME_KEY = ImageLoadMasterOperator::LOADMAP_FILENAME;
const std::string DTDFILENAME_KEY = ImageLoadMasterOperator::LOADMAP_DTDFILENAME;
const std::string DTDVER_KEY = ImageLoadMasterOperator::LOADMAP_DTDVER;
const std::string FOLDERNAME_KEY = ImageLoadMasterOperator::LOADMAP_FOLDERNAME;
const std::string ID_KEY = ImageLoadMasterOperator::LOADMAP_ID;
const std::string SPEC_KEY = ImageLoadMasterOperator::LOADMAP_SPEC;
const std::string SPEC_NAME_KEY = ImageLoadMasterOperator::LOADMAP_SPEC_NAME;

bool same(const std::string& a, const std::string& b)
{
    return cp932::compareNoCase(a, b) == 0;
}

bool keyMatches(const MasterData& record, const std::string& element, const std::string& key)
{
    // An empty key matches any record, which is how a caller leaves a condition out.
    return key.empty() || same(record.getParam(element).toString(), key);
}

// The part of a stored folder after its last separator (either kind).
std::string lastPart(const std::string& folder)
{
    // For example, "A/B\C" gives "C", a folder without a separator is returned whole, and one
    // ending in a separator gives an empty string.
    const std::size_t cut = folder.find_last_of("\\/");
    return cut == std::string::npos ? folder : folder.substr(cut + 1);
}

} // namespace

// The flag fills the base argument that the other operators call editable, so true asks for an
// editable operator.
ImageLoadMasterOperator::ImageLoadMasterOperator(IMaster* master, bool lock)
    : IMasterOperator(master, MT_IMAGELOAD, lock)
{
    setTargetName("loadmapitem");
}

bool ImageLoadMasterOperator::getSpecs(std::vector<MasterData>& out, std::string fileName, std::string dtdVersion,
                                       std::string folderName)
{
    // The file name must be given for any search, but it is compared only when there is no DTD
    // version. With a version, that decides, narrowed by the folder's last part if a folder is
    // given. A folder without a version has no effect.
    if (!fileName.empty()) {
        for (unsigned i = 1; i <= getCount(); ++i) {
            MasterData record = indexOf(i);
            bool match = false;
            if (dtdVersion.empty())
                match = same(record.getParam(FILENAME_KEY).toString(), fileName);
            else if (folderName.empty())
                match = same(record.getParam(DTDVER_KEY).toString(), dtdVersion);
            else
                match = same(record.getParam(DTDVER_KEY).toString(), dtdVersion)
                        && same(lastPart(record.getParam(FOLDERNAME_KEY).toString()), folderName);
            if (match)
                out.push_back(record);
        }
    }
    return !out.empty();
}

bool ImageLoadMasterOperator::getSpecs(std::vector<MasterData>& out, unsigned pelnaId)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        // Compared as numbers here, while matchesKeys compares the same element as text.
        if (getPelnaID(record) == pelnaId)
            out.push_back(record);
    }
    return !out.empty();
}

unsigned ImageLoadMasterOperator::getPelnaID(MasterData record) { return record.getParam(ID_KEY).toUInt(); }

std::string ImageLoadMasterOperator::getSpecStr(MasterData record) { return record.getParam(SPEC_KEY).toString(); }

bool ImageLoadMasterOperator::matchesKeys(const MasterData& record, const std::string& fileName,
                                          const std::string& dtdVersion, const std::string& folderName,
                                          const std::string& pelnaId, const std::string& spec,
                                          const std::string& dtdFileName) const
{
    // All given keys must match. The folder is compared in full, unlike in getSpecs: a stored
    // "A/B" is not found here by "B".
    return keyMatches(record, FILENAME_KEY, fileName) && keyMatches(record, DTDVER_KEY, dtdVersion)
           && keyMatches(record, FOLDERNAME_KEY, folderName) && keyMatches(record, ID_KEY, pelnaId)
           && keyMatches(record, SPEC_KEY, spec) && keyMatches(record, DTDFILENAME_KEY, dtdFileName);
}

bool ImageLoadMasterOperator::findItems(std::vector<MasterData>& out, const std::string& fileName,
                                        const std::string& dtdVersion, const std::string& folderName,
                                        const std::string& pelnaId, const std::string& spec,
                                        const std::string& dtdFileName)
{
    // With none of these five keys the search is refused rather than returning every record.
    // dtdFileName only narrows a search and cannot start one alone.
    if (fileName.empty() && dtdVersion.empty() && folderName.empty() && pelnaId.empty() && spec.empty())
        return false;
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (matchesKeys(record, fileName, dtdVersion, folderName, pelnaId, spec, dtdFileName))
            out.push_back(record);
    }
    return !out.empty();
}

bool ImageLoadMasterOperator::findItemsEx(std::vector<MasterData>& out, const std::string& fileName,
                                          const std::string& dtdVersion, const std::string& folderName,
                                          const std::string& pelnaId, const std::string& spec,
                                          const std::string& dtdFileName, const std::string& specName)
{
    if (fileName.empty() && dtdVersion.empty() && folderName.empty() && pelnaId.empty() && spec.empty())
        return false;
    MasterData fallback;
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (!matchesKeys(record, fileName, dtdVersion, folderName, pelnaId, spec, dtdFileName))
            continue;
        if (!specName.empty()) {
            // Set before the name is tested, so it ends up as the last record that met the other
            // keys, whatever name it states.
            fallback = record;
            const std::string stated = record.getParam(SPEC_NAME_KEY).toString();
            // A record that states no name is accepted for any specName; only a different stated
            // name rules it out.
            if (!stated.empty() && !same(stated, specName))
                continue;
        }
        out.push_back(record);
    }
    // Used when no record could be taken by name. If two records match the keys but state "X" and
    // "Y", a search for "Z" skips both and returns the second. A vector that already held entries
    // gets no fallback.
    if (out.empty() && !specName.empty() && !fallback.isNull())
        out.push_back(fallback);
    return !out.empty();
}

} // namespace brisco
