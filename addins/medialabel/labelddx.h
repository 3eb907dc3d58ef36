#pragma once
// Data exchange of the label dialogs: millimetres with decimals over lengths stored in tenths of
// a millimetre, whole numbers, and a combo box's selected index.

class CDataExchange;

namespace Label {

// The field shows `value` with one decimal; reading takes the number entered (0 when none).
void ddxMillimetres(CDataExchange* exchange, int id, double& value);
void ddxNumber(CDataExchange* exchange, int id, int& value);
void ddxComboIndex(CDataExchange* exchange, int id, int& index);

// Tenths of a millimetre from millimetres entered, truncated toward zero.
int tenths(double millimetres);

}  // namespace Label
