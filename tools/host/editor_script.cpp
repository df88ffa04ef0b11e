/*
 * Parses an editor script into EditorSteps, one per non-blank, non-comment line. Each line is
 * split into words and wrapped in a LineReader, which checks counts and numbers and throws
 * UsageError with the line number. stepOf maps the verb to a step. parseEditorScript then tracks
 * whether the window is open: while it is closed, only steps that reach the effect are allowed,
 * and the script must end with the window open.
 */
#include "editor_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "command_line.h"

namespace zeqhost {

namespace {

std::vector<std::string> wordsOf(const std::string& line)
{
    // Any whitespace, including a trailing '\r', separates words, so words never carry line
    // endings.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

class LineReader {
public:
    LineReader(std::string line, std::vector<std::string> words, int number)
        : line(std::move(line)), words(std::move(words)), number(number)
    {
    }

    [[noreturn]] void fail(const std::string& why) const
    {
        throw UsageError("script line " + std::to_string(number) + ": " + why);
    }
    // from_chars accepts a leading '-', so negative numbers pass here; each verb checks its own
    // range.
    int integer(size_t at) const
    {
        if (at >= words.size())
            fail("'" + words[0] + "' needs more numbers");
        int value = 0;
        const std::string& word = words[at];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            fail("'" + word + "' is not a whole number");
        return value;
    }
    // The number is parsed as a double, checked to be finite, then narrowed to float.
    float real(size_t at) const
    {
        if (at >= words.size())
            fail("'" + words[0] + "' needs more numbers");
        double value = 0.0;
        const std::string& word = words[at];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            fail("'" + word + "' is not a number");
        return static_cast<float>(value);
    }
    // A MIDI data byte: 0..127.
    uint8_t dataByte(size_t at) const
    {
        const int value = integer(at);
        if (value < 0 || value > 127)
            fail("'" + words[at] + "' is not a MIDI data byte (0..127)");
        return static_cast<uint8_t>(value);
    }
    // The words from `at` on are modifiers.
    void modifiers(size_t at, EditorStep& step) const
    {
        for (size_t i = at; i < words.size(); ++i) {
            if (words[i] == "shift")
                step.shift = true;
            else if (words[i] == "ctrl")
                step.control = true;
            else if (words[i] == "alt")
                step.alt = true;
            else if (words[i] == "right")
                step.right = true;
            else
                fail("unknown modifier '" + words[i] + "'");
        }
    }
    void exactly(size_t count) const
    {
        // The count includes the verb, so exactly(3) means two arguments.
        if (words.size() != count)
            fail("'" + words[0] + "' takes " + std::to_string(count - 1) + " arguments");
    }

    // Everything after the verb and the one space that follows it, as written.
    std::string rest() const
    {
        // find locates the verb after any leading whitespace. Exactly one following space is
        // dropped, so "type  hi" gives " hi".
        const size_t verb = line.find(words[0]);
        const size_t start = verb + words[0].size() + 1;
        std::string text = start < line.size() ? line.substr(start) : std::string();
        // The file is read in binary mode, so a CRLF line still ends in '\r' here.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty())
            fail("'" + words[0] + "' needs a text");
        return text;
    }

    std::string line;
    std::vector<std::string> words;
    int number;
};

EditorStep stepOf(const LineReader& line)
{
    const std::string& verb = line.words[0];
    EditorStep step;
    if (verb == "move" || verb == "up" || verb == "dblclick") {
        line.exactly(3);
        step.kind = verb == "move" ? EditorStep::Move : verb == "up" ? EditorStep::Up : EditorStep::DoubleClick;
        step.x = line.integer(1);
        step.y = line.integer(2);
    } else if (verb == "down") {
        step.kind = EditorStep::Down;
        step.x = line.integer(1);
        step.y = line.integer(2);
        line.modifiers(3, step);
    } else if (verb == "drag") {
        step.kind = EditorStep::Drag;
        step.x = line.integer(1);
        step.y = line.integer(2);
        step.toX = line.integer(3);
        step.toY = line.integer(4);
        size_t next = 5;
        // A fifth word starting with a digit is the step count. A word like "-3" is not, so it
        // falls through to the modifiers and is rejected there.
        if (next < line.words.size() && !line.words[next].empty() && std::isdigit(static_cast<unsigned char>(line.words[next][0])))
            step.steps = line.integer(next++);
        // Without a count word, steps keeps EditorStep's default, and this check applies to that
        // default too.
        if (step.steps < 1)
            line.fail("a drag takes at least one step");
        line.modifiers(next, step);
    } else if (verb == "wheel") {
        line.exactly(4);
        step.kind = EditorStep::Wheel;
        step.x = line.integer(1);
        step.y = line.integer(2);
        // The wheel count is not range-checked, so it may be negative.
        step.steps = line.integer(3);
    } else if (verb == "key" || verb == "shot") {
        line.exactly(2);
        step.kind = verb == "key" ? EditorStep::Key : EditorStep::Shot;
        // The key or shot name is kept as written, as a single word.
        step.name = line.words[1];
    } else if (verb == "idle") {
        line.exactly(2);
        step.kind = EditorStep::Idle;
        const int ms = line.integer(1);
        if (ms < 0)
            line.fail("idle takes a time that is not negative");
        step.ms = static_cast<uint32_t>(ms);
    } else if (verb == "reopen" || verb == "close" || verb == "open") {
        line.exactly(1);
        step.kind = verb == "reopen" ? EditorStep::Reopen : verb == "close" ? EditorStep::Close : EditorStep::Open;
    } else if (verb == "set") {
        line.exactly(3);
        step.kind = EditorStep::SetParameter;
        step.parameter = line.integer(1);
        step.parameterValue = line.real(2);
    } else if (verb == "type" || verb == "host-rename") {
        step.kind = verb == "type" ? EditorStep::Type : EditorStep::HostRename;
        // Unlike the other verbs, these take the rest of the line, so the text may contain spaces.
        step.name = line.rest();
    } else if (verb == "host-chunk") {
        line.exactly(2);
        step.kind = EditorStep::HostChunk;
        step.name = line.words[1];
    } else if (verb == "cc") {
        line.exactly(3);
        step.kind = EditorStep::Controller;
        step.controller = line.dataByte(1);
        step.controllerValue = line.dataByte(2);
    } else {
        line.fail("unknown step '" + verb + "'");
    }
    return step;
}

// The host's steps a closed editor can take: they reach the effect, not the window.
bool needsNoWindow(EditorStep::Kind kind)
{
    return kind == EditorStep::Open || kind == EditorStep::SetParameter || kind == EditorStep::Controller ||
           kind == EditorStep::HostChunk || kind == EditorStep::HostRename;
}

}  // namespace

std::vector<EditorStep> parseEditorScript(const std::string& text)
{
    std::vector<EditorStep> steps;
    std::istringstream in(text);
    int number = 0;
    int closedAt = 0;  // the line of the close that left the window closed, 0 while it is open
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::vector<std::string> words = wordsOf(line);
        // A line is a comment when its first word starts with '#'. Blank lines are skipped too,
        // though both still count towards line numbers.
        if (words.empty() || words[0][0] == '#')
            continue;
        const LineReader reader(line, std::move(words), number);
        const EditorStep step = stepOf(reader);
        if (closedAt != 0 && !needsNoWindow(step.kind))
            reader.fail("'" + reader.words[0] + "' while the window is closed (line " + std::to_string(closedAt) +
                        " closed it)");
        // Open is allowed while the window is closed, but not while it is open. Reopen is a
        // separate kind and is allowed while the window is open.
        if (closedAt == 0 && step.kind == EditorStep::Open)
            reader.fail("'open' while the window is open");
        if (step.kind == EditorStep::Close)
            closedAt = number;
        else if (step.kind == EditorStep::Open)
            closedAt = 0;
        steps.push_back(step);
    }
    // A script that closes the window must open it again before the end.
    if (closedAt != 0)
        throw UsageError("script line " + std::to_string(closedAt) + ": the window closed here stays closed to the end");
    return steps;
}

std::vector<EditorStep> readEditorScript(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UsageError("cannot read the script " + path);
    std::ostringstream text;
    // Reads the whole file into memory before parsing.
    text << in.rdbuf();
    return parseEditorScript(text.str());
}

}  // namespace zeqhost
