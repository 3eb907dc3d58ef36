// Texts of the core's string table raised while a project file is imported.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

const pelna::StringTable takingMessages(
    PELNA_THIS_MODULE(),
    {
        {61264, "異なるバージョンの要領・基準で作成されたデータを取り込むことはできません。"},
    });

}  // namespace
