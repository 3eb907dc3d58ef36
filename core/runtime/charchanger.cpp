#include "core/runtime/charchanger.h"

#include "interfaces/verikit/charconvert.h"

namespace brisco {

std::string CharChanger::charDataChange(const std::string& text, unsigned kind)
{
    switch (kind) {
    case 1:
    case 2: return AllToHalf(text);
    case 3: return SmallToBig(AllToHalf(text));
    case 4: return HalfToAll(HalfToAllKatakana(text));
    case 5: return AllToHalf(HalfToAllKatakana(text));
    case 6: return SmallToBig(AllToHalf(HalfToAllKatakana(text)));
    case 7: return HalfToAllKatakana(text);
    default: return text;
    }
}

} // namespace brisco
