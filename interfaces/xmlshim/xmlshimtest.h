#pragma once

// The wrapper's test entry (export ordinal 1): builds a small Japanese
// document, writes it in Shift_JIS and UTF-16, reads it back and compares.
// Answers 1 when everything came back as written, else 0.
extern "C" int ordinal_1(void);
