// quorvelin-cli: the frame model and the send loop without the window.
#include <cstdio>
#include <cstring>
#include <string>

#include "CliCommands.h"
#include "StandardOutput.h"

namespace {

const char kUsage[] =
    "Usage: quorvelin-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  interfaces [--all]\n"
    "      List the interfaces that carry Ethernet frames (--all: every one\n"
    "      libpcap offers), one a line: system name, description and IPv4\n"
    "      addresses, separated by tabs.\n"
    "  dump [FILE.qvf] [--index N]\n"
    "      Print the length line, the column ruler and the hex dump of frame N\n"
    "      (default 0) of a frame definition file; without FILE, of the\n"
    "      default definition.\n"
    "  pcap FILE.qvf -o OUT.pcap [-c COUNT] [-t INTERVAL_MS]\n"
    "      Write the frames a send run would send to a pcap file (Ethernet),\n"
    "      stamped from now on, one interval apart. COUNT (1 or more) defaults\n"
    "      to the file's frame count; a file whose count is 0 needs -c. OUT is\n"
    "      replaced only once complete: a write error or Ctrl+C leaves the old\n"
    "      file as it was. OUT may not be FILE itself; - is standard output.\n"
    "  send FILE.qvf -i IFACE [-c COUNT] [-t INTERVAL_MS] [--rate PPS]\n"
    "      Send the frames of a frame definition file on interface IFACE (always\n"
    "      named: there is no default). COUNT (0: until stopped) and INTERVAL_MS\n"
    "      (the pause between frames) override the file's values; PPS sends that\n"
    "      many frames a second instead of pausing. Progress and the rate go to\n"
    "      standard error, the average rate and the final progress text last.\n"
    "      Ctrl+C stops before the next frame, after the current pause; a second\n"
    "      Ctrl+C stops at once. Needs CAP_NET_RAW (root, or setcap; see README).\n"
    "  import CAPTURE [--frame N] -o OUT.qvf\n"
    "      Turn frame N (from 1, as capture tools number them; default 1) of an\n"
    "      Ethernet capture (pcap or pcapng) into a frame definition file whose\n"
    "      frame is exactly the captured bytes: each layer the records know in\n"
    "      its record, automatic wherever the captured value is the computed one,\n"
    "      the rest as payload.\n"
    "  frames CAPTURE\n"
    "      List the frames of an Ethernet capture, one a line: number, length and\n"
    "      a summary (layers, addresses, ports) as import would take them,\n"
    "      separated by tabs.\n"
    "  batch LIST.qvl -i IFACE [--repeat]\n"
    "      Send the frame definition files of a batch list on IFACE one after\n"
    "      another, each with its own frame count and interval, then wait its\n"
    "      row's interval before the next row (not after the last row unless\n"
    "      --repeat, which starts over from the first row until stopped).\n"
    "      Ctrl+C stops the file being sent as in send, or cuts a wait short,\n"
    "      and ends the batch. A listed file that cannot be read, or an\n"
    "      interface that does not open, ends it with status 1.\n"
    "  convert IN OUT\n"
    "      Convert a frame definition file between .qvf and its JSON text form:\n"
    "      an OUT named *.json gets the text form, any other OUT a .qvf. IN may\n"
    "      be either; its content tells which.\n"
    "  set FILE KEY=VALUE... [-o OUT]\n"
    "      Change fields of a frame definition file by their dotted keys\n"
    "      (ip.srcAddr=198.18.0.1, udp.srcIncrement=1, frameCount=1000,\n"
    "      network=ipv6; docs/definition-json.md lists them) and write it back,\n"
    "      replaced only once complete, or to OUT. An unknown key or a value the\n"
    "      field refuses writes nothing and exits with status 2.\n"
    "  --help\n"
    "      Show this text.\n"
    "\n"
    "Long forms: --count, --interval, --interface, --output; -r is short for\n"
    "--repeat, -f for --frame.\n"
    "Exit status: 0 success; 1 failure (unreadable file, interface not opened,\n"
    "frames refused by the interface, file not written, standard output not\n"
    "written); 2 usage error.\n";

int RunCommand(const std::string& command, int argc, char** argv) {
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return kExitSuccess;
    }
    if (command == "batch")
        return RunBatch(argc, argv);
    if (command == "convert")
        return RunConvert(argc, argv);
    if (command == "dump")
        return RunDump(argc, argv);
    if (command == "frames")
        return RunFrames(argc, argv);
    if (command == "import")
        return RunImport(argc, argv);
    if (command == "interfaces")
        return RunInterfaces(argc, argv);
    if (command == "pcap")
        return RunPcap(argc, argv);
    if (command == "send")
        return RunSend(argc, argv);
    if (command == "set")
        return RunSet(argc, argv);
    std::fprintf(stderr, "quorvelin-cli: unknown command '%s' (see --help)\n", command.c_str());
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::string command = argv[1];
    return CloseStandardOutput(command.c_str(), RunCommand(command, argc - 2, argv + 2));
}
