// A ROSEN.XML or a project file read by the route reader into a project of SURVEY 1.10 and ROSEN
// 1.00, with files delivered on both sides (the topographic family's reading, kindread.h).
#include "rules/rules_topo_110/fuzz/kindread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const topofuzz::KindRead rosen = {6066,
                                             "ROSEN",
                                             "DEF_2003_3",
                                             "master/1009/schema/ROSEN/V100/ROSEN01.DTD",
                                             "ROSEN.XML",
                                             {"WORK/SENKEI_A/SNAREC01.DAT", "DATA/SENKEI_A/SNADAT01.SIM"}};
    return topofuzz::readKind(rosen, data, size);
}
