// A library loaded by the platform tests: plain exports, an export by ordinal, a string table
// registered under its own module handle, and a library of its own that it links.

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

extern "C" int plat_dependency_answer(int x);

using DependencyAnswer = int (*)(int);

extern "C" DependencyAnswer plat_sample_dependency_function() { return &plat_dependency_answer; }
