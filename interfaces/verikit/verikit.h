#pragma once

// The check library: character, length, format, date, file-name and PDF
// checks of values that go into a delivery, and the width and case
// conversions of the character kinds.

#include "interfaces/verikit/charcheck.h"
#include "interfaces/verikit/charconvert.h"
#include "interfaces/verikit/datecheck.h"
#include "interfaces/verikit/formcheck.h"
#include "interfaces/verikit/pdfcheck.h"
