#include "addins/survimport/surveydataexchangesubjectfilter.h"

#include "addins/survimport/survimportids.h"
#include "framework/kernel/commandparameter.h"

namespace survimport {

bool SurveyDataExchangeSubjectFilter::get(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    return id == IMPORT_COMMAND || isSheetNotification(id);
}

}  // namespace survimport
