// A CHIKEI.XML or a project file read by the 1.10 topographic reader into a project of SURVEY
// and CHIKEI 1.10 (kindread.h).
#include "rules/rules_topo_110/fuzz/kindread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const topofuzz::KindRead chikei = {6034,
                                              "CHIKEI",
                                              "DEF_2003_3",
                                              "master/1009/schema/CHIKEI/V110/CHIKEI02.DTD",
                                              "CHIKEI.XML",
                                              {"WORK/GENCHI_A/GNAREC01.DAT", "DATA/DMADAT01.DAT"}};
    return topofuzz::readKind(chikei, data, size);
}
