/*
 * Answers the host's name and label queries by tag. The name comes from the expanded member names
 * and the label from the tag's family row; the copy functions add a terminating zero in the
 * caller's buffer.
 */
#include "parameter_names.h"

#include <cstring>

#include "parameter_family_texts.h"

namespace {

void copyWithZero(std::string_view source, char* text)
{
    std::memcpy(text, source.data(), source.size());
    text[source.size()] = '\0';
}

}  // namespace

std::string_view parameterName(int32_t index)
{
    return parameterMemberName(index);
}

std::string_view parameterLabel(int32_t index)
{
    const ParameterFamilyTexts* family = parameterFamilyTexts(index);
    return family ? family->label : "";
}

void copyParameterName(int32_t index, char* text)
{
    copyWithZero(parameterName(index), text);
}

void copyParameterLabel(int32_t index, char* text)
{
    copyWithZero(parameterLabel(index), text);
}
