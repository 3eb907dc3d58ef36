/*
 * Supplies the 1.20 undo record to the three folder removal receivers through one template.
 */
#include "rules/rules_soiltest_120/removereciver.h"

#include "rules/rules_soiltest_120/foldermementos.h"

namespace rules_soiltest_120 {

template <class Base>
veltro::Mement* PhotoFolderRemove<Base>::createFolderRegistMemento(brisco::IPelna* folder)
{
    // The base depends on the template parameter, so the inherited getMementoCmdType is found only
    // through this->.
    return new FolderRegistMemento(folder, this->getMementoCmdType());
}

template class PhotoFolderRemove<rules_soiltest_100::BoringARemoveReciver>;
template class PhotoFolderRemove<rules_soiltest_100::SiteRemoveReciver>;
template class PhotoFolderRemove<rules_soiltest_100::BoringRemoveReciver>;

}  // namespace rules_soiltest_120
