/*
 * Prints the command-line help: one fixed text with each command and its arguments, then the
 * shared options, then the audio file format note.
 */
#include "audio_file.h"
#include "commands.h"

namespace zeqhost {

void printUsage(std::FILE* out)
{
    // The text goes through "%s", so a '%' in it prints as is and is never read as a conversion.
    // Adjacent string literals are joined into one, which lets the #ifdef choose which editor-shot
    // lines become part of it. On Windows the command takes a plug-in path; elsewhere it works on
    // the linked plug-in. Blank lines in the text separate the title, the commands and the
    // options.
    std::fprintf(out, "%s",
                 "Usage: zeqhost COMMAND ...\n"
                 "Loads a VST 2.4 plug-in as a host does and drives it.\n"
                 "\n"
                 "Commands:\n"
                 "  info PLUGIN [--log FILE]\n"
                 "      name, vendor, product, vendor-version, unique-id, params, programs, inputs,\n"
                 "      outputs, flags and category, one 'key: value' line each\n"
                 "  params PLUGIN [--set I=V]... [--midi EVENTS]... [--blocks N] [CHUNK] [TIME] [--log FILE]\n"
                 "      applies the sets, processes N blocks of silence (default 1) with the MIDI\n"
                 "      events (those past the last block after it), then prints\n"
                 "      index, name, label, value and display of every parameter, tab-separated\n"
                 "  programs PLUGIN [CHUNK] [--log FILE]\n"
                 "      index and name of every program, tab-separated\n"
                 "  render PLUGIN IN OUT [--rate R] [--block N] [--set I=V]... [--midi EVENTS]... [--tail S]\n"
                 "         [CHUNK] [TIME] [--log FILE]\n"
                 "      processes IN and S seconds of silence (default 0) in blocks of N frames\n"
                 "      (default 512) and writes OUT; the rate is IN's unless --rate is given\n"
                 "  bench PLUGIN [--seconds S] [--rate R] [--block N] [--set I=V]... [CHUNK] [TIME] [--log FILE]\n"
                 "      processes a signal for 0.5 s of warm-up, then S audio seconds (default 10);\n"
                 "      the last line is 'x-realtime N', audio seconds per wall-clock second\n"
                 "  demo-signal OUT [--seconds S] [--rate R]\n"
                 "      writes the built-in demo signal (default 6 s at 44100 Hz)\n"
                 "  chunk-save PLUGIN FILE [CHUNK] [--log FILE]\n"
                 "      writes the plug-in's chunk (its whole state, as a host saves it) to FILE\n"
                 "  gui-scene --out PNG [--compare PNG]\n"
#ifdef _WIN32
                 "  editor-shot PLUGIN OUT.png [--preset N] [--chunk FILE] [--script FILE] [--save-chunk FILE]\n"
#else
                 "  editor-shot OUT.png [--preset N] [--chunk FILE] [--script FILE] [--save-chunk FILE]\n"
                 "      (the linked plug-in)\n"
#endif
                 "      shows the GUI kit's sample scene (a real window on Windows), replays its\n"
                 "      mouse and wheel events, writes what it shows and compares it with a reference\n"
                 "\n"
                 "Options:\n"
                 "  --set I=V     sets parameter I to V through the plug-in's setParameter entry\n"
                 "  --midi EVENTS MIDI events FRAME:STATUS:DATA1:DATA2 (frame decimal, bytes hex), comma-\n"
                 "                separated, sent before the block holding their frame; @FILE reads them\n"
                 "                from a file ('#' starts a comment), e.g. --midi 0:b0:07:40,22050:b0:07:7f\n"
                 "  CHUNK         --chunk FILE hands the plug-in a saved chunk before anything else;\n"
                 "                --preset N then selects preset N of its bank through the chunk\n"
                 "  TIME          --tempo BPM (default 120), --ppq Q (start position, default 0),\n"
                 "                --no-time (the host answers no time info)\n"
                 "  --log FILE    writes every call the plug-in made to the host, one line each\n"
                 "\n");
    // The format note is printed on its own line after the options.
    std::fprintf(out, "%s\n", audioFileFormatNote());
}

}  // namespace zeqhost
