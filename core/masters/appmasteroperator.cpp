/*
 * Answers which application belongs to a file extension by scanning the "appdata" records from
 * position 1 to getCount() inclusive. Extensions are compared with ==, so case counts, and the
 * first match decides. Both editing methods raise PelnaCoreException on an operator opened
 * read-only, before touching a record.
 */
#include "core/masters/appmasteroperator.h"

#include "core/runtime/pelnacoreexception.h"

namespace brisco {

const char* const AppMasterOperator::APP_EXT = "appex";
const char* const AppMasterOperator::APP_NAME = "appname";

AppMasterOperator::AppMasterOperator(IMaster* master, bool editable) : IMasterOperator(master, 2, editable)
{
    setTargetName("appdata");
}

std::string AppMasterOperator::getAppName(const std::string& ext)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData entry = indexOf(i);
        if (entry.getParam(APP_EXT).toString() == ext)
            return entry.getParam(APP_NAME).toString();
    }
    // An unknown extension and a record with an empty name both read as an empty string;
    // existAppExt tells them apart.
    return {};
}

bool AppMasterOperator::existAppExt(const std::string& ext)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (indexOf(i).getParam(APP_EXT).toString() == ext)
            return true;
    }
    return false;
}

bool AppMasterOperator::removeAppExt(const std::string& ext)
{
    if (!isEditable())
        throw PelnaCoreException();
    for (unsigned i = 1; i <= getCount(); ++i) {
        // Only the first match is removed, and returning at once means no position is used after
        // the removal.
        if (indexOf(i).getParam(APP_EXT).toString() == ext)
            return removeData(i);
    }
    return false;
}

bool AppMasterOperator::append(const std::string& ext, const std::string& app)
{
    if (!isEditable())
        throw PelnaCoreException();
    try {
        MasterData entry = appendData();
        entry.setParam(APP_EXT, MasterItem(ext));
        entry.setParam(APP_NAME, MasterItem(app));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
