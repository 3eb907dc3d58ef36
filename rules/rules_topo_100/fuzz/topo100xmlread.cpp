// A CHIKEI.XML of 1.00 or a project file read by the topographic reader into a project of SURVEY
// and CHIKEI 1.00 (kindread.h).
#include "rules/rules_topo_110/fuzz/kindread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const topofuzz::KindRead chikei = {6034,
                                              "CHIKEI",
                                              "DEF_2002_7",
                                              "master/1009/schema/CHIKEI/V100/CHIKEI01.DTD",
                                              "CHIKEI.XML",
                                              {"WORK/GENCHI_A/GNAREC01.PDF", "DATA/DMADAT01.PDF", "WORK/NOTE.TXT"}};
    return topofuzz::readKind(chikei, data, size);
}
