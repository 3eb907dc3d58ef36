// A YOUCHI.XML or a project file read by the land reader into a project of SURVEY 1.10 and YOUCHI
// 1.00, with files delivered on both sides (the topographic family's reading, kindread.h).
#include "rules/rules_topo_110/fuzz/kindread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const topofuzz::KindRead youchi = {6080,
                                              "YOUCHI",
                                              "DEF_2003_3",
                                              "master/1009/schema/YOUCHI/V100/YOUCHI01.DTD",
                                              "YOUCHI.XML",
                                              {"WORK/FUKUGE_A/FKAREC01.DAT", "DATA/FUKUGE_A/FKADAT01.SIM"}};
    return topofuzz::readKind(youchi, data, size);
}
