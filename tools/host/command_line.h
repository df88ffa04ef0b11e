// Command-line parsing for zeqhost: positionals and --options checked against what a command accepts.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zeqhost {

// A mistake in how zeqhost was called (as opposed to a failure while running).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KnownOption {
    std::string_view name;  // with the leading dashes
    bool takesValue;
};

class CommandLine {
public:
    // Throws UsageError for unknown options, missing values, or a positional count outside
    // minPositionals..maxPositionals.
    static CommandLine parse(std::span<const std::string> args, std::span<const KnownOption> options,
                             std::size_t minPositionals, std::size_t maxPositionals);

    const std::vector<std::string>& positionals() const { return positionals_; }
    bool has(std::string_view name) const;
    // The last value given for an option, if any.
    std::optional<std::string> value(std::string_view name) const;
    // Every value given for a repeatable option, in order.
    std::vector<std::string> values(std::string_view name) const;

    std::optional<double> number(std::string_view name) const;
    std::optional<int> integer(std::string_view name) const;

private:
    std::vector<std::string> positionals_;
    std::vector<std::pair<std::string, std::string>> options_;
};

// Whole-text conversions, independent of the locale; throw UsageError naming `what`.
double parseNumber(std::string_view what, std::string_view text);
int parseInteger(std::string_view what, std::string_view text);

}  // namespace zeqhost
