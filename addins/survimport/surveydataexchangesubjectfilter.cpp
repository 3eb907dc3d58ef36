/*
 * Answers whether a notification concerns the import model and, for the two register commands,
 * also hands the object they name to the model on the way. The object's type picks the update
 * method, which writes the values the model has collected for the current location or result.
 * Those values must therefore still be pending when the notification arrives. Other ids change
 * nothing and pass only as the import command or a sheet notification.
 */
#include "addins/survimport/surveydataexchangesubjectfilter.h"

#include <algorithm>
#include <iterator>
#include <list>

#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"

namespace survimport {

namespace {

constexpr unsigned FILE_REGISTERED = 24682;
constexpr unsigned VIRTUAL_FILE_CREATED = 24707;

// The object the notification names; throws brisco::PelnaCoreException without object manager.
brisco::IPelna* notifiedObject(veltro::CommandParameter* bag)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    std::list<void*>* ids = bag->getParameter("ObjectID");
    // Only the first id of the list is looked at; an absent or empty list counts as no object.
    if (!ids || ids->empty())
        return nullptr;
    return objects->getIPelna(*static_cast<unsigned*>(ids->front()));
}

}  // namespace

bool SurveyDataExchangeSubjectFilter::get(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    if (id == FILE_REGISTERED || id == VIRTUAL_FILE_CREATED) {
        auto* model = dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
        if (!model)
            return false;
        brisco::IPelna* object = notifiedObject(bag);
        // Without an object there is nothing to update, but the notification still passes.
        if (!object)
            return true;
        if (id == FILE_REGISTERED) {
            model->UpdateSeikaFile(object);
            return true;
        }
        // Whatever is neither a location nor a sub-class record is taken for a result-name record.
        const unsigned type = object->getType().pelnaID;
        if (type == LOCATION_TYPE)
            model->UpdateBasyo(object);
        else if (isSubClassRecordType(type))
            model->UpdateSeika(object);
        else
            model->UpdateSeikaName(object);
        return true;
    }
    return id == IMPORT_COMMAND || isSheetNotification(id);
}

}  // namespace survimport
