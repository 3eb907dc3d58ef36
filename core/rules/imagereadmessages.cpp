// Texts of the core's string table raised while a delivery image is read back.

#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

const pelna::StringTable imageReadMessages(
    PELNA_THIS_MODULE(),
    {
        {61247, "現在使用しているバージョンより、上位のバージョンは取り込めません。"},
        {61261, "読込イメージは、以下の要領(案)を使用しています\n\n"},
        {61262, "イメージ読込"},
    });

}  // namespace
