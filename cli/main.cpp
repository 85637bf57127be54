// quorvelin-cli: the frame model and the send loop without the window.
#include <string>

#include "CliCommands.h"
#include "CommandParser.h"
#include "CompiledCatalogue.h"
#include "Language.h"
#include "StandardOutput.h"
#include "Version.h"

namespace {

constexpr char kExitStatus[] =
    "Exit status: 0 success (a run stopped with Ctrl+C included); 1 failure\n"
    "(unreadable file, a directory where a file must be, interface not opened,\n"
    "frames refused by the interface, a replayed capture that breaks off or is\n"
    "not Ethernet, file not written, standard output not written); 2 usage error.\n";

constexpr char kJsonHelp[] = "Write JSON lines on standard output instead of text.";
constexpr char kDefinitionKind[] = "a frame definition file";
constexpr char kCaptureKind[] = "a capture file (pcap or pcapng)";

void RegisterCommands(CommandParser& parser) {
    parser
        .Add("interfaces", "List the interfaces that carry Ethernet frames.",
             "One line each: system name, description and IPv4 addresses, separated by tabs.\n"
             "With --json, one object each: name, description (null when there is none)\n"
             "and addresses.\n",
             RunInterfaces)
        .All("List every interface libpcap offers, pseudo devices included.")
        .Json(kJsonHelp);
    parser
        .Add("dump", "Print the hex dump of a frame of a frame definition file.",
             "Prints the length line, the column ruler and the hex dump of frame N\n"
             "(default 0), as the frame display shows them; without FILE.qvf, of the\n"
             "default definition.\n",
             RunDump)
        .File("FILE.qvf", kDefinitionKind, "The frame definition file.", /*optional=*/true)
        .Index("The frame to dump, from 0 (default 0).");
    parser
        .Add("pcap", "Write the frames a send run would send to a pcap file.",
             "The frames (Ethernet) are stamped from now on, one interval apart. OUT is\n"
             "replaced only once complete: a write error or Ctrl+C leaves the old file\n"
             "as it was. OUT may not be FILE.qvf itself; -o - writes to standard output.\n",
             RunPcap)
        .File("FILE.qvf", kDefinitionKind, "The frame definition file.")
        .Output("OUT.pcap", "the pcap file to write",
                "The pcap file to write; - is standard output.", StandardOutput::Written)
        .Count(1, "Frames to write, 1 or more (default: the file's count; needed when it is 0).")
        .Interval("Milliseconds between the frames' time stamps (default: the file's interval).");
    parser
        .Add("send", "Send the frames of a frame definition file on an interface.",
             "The interface is always named: there is no default. Progress and the rate go\n"
             "to standard error, the average rate and the final progress text last.\n"
             "Ctrl+C stops before the next frame, after the current pause; a second\n"
             "Ctrl+C stops at once. Needs CAP_NET_RAW (root, or setcap; see README).\n"
             "A rate (--rate, or the file's) paces the run instead of the interval:\n"
             "10000 or 10000fps frames a second; 500bit, 10kbit, 10Mbit, 1.5Gbit bits a\n"
             "second of the frame as handed to the interface (header to payload, no\n"
             "FCS; with --wire-overhead also preamble and SFD 8, FCS 4 and the gap 12\n"
             "bytes, short frames padded to 60); 25% of the link's speed as the\n"
             "interface reports it (wire overhead counted; refused where it reports\n"
             "none). A rate the run falls short of is said in the final text.\n"
             "With --json, progress objects (type progress: framesSent, elapsedSeconds,\n"
             "framesPerSecond and bitsPerSecond over the last second or more) at most\n"
             "once a second, then a summary (type summary: framesSent, framesRefused,\n"
             "elapsedSeconds, and the averages framesPerSecond and bitsPerSecond) go to\n"
             "standard output; errors stay on standard error.\n"
             "With --receive IFACE2, the frames carry a stamp (docs/stamp.md) and are\n"
             "counted as they arrive on IFACE2 (opened before the first frame leaves,\n"
             "on a CPU of its own) until --receive-wait after the last; the report on\n"
             "standard output gives sent, received, lost, duplicated, out of order and\n"
             "the latency (min, average, median, 99th percentile, max), then the frames\n"
             "of other runs or without a stamp, and those the receiving socket dropped;\n"
             "with --json, one object of type receive. A payload shorter than the stamp\n"
             "is refused before anything is sent. A loss test through a device:\n"
             "  quorvelin-cli send test.qvf -i eth1 --receive eth2 -c 100000 -t 0\n",
             RunSend)
        .File("FILE.qvf", kDefinitionKind, "The frame definition file.")
        .Interface("The interface to send on ('quorvelin-cli interfaces' lists them).")
        .Count(0, "Frames to send, 0 until stopped (default: the file's count).")
        .Interval(
            "Milliseconds between frames (default: the file's interval); without\n"
            "--rate, the file's rate is not used.")
        .Rate(
            "Send at RATE instead of pausing between frames: 10000 (frames/s), 10Mbit,\n"
            "1.5Gbit, 25% (of the link) (default: the file's rate, if any).")
        .Burst(
            "Send N frames back to back per period, at the same average rate\n"
            "(default: the file's, 1).")
        .WireOverhead("Count preamble, FCS and inter-frame gap in a bit rate.")
        .ReceiveCheck()
        .Json(kJsonHelp);
    parser
        .Add("replay", "Send every frame of a capture on an interface, as captured.",
             "The frames of CAPTURE (Ethernet only) go out byte for byte, read from the file\n"
             "as they are sent, at the capture's own pace: each frame when its time stamp,\n"
             "less the first frame's, has passed since the start (divided by --speed), or\n"
             "at --rate, or back to back with --topspeed. Each loop starts its timing again.\n"
             "A capture that breaks off part-way, or a frame that is not Ethernet, ends the\n"
             "run there with status 1, the frames before it sent and counted. Frames longer\n"
             "than the interface takes are refused one by one and counted. Progress, Ctrl+C,\n"
             "--json, the final report and a rate's shortfall are those of send.\n",
             RunReplay)
        .File("CAPTURE", kCaptureKind, "The Ethernet capture (pcap or pcapng).")
        .Interface("The interface to send on ('quorvelin-cli interfaces' lists them).")
        .Speed("Send FACTOR times faster than captured (0.5: half as fast).")
        .Rate(
            "Send at RATE instead of the capture's pace: 10000 (frames/s), 10Mbit, 1.5Gbit,\n"
            "25% (of the link); a bit rate counts each frame's own length.")
        .Burst("Send N frames back to back per period of --rate, at the same average rate.")
        .WireOverhead("Count preamble, FCS and inter-frame gap in a bit rate.")
        .TopSpeed("Send the frames back to back, in batches, whatever their time stamps.")
        .Loop("Send the frames N times over, 0 until stopped (default 1).")
        .FrameRange("Send frames A to B only, from 1 as capture tools number them (A- to the end).")
        .Json(kJsonHelp);
    parser
        .Add("receive", "Count the stamped frames arriving on an interface.",
             "Counts, per run, the frames that carry a stamp (docs/stamp.md): received,\n"
             "lost, duplicated and out of order, and the inter-arrival jitter (the sender\n"
             "is another host, whose clock is not ours). Frames of another run, with a\n"
             "damaged stamp or without one are counted apart, as are the frames the\n"
             "receiving socket itself dropped. Runs until Ctrl+C or the duration's end,\n"
             "then prints the report on standard output; with --json, as one object\n"
             "(type receive). An interface that goes away ends it with the report so far\n"
             "and status 1. Needs CAP_NET_RAW.\n",
             RunReceive)
        .InterfaceOperand("the interface to receive on", "The interface to receive on.")
        .RunId("Count only the run with this identifier (hexadecimal); others are foreign.")
        .Duration("Stop after S seconds (default: at Ctrl+C).")
        .Json("Write the report as one JSON object on standard output.");
    parser
        .Add("batch", "Send the frame definition files of a batch list one after another.",
             "Each file is sent with its own frame count and interval (or rate), then the row's\n"
             "interval passes before the next row (not after the last row unless\n"
             "--repeat). Ctrl+C stops the file being sent as in send, or cuts a pause\n"
             "short, and ends the batch. A listed file that cannot be read, or an\n"
             "interface that does not open, ends it with status 1. With --json, each row\n"
             "begins with an object of type row (row, rows, file), its run is reported\n"
             "as send reports one but with type run and its row, and a summary of the\n"
             "whole batch, pauses included in its time, comes last. With --receive,\n"
             "each row's run is stamped and counted as send does it, its report after\n"
             "the run's (with row in JSON), and the rows' sum last (type\n"
             "receiveSummary; latency min, average and max only).\n",
             RunBatch)
        .File("LIST.qvl", "a batch list file", "The batch list file.")
        .Interface("The interface to send on ('quorvelin-cli interfaces' lists them).")
        .Repeat("Start over from the first row after the last, until stopped.")
        .ReceiveCheck()
        .Json(kJsonHelp);
    parser
        .Add("import", "Turn a frame of a capture into a frame definition file.",
             "The frame's bytes become the records they hold: each layer the records know\n"
             "in its record, automatic wherever the captured value is the computed one,\n"
             "the rest as payload. OUT.qvf may not be the capture itself, and is saved as\n"
             "the window saves a file: -o - (standard output) is refused. With --json,\n"
             "one object on standard output: capture, number, length, summary and output.\n",
             RunImport)
        .File("CAPTURE", kCaptureKind, "The Ethernet capture (pcap or pcapng).")
        .Output("OUT.qvf", "the frame definition file to write",
                "The frame definition file to write.", StandardOutput::Refused)
        .Frame("The frame to import, from 1 as capture tools number them (default 1).")
        .Json(kJsonHelp);
    parser
        .Add("frames", "List the frames of a capture.",
             "One line each: number, length and a summary (layers, addresses, ports) as\n"
             "import would take them, separated by tabs; with --json, one object each:\n"
             "number, length and summary.\n",
             RunFrames)
        .File("CAPTURE", kCaptureKind, "The Ethernet capture (pcap or pcapng).")
        .Json(kJsonHelp);
    parser
        .Add("convert", "Convert a frame definition file between .qvf and its JSON text form.",
             "OUT is written as JSON when its name ends in .json and as a .qvf when it\n"
             "ends in .qvf; any other name is refused. IN may be either form (its\n"
             "content tells which) but not OUT itself. Nothing is written when IN does\n"
             "not load. A .qvf converted to JSON and back gives the same bytes (but\n"
             "for Shift-JIS text, which is kept as UTF-8).\n",
             RunConvert)
        .File("IN", kDefinitionKind, "The frame definition file to read (.qvf or .json).")
        .OutputOperand("OUT", "the file to write", "The file to write (.qvf or .json).",
                       StandardOutput::Refused);
    parser
        .Add("set", "Change fields of a frame definition file by their dotted keys.",
             "Each KEY=VALUE sets one field: ip.srcAddr=198.18.0.1, udp.srcIncrement=1,\n"
             "frameCount=1000, network=ipv6 (docs/definition-json.md lists the keys).\n"
             "FILE is replaced only once the new one is complete, in the form its name\n"
             "asks for (.qvf or .json), or OUT is written instead. An unknown key (the\n"
             "closest keys are named) or a value the field refuses writes nothing and\n"
             "exits with status 2.\n",
             RunSet)
        .File("FILE", kDefinitionKind, "The frame definition file to change (.qvf or .json).")
        .Operands("KEY=VALUE", "at least one KEY=VALUE", "A field by its dotted key and its value.")
        .OptionalOutput("OUT", "Write OUT (.qvf or .json) instead of replacing FILE.",
                        StandardOutput::Refused);
}

}  // namespace

int main(int argc, char** argv) {
    CommandParser parser(kQuorvelinVersion, kExitStatus);
    RegisterCommands(parser);
    static const CompiledCatalogue english;
    parser.OnLanguage([](const std::optional<std::string>& code) {
        const Language language = code ? *LanguageFromCode(*code) : SystemLanguage();
        if (language == Language::English)
            UseCatalogue(&english);
    });
    std::string command;
    const int status = parser.Run(argc, argv, command);
    return CloseStandardOutput(command.c_str(), status);
}
