/*
 * Looks up and edits the extensions listed for an object type in the "Folder" records. Each public
 * method first goes through findEntry, so where an id occurs twice only the first record is read
 * or changed. The editing methods raise PelnaCoreException on a read-only operator, and an id
 * without a record gives 0 or false.
 */
#include "core/masters/extmasteroperator.h"

#include "core/runtime/pelnacoreexception.h"
#include "platform/text/cp932.h"

namespace brisco {

const char* const ExtMasterOperator::EXT_ID = "pelnaID";
const char* const ExtMasterOperator::EXT_DATA = "EX";

ExtMasterOperator::ExtMasterOperator(IMaster* master, bool editable) : IMasterOperator(master, 3, editable)
{
    setTargetName("Folder");
}

MasterData ExtMasterOperator::findEntry(unsigned id)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData entry = indexOf(i);
        if (entry.getParam(EXT_ID).toUInt() == id)
            return entry;
    }
    // A null entry stands for "not found"; callers test isNull() before using it.
    return MasterData();
}

unsigned ExtMasterOperator::getExtList(unsigned id, std::list<MasterItem>& out)
{
    MasterData entry = findEntry(id);
    if (entry.isNull())
        return 0;
    entry.getParam(EXT_DATA, out);
    return static_cast<unsigned>(out.size());
}

bool ExtMasterOperator::appendExt(unsigned id, const std::string& ext)
{
    if (!isEditable())
        throw PelnaCoreException();
    MasterData entry = findEntry(id);
    if (entry.isNull())
        return false;
    entry.appendParam(EXT_DATA, MasterItem(ext));
    return true;
}

bool ExtMasterOperator::removeExt(unsigned id, const std::string& ext)
{
    if (!isEditable())
        throw PelnaCoreException();
    MasterData entry = findEntry(id);
    if (entry.isNull())
        return false;
    return entry.removeParam(EXT_DATA, MasterItem(ext));
}

bool ExtMasterOperator::existExt(unsigned id, const std::string& ext)
{
    MasterData entry = findEntry(id);
    if (entry.isNull())
        return false;
    std::list<MasterItem> values;
    entry.getParam(EXT_DATA, values);
    // This differs from an id without a record, which was refused above.
    if (values.empty())
        return true;
    for (const MasterItem& value : values) {
        const std::string text = value.toString();
        // Byte lengths must agree before case is ignored: "JPG" matches "jpg", but "jpeg" does
        // not.
        if (text.size() == ext.size() && cp932::compareNoCase(text, ext) == 0)
            return true;
    }
    return false;
}

}  // namespace brisco
