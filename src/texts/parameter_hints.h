// The sentence the editor's hint line shows for the control under the mouse.
#pragma once

#include <cstdint>

// A hint has at most this many characters; the text it is written into holds one byte more.
inline constexpr int kHintLength = 128;

// Writes the hint of a product tag 0..358: its sentence, or "index param[<tag>] = <enumerator>"
// for tags without one. Any other tag gets the empty text.
void writeParameterHint(int32_t tag, char* text);
// The preset strip's sentences; the two strip tags without a control of their own leave text as it is.
void writePresetSystemHint(int32_t tag, char* text);

// Copies at most kHintLength characters of the sentence and sets every later byte up to and
// including byte kHintLength to zero.
void copyHintSentence(const char* sentence, char* text);
