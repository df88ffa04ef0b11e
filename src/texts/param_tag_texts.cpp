/*
 * Builds the tag-name table by expanding the tag list macro with stringizing entries; the
 * static_assert checks its length.
 */
#include "param_tag_texts.h"

#include <iterator>

#define ZEQ_TAG_TEXT(name) #name,
#define ZEQ_ALIAS_TEXT(name, target) #name " = " #target,

const char* const kParamTagTexts[] = {ZEQ_PARAM_TAGS(ZEQ_TAG_TEXT, ZEQ_ALIAS_TEXT)};

#undef ZEQ_TAG_TEXT
#undef ZEQ_ALIAS_TEXT

static_assert(std::size(kParamTagTexts) == kNumParamTagTexts);
