/*
 * Parses a command's arguments into positionals and named options, then answers lookups on them.
 * parse checks each --option against the command's list of known options and keeps them in the
 * order given. value, number and integer use the last occurrence; values returns all of them.
 * Number and integer text is converted as a whole with from_chars, so the locale has no effect.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zeqhost {

namespace {

const KnownOption* findOption(std::span<const KnownOption> options, std::string_view name)
{
    // Returns a pointer into the caller's options span, or null when the name is unknown.
    auto it = std::find_if(options.begin(), options.end(),
                           [&](const KnownOption& option) { return option.name == name; });
    return it == options.end() ? nullptr : &*it;
}

}  // namespace

CommandLine CommandLine::parse(std::span<const std::string> args, std::span<const KnownOption> options,
                               std::size_t minPositionals, std::size_t maxPositionals)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything that does not start with "--", including "-" and "-x", counts as a positional.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            line.positionals_.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // The text is split at the first '='. For example, "--rate=48000" gives the name "--rate"
        // and the value "48000", and "--set=a=b" keeps "a=b" as its value.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const KnownOption* known = findOption(options, name);
        if (!known)
            throw UsageError("unknown option " + name);
        if (!known->takesValue) {
            if (inlineValue)
                throw UsageError(name + " takes no value");
            // A flag is recorded with an empty value, so has() finds it.
            line.options_.emplace_back(name, std::string());
            continue;
        }
        if (inlineValue) {
            line.options_.emplace_back(name, *inlineValue);
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError(name + " needs a value");
        // The next argument is taken as the value even when it starts with "--".
        line.options_.emplace_back(name, args[++i]);
    }
    if (line.positionals_.size() < minPositionals)
        throw UsageError("missing arguments");
    if (line.positionals_.size() > maxPositionals)
        throw UsageError("unexpected argument " + line.positionals_[maxPositionals]);
    return line;
}

bool CommandLine::has(std::string_view name) const
{
    // This is also true for options that take a value.
    return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> CommandLine::value(std::string_view name) const
{
    std::optional<std::string> found;
    for (const auto& [key, text] : options_)
        if (key == name)
            found = text;
    return found;
}

std::vector<std::string> CommandLine::values(std::string_view name) const
{
    std::vector<std::string> found;
    for (const auto& [key, text] : options_)
        if (key == name)
            found.push_back(text);
    return found;
}

std::optional<double> CommandLine::number(std::string_view name) const
{
    auto text = value(name);
    if (!text)
        return std::nullopt;
    return parseNumber(name, *text);
}

std::optional<int> CommandLine::integer(std::string_view name) const
{
    auto text = value(name);
    if (!text)
        return std::nullopt;
    return parseInteger(name, *text);
}

double parseNumber(std::string_view what, std::string_view text)
{
    double result = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The whole text must be consumed, so "12abc" is rejected. from_chars also rejects a leading
    // '+' or whitespace. The isfinite check rejects "inf" and "nan", which from_chars would
    // otherwise accept.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(result))
        throw UsageError(std::string(what) + ": not a number: '" + std::string(text) + "'");
    return result;
}

int parseInteger(std::string_view what, std::string_view text)
{
    int result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // A value outside the range of int gives result_out_of_range, so it is rejected like any other
    // bad text.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError(std::string(what) + ": not an integer: '" + std::string(text) + "'");
    return result;
}

}  // namespace zeqhost
