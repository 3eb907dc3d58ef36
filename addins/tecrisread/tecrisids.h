#pragma once
// The ids of tecrisread.so.

namespace Tecris {

constexpr unsigned TECRIS_COMMAND = 25086;
constexpr unsigned IDD_TECRIS = 178;
constexpr unsigned short IDR_TECRIS_TOOLBAR = 106;
constexpr int IDC_TECRIS_LIST = 1089;
constexpr unsigned PRODUCT_FIRST = 1000;
constexpr unsigned PRODUCT_END = 2000;

}  // namespace Tecris
