// A library loaded by the platform tests: plain exports, an export by ordinal and a string table
// registered under its own module handle.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

pelna::StringTable strings(PELNA_THIS_MODULE(), {
                                                    {1, "%sをロードできませんでした。\n%s"},
                                                    {61228, "Pelnaアシスト"},
                                                });

}  // namespace

extern "C" int plat_sample_answer(int x) { return x * 2 + 1; }

extern "C" int ordinal_1() { return 101; }

extern "C" HMODULE plat_sample_self() { return PELNA_THIS_MODULE(); }
