#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "DeviceList.h"
#include "SendMessages.h"

namespace {

// The list box's fallback without its blank and line feed, for one line.
std::string OneLineDescription(const pcap_if& device) {
    return device.description != nullptr ? device.description : "(No description available)";
}

}  // namespace

int RunInterfaces(int argc, char** argv) {
    if (argc != 0) {
        std::fprintf(stderr, "quorvelin-cli interfaces: unexpected argument '%s'\n", argv[0]);
        return kExitUsage;
    }
    DeviceList devices;
    if (!devices.Load()) {
        std::fprintf(stderr, "quorvelin-cli interfaces: %s\n%s\n", kNoDeviceListMessage,
                     devices.GetError().c_str());
        return kExitFailure;
    }
    for (size_t i = 0; i < devices.GetCount(); ++i) {
        const pcap_if& device = devices.GetAt(i);
        std::string addresses;
        for (const std::string& address : DeviceIpv4Addresses(device)) {
            addresses += (addresses.empty() ? "" : ",") + address;
        }
        std::printf("%s\t%s\t%s\n", device.name, OneLineDescription(device).c_str(),
                    addresses.empty() ? "-" : addresses.c_str());
    }
    return kExitSuccess;
}
