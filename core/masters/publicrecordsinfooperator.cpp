#include "core/masters/publicrecordsinfooperator.h"

#include "core/masters/imaster.h"

namespace brisco {

const char* const PublicRecordsInfoOperator::TARGET = "対象";
const char* const PublicRecordsInfoOperator::COLUM_NUM = "カラム番号";
const char* const PublicRecordsInfoOperator::SPECIAL = "スペシャル";

PublicRecordsInfoOperator::PublicRecordsInfoOperator(IMaster* master, bool editable)
    : IMasterOperator(master, 6, editable)
{
    setTargetName("読込データ");
}

unsigned PublicRecordsInfoOperator::getTarget(std::list<std::string>& out)
{
    std::string rest = getMasterDocument().getXmlData(TARGET);
    unsigned appended = 0;
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        ++appended;
        if (bar == std::string::npos || bar == 0) {
            out.push_back(rest);
            break;
        }
        out.push_back(rest.substr(0, bar));
        rest = rest.substr(bar + 1);
    }
    return appended;
}

unsigned PublicRecordsInfoOperator::getListData(std::string target, std::list<std::pair<unsigned, unsigned>>& out)
{
    unsigned appended = 0;
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData entry = indexOf(i);
        if (entry.getParam(TARGET).toString() != target)
            continue;
        out.emplace_back(entry.getParam(COLUM_NUM).toUInt(), entry.getParam(SPECIAL).toUInt());
        ++appended;
    }
    return appended;
}

unsigned PublicRecordsInfoOperator::getColumNumber(std::string target, std::string special)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData entry = indexOf(i);
        if (entry.getParam(TARGET).toString() == target && entry.getParam(SPECIAL).toString() == special)
            return entry.getParam(COLUM_NUM).toUInt();
    }
    return 0;
}

}  // namespace brisco
